// The locked box from near by, shut and opened.

#include "artcorners.h"
#include "artkit.h"

#include <QPainterPath>

#include <cmath>

namespace Art {

namespace {

// Scenes 9 and 13: the locked box. The lid's hasp is the spot that opens
// (spot 4); left dial (spot 3), keyhole (spot 5) and right dial (spot 2) are
// on the front, the whole box is spot 1.
void safeBox(QPainter &p, const Spots &spot, bool open)
{
    wallStrip(p, 120);
    glow(p, QPointF(160, 10), 170, 70, Tone::wall, Tone::wallLit, 3);
    boards(p, QRectF(0, 120, pictureWidth, 121), Tone::floor, 24, 9);

    const QColor steel(78, 96, 86);
    // The front's top is fixed at y 62 and its height is spot 1's bottom minus 66, so its bottom
    // lands 4 pixels above spot 1's; sideways it sits 4 in from spot 1's left and 6 in from its
    // right.
    const QRectF front(spot(1).left() + 4, 62, spot(1).width() - 10, spot(1).bottom() - 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The translucent shadow straddles the front's bottom edge and runs 6 pixels past its left and
    // 14 past its right.
    p.drawEllipse(QRectF(front.left() - 6, front.bottom() - 8, front.width() + 20, 18));
    block(p, front, steel, 6, 0);
    p.setBrush(steel.lighter(112));
    p.drawRect(QRectF(front.left(), front.top(), front.width(), 3));
    p.setBrush(steel.darker(115));
    p.drawRect(QRectF(front.left(), front.bottom() - 5, front.width(), 5));
    // Rivets at the corners.
    p.setBrush(steel.lighter(140));
    for (const QPointF r : {front.topLeft() + QPointF(6, 8), front.topRight() + QPointF(-6, 8),
                            front.bottomLeft() + QPointF(6, -10), front.bottomRight() + QPointF(-6, -10)})
        p.drawEllipse(r, 2, 2);

    if (!open) {
        // The closed lid seen from a little above, and its hasp.
        QPolygonF top;
        // The top face slopes from the seam up to 8 pixels below spot 1's top, its far edge
        // shifted 6 right.
        top << QPointF(front.left(), front.top()) << QPointF(front.right(), front.top())
            << QPointF(front.right() + 6, spot(1).top() + 8) << QPointF(front.left() + 6, spot(1).top() + 8);
        p.setBrush(steel.lighter(125));
        p.drawPolygon(top);
        p.setBrush(steel.darker(110));
        p.drawRect(QRectF(front.left(), front.top() - 12, front.width(), 12));
        p.setBrush(steel.lighter(105));
        p.drawRect(QRectF(front.left(), front.top() - 12, front.width(), 2));
        p.setBrush(QColor(30, 36, 32));
        p.drawRect(QRectF(front.left(), front.top(), front.width(), 1.2));
        // The carrying handle on top of the lid.
        p.setPen(QPen(QColor(40, 44, 42), 3));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: this is the upper half of a 60 by 22 ellipse
        // centred on the front.
        p.drawArc(QRectF(front.center().x() - 30, spot(1).top() + 2, 60, 22), 0, 180 * 16);
        p.setPen(Qt::NoPen);
    } else {
        // Lid thrown back; inside, bare walls and nothing else.
        const qreal depth = 30;
        // The lid rises from depth above the seam to y 2, narrowing by 8 pixels toward the top.
        QPolygonF lid;
        lid << QPointF(front.left() + 6, front.top() - depth) << QPointF(front.right() + 6, front.top() - depth)
            << QPointF(front.right() + 2, 2) << QPointF(front.left() + 10, 2);
        // The lid's underside faces us: a bright panel in a dark rim.
        p.setBrush(steel.darker(140));
        p.drawPolygon(lid);
        p.setBrush(steel.lighter(118));
        p.drawPolygon(QPolygonF() << QPointF(front.left() + 14, front.top() - depth - 3)
                                  << QPointF(front.right() - 2, front.top() - depth - 3)
                                  << QPointF(front.right() - 5, 7) << QPointF(front.left() + 17, 7));
        QPolygonF inside;
        // The mouth is the slanted quadrilateral of the closed top face, but only depth deep, in
        // near black.
        inside << QPointF(front.left(), front.top()) << QPointF(front.right(), front.top())
               << QPointF(front.right() + 6, front.top() - depth) << QPointF(front.left() + 6, front.top() - depth);
        p.setBrush(QColor(20, 24, 22));
        p.drawPolygon(inside);
        // Looking in: the far inner wall lit by the lamp, shadow below, and
        // nothing at all on the bottom.
        bands(p, QRectF(front.left() + 8, front.top() - depth + 1, front.width() - 4, depth * 0.6),
              QColor(120, 136, 124), QColor(70, 82, 74), 3);
        p.setBrush(QColor(50, 60, 54));
        p.drawPolygon(QPolygonF() << QPointF(front.right() + 4, front.top() - depth + 1)
                                  << QPointF(front.right() + 4, front.top() - depth * 0.4)
                                  << QPointF(front.right() - 2, front.top()) << QPointF(front.right() - 2, front.top() - depth * 0.3));
        p.setBrush(QColor(150, 170, 156));
        p.drawRect(QRectF(front.left(), front.top() - 1.5, front.width(), 1.5));
    }
    // Hasp across the seam (spot 4).
    {
        // Only spot 4's horizontal centre is used; the hasp's height always follows the seam.
        const QRectF h = spot(4);
        const qreal seam = front.top();
        p.setBrush(QColor(170, 160, 120));
        if (!open) {
            // Closed, a 24 by 36 plate spans from 20 above the seam to 16 below, with the catch
            // drawn over its lower part.
            p.drawRoundedRect(QRectF(h.center().x() - 12, seam - 20, 24, 36), 3, 3);
            p.setBrush(QColor(130, 120, 86));
            p.drawRoundedRect(QRectF(h.center().x() - 7, seam + 2, 14, 10), 2, 2);
            p.setBrush(QColor(200, 190, 150));
            p.drawRect(QRectF(h.center().x() - 10, seam - 18, 20, 3));
            p.setBrush(QColor(80, 76, 60));
            p.drawEllipse(QPointF(h.center().x(), seam - 8), 2, 2);
        } else {
            // Open, only the catch stays below the seam, in the brush set before the branch.
            p.drawRoundedRect(QRectF(h.center().x() - 7, seam + 2, 14, 12), 2, 2);
        }
    }
    // Dials and the keyhole.
    auto dial = [&](const QRectF &r) {
        const QPointF c = r.center();
        // A 20 by 24 spot gives a face of radius 9 and a dark rim of radius 10.5.
        const qreal rad = std::min(r.width(), r.height()) / 2 - 1;
        p.setBrush(QColor(40, 44, 42));
        p.drawEllipse(c, rad + 1.5, rad + 1.5);
        p.setBrush(QColor(200, 200, 196));
        p.drawEllipse(c, rad, rad);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        // Twenty ticks 18 degrees apart end at 0.95 of the radius; each fifth starts at 0.62
        // instead of 0.78, so it is longer.
        for (int i = 0; i < 20; ++i) {
            const qreal a = i * std::numbers::pi / 10;
            const qreal in = i % 5 ? rad * 0.78 : rad * 0.62;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * in, c + QPointF(std::cos(a), std::sin(a)) * rad * 0.95);
        }
        // The ticks' pen is dropped again so the centre boss and the mark fill without an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 118));
        p.drawEllipse(c, rad * 0.45, rad * 0.45);
        p.setBrush(QColor(220, 50, 40));
        QPolygonF mark;
        mark << QPointF(c.x() - 2, r.top() - 3.5) << QPointF(c.x() + 2, r.top() - 3.5) << QPointF(c.x(), r.top() - 0.5);
        p.drawPolygon(mark);
    };
    dial(spot(3));
    dial(spot(2));
    {
        // Spot 5 gives only the centre; the rings' radii are fixed.
        const QPointF c = spot(5).center();
        p.setBrush(QColor(190, 170, 100));
        p.drawEllipse(c, 7.5, 7.5);
        p.setBrush(QColor(150, 130, 70));
        p.drawEllipse(c, 5.5, 5.5);
        p.setBrush(QColor(12, 12, 12));
        p.drawEllipse(c + QPointF(0, -1.5), 2, 2);
        QPolygonF slot;
        // The slot, starting inside the hole, widens from 2 to 3.6 pixels over its 5-pixel height.
        slot << c + QPointF(-1, -1) << c + QPointF(1, -1) << c + QPointF(1.8, 4) << c + QPointF(-1.8, 4);
        p.drawPolygon(slot);
    }
}

} // namespace

void lockedBox(QPainter &p, const Spots &spot)
{
    safeBox(p, spot, false);
}

void openedBox(QPainter &p, const Spots &spot)
{
    safeBox(p, spot, true);
}

namespace {

// drawScene finds these two pictures by their scene numbers through safeDrawings.
constexpr SceneDrawing drawings[] = {{9, lockedBox}, {13, openedBox}};

} // namespace

const std::span<const SceneDrawing> safeDrawings = drawings;

} // namespace Art
