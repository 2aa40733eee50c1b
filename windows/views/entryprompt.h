#pragma once

#include "rules/state.h"

#include <QString>

// What a screen reader says of the entry prompt, in the game's language: the
// number box is named after what it asks for, and O.K. on a dial reads back
// what the dial now stands at, so a player who cannot see the box knows it
// took (or did not: a number the dial does not take leaves it as it was).
namespace entryprompt {

QString boxName(Inmode mode);
// Empty for the file number, whose outcome the game says itself.
QString dialReading(const GameState &state);

} // namespace entryprompt
