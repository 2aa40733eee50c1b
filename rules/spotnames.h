#pragma once

#include "rules/state.h"

#include <QString>

// Short names of what the spots show, for players who hear the game instead
// of seeing it.
QString spotName(int scene, Hotspot spot);
// The bare picture, where a click meets no spot.
QString pictureName();
