// The desk from near by: its top, its drawer pulled out, and the papers on
// the floor beside it.

#include "artcorners.h"
#include "artkit.h"

#include <QPainterPath>

#include <cmath>

namespace Art {

// Scene 7: the desk from above. Notebooks (spot 1), the locked drawer of the
// little chest on the desk (spot 2), a school pass (spot 3), an open box of
// odds and ends (spot 4) and a small key (spot 5).
void desk(QPainter &p, const Spots &spot)
{
    // The boards begin at y = 26, exactly where the wall strip ends, so the desk top starts below
    // the wall with no gap or overlap.
    wallStrip(p, 26);
    boards(p, QRectF(0, 26, pictureWidth, 215), Tone::woodLight, 40, 7);

    // Desk lamp at the left.
    p.setPen(Qt::NoPen);
    // The translucent shadow disc sits 4 px right and 4 px down from the base disc and is drawn
    // first, so the base covers all of it except a thin rim at the lower right.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(34, 76), 18, 8);
    p.setBrush(QColor(40, 110, 90));
    p.drawEllipse(QPointF(30, 72), 16, 7);
    p.setPen(QPen(QColor(40, 110, 90), 3));
    // The arm runs in two segments: up from the base to the joint at (40, 30), then out to (70,
    // 40), where the head polygon is drawn next.
    p.drawLine(QPointF(30, 70), QPointF(40, 30));
    p.drawLine(QPointF(40, 30), QPointF(70, 40));
    // The pen is cleared so the head polygon is filled with no outline.
    p.setPen(Qt::NoPen);
    QPolygonF head;
    head << QPointF(64, 32) << QPointF(86, 40) << QPointF(80, 54) << QPointF(60, 46);
    p.drawPolygon(head);
    // The glow is centred just below the lamp head, which makes the head appear to light the desk.
    glow(p, QPointF(78, 64), 28, 14, Tone::woodLight.lighter(110), QColor(255, 236, 180), 3);

    // Pen stand.
    p.setBrush(QColor(90, 60, 40));
    // The cup is a 22-px-wide rectangle from y = 112 to 140, closed by ellipses of radius 11 at
    // both ends; the darker top ellipse reads as the open mouth.
    p.drawEllipse(QPointF(40, 140), 11, 6);
    p.drawRect(QRectF(29, 112, 22, 28));
    p.setBrush(QColor(60, 40, 26));
    p.drawEllipse(QPointF(40, 112), 11, 5);
    // Each pen starts at the cup mouth (y = 112) and rises to a smaller y, so it sticks up out of
    // the cup.
    p.setPen(QPen(QColor(40, 80, 180), 2));
    p.drawLine(QPointF(36, 112), QPointF(32, 92));
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(QPointF(42, 112), QPointF(46, 94));
    p.setPen(QPen(QColor(240, 200, 60), 2));
    p.drawLine(QPointF(39, 112), QPointF(39, 90));
    p.setPen(Qt::NoPen);

    // Notebooks stacked (spot 1).
    const QColor notebooks[] = {QColor(60, 90, 160), QColor(200, 80, 70), QColor(230, 200, 90), QColor(80, 150, 110)};
    // Each notebook is shifted 3 px right and 1.5 px down from the one before it and is 14 px
    // narrower than spot 1. For i = 3 the left edge is spot.left + 11, so the right edge lands at
    // spot.right − 1; the stack stays inside the spot horizontally.
    for (int i = 0; i < 4; ++i) {
        const QRectF n(spot(1).left() + 2 + i * 3, spot(1).top() + 2 + i * 1.5, spot(1).width() - 14, spot(1).height() - 8);
        // A pale copy 2 px lower is drawn under each cover to show the page edges, and each later
        // notebook covers the one before it.
        p.setBrush(QColor(240, 236, 224));
        p.drawRect(n.translated(0, 2));
        p.setBrush(notebooks[i]);
        p.drawRect(n);
    }
    // The label sits on the top of the stack, and its scribble is inset 2 px so the writing stays
    // on the label.
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(spot(1).left() + 20, spot(1).top() + 10, 30, 8));
    scribble(p, QRectF(spot(1).left() + 22, spot(1).top() + 10, 26, 8), Tone::ink, 4, 71);

