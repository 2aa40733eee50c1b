// The pictures stored with the program: the window's grey photograph and the
// nine inventory items.

#include "artkit.h"
#include "artscenes.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Art {

namespace {

// Every shade of the photograph comes from here, except the two translucent black layers: the
// chair's shadow and the band behind the message line.
QColor grey(int level)
{
    return QColor(level, level, level);
}

// An acoustic guitar leaning with its neck up; body centred at `body`.
void guitar(QPainter &p, const QPointF &body, qreal scale, qreal degrees)
{
    // Translating to body, then rotating by degrees (clockwise on screen, as y grows downward) and
    // scaling, makes body the centre of the turn; save and restore keep the transform and pen from
    // reaching the caller.
    p.save();
    p.translate(body);
    p.rotate(degrees);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(grey(70));
    // In local units the neck runs from y -150 to -40 and the head from -176 to -148, with three
    // pegs a side at -170, -162 and -154.
    p.drawRect(QRectF(-4, -150, 8, 110));
    p.setBrush(grey(50));
    p.drawRoundedRect(QRectF(-7, -176, 14, 28), 3, 3);
    p.setBrush(grey(190));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(-9, -170 + i * 8), 2, 2);
        p.drawEllipse(QPointF(9, -170 + i * 8), 2, 2);
    }
    QPainterPath shape;
    // Two overlapping circles, radius 26 above and 34 below; simplified merges them into one
    // outline, filled in one pass.
    shape.addEllipse(QPointF(0, -22), 26, 26);
    shape.addEllipse(QPointF(0, 22), 34, 34);
    shape.setFillRule(Qt::WindingFill);
    p.setBrush(grey(150));
    p.drawPath(shape.simplified());
    p.setBrush(grey(175));
    p.drawEllipse(QPointF(-6, 14), 20, 18);
    p.setBrush(grey(30));
    p.drawEllipse(QPointF(0, -14), 10, 10);
    p.setBrush(grey(60));
    p.drawRect(QRectF(-12, 28, 24, 5));
    p.setPen(QPen(grey(220), 0.6));
    // Six strings 1.3 units apart, x -2.6 to 3.9, run from the pegs to the bridge at y 30.
    for (int i = -2; i <= 3; ++i)
        p.drawLine(QPointF(i * 1.3, -170), QPointF(i * 1.3, 30));
    p.restore();
}

