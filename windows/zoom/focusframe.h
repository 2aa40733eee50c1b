#pragma once

#include <QRect>

class QPainter;

// The marks the game draws over pictures and buttons, each band as wide as
// the zoom, so they grow with everything else. They are drawn in dark and
// light bands together: one of them shows on any picture.
namespace marks {

// Where the keyboard is: black, white and black again.
void focusFrame(QPainter &painter, const QRect &r, int zoom);
// How far that frame reaches in from its edge.
constexpr int focusFrameWidth(int zoom)
{
    return 3 * zoom;
}
// Where a click would land, while the player asks to see it: black and yellow.
void outline(QPainter &painter, const QRect &r, int zoom);

} // namespace marks