    // The small chest of drawers on the desk; the middle drawer is spot 2.
    {
        // The chest follows spot 2 horizontally, starting 2 px left of it and ending 4 px past it,
        // but its height is fixed from y = 6 to 104. The middle drawer comes from spot 2, while
        // the other two drawers are fixed at y = 18–44 and 76–100, so the three line up only while
        // spot 2 lies between those bands.
        const QRectF chest(spot(2).left() - 2, 6, spot(2).width() + 6, 98);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(chest.translated(3, 4));
        block(p, chest, Tone::wood, 0, 0);
        // The left edge chest.left + 4 equals spot.left + 2, which matches the inset of the middle
        // drawer, so all three drawers share one left edge.
        const QRectF drawers[] = {QRectF(chest.left() + 4, 18, chest.width() - 8, 26),
                                  spot(2).adjusted(2, 2, -2, -2),
                                  QRectF(chest.left() + 4, 76, chest.width() - 8, 24)};
        for (const QRectF &d : drawers) {
            p.setBrush(Tone::woodLight);
            p.drawRect(d);
            p.setBrush(Tone::woodLight.lighter(112));
            // A 1.5-px lighter strip along each drawer's top edge serves as its highlight; the
            // handle is an 18 × 4 bar centred on the drawer.
            p.drawRect(QRectF(d.left(), d.top(), d.width(), 1.5));
            p.setBrush(QColor(200, 170, 90));
            p.drawRoundedRect(QRectF(d.center().x() - 9, d.center().y() - 2, 18, 4), 1.5, 1.5);
        }
        // Keyhole plate on the locked drawer.
        p.setBrush(QColor(200, 170, 90));
        // The handle spans centre.y ± 2, so the plate 6.5 px lower appears just beneath it. The
        // black dot and the slot, which runs from +6 to +8.5, form the keyhole.
        p.drawEllipse(QPointF(spot(2).center().x(), spot(2).center().y() + 6.5), 3.5, 3.5);
        p.setBrush(Tone::black);
        p.drawEllipse(QPointF(spot(2).center().x(), spot(2).center().y() + 5.8), 1, 1);
        p.drawRect(QRectF(spot(2).center().x() - 0.5, spot(2).center().y() + 6, 1, 2.5));
    }

    // The small desk key (spot 5), square bow.
    key(p, QPointF(spot(5).left() + 4, spot(5).center().y()), 15, 0, false, QColor(170, 172, 176));

