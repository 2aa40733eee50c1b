// The three views of the room. Each is built on the same bones: a back wall
// lit by the ceiling lamp, a plank floor running towards one vanishing point,
// and the furniture placed over the hotspots the game lays on the view.

#include "artkit.h"
#include "artcorners.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Art {

namespace {

constexpr qreal horizon = 96;

void room(QPainter &p, qreal floorTop, qreal vanishX, const QPointF &lampAt, quint32 seed)
{
    bands(p, QRectF(0, 0, pictureWidth, floorTop), Tone::wallShade, Tone::wall, 5);
    glow(p, lampAt, 170, 110, Tone::wall, Tone::wallLit, 4);
    woodFloor(p, floorTop, QPointF(vanishX, horizon), Tone::floor, seed);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::skirting);
    p.drawRect(QRectF(0, floorTop - 5, pictureWidth, 5));
    p.setBrush(Tone::skirting.lighter(130));
    p.drawRect(QRectF(0, floorTop - 5, pictureWidth, 1));
    p.restore();
}

// A side wall meeting the back wall at x = edge, seen obliquely.
void sideWall(QPainter &p, qreal edge, qreal floorTop, bool left)
{
    const qreal outer = left ? 0 : pictureWidth;
    QPolygonF wall;
    wall << QPointF(outer, 0) << QPointF(edge, 0) << QPointF(edge, floorTop)
         << QPointF(outer, floorTop + std::abs(edge - outer) * 0.9);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::wallShade.darker(106));
    p.drawPolygon(wall);
    p.setPen(QPen(Tone::wallShade.darker(125), 1));
    p.drawLine(QPointF(edge, 0), QPointF(edge, floorTop));
    p.restore();
}

void shadow(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(r);
    p.restore();
}

void printout(QPainter &p, const QPointF &c, qreal angle, quint32 seed)
{
    const QPolygonF sheet = lyingSheet(c, 34, 46, angle, 0.42);
    p.save();
    p.setPen(QPen(Tone::paperShade.darker(115), 0.8));
    p.setBrush(Tone::paper);
    p.drawPolygon(sheet);
    // Printed lines follow the sheet's own direction.
    QRandomGenerator rng(seed);
    p.setPen(QPen(QColor(130, 130, 140), 1));
    for (int i = 0; i < 7; ++i) {
        const qreal t = 0.15 + i * 0.1;
        const QPointF a = sheet[0] + (sheet[3] - sheet[0]) * t;
        const QPointF b = sheet[1] + (sheet[2] - sheet[1]) * t;
        const qreal from = 0.12;
        const qreal to = 0.55 + 0.33 * rng.generateDouble();
        p.drawLine(a + (b - a) * from, a + (b - a) * to);
    }
    p.restore();
}

// A point on the floor plan seen from the camera of view 3: `depth` 0 is the
// line where the bed's far side stands, 1 its near side; heights shrink with
// distance as the floor's boards do towards the vanishing point.
QPointF bedFloor(qreal x, qreal depth, qreal height = 0)
{
    const QPointF vanish(200, horizon);
    const qreal far = 198;
    const qreal y = far + depth * 30;
    const qreal scale = (y - vanish.y()) / (far - vanish.y());
    return QPointF(vanish.x() + (x - vanish.x()) * scale, y - height * scale);
}

