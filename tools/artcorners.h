#pragma once

#include "artkit.h"

// The drawing of every scene, by the corner of the room it shows. Each paints
// a whole picture, placing its things over the scene's spots.
namespace Art {

// The room seen from three sides.
void viewOne(QPainter &p, const Spots &spot);
void viewTwo(QPainter &p, const Spots &spot);
void viewThree(QPainter &p, const Spots &spot);

// The audio corner: the cabinet top with the memo pad, the audio set, the
// tape deck.
void memoCorner(QPainter &p, const Spots &spot);
void audioSet(QPainter &p, const Spots &spot);
void tapeDeck(QPainter &p, const Spots &spot);

// The bookshelf and the word processor on its table.
void bookCorner(QPainter &p, const Spots &spot);
void wordProcessor(QPainter &p, const Spots &spot);

// The desk, its drawer and the papers on the floor beside it.
void desk(QPainter &p, const Spots &spot);
void drawer(QPainter &p, const Spots &spot);
void papers(QPainter &p, const Spots &spot);

// The locked box.
void lockedBox(QPainter &p, const Spots &spot);
void openedBox(QPainter &p, const Spots &spot);

} // namespace Art