    // The school pass (spot 3): a small card with a red stamp.
    {
        // The card is inset 3 px from spot 3. Its stamp ring has radius 3.5 and sits 6 px in from
        // the bottom-right corner, so it stays on the card.
        const QRectF c = spot(3).adjusted(3, 3, -3, -3);
        dropShadow(p, c, QPointF(1.5, 1.5));
        p.setBrush(QColor(236, 240, 246));
        p.drawRect(c);
        p.setBrush(QColor(80, 110, 170));
        p.drawRect(QRectF(c.left(), c.top(), c.width(), 4));
        scribble(p, QRectF(c.left() + 3, c.top() + 5, c.width() - 14, 12), Tone::ink, 4, 73);
        p.setPen(QPen(QColor(210, 50, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.right() - 6, c.bottom() - 6), 3.5, 3.5);
        p.setPen(Qt::NoPen);
    }

    // The open box (spot 4): a ring fluorescent tube, paperbacks, an ink bottle.
    {
        // The box outline, with its offset shadow, is drawn first; the inner rectangle, 3 px in on
        // every side, forms the dark inside, and everything after it appears to lie in the box.
        const QRectF b = spot(4).adjusted(1, 1, -1, -1);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(b.translated(3, 3));
        p.setBrush(QColor(196, 160, 110));
        p.drawRect(b);
        p.setBrush(QColor(120, 90, 56));
        p.drawRect(b.adjusted(3, 3, -3, -3));
        p.setBrush(QColor(220, 60, 60));
        p.drawRect(QRectF(b.left() + 5, b.top() + 5, 12, 20));
        p.setBrush(QColor(60, 120, 190));
        p.drawRect(QRectF(b.left() + 18, b.top() + 6, 11, 19));
        p.setPen(QPen(QColor(240, 244, 250), 2.5));
        p.setBrush(Qt::NoBrush);
        // The ring has radius 10, centred 14 px in from the right edge, so it spans from right −
        // 24 to right − 4, clear of the two paperbacks and the bottle on the left.
        p.drawEllipse(QPointF(b.right() - 14, b.center().y()), 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Tone::black);
        p.drawRect(QRectF(b.left() + 31, b.top() + 18, 6, 8));
        p.setBrush(QColor(196, 160, 110).lighter(110));
        QPolygonF flap;
        // The flap rises 7 px above the box top and is drawn last so it covers the shadow. It is
        // the one part that reaches outside spot 4.
        flap << b.topLeft() << b.topRight() << QPointF(b.right() - 6, b.top() - 7) << QPointF(b.left() + 6, b.top() - 7);
        p.drawPolygon(flap);
    }

    // A loose sheet and an eraser, away from the spots.
    p.setBrush(Tone::paper);
    // The sheet and eraser sit at fixed coordinates, not tied to any spot.
    const QPolygonF sheet = lyingSheet(QPointF(120, 190), 70, 50, -12, 1);
    dropShadow(p, sheet);
    p.drawPolygon(sheet);
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(170, 140, 14, 7));
    // The blue sleeve covers the left 6 of the eraser's 14 px, leaving the white end showing.
    p.setBrush(QColor(60, 110, 190));
    p.drawRect(QRectF(170, 140, 6, 7));
}

