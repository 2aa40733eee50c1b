#pragma once

#include <QByteArray>

// A desktop at 125, 150 or 175 % would have Qt show each picture pixel as one
// and a quarter, one and a half... screen pixels, which no whole-number zoom
// can make even. So the game takes only the whole part of the desktop's
// scale (at least 1) and makes up the rest with its own zoom, which counts
// the screen's real pixels and picks the largest size that fits. Integer
// scales (200 %) stay as they are.
//
// Called before the application object is made: Qt reads the scale once.
void keepDesktopScaleWhole();

// QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS ("1.5", or "eDP-1=1.5;HDMI-1=2")
// with each factor taken down to a whole number, at least 1; what is not a
// number stays as it was, for Qt to ignore as it always does.
QByteArray wholeScaleFactors(const QByteArray &factors);