// The bed of view 3, along the front of the room with its foot towards the
// stove and its head beyond the right edge: low enough that the box behind
// it shows whole over its far side.
void bed(QPainter &p)
{
    const qreal foot = 252;
    const qreal head = 360;
    const qreal frame = 8;     // the frame's side under the mattress
    const qreal mattress = 6;
    const auto quad = [](QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF{a, b, c, d}; };
    p.save();
    p.setPen(Qt::NoPen);
    // Its shadow on the floor, under the near side.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(quad(bedFloor(foot - 2, 0.1), bedFloor(head, 0.1), bedFloor(head, 1.15), bedFloor(foot - 2, 1.15)));

    const qreal top = frame + mattress;
    // The frame: its near side and the foot end, the end lit from the lamp.
    p.setBrush(Tone::woodDark);
    p.drawPolygon(quad(bedFloor(foot, 1, frame), bedFloor(head, 1, frame), bedFloor(head, 1), bedFloor(foot, 1)));
    p.setBrush(Tone::wood);
    p.drawPolygon(quad(bedFloor(foot, 0, frame), bedFloor(foot, 1, frame), bedFloor(foot, 1), bedFloor(foot, 0)));
    // Short legs at the foot.
    p.setBrush(Tone::black);
    for (const qreal depth : {0.0, 1.0}) {
        const QPointF leg = bedFloor(foot, depth);
        p.drawRect(QRectF(leg.x(), leg.y() - 1, 2.5, 3));
    }
    // The mattress: its near side, its foot end and its top.
    const QColor sheet(232, 228, 214);
    p.setBrush(sheet.darker(118));
    p.drawPolygon(quad(bedFloor(foot + 1, 1, top), bedFloor(head, 1, top), bedFloor(head, 1, frame), bedFloor(foot + 1, 1, frame)));
    p.setBrush(sheet.darker(106));
    p.drawPolygon(quad(bedFloor(foot + 1, 0, top), bedFloor(foot + 1, 1, top), bedFloor(foot + 1, 1, frame), bedFloor(foot + 1, 0, frame)));
    p.setBrush(sheet);
    p.drawPolygon(quad(bedFloor(foot + 1, 0, top), bedFloor(head, 0, top), bedFloor(head, 1, top), bedFloor(foot + 1, 1, top)));

    // A quilt thrown over all but the foot, hanging down the near side.
    const QColor quilt(96, 120, 150);
    const qreal from = foot + 16;
    p.setBrush(quilt.darker(125));
    p.drawPolygon(quad(bedFloor(from, 1, top + 1), bedFloor(head, 1, top + 1), bedFloor(head, 1, frame - 2), bedFloor(from, 1, frame - 2)));
    p.setBrush(quilt);
    p.drawPolygon(quad(bedFloor(from, -0.05, top + 1), bedFloor(head, -0.05, top + 1), bedFloor(head, 1, top + 1), bedFloor(from, 1, top + 1)));
    // The pillow at the head, towards the right edge.
    QPainterPath pillow;
    pillow.addRoundedRect(QRectF(bedFloor(300, 0.08, top + 1).x(), bedFloor(300, 0.08, top + 7).y(), 20, 9), 3, 3);
    outlined(p, pillow, sheet.lighter(104), sheet.darker(125), 0.8);
    p.setPen(Qt::NoPen);
    // Its folded edge and a few creases.
    p.setBrush(quilt.lighter(125));
    p.drawPolygon(quad(bedFloor(from, -0.05, top + 1), bedFloor(from + 4, -0.05, top + 1), bedFloor(from + 4, 1, top + 1), bedFloor(from, 1, top + 1)));
    p.setPen(QPen(quilt.darker(140), 0.8));
    for (const qreal x : {from + 18, from + 34}) {
        p.drawLine(bedFloor(x, 0.15, top + 1), bedFloor(x + 3, 0.9, top + 1));
        p.drawLine(bedFloor(x + 3, 1, top + 1), bedFloor(x + 3, 1, frame - 1));
    }
    p.restore();
}

} // namespace

