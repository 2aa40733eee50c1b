#pragma once

#include "base/pictureplaces.h"
#include "base/twips.h"

#include <QImage>

// Every picture of the game, drawn in full colour; the caller reduces them to
// the indexed formats the files need.
namespace Art {

QImage drawScene(int scene);   // every scene with a picture, 321 x 241
QImage drawWordScreen();       // the word processor's lit screen, 164 x 115
QImage drawBackground();       // the window's photograph, 498 x 398, grey
QImage drawItem(int slot);     // 1 to 9, 50 x 50 on navy
QImage drawIcon(int size);     // the program icon, square

// Where the word processor's screen is laid over scene 10, in picture pixels.
inline constexpr int wordScreenLeft = twips::toPixels(places::cps).x();
inline constexpr int wordScreenTop = twips::toPixels(places::cps).y();
inline constexpr int wordScreenWidth = 164;
inline constexpr int wordScreenHeight = 115;

} // namespace Art
