#pragma once

#include "artkit.h"

#include <span>

// The drawing of every scene, by the corner of the room it shows. Each paints
// a whole picture, placing its things over the scene's spots.
namespace Art {

struct SceneDrawing
{
    int scene;
    void (*draw)(QPainter &p, const Spots &spot);
};

// Each corner's file lists the scenes it draws, beside their drawings: a new
// scene is a drawing there and a row of that list.
extern const std::span<const SceneDrawing> viewDrawings;  // the room seen from three sides
extern const std::span<const SceneDrawing> audioDrawings; // the cabinet top with the memo pad, the audio set, the tape deck
extern const std::span<const SceneDrawing> bookDrawings;  // the bookshelf and the word processor on its table
extern const std::span<const SceneDrawing> deskDrawings;  // the desk, its drawer and the papers on the floor beside it
extern const std::span<const SceneDrawing> safeDrawings;  // the locked box, and opened

} // namespace Art