// View 1: the audio rack in the left corner, the low cabinet with CDs and the
// memo pad, a night window, printouts all over the floor.
void viewOne(QPainter &p, const Spots &)
{
    const qreal floorTop = 150;
    room(p, floorTop, 170, QPointF(190, 30), 11);
    sideWall(p, 26, floorTop, true);

    // Window with curtains, night outside.
    const QRectF win(258, 18, 52, 80);
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodLight);
    p.drawRect(win.adjusted(-3, -3, 3, 3));
    bands(p, win, QColor(22, 30, 62), QColor(48, 58, 96), 3);
    p.setBrush(QColor(250, 240, 200));
    for (const QPointF s : {QPointF(268, 30), QPointF(294, 44), QPointF(280, 62), QPointF(300, 26)})
        p.drawEllipse(s, 0.9, 0.9);
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(win.center().x() - 1, win.top(), 2, win.height()));
    p.drawRect(QRectF(win.left(), win.center().y() - 1, win.width(), 2));
    for (const qreal x : {252.0, 302.0}) {
        QPainterPath curtain;
        curtain.moveTo(x, 12);
        curtain.lineTo(x + 16, 12);
        curtain.cubicTo(x + 12, 50, x + 18, 80, x + 14, 112);
        curtain.lineTo(x + 2, 112);
        curtain.cubicTo(x + 5, 80, x - 2, 50, x, 12);
        outlined(p, curtain, QColor(196, 120, 100), QColor(150, 86, 72), 0.8);
    }
    p.setBrush(Tone::woodDark);
    p.drawRect(QRectF(246, 9, 76, 3));

    // The audio rack: stereo on top (spot 1), the hint doll in the middle
    // (spot 4), magazines below (spot 3).
    shadow(p, QRectF(40, 154, 104, 12));
    block(p, QRectF(44, 20, 88, 142), Tone::wood, 6, 4);
    p.setBrush(Tone::woodDark);
    for (const QRectF cell : {QRectF(48, 24, 80, 40), QRectF(48, 67, 80, 53), QRectF(48, 123, 80, 33)})
        p.drawRect(cell);
    speaker(p, QRectF(50, 31, 16, 32));
    speaker(p, QRectF(110, 31, 16, 32));
    stereoUnit(p, QRectF(69, 27, 38, 36));

    // The hint doll: a plush bear with a question mark on its tummy.
    const QColor fur(214, 168, 96);
    p.setBrush(fur.darker(115));
    p.drawEllipse(QPointF(80, 106), 17, 14);
    p.setBrush(fur);
    p.drawEllipse(QPointF(69, 75), 5, 5);
    p.drawEllipse(QPointF(91, 75), 5, 5);
    p.drawEllipse(QPointF(80, 86), 14, 12.5);
    p.drawEllipse(QPointF(66, 115), 6, 4.5);
    p.drawEllipse(QPointF(94, 115), 6, 4.5);
    p.setBrush(QColor(240, 214, 170));
    p.drawEllipse(QPointF(80, 91), 6, 4.5);
    p.drawEllipse(QPointF(80, 107), 8, 8);
    p.setBrush(Tone::black);
    p.drawEllipse(QPointF(75, 84), 1.6, 1.8);
    p.drawEllipse(QPointF(85, 84), 1.6, 1.8);
    p.drawEllipse(QPointF(80, 89.5), 1.6, 1.2);
    text(p, QRectF(72, 99, 16, 16), QStringLiteral("?"), QColor(200, 40, 40), 12, Qt::AlignCenter, true);

    // Magazines lying in a slightly untidy stack.
    const QColor covers[] = {QColor(200, 60, 60), QColor(60, 120, 180), QColor(230, 200, 80),
                             QColor(90, 160, 90), QColor(220, 220, 210), QColor(180, 90, 150)};
    for (int i = 0; i < 6; ++i) {
        const qreal y = 150 - i * 4.2;
        const qreal x = 58 + (i % 3) * 2.5 - (i % 2) * 2;
        p.setBrush(covers[i].darker(120));
        p.drawRect(QRectF(x, y, 50, 4));
        p.setBrush(covers[i]);
        p.drawRect(QRectF(x, y, 50, 1.5));
    }
    p.setBrush(QColor(240, 236, 220));
    p.drawRect(QRectF(92, 129, 18, 22));
    p.setBrush(QColor(200, 60, 60));
    p.drawRect(QRectF(94, 131, 14, 5));

    // The low cabinet with the memo pad, CDs, tapes on top (spot 2).
    shadow(p, QRectF(164, 144, 96, 10));
    block(p, QRectF(170, 118, 78, 31), Tone::woodLight, 5, 5);
    p.setPen(QPen(Tone::wood, 1));
    p.drawLine(QPointF(209, 120), QPointF(209, 147));
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodDark);
    p.drawRect(QRectF(203, 130, 3, 5));
    p.drawRect(QRectF(212, 130, 3, 5));
    // CD cases standing, then lying tapes and the yellow memo pad.
    const QColor cds[] = {QColor(60, 80, 160), QColor(200, 60, 80), QColor(40, 40, 40), QColor(220, 200, 90),
                          QColor(90, 170, 160)};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(cds[i]);
        p.drawRect(QRectF(174 + i * 3.5, 101, 3, 15));
    }
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(194, 109, 14, 7));
    p.setBrush(QColor(200, 70, 60));
    p.drawRect(QRectF(196, 111, 10, 3));
    p.setBrush(Tone::black);
    p.drawRect(QRectF(210, 110, 16, 6));
    p.setBrush(QColor(250, 230, 120));
    p.drawRect(QRectF(230, 106, 15, 10));
    p.setBrush(QColor(200, 70, 60));
    p.drawRect(QRectF(230, 106, 15, 2));

    // Printouts over the floor (spot 5), left there on purpose.
    printout(p, QPointF(72, 196), 14, 1);
    printout(p, QPointF(124, 220), -22, 2);
    printout(p, QPointF(176, 188), 38, 3);
    printout(p, QPointF(222, 214), -8, 4);
    printout(p, QPointF(268, 192), 25, 5);
    printout(p, QPointF(160, 232), 70, 6);
    printout(p, QPointF(94, 228), -50, 7);
}

