#pragma once

#include <QRect>

// Where each of the game's windows stands and how big its inside is, in
// twips. The windows read over the game (help, history) take the place of
// the one they stand for.
namespace windowPlaces {

inline constexpr QRect sform{1620, 1590, 7455, 5970};   // the main window
inline constexpr QRect doguu{1365, 1725, 5640, 4665};   // the belongings
inline constexpr QRect memocyo{1605, 1215, 6135, 5385}; // the memo pad

} // namespace windowPlaces
