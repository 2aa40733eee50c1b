// The program icon: the game's goal, the locked box with its dial, and the
// key. Large sizes are the drawing scaled; the small ones are drawn pixel by
// pixel for their size, with fewer details, so they stay sharp.

#include "artkit.h"
#include "artscenes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Art {

namespace {

const QColor steel(78, 110, 92);
const QColor dialRing(40, 44, 42);
const QColor dialFace(220, 220, 214);
const QColor hubGrey(120, 120, 118);
const QColor markRed(220, 40, 30);
const QColor keyGold(240, 196, 60);

// Drawn on a 32 unit square. The box's straight edges are put on whole
// pixels at every scale, so that 48 pixels is as crisp as 64.
void scaledIcon(QPainter &p, int size)
{
    const qreal k = size / 32.0;
    const auto snapped = [k](qreal left, qreal top, qreal width, qreal height) {
        const qreal l = std::round(left * k) / k;
        const qreal t = std::round(top * k) / k;
        return QRectF(l, t, std::round((left + width) * k) / k - l, std::round((top + height) * k) / k - t);
    };
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(steel.darker(150));
    p.drawRoundedRect(snapped(2, 5, 26, 24), 2, 2);
    p.setBrush(steel);
    p.drawRoundedRect(snapped(3, 6, 24, 22), 1.5, 1.5);
    p.setBrush(steel.lighter(140));
    p.drawRect(snapped(3, 6, 24, 2));
    p.setBrush(dialRing);
    p.drawEllipse(QPointF(13, 17), 7, 7);
    p.setBrush(dialFace);
    p.drawEllipse(QPointF(13, 17), 5.8, 5.8);
    p.setBrush(hubGrey);
    p.drawEllipse(QPointF(13, 17), 2.4, 2.4);
    p.setBrush(markRed);
    p.drawRect(snapped(12.3, 10, 1.4, 2.5));
    key(p, QPointF(22, 24), 12, -60, true, keyGold);
}

// A small icon in whole pixels: every part placed by hand for its size.
struct PixelIcon
{
    int size;
    QRect box;      // its outermost pixels are the dark border
    int lit;        // rows of the lit top edge
    QRect dial;     // the dial's square; a one-pixel dark ring round its face
    int hub;        // the hub's width in pixels, centred in the dial
    QRect mark;     // the red mark at the top of the face
    QRect bow;      // the key's bow, a ring
    int blade;      // the one-pixel blade's length in diagonal steps, up and to the right
};

constexpr PixelIcon pixelIcons[] = {
    // size box                  lit dial                 hub mark                 bow                  blade
    {16, QRect(1, 3, 13, 12), 1, QRect(3, 6, 7, 7),    1, QRect(6, 7, 1, 1),   QRect(9, 11, 4, 4),  3},
    {24, QRect(1, 4, 20, 18), 1, QRect(4, 7, 11, 11),  3, QRect(9, 8, 1, 2),   QRect(14, 16, 5, 5), 5},
    {32, QRect(2, 5, 26, 24), 2, QRect(6, 10, 14, 14), 4, QRect(12, 11, 2, 3), QRect(18, 21, 7, 7), 6},
};

// The pixels of a disc filling `square`: those whose centres lie inside, with
// a little to spare so that small rims are not ragged.
void disc(QPainter &p, const QRect &square, const QColor &colour)
{
    const QPointF centre(square.left() + square.width() / 2.0, square.top() + square.height() / 2.0);
    const qreal r = square.width() / 2.0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const qreal dx = x + 0.5 - centre.x();
            const qreal dy = y + 0.5 - centre.y();
            if (dx * dx + dy * dy < r * r + r * 0.25)
                p.fillRect(QRect(x, y, 1, 1), colour);
        }
    }
}

// The key's shape: a ring and a diagonal blade with its bit near the tip,
// grown by `grow` pixels all round for its outline.
void pixelKey(QPainter &p, const PixelIcon &m, const QColor &colour, int grow)
{
    const auto dot = [&](QPoint at) {
        p.fillRect(QRect(at.x() - grow, at.y() - grow, 1 + 2 * grow, 1 + 2 * grow), colour);
    };
    disc(p, m.bow.adjusted(-grow, -grow, grow, grow), colour);
    const QPoint start(m.bow.right(), m.bow.top());
    for (int i = 1; i <= m.blade; ++i) {
        dot(start + QPoint(i, -i));
        // Without an outline a one-pixel diagonal falls apart into dots;
        // joining its steps keeps it a line.
        if (grow == 0 && m.size == 16)
            dot(start + QPoint(i, 1 - i));
    }
    // Two teeth standing off the blade's last steps.
    for (const int i : {m.blade, m.blade - 2})
        dot(start + QPoint(i + 1, 1 - i));
}

void pixelIcon(QPainter &p, const PixelIcon &m)
{
    p.fillRect(m.box, steel.darker(150));
    const QRect body = m.box.adjusted(1, 1, -1, -1);
    p.fillRect(body, steel);
    p.fillRect(QRect(body.left(), body.top(), body.width(), m.lit), steel.lighter(140));
    disc(p, m.dial, dialRing);
    disc(p, m.dial.adjusted(1, 1, -1, -1), dialFace);
    // Too few pixels to be round: the hub is a square.
    const int inset = (m.dial.width() - m.hub) / 2;
    p.fillRect(m.dial.adjusted(inset, inset, -inset, -inset), hubGrey);
    p.fillRect(m.mark, markRed);
    // At 16 pixels an outline would be as wide as the blade; the gold stands
    // out from the steel on its own.
    const QColor keyShade = keyGold.darker(150);
    if (m.size > 16)
        pixelKey(p, m, keyShade, 1);
    pixelKey(p, m, keyGold, 0);
    disc(p, m.bow.adjusted(1, 1, -1, -1), m.size > 16 ? keyShade : steel);
}

} // namespace

QImage drawIcon(int size)
{
    const auto small = std::find_if(std::cbegin(pixelIcons), std::cend(pixelIcons),
                                    [size](const PixelIcon &m) { return m.size == size; });
    return paint(size, size, Qt::transparent, [&](QPainter &p) {
        if (small != std::cend(pixelIcons))
            pixelIcon(p, *small);
        else
            scaledIcon(p, size);
    });
}

} // namespace Art