// View 2: the wall shelf of books over the desk, the floor lamp, papers on
// the floor and, at the right edge, the audio rack's speaker.
void viewTwo(QPainter &p, const Spots &)
{
    const qreal floorTop = 152;
    room(p, floorTop, 150, QPointF(120, 24), 22);
    sideWall(p, 290, floorTop, false);

    // Calendar and a wall clock on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::paper);
    p.drawRect(QRectF(30, 34, 44, 60));
    p.setBrush(QColor(90, 140, 190));
    p.drawRect(QRectF(32, 36, 40, 22));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPointF(52, 50), 8, 5);
    scribble(p, QRectF(34, 62, 36, 28), QColor(120, 120, 120), 5, 31);
    p.setBrush(Tone::woodDark);
    p.drawEllipse(QPointF(52, 14), 9, 9);
    p.setBrush(Tone::paper);
    p.drawEllipse(QPointF(52, 14), 7, 7);
    p.setPen(QPen(Tone::black, 1));
    p.drawLine(QPointF(52, 14), QPointF(52, 9));
    p.drawLine(QPointF(52, 14), QPointF(56, 15));
    p.setPen(Qt::NoPen);

    // The standing lamp is a thin pole (spot 3) with its shade near the top.
    glow(p, QPointF(116.5, 10), 40, 30, Tone::wall, Tone::lamp, 3);
    shadow(p, QRectF(109, 154, 15, 5));
    p.setBrush(Tone::metalDark);
    p.drawRect(QRectF(115.5, 14, 2.2, 142));
    p.drawEllipse(QPointF(116.6, 156.5), 4, 2);
    QPolygonF shade;
    shade << QPointF(113.5, 0) << QPointF(119.5, 0) << QPointF(120.2, 16) << QPointF(112.8, 16);
    p.setBrush(QColor(250, 236, 196));
    p.drawPolygon(shade);

    // Wall shelf of books (spot 1).
    p.setBrush(Tone::wood);
    const QRectF shelf(130, 25, 140, 56);
    p.drawRect(QRectF(shelf.left(), shelf.top(), 3, shelf.height()));
    p.drawRect(QRectF(shelf.right() - 3, shelf.top(), 3, shelf.height()));
    p.setBrush(QColor(70, 50, 30));
    p.drawRect(QRectF(shelf.left() + 3, shelf.top() + 1, shelf.width() - 6, shelf.height() - 2));
    bookRow(p, QRectF(134, 28, 132, 24), 201);
    bookRow(p, QRectF(134, 55, 100, 23), 202);
    p.setBrush(QColor(230, 230, 220));
    p.drawRect(QRectF(238, 72, 26, 6));
    p.setBrush(QColor(60, 100, 160));
    p.drawRect(QRectF(240, 67, 22, 5));
    p.setBrush(Tone::woodLight);
    for (const qreal y : {52.0, 78.0})
        p.drawRect(QRectF(shelf.left(), y, shelf.width(), 3));

    // The desk (spot 4): top, drawer pedestal at the right, a desk lamp.
    shadow(p, QRectF(180, 146, 106, 12));
    block(p, QRectF(186, 100, 92, 7), Tone::woodLight, 4, 6);
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(188, 107, 4, 45));
    p.drawRect(QRectF(244, 107, 34, 45));
    p.setBrush(Tone::woodLight);
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(246, 109 + i * 14.5, 30, 12.5));
        p.setBrush(Tone::metal);
        p.drawRect(QRectF(257, 114 + i * 14.5, 8, 2));
        p.setBrush(Tone::woodLight);
    }
    p.setBrush(Tone::woodDark.darker(110));
    p.drawRect(QRectF(192, 107, 52, 3));
    glow(p, QPointF(208, 96), 20, 5, Tone::woodLight, QColor(220, 180, 120), 2);
    p.setBrush(QColor(40, 110, 90));
    p.drawRect(QRectF(198, 97, 2, 0.1));
    p.setPen(QPen(QColor(40, 110, 90), 2));
    p.drawLine(QPointF(198, 97), QPointF(202, 86));
    p.drawLine(QPointF(202, 86), QPointF(212, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 90));
    p.drawEllipse(QPointF(198, 97.5), 5, 1.6);
    QPolygonF head;
    head << QPointF(209, 86) << QPointF(218, 89) << QPointF(217, 94) << QPointF(208, 92);
    p.drawPolygon(head);
    // Notebooks and a cup on the desk.
    p.setBrush(QColor(60, 90, 150));
    p.drawPolygon(lyingSheet(QPointF(232, 96), 18, 12, 8, 0.4));
    p.setBrush(QColor(220, 200, 120));
    p.drawPolygon(lyingSheet(QPointF(234, 94.5), 16, 11, -6, 0.4));
    p.setBrush(QColor(240, 240, 236));
    p.drawRect(QRectF(260, 88, 7, 9));
    p.drawEllipse(QPointF(263.5, 88), 3.5, 1.2);

    // Audio rack seen from the side at the right edge, its speaker (spot 5).
    block(p, QRectF(292, 22, 29, 140), Tone::wood);
    p.setBrush(Tone::woodDark);
    p.drawRect(QRectF(295, 26, 26, 42));
    p.drawRect(QRectF(295, 72, 26, 48));
    speaker(p, QRectF(296, 32, 20, 34));
    bookRow(p, QRectF(297, 124, 24, 30), 77, 2, 4);

    // A wastebasket.
    QPolygonF bin;
    bin << QPointF(14, 142) << QPointF(36, 142) << QPointF(33, 170) << QPointF(17, 170);
    p.setBrush(QColor(170, 70, 60));
    p.drawPolygon(bin);
    p.setBrush(QColor(120, 40, 34));
    p.drawEllipse(QPointF(25, 142), 11, 2.5);

    // Papers piled on the floor (spot 2) with small things among them.
    const QPointF papers[] = {QPointF(80, 205), QPointF(108, 214), QPointF(140, 202), QPointF(170, 216),
                              QPointF(124, 226), QPointF(76, 224)};
    const qreal angles[] = {8, -15, 20, -4, 40, -30};
    for (int i = 0; i < 6; ++i)
        printout(p, papers[i], angles[i], quint32(40 + i));
    p.setBrush(QColor(190, 110, 60));
    p.drawEllipse(QPointF(116, 203), 2.6, 1.3);
    p.setBrush(QColor(230, 220, 200));
    p.drawRect(QRectF(150, 218, 9, 5));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(150, 218, 9, 1.5));
}