// Scene 12: the desk's drawer pulled out, seen from above.
void drawer(QPainter &p, const Spots &spot)
{
    // This background fills the whole picture; the drawer is then drawn over it as nested
    // rectangles.
    bands(p, QRectF(0, 0, pictureWidth, pictureHeight), Tone::woodDark.darker(130), Tone::woodDark, 3);
    // Drawer walls and bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodLight);
    // The walls are 8 px thick: the outer light frame covers x 8–313, the darker inside covers
    // 16–305, and the boards cover 20–301.
    p.drawRect(QRectF(8, 10, 305, 226));
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(16, 18, 289, 210));
    boards(p, QRectF(20, 24, 281, 200), QColor(196, 160, 112), 50, 12);
    // The translucent 8-px strips along the inner top and left edges act as the walls' shadow on
    // the bottom; they are drawn before any object so the objects sit over them.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(QRectF(20, 24, 281, 8));
    p.drawRect(QRectF(20, 24, 8, 200));

    // Game manual (spot 1): dark booklet, moon over a snowy lodge.
    {
        const QRectF m = spot(1).adjusted(3, 3, -3, -3);
        dropShadow(p, m);
        p.setBrush(QColor(30, 30, 60));
        p.drawRect(m);
        // A light disc is covered by a disc of the cover colour shifted 3 px right and 2 px up,
        // leaving a crescent.
        p.setBrush(QColor(250, 240, 200));
        p.drawEllipse(QPointF(m.right() - 20, m.top() + 14), 7, 7);
        p.setBrush(QColor(30, 30, 60));
        p.drawEllipse(QPointF(m.right() - 17, m.top() + 12), 6, 6);
        p.setBrush(QColor(220, 226, 240));
        p.drawRect(QRectF(m.left(), m.bottom() - 10, m.width(), 10));
        QPolygonF lodge;
        // The lodge is a five-point outline standing on the 10-px snow band, with a roof peak at
        // left + 36; the lit window is drawn inside it next.
        lodge << QPointF(m.left() + 20, m.bottom() - 10) << QPointF(m.left() + 20, m.bottom() - 24)
              << QPointF(m.left() + 36, m.bottom() - 36) << QPointF(m.left() + 52, m.bottom() - 24)
              << QPointF(m.left() + 52, m.bottom() - 10);
        p.setBrush(QColor(10, 10, 20));
        p.drawPolygon(lodge);
        p.setBrush(QColor(255, 210, 110));
        p.drawRect(QRectF(m.left() + 32, m.bottom() - 22, 6, 5));
        p.setBrush(QColor(180, 30, 40));
        p.drawRect(QRectF(m.left() + 6, m.top() + 6, 50, 5));
    }

    // Composite photograph (spot 5).
    {
        // The outer and inner sheets share a centre and tilt and differ by 8 px in each size,
        // which leaves a 4-px white border.
        const QPolygonF photo = lyingSheet(spot(5).center(), 84, 56, -6, 1);
        dropShadow(p, photo);
        p.setBrush(QColor(248, 248, 244));
        p.drawPolygon(photo);
        const QPolygonF inner = lyingSheet(spot(5).center(), 76, 48, -6, 1);
        p.setBrush(QColor(120, 170, 220));
        p.drawPolygon(inner);
        // Clipping to the inner picture keeps the grass and figures off the border. The
        // save/restore pair limits the clip to this block, so later drawings are not cut by it.
        p.save();
        p.setClipRegion(QRegion(inner.toPolygon()));
        p.setBrush(QColor(90, 150, 80));
        p.drawRect(QRectF(spot(5).left(), spot(5).center().y() + 6, spot(5).width(), 30));
        // Two people pasted in, one clearly too large: the montage shows.
        p.setBrush(QColor(40, 40, 60));
        p.drawEllipse(QPointF(spot(5).center().x() - 14, spot(5).center().y() - 4), 5, 5);
        p.drawRect(QRectF(spot(5).center().x() - 20, spot(5).center().y() + 1, 12, 20));
        p.setBrush(QColor(200, 60, 60));
        // The second figure has a head radius of 9 against 5 and a body of 22 × 30 against 12 ×
        // 20. The skin-coloured discs are drawn after both bodies so the faces sit on top.
        p.drawEllipse(QPointF(spot(5).center().x() + 16, spot(5).center().y() - 10), 9, 9);
        p.drawRect(QRectF(spot(5).center().x() + 5, spot(5).center().y() - 1, 22, 30));
        p.setBrush(QColor(240, 210, 180));
        p.drawEllipse(QPointF(spot(5).center().x() + 16, spot(5).center().y() - 10), 6, 6);
        p.drawEllipse(QPointF(spot(5).center().x() - 14, spot(5).center().y() - 4), 3.5, 3.5);
        p.restore();
    }

    // The heavy stapler (spot 3).
    {
        // The stapler is built from bands of one rectangle: a shadow offset (2, 3), a base on the
        // lower half, a darker arm starting 4 px in that covers the top 60 %, a thin highlight,
        // and a metal end at the right.
        const QRectF r = spot(3).adjusted(4, 3, -4, -3);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(r.translated(2, 3), 4, 4);
        p.setBrush(QColor(60, 60, 66));
        p.drawRoundedRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), 3, 3);
        p.setBrush(QColor(36, 36, 40));
        p.drawRoundedRect(QRectF(r.left() + 4, r.top(), r.width() - 4, r.height() * 0.6), 4, 4);
        p.setBrush(QColor(110, 110, 118));
        p.drawRect(QRectF(r.left() + 8, r.top() + 3, r.width() - 20, 2));
        p.setBrush(Tone::metal);
        p.drawRect(QRectF(r.right() - 10, r.top() + 1, 6, r.height() - 3));
    }

    // Pocket diary of Heisei 2 (spot 4).
    {
        const QRectF d = spot(4).adjusted(4, 4, -4, -4);
        dropShadow(p, d);
        p.setBrush(QColor(120, 70, 40));
        p.drawRoundedRect(d, 2, 2);
        p.setBrush(QColor(96, 54, 30));
        // A 5-px darker spine runs along the left, and the year text starts just past it.
        p.drawRect(QRectF(d.left(), d.top(), 5, d.height()));
        p.setBrush(QColor(220, 190, 100));
        p.drawRect(QRectF(d.left() + 12, d.top() + 12, d.width() - 20, 2));
        p.drawRect(QRectF(d.left() + 12, d.top() + 17, d.width() - 28, 1.5));
        text(p, QRectF(d.left() + 5, d.center().y() - 4, d.width() - 5, 20), QStringLiteral("1990"),
             QColor(220, 190, 100), 10);
    }

    // The black floppy disk (spot 2).
    {
        const QRectF r = spot(2);
        // The disk is 60 × 64 and centred on spot 2's centre.
        const QRectF f(r.center().x() - 30, r.center().y() - 32, 60, 64);
        // The translate, rotate and translate back turn the painter 8° about the disk's centre
        // rather than about the picture origin. The shadow and every part after it are then drawn
        // in the disk's upright coordinates, and restore undoes the turn.
        p.save();
        p.translate(f.center());
        p.rotate(8);
        p.translate(-f.center());
        dropShadow(p, f, QPointF(3, 3));
        QPainterPath disk;
        // The outline is the rectangle with its top-right corner cut by a 6-px diagonal.
        disk.moveTo(f.topLeft());
        disk.lineTo(f.right() - 6, f.top());
        disk.lineTo(f.right(), f.top() + 6);
        disk.lineTo(f.bottomRight());
        disk.lineTo(f.bottomLeft());
        disk.closeSubpath();
        outlined(p, disk, QColor(30, 30, 34), QColor(60, 60, 66), 1);
        p.setBrush(QColor(170, 172, 178));
        // The metal shutter, 30 × 20 at the top edge, gets a dark window; the label below it is 48
        // × 32.
        p.drawRect(QRectF(f.left() + 14, f.top(), 30, 20));
        p.setBrush(QColor(40, 40, 44));
        p.drawRect(QRectF(f.left() + 33, f.top() + 3, 7, 14));
        p.setBrush(QColor(240, 240, 236));
        p.drawRect(QRectF(f.left() + 6, f.top() + 28, 48, 32));
        scribble(p, QRectF(f.left() + 9, f.top() + 30, 40, 16), QColor(30, 40, 150), 5, 91);
        p.restore();
    }
}