void background(QPainter &p)
{
    // Wall and floor, lit from the upper left as in a snapshot with flash.
    QLinearGradient wall(0, 0, 498, 260);
    // The wall darkens diagonally from the top left; the floor below y 262 is darkest where it
    // meets the wall, with a 6-pixel band above that line.
    wall.setColorAt(0, grey(200));
    wall.setColorAt(1, grey(150));
    p.fillRect(QRectF(0, 0, 498, 262), wall);
    QLinearGradient floor(0, 262, 0, 398);
    floor.setColorAt(0, grey(110));
    floor.setColorAt(1, grey(150));
    p.fillRect(QRectF(0, 262, 498, 136), floor);
    p.fillRect(QRectF(0, 256, 498, 6), grey(90));

    // The small television on a low stand at the left.
    p.setPen(Qt::NoPen);
    // Stand first, then the cabinet above it from y 140 to 214, the screen with a radial sheen,
    // two knobs and two antenna lines rising from the cabinet's top.
    p.setBrush(grey(70));
    p.drawRect(QRectF(8, 214, 104, 48));
    p.setBrush(grey(95));
    p.drawRect(QRectF(12, 220, 96, 38));
    p.setBrush(grey(45));
    p.drawRoundedRect(QRectF(16, 140, 86, 74), 6, 6);
    QRadialGradient screen(QPointF(50, 168), 40);
    screen.setColorAt(0, grey(150));
    screen.setColorAt(1, grey(80));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(22, 148, 62, 56), 8, 8);
    p.setBrush(grey(160));
    p.drawEllipse(QPointF(93, 160), 3, 3);
    p.drawEllipse(QPointF(93, 172), 3, 3);
    p.setPen(QPen(grey(60), 1.5));
    p.drawLine(QPointF(50, 140), QPointF(38, 112));
    p.drawLine(QPointF(62, 140), QPointF(80, 110));
    p.setPen(Qt::NoPen);

    // The guitar leaning against the wall at the right.
    guitar(p, QPointF(322, 204), 1.0, 8);

    // The person from behind on the office chair.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(100, 300, 170, 30));
    // Chair base: five-star foot and gas lift.
    p.setBrush(grey(40));
    p.drawRect(QRectF(178, 238, 12, 62));
    // The centre leg comes last so it lies on top and ends lower, at 326; the others drop 0.05
    // pixels for each pixel out, ending at 315.5 for dx ±70. The pen changes every pass since legs
    // are stroked and casters filled.
    for (const qreal dx : {-70.0, -36.0, 36.0, 70.0, 0.0}) {
        p.setPen(QPen(grey(35), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(184, 298), QPointF(184 + dx, 312 + (dx == 0 ? 14 : std::abs(dx) * 0.05)));
        p.setPen(Qt::NoPen);
        p.setBrush(grey(25));
        p.drawEllipse(QPointF(184 + dx, 316 + (dx == 0 ? 14 : std::abs(dx) * 0.05)), 6, 5);
    }
    // Seat seen edge-on under the body.
    p.setBrush(grey(55));
    p.drawRoundedRect(QRectF(110, 222, 148, 22), 8, 8);
    // Arms of the person resting, slightly out from the body.
    QLinearGradient shirt(100, 0, 270, 0);
    shirt.setColorAt(0, grey(105));
    shirt.setColorAt(0.45, grey(175));
    shirt.setColorAt(1, grey(95));
    p.setBrush(shirt);
    QPainterPath torso;
    // Shoulders at about y 98 between x 140 and 230, sides widening to x 100 and 268, waist at y
    // 226; the path ends where it began.
    torso.moveTo(140, 98);
    torso.cubicTo(160, 88, 210, 88, 230, 98);
    torso.cubicTo(262, 106, 270, 130, 268, 160);
    torso.lineTo(262, 226);
    torso.lineTo(106, 226);
    torso.lineTo(100, 160);
    torso.cubicTo(98, 130, 108, 106, 140, 98);
    p.drawPath(torso);
    // The chair's backrest covers the small of the back.
    QLinearGradient back(120, 0, 250, 0);
    back.setColorAt(0, grey(40));
    back.setColorAt(0.5, grey(75));
    back.setColorAt(1, grey(35));
    p.setBrush(back);
    p.drawRoundedRect(QRectF(124, 150, 120, 82), 22, 22);
    p.setBrush(grey(30));
    p.drawRect(QRectF(176, 228, 16, 14));
    // Shirt creases.
    p.setPen(QPen(grey(120), 1.5));
    p.drawLine(QPointF(150, 112), QPointF(160, 146));
    p.drawLine(QPointF(220, 112), QPointF(210, 146));
    p.setPen(Qt::NoPen);
    // Neck and head with short dark hair.
    p.setBrush(grey(150));
    p.drawRoundedRect(QRectF(170, 76, 28, 22), 6, 6);
    // Centred up and left of the head, so the hair's lit side faces the flash.
    QRadialGradient hair(QPointF(176, 40), 44);
    hair.setColorAt(0, grey(80));
    hair.setColorAt(1, grey(25));
    p.setBrush(hair);
    p.drawEllipse(QPointF(184, 52), 30, 34);
    p.setBrush(grey(155));
    // Ears at x 153 and 215 poke past the head's edges at 154 and 214.
    p.drawEllipse(QPointF(153, 58), 5, 9);
    p.drawEllipse(QPointF(215, 58), 5, 9);

    // Darken the band behind the message line so white text stays legible.
    p.setPen(Qt::NoPen);
    // Drawn last, so it darkens everything from y 265 to 387, the chair's foot and the floor
    // included.
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRect(QRectF(0, 265, 498, 122));
}

