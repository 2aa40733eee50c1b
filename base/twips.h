#pragma once

#include <QPoint>
#include <QRect>

// Every place in the game is kept in twips, as the layouts were drawn; the
// widgets convert at this one boundary. 15 twips make a pixel at 96 dpi and
// Qt's device pixel ratio takes care of denser screens.
namespace twips {

inline constexpr int perPixel = 15;

constexpr int toPixels(int value)
{
    return (value + (value >= 0 ? perPixel / 2 : -perPixel / 2)) / perPixel;
}

// Edges are rounded rather than sizes, so spots that touch in twips still
// touch on screen.
constexpr QRect toPixels(const QRect &r)
{
    const int left = toPixels(r.x());
    const int top = toPixels(r.y());
    return QRect(left, top, toPixels(r.x() + r.width()) - left, toPixels(r.y() + r.height()) - top);
}

constexpr QPoint toPixels(const QPoint &p)
{
    return QPoint(toPixels(p.x()), toPixels(p.y()));
}

} // namespace twips