// Scene 8: papers and small things on the floor by the desk: matchbox
// (spot 2), a ten-yen coin (spot 1), a pin badge (spot 5), an indented slip
// (spot 3) and a stained sheet (spot 4).
void papers(QPainter &p, const Spots &spot)
{
    // Floor boards cover the whole picture before the printouts.
    boards(p, QRectF(0, 0, pictureWidth, pictureHeight), Tone::floor, 34, 8);

    // Scattered printouts underneath everything.
    const struct {
        // This value is passed as lyingSheet's first argument, the same place drawer passes a
        // spot's centre.
        QPointF c;
        qreal a;
    } sheets[] = {{QPointF(70, 80), 10}, {QPointF(150, 70), -18}, {QPointF(250, 90), 6}, {QPointF(100, 170), 25},
                  {QPointF(260, 190), -10}, {QPointF(40, 200), -30}, {QPointF(200, 40), 30}};
    // Each sheet gets its own seed (300 to 306), so the line lengths differ from sheet to sheet
    // yet are the same on every run.
    quint32 seed = 300;
    for (const auto &sh : sheets) {
        const QPolygonF poly = lyingSheet(sh.c, 70, 92, sh.a, 0.8);
        dropShadow(p, poly);
        p.setPen(QPen(Tone::paperShade, 0.8));
        p.setBrush(Tone::paper);
        p.drawPolygon(poly);
        p.setPen(QPen(QColor(150, 150, 160), 1));
        QRandomGenerator rng(seed++);
        for (int i = 0; i < 9; ++i) {
            // t steps from 0.14 to 0.78. The points a and b are taken that far along the side from
            // corner 0 to corner 3 and the side from corner 1 to corner 2, so each line crosses
            // the sheet along its tilt.
            const qreal t = 0.14 + i * 0.08;
            const QPointF a = poly[0] + (poly[3] - poly[0]) * t;
            const QPointF b = poly[1] + (poly[2] - poly[1]) * t;
            // Each line starts 10 % of the way from a to b and ends between 50 % and 90 %. For
            // example, a draw of 0.25 gives 0.5 + 0.4 × 0.25 = 0.6.
            p.drawLine(a + (b - a) * 0.1, a + (b - a) * (0.5 + 0.4 * rng.generateDouble()));
        }
        p.setPen(Qt::NoPen);
    }

    // Matchbox (spot 2).
    {
        // The matchbox is inset 2 px from spot 2's sides and 5 px from its top and bottom.
        const QRectF m = spot(2).adjusted(2, 5, -2, -5);
        dropShadow(p, m);
        p.setBrush(QColor(240, 226, 190));
        p.drawRect(m);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(m.adjusted(2, 2, -2, -2));
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(m.center(), 4, 3);
        p.setBrush(QColor(110, 70, 50));
        p.drawRect(QRectF(m.left(), m.bottom() - 2, m.width(), 2));
    }
    // Ten-yen coin (spot 1).
    {
        const QPointF c = spot(1).center();
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(1.5, 1.5), 7.5, 7);
        p.setBrush(QColor(176, 100, 50));
        p.drawEllipse(c, 7.5, 7);
        // The lighter inner disc, 1.5 px smaller, leaves the darker outer ellipse showing as a
        // rim; the outlined ring is drawn inside it.
        p.setBrush(QColor(206, 132, 72));
        p.drawEllipse(c, 6, 5.5);
        p.setPen(QPen(QColor(150, 84, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 3.5, 3.2);
        p.setPen(Qt::NoPen);
    }
    // Pin badge (spot 5): a yellow face wearing sunglasses.
    {
        const QPointF c = spot(5).center();
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(1.5, 1.5), 7.5, 7.5);
        p.setBrush(QColor(250, 210, 30));
        p.drawEllipse(c, 7.5, 7.5);
        p.setBrush(Tone::black);
        // The bar spans 12 px across the face at c.y − 2.5, and the two lenses hang 3 px either
        // side of the centre.
        p.drawRect(QRectF(c.x() - 6, c.y() - 2.5, 12, 1));
        p.drawEllipse(QPointF(c.x() - 3, c.y() - 1), 2.6, 2);
        p.drawEllipse(QPointF(c.x() + 3, c.y() - 1), 2.6, 2);
        p.setPen(QPen(Tone::black, 0.9));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 200° with a span of 140° ends at 340°, which covers the lower part of the
        // ellipse and draws the smile.
        p.drawArc(QRectF(c.x() - 3.5, c.y() - 1, 7, 6), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }
    // Stained sheet (spot 4), then the indented slip over its top edge (spot 3).
    {
        const QRectF r = spot(4).adjusted(2, 2, -2, -2);
        dropShadow(p, r);
        p.setBrush(QColor(244, 238, 220));
        p.drawRect(r);
        // The stains are translucent, so the sheet shows through them and their overlap darkens.
        p.setBrush(QColor(210, 170, 110, 150));
        p.drawEllipse(QPointF(r.center().x() + 4, r.center().y() + 2), 16, 9);
        p.setBrush(QColor(190, 140, 80, 110));
        p.drawEllipse(QPointF(r.center().x() - 6, r.center().y() + 5), 9, 6);
        scribble(p, QRectF(r.left() + 4, r.top() + 3, r.width() - 8, 10), QColor(150, 150, 160), 4.5, 81);
    }
    {
        const QRectF r = spot(3).adjusted(2, 2, -2, -2);
        dropShadow(p, r, QPointF(1.5, 1.5));
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(r);
        // Faint dents left by pressing on the sheet above it.
        p.setPen(QPen(QColor(225, 225, 218), 1));
        // The three dents are 9 px apart, and each slants 5 px right from top to bottom. Their
        // colour is barely darker than the slip, so they show only faintly.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(r.left() + 4 + i * 9, r.top() + 4), QPointF(r.left() + 9 + i * 9, r.bottom() - 4));
        p.setPen(Qt::NoPen);
    }
}

namespace {

// The rows are not in scene order (7, 12, 8); each row carries its own scene number beside its
// drawing.
constexpr SceneDrawing drawings[] = {{7, desk}, {12, drawer}, {8, papers}};

} // namespace

// The span views a static array, so it stays valid for the whole run, and its length of three is
// taken from the array.
const std::span<const SceneDrawing> deskDrawings = drawings;

} // namespace Art