// View 3: the tall chest of drawers, clothes on a rail, the reflector stove,
// and the bed with the small locked box on the floor behind it, where file
// "222" says the treasure is.
void viewThree(QPainter &p, const Spots &)
{
    const qreal floorTop = 160;
    room(p, floorTop, 200, QPointF(210, 30), 33);

    // A door in the right corner.
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodDark);
    p.drawRect(QRectF(286, 14, 36, 146));
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(289, 17, 33, 143));
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(293, 24, 26, 52));
    p.drawRect(QRectF(293, 84, 26, 66));
    p.setBrush(Tone::metal);
    p.drawEllipse(QPointF(296, 90), 2.2, 2.2);

    // Clothes on a rail (spot 3).
    p.setBrush(Tone::metal);
    p.drawRect(QRectF(106, 43, 76, 2));
    p.drawRect(QRectF(106, 40, 2, 8));
    p.drawRect(QRectF(180, 40, 2, 8));
    auto hanger = [&](qreal x, qreal y) {
        p.setPen(QPen(Tone::metalDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - 2, y - 4, 4, 5), 0, 180 * 16);
        p.drawLine(QPointF(x, y + 1), QPointF(x - 11, y + 7));
        p.drawLine(QPointF(x, y + 1), QPointF(x + 11, y + 7));
        p.setPen(Qt::NoPen);
    };
    // A long coat, a shirt and a jacket, each hanging from its own hanger.
    QPainterPath coat;
    coat.moveTo(116, 52);
    coat.lineTo(136, 52);
    coat.lineTo(142, 64);
    coat.lineTo(144, 172);
    coat.lineTo(108, 172);
    coat.lineTo(110, 64);
    coat.closeSubpath();
    outlined(p, coat, QColor(92, 84, 70), QColor(60, 54, 44), 0.8);
    p.setBrush(QColor(70, 64, 54));
    p.drawRect(QRectF(125.5, 54, 1, 118));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(129, 72 + i * 20), 1.3, 1.3);
    hanger(126, 47);
    QPainterPath shirt;
    shirt.moveTo(146, 52);
    shirt.lineTo(166, 52);
    shirt.lineTo(178, 70);
    shirt.lineTo(172, 74);
    shirt.lineTo(168, 68);
    shirt.lineTo(168, 128);
    shirt.lineTo(144, 128);
    shirt.lineTo(144, 68);
    shirt.lineTo(140, 74);
    shirt.lineTo(134, 70);
    shirt.closeSubpath();
    outlined(p, shirt, QColor(200, 216, 232), QColor(140, 156, 176), 0.8);
    p.setBrush(QColor(160, 176, 196));
    p.drawRect(QRectF(155.5, 54, 1, 74));
    hanger(156, 47);
    QPainterPath jacket;
    jacket.moveTo(160, 56);
    jacket.lineTo(178, 56);
    jacket.lineTo(182, 64);
    jacket.lineTo(182, 118);
    jacket.lineTo(162, 118);
    jacket.closeSubpath();
    outlined(p, jacket, QColor(60, 70, 110), QColor(40, 46, 76), 0.8);
    hanger(171, 50);

    // The reflector stove (spot 2): a tall box with a glowing window.
    const QRectF stove(197, 140, 48, 56);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(192, 192, 60, 8));
    block(p, stove, QColor(200, 196, 186), 4, 4);
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(203, 150, 36, 30));
    glow(p, QPointF(221, 168), 16, 12, QColor(120, 50, 20), QColor(255, 190, 80), 4);
    p.setPen(QPen(QColor(90, 90, 96), 1));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(204 + i * 6.5, 150), QPointF(204 + i * 6.5, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 96));
    p.drawRect(QRectF(206, 184, 12, 6));
    p.setBrush(QColor(220, 60, 40));
    p.drawEllipse(QPointF(234, 187), 2.5, 2.5);
    p.setBrush(Tone::metalDark);
    p.drawRect(QRectF(212, 134, 18, 2));
    p.drawRect(QRectF(212, 134, 2, 4));
    p.drawRect(QRectF(228, 134, 2, 4));

    // The small locked box on the floor (spot 1).
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(255, 178, 30, 6));
    block(p, QRectF(259, 152, 20, 29), QColor(70, 84, 74), 3, 3);
    p.setBrush(QColor(200, 196, 170));
    p.drawEllipse(QPointF(265, 168), 3, 3);
    p.drawEllipse(QPointF(274, 171), 2.3, 2.3);
    p.setBrush(Tone::black);
    p.drawRect(QRectF(269, 161, 1.5, 3));
    p.setBrush(QColor(200, 196, 170));
    p.drawRect(QRectF(265, 155, 9, 2));

    bed(p);

    // The tall chest of drawers (spot 4), close to the camera on the left.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(18, 226, 92, 8));
    block(p, QRectF(18, 0, 82, 228), Tone::wood, 5, 0);
    const qreal drawerTops[] = {6, 42, 78, 114, 150, 186};
    for (const qreal y : drawerTops) {
        const QRectF d(22, y, 74, 33);
        p.setBrush(Tone::woodLight);
        p.drawRect(d);
        p.setBrush(Tone::woodLight.lighter(112));
        p.drawRect(QRectF(d.left(), d.top(), d.width(), 2));
        p.setBrush(Tone::woodDark);
        p.drawRect(QRectF(d.center().x() - 8, d.center().y() - 1.5, 16, 3));
        p.setBrush(QColor(200, 170, 90));
        p.drawEllipse(QPointF(d.center().x() - 8, d.center().y()), 1.8, 1.8);
        p.drawEllipse(QPointF(d.center().x() + 8, d.center().y()), 1.8, 1.8);
    }
    // A tiny star sticker on the lowest drawer (spot 5).
    QPainterPath star;
    const QPointF sc(40.5, 188.5);
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 1.8 : 4.4;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(sc.x() + r * std::cos(a), sc.y() + r * std::sin(a));
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    outlined(p, star, QColor(255, 220, 40), QColor(200, 150, 20), 0.6);
}

namespace {

constexpr SceneDrawing drawings[] = {{1, viewOne}, {2, viewTwo}, {3, viewThree}};

} // namespace

const std::span<const SceneDrawing> viewDrawings = drawings;

} // namespace Art
