#pragma once

#include <QByteArray>

#include <optional>

// A desktop at 125, 150 or 175 % would have Qt show each picture pixel as one
// and a quarter, one and a half... screen pixels, which no whole-number zoom
// can make even. So the game takes only the whole part of the desktop's
// scale (at least 1) and makes up the rest with its own zoom, which counts
// the screen's real pixels and picks the largest size that fits. Integer
// scales (200 %) stay as they are.
//
// A factor set by hand that no screen can have (inf, nan, 1e9, 0, -1, a
// word) is left out, as though it were not set, with one line on stderr
// naming the variable: Qt takes inf or 1e9 as it comes and makes a window
// no display can hold, so the game would show nothing and say nothing.
//
// Called before the application object is made: Qt reads the scale once.
void keepDesktopScaleWhole();

// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS ("1.5", or "eDP-1=1.5;HDMI-1=2")
// with each factor taken down to a whole number, at least 1; nothing when any
// one of them is not a number above 0 and at most 16. An empty entry says
// nothing and stays empty.
std::optional<QByteArray> wholeScaleFactors(const QByteArray &factors);