void item(QPainter &p, int slot)
{
    p.setPen(Qt::NoPen);
    // Slots 1 to 8 have their own cases; any other number, 9 included, falls to default, the slot
    // 7 key with its fifth argument true.
    switch (slot) {
    case 1:
        cassette(p, QRectF(4, 11, 42, 28), QColor(230, 120, 60));
        break;
    case 2: {
        QPainterPath disk;
        disk.moveTo(7, 6);
        disk.lineTo(39, 6);
        disk.lineTo(44, 11);
        disk.lineTo(44, 44);
        disk.lineTo(7, 44);
        disk.closeSubpath();
        outlined(p, disk, QColor(24, 24, 28), QColor(110, 110, 120), 1);
        p.setBrush(QColor(180, 182, 188));
        p.drawRect(QRectF(15, 6, 20, 13));
        p.setBrush(QColor(24, 24, 28));
        p.drawRect(QRectF(28, 8, 4, 9));
        p.setBrush(QColor(240, 240, 236));
        p.drawRect(QRectF(11, 25, 29, 17));
        p.setBrush(QColor(60, 80, 200));
        p.drawRect(QRectF(14, 29, 20, 1.5));
        p.drawRect(QRectF(14, 34, 14, 1.5));
        break;
    }
    case 3:
        // Moved to the canvas centre and turned 45 degrees counter-clockwise, so the stick runs
        // corner to corner with its point, local x 20, at the upper right.
        p.translate(25, 25);
        p.rotate(-45);
        p.setBrush(QColor(30, 150, 60));
        p.drawRect(QRectF(-20, -4, 30, 8));
        p.setBrush(QColor(90, 200, 110));
        p.drawRect(QRectF(-20, -4, 30, 2.5));
        p.setBrush(QColor(230, 200, 150));
        p.drawPolygon(QPolygonF() << QPointF(10, -4) << QPointF(20, 0) << QPointF(10, 4));
        p.setBrush(QColor(30, 30, 30));
        p.drawPolygon(QPolygonF() << QPointF(17, -1.3) << QPointF(20.5, 0) << QPointF(17, 1.3));
        p.setBrush(QColor(230, 120, 140));
        p.drawRect(QRectF(-24, -4, 4, 8));
        break;
    case 4:
        p.setBrush(QColor(250, 210, 30));
        p.drawEllipse(QPointF(25, 25), 20, 20);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(9, 18, 32, 2.5));
        p.drawRoundedRect(QRectF(11, 18, 12, 9), 3, 3);
        p.drawRoundedRect(QRectF(27, 18, 12, 9), 3, 3);
        p.setPen(QPen(QColor(20, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Angles in sixteenths of a degree: from 210 degrees sweeping 120, the lower part of the
        // ellipse.
        p.drawArc(QRectF(15, 21, 20, 16), 210 * 16, 120 * 16);
        break;
    case 5:
        p.setBrush(QColor(150, 80, 36));
        // Rim of radius 21, face of 18.5 and an engraved ring at 15.
        p.drawEllipse(QPointF(25, 25), 21, 21);
        p.setBrush(QColor(204, 122, 62));
        p.drawEllipse(QPointF(25, 25), 18.5, 18.5);
        p.setPen(QPen(QColor(150, 80, 36), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(25, 25), 15, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 80, 36));
        // The temple hall on the face of the coin, much simplified.
        p.drawPolygon(QPolygonF() << QPointF(12, 22) << QPointF(25, 15) << QPointF(38, 22));
        p.drawRect(QRectF(16, 22, 18, 10));
        p.setBrush(QColor(204, 122, 62));
        p.drawRect(QRectF(19, 25, 3, 7));
        p.drawRect(QRectF(24, 25, 3, 7));
        p.drawRect(QRectF(29, 25, 3, 7));
        text(p, QRectF(10, 31, 30, 12), QStringLiteral("10"), QColor(150, 80, 36), 10, Qt::AlignCenter, true);
        break;
    case 6:
        p.setBrush(QColor(240, 226, 190));
        p.drawRect(QRectF(6, 12, 38, 26));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(9, 15, 32, 20));
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(QPointF(25, 25), 7, 6);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(25, 26), 3, 3);
        p.setBrush(QColor(110, 70, 50));
        p.drawRect(QRectF(6, 36, 38, 2));
        // One match sticking out of the drawer.
        p.setBrush(QColor(230, 200, 150));
        p.drawRect(QRectF(30, 6, 2, 9));
        p.setBrush(QColor(180, 40, 40));
        p.drawEllipse(QPointF(31, 6), 2, 2.5);
        break;
    case 7:
        key(p, QPointF(10, 25), 40, 0, false, QColor(168, 170, 176));
        break;
    case 8:
        // A size-46 red question mark fills the 50-pixel canvas.
        text(p, QRectF(0, 0, 50, 50), QStringLiteral("?"), QColor(230, 30, 30), 46, Qt::AlignCenter, true);
        break;
    default:
        key(p, QPointF(10, 25), 40, 0, true, QColor(168, 170, 176));
        break;
    }
}

} // namespace

QImage drawBackground()
{
    return paint(498, 398, grey(120), background);
}

QImage drawItem(int slot)
{
    // The slot is captured by value for the painting callback; the navy shows around each item.
    return paint(50, 50, QColor(0, 0, 128), [slot](QPainter &p) { item(p, slot); });
}

} // namespace Art
