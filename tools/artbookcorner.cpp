// The bookshelf corner from near by, and the word processor on its table.

#include "artcorners.h"
#include "artkit.h"
#include "artscenes.h"

#include <QPainterPath>

#include <cmath>

namespace Art {

// Scene 6: the bookshelf corner. Shelf (spot 1) on a low cabinet with the
// tomato juice can (spot 3) beside it, the handset that looks like a phone
// (spot 2) on the floor, the word processor on its table (spot 4) and a
// pencil dropped under it (spot 5).
void bookCorner(QPainter &p, const Spots &spot)
{
    // The one floor line is shared by the wall bands, the floor and the skirting, so the three
    // meet exactly.
    const qreal floorTop = 158;
    bands(p, QRectF(0, 0, pictureWidth, floorTop), Tone::wallShade, Tone::wall, 4);
    glow(p, QPointF(170, 20), 150, 90, Tone::wall, Tone::wallLit, 3);
    woodFloor(p, floorTop, QPointF(160, 60), Tone::floor, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::skirting);
    // The skirting is the 4 pixels just above the floor line.
    p.drawRect(QRectF(0, floorTop - 4, pictureWidth, 4));

    // Low cabinet.
    p.setBrush(QColor(0, 0, 0, 60));
    // The cabinet shadow starts at y 164, where the cabinet block ends, so it shows as a strip
    // along the floor.
    p.drawRect(QRectF(4, 164, 126, 6));
    block(p, QRectF(4, 112, 120, 52), Tone::woodLight, 5, 4);
    p.setPen(QPen(Tone::wood, 1));
    // A line at x 64 splits the cabinet into two doors, with handles either side at x 58 and 67.
    p.drawLine(QPointF(64, 114), QPointF(64, 162));
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::metal);
    p.drawRect(QRectF(58, 132, 3, 8));
    p.drawRect(QRectF(67, 132, 3, 8));

    // Bookshelf (spot 1).
    const QRectF shelf = spot(1).adjusted(1, 1, -1, 15);
    // The shelf rectangle reaches 15 pixels below spot 1, so its base shows beneath the spot area.
    block(p, shelf, Tone::wood, 4, 3);
    p.setBrush(Tone::woodDark);
    // Spot 1's height less 8 is split into three rows. For a spot 80 tall each row is 24, drawn 21
    // high at 4, 28 and 52 pixels below the shelf top.
    const qreal rowH = (spot(1).height() - 8) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF row(shelf.left() + 4, shelf.top() + 4 + i * rowH, shelf.width() - 8, rowH - 3);
        p.setBrush(Tone::woodDark);
        p.drawRect(row);
        // The book strip is inset one pixel at the sides and two at the top. It gets a different
        // fourth argument per row: 600, 601 and 602.
        bookRow(p, row.adjusted(1, 2, -1, 0), 600 + quint32(i), 3, 7);
    }
    p.setBrush(Tone::woodDark);
    // A dark plinth strip starts 2 pixels above spot 1's bottom and fills the 12 pixels down into
    // the shelf's extended base.
    p.drawRect(QRectF(shelf.left() + 4, spot(1).bottom() - 2, shelf.width() - 8, 12));

    // Tomato juice can (spot 3).
    {
        const QRectF can = spot(3).adjusted(3, 5, -3, -2);
        p.setBrush(QColor(190, 30, 30));
        p.drawRect(can);
        p.setBrush(QColor(220, 60, 50));
        // A lighter 3-pixel stripe near the left edge gives the can a rounded look.
        p.drawRect(QRectF(can.left() + 1, can.top(), 3, can.height()));
        p.setBrush(QColor(250, 240, 220));
        // A pale label band, 9 pixels tall and 9 below the top, with a red tomato and a small
        // green stalk centred on it.
        p.drawRect(QRectF(can.left(), can.top() + 9, can.width(), 9));
        p.setBrush(QColor(220, 40, 30));
        p.drawEllipse(QPointF(can.center().x(), can.top() + 13.5), 3.3, 3.3);
        p.setBrush(QColor(60, 140, 50));
        p.drawRect(QRectF(can.center().x() - 1, can.top() + 9.5, 2, 1.5));
        p.setBrush(Tone::metal);
        // The metal lid is a flat ellipse centred on the can's top edge; a metal rim strip is
        // drawn along the bottom.
        p.drawEllipse(QPointF(can.center().x(), can.top()), can.width() / 2, 1.6);
        p.drawRect(QRectF(can.left(), can.bottom() - 1.5, can.width(), 1.5));
    }

    // Word processor on its table (spot 4).
    p.setBrush(QColor(0, 0, 0, 60));
    // The table is a shadow, a 6-pixel top at y 127 and two legs at x 200 and 310, all at fixed
    // coordinates. Spot 4 is expected to sit on that top.
    p.drawRect(QRectF(200, 184, 121, 6));
    block(p, QRectF(196, 127, 125, 6), Tone::woodLight, 0, 0);
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(200, 133, 5, 54));
    p.drawRect(QRectF(310, 133, 5, 54));
    {
        // The lid is a fixed 80 by 56, placed 8 in and 3 down from spot 4's corner.
        const QRectF lid(spot(4).left() + 8, spot(4).top() + 3, 80, 56);
        p.setBrush(QColor(214, 210, 198));
        p.drawRoundedRect(lid, 2, 2);
        p.setBrush(QColor(52, 64, 70));
        p.drawRect(lid.adjusted(6, 5, -6, -8));
        p.setBrush(QColor(72, 88, 96));
        p.drawRect(QRectF(lid.left() + 8, lid.top() + 7, 18, 4));
        QPolygonF base;
        // The base is a trapezoid from the lid's bottom to 3 pixels above the spot's bottom. Its
        // lower edge is wider on the right, so it reads as the near side.
        base << QPointF(spot(4).left() + 4, lid.bottom()) << QPointF(spot(4).right() - 6, lid.bottom())
             << QPointF(spot(4).right() - 1, spot(4).bottom() - 3) << QPointF(spot(4).left() + 1, spot(4).bottom() - 3);
        p.setBrush(QColor(200, 196, 184));
        p.drawPolygon(base);
        p.setBrush(QColor(150, 146, 136));
        // The keyboard has 4 rows of 14 keys on a 6-pixel pitch. Each row is shifted 0.8 pixels
        // further right than the one above.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 14; ++c)
                p.drawRect(QRectF(spot(4).left() + 10 + c * 6 + r * 0.8, lid.bottom() + 4 + r * 5.5, 4.6, 3.8));
        p.setBrush(QColor(170, 166, 156));
        p.drawRect(QRectF(spot(4).left() + 2, spot(4).bottom() - 5, spot(4).width() - 4, 3));
        // The printer slot and the floppy drive on its right side.
        p.setBrush(QColor(60, 60, 66));
        // A dark slot 4 pixels right of the lid, 30 pixels below its top.
        p.drawRect(QRectF(lid.right() + 4, lid.top() + 30, 10, 2));
    }

    // The handset on its cradle (spot 2): it does look like a phone.
    {
        const QRectF r = spot(2);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is a flat ellipse across the spot's bottom 9 pixels. The cradle and handset
        // are drawn over it.
        p.drawEllipse(QRectF(r.left() + 1, r.bottom() - 9, r.width() - 1, 7));
        p.setBrush(QColor(230, 230, 226));
        p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 20, r.width() - 4, 14), 3, 3);
        p.setBrush(QColor(240, 240, 236));
        p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 4, r.width() - 12, r.height() - 18), 4, 4);
        p.setBrush(QColor(60, 66, 72));
        // The display is 8.5 pixels in from the left and 17 narrower than the spot.
        p.drawRect(QRectF(r.left() + 4.5 + 4, r.top() + 12, r.width() - 17, 9));
        p.setBrush(QColor(150, 160, 170));
        // A 4 by 3 keypad on a 3.2 by 5 pixel grid, 25 pixels below the top.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(r.left() + 9 + col * 3.2, r.top() + 25 + row * 5, 2.4, 3));
        p.setBrush(QColor(80, 80, 84));
        // A short antenna stub sits on the spot's top edge.
        p.drawRect(QRectF(r.left() + 14, r.top(), 2, 6));
        p.setBrush(QColor(230, 60, 50));
        p.drawEllipse(QPointF(r.right() - 6, r.bottom() - 13), 1.5, 1.5);
    }

    // The green pencil on the floor (spot 5).
    {
        const QRectF r = spot(5);
        // The painter is moved to the spot's centre and turned 40 degrees anticlockwise, so the
        // pencil is drawn along the local x axis. restore undoes the turn for later drawing.
        p.save();
        p.translate(r.center());
        p.rotate(-40);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow runs just below the axis, from 0 to 4, so after the turn it falls on one side
        // of the pencil.
        p.drawRect(QRectF(-17, 0, 34, 4));
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(-16, -2.5, 27, 5));
        p.setBrush(QColor(70, 180, 90));
        p.drawRect(QRectF(-16, -2.5, 27, 1.5));
        QPolygonF tip;
        // The sharpened tip spans x 11 to 18, and a dark lead dot sits at x 17.
        tip << QPointF(11, -2.5) << QPointF(18, 0) << QPointF(11, 2.5);
        p.setBrush(QColor(230, 200, 150));
        p.drawPolygon(tip);
        p.setBrush(Tone::black);
        p.drawEllipse(QPointF(17, 0), 1.3, 0.9);
        p.restore();
    }
}

// Scene 10: the word processor up close, screen off. The display sits where
// its lit screen is laid over the picture; to the right the power switch
// (spot 3), an empty floppy rack (spot 2), a slim external drive (spot 4) and
// the paper with "２２２" taped above (spot 1).
void wordProcessor(QPainter &p, const Spots &spot)
{
    // The wall strip takes the top 150 pixels, and the boards fill the 91 below.
    wallStrip(p, 150);
    glow(p, QPointF(150, 10), 160, 60, Tone::wall, Tone::wallLit, 3);
    boards(p, QRectF(0, 150, pictureWidth, 91), Tone::woodLight, 30, 10);

    // Paper with the file number (spot 1).
    {
        const QRectF n = spot(1).adjusted(2, 2, -2, -2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        // The paper's shadow is the same rectangle moved 1.5 pixels right and down, drawn first.
        p.drawRect(n.translated(1.5, 1.5));
        p.setBrush(Tone::paper);
        p.drawRect(n);
        p.setBrush(QColor(230, 220, 150, 200));
        // A strip of tape, 16 wide, straddles the paper's top edge.
        p.drawRect(QRectF(n.center().x() - 8, n.top() - 2, 16, 5));
        text(p, n, QStringLiteral("２２２"), QColor(30, 30, 90), 15, Qt::AlignCenter, true);
    }

    // The machine: lid with the display, body with keyboard below.
    const QRectF screen(wordScreenLeft, wordScreenTop, wordScreenWidth, wordScreenHeight);
    // The lid grows the screen 10 pixels on three sides and 12 below. The screen box uses the same
    // constants as drawWordScreen, so the separate screen image lines up with it.
    const QRectF lid = screen.adjusted(-10, -10, 10, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(18, 226, 206, 8));
    p.setBrush(QColor(196, 192, 180));
    p.drawRoundedRect(lid, 3, 3);
    p.setBrush(QColor(214, 210, 198));
    p.drawRoundedRect(lid.adjusted(2, 2, -2, -2), 3, 3);
    p.setBrush(QColor(150, 146, 136));
    // A 2-pixel bezel around the screen, then dark bands for the screen while off.
    p.drawRect(screen.adjusted(-2, -2, 2, 2));
    bands(p, screen, QColor(46, 58, 62), QColor(60, 74, 78), 3);
    p.setBrush(QColor(255, 255, 255, 26));
    QPolygonF sheen;
    // The sheen is a translucent slanted quadrilateral across the screen's left part.
    sheen << screen.topLeft() + QPointF(8, 0) << screen.topLeft() + QPointF(50, 0)
          << screen.bottomLeft() + QPointF(20, 0) << screen.bottomLeft();
    p.drawPolygon(sheen);
    QPolygonF base;
    // The base widens from the lid's bottom down to y 230. It reaches 44 pixels past the lid's
    // right edge and 14 past its left.
    base << QPointF(lid.left() - 4, lid.bottom() + 2) << QPointF(lid.right() + 38, lid.bottom() + 2)
         << QPointF(lid.right() + 44, 230) << QPointF(lid.left() - 14, 230);
    p.setBrush(QColor(200, 196, 184));
    p.drawPolygon(base);
    p.setBrush(QColor(150, 146, 136));
    // Five key rows on a 15-pixel pitch starting 8 below the lid. Each row has 15 keys on a 14.2
    // pitch, and row r is shifted 2r pixels left.
    for (int r = 0; r < 5; ++r) {
        const qreal y = lid.bottom() + 8 + r * 15;
        const qreal shift = -r * 2.0;
        for (int c = 0; c < 15; ++c) {
            const QRectF k(lid.left() - 2 + shift + c * 14.2, y, 12, 12);
            p.setBrush(QColor(120, 118, 110));
            // Each key is a dark copy 1.5 pixels lower, covered by the light keycap.
            p.drawRoundedRect(k.translated(0, 1.5), 1.5, 1.5);
            p.setBrush(QColor(236, 232, 222));
            p.drawRoundedRect(k, 1.5, 1.5);
        }
    }
    p.setBrush(QColor(236, 232, 222));
    // The space bar sits 76 pixels below the lid, under the fifth key row.
    p.drawRoundedRect(QRectF(lid.left() + 40, lid.bottom() + 76, 110, 10), 1.5, 1.5);

    // Side panel beside the lid carrying the power switch (spot 3).
    const QRectF panel(lid.right() + 4, 60, 30, lid.bottom() - 60);
    // The side panel runs from y 60 down to the lid's bottom, 4 pixels right of the lid.
    p.setBrush(QColor(196, 192, 180));
    p.drawRoundedRect(panel, 2, 2);
    p.setBrush(QColor(170, 166, 156));
    // Six vent slits, 5 pixels apart, near the top of the panel.
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(panel.left() + 5, panel.top() + 6 + i * 5, panel.width() - 10, 2));
    const QRectF sw = spot(3).adjusted(2, 2, -2, -2);
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(sw, 1.5, 1.5);
    p.setBrush(QColor(220, 60, 50));
    // A bright red upper half and a darker lower half make the switch look like a rocker.
    p.drawRect(QRectF(sw.left() + 2, sw.top() + 2, sw.width() - 4, sw.height() / 2 - 2));
    p.setBrush(QColor(150, 40, 34));
    p.drawRect(QRectF(sw.left() + 2, sw.center().y(), sw.width() - 4, sw.height() / 2 - 2));

    // The empty floppy rack (spot 2): a tall slotted stand.
    {
        const QRectF r = spot(2).adjusted(2, 2, -2, -1);
        p.setBrush(QColor(50, 60, 80));
        p.drawRect(r);
        p.setBrush(QColor(30, 36, 50));
        p.drawRect(r.adjusted(2, 3, -2, -3));
        p.setBrush(QColor(70, 82, 106));
        // Slot lines every 7 pixels, from 8 below the rack's top until 4 above its bottom.
        for (qreal y = r.top() + 8; y < r.bottom() - 4; y += 7)
            p.drawRect(QRectF(r.left() + 2, y, r.width() - 4, 1.5));
    }

    // The floppy drive (spot 4): a slim unit standing on end, slot at the front.
    {
        const QRectF d = spot(4).adjusted(1, 2, -1, -1);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(d.translated(2, 2));
        p.setBrush(QColor(206, 202, 190));
        p.drawRect(d);
        p.setBrush(QColor(226, 222, 210));
        p.drawRect(QRectF(d.left(), d.top(), 2, d.height()));
        p.setBrush(QColor(40, 40, 44));
        // The drive slot is a thin dark bar 40 pixels long on the drive's centre line, 12 pixels
        // below its top.
        p.drawRect(QRectF(d.center().x() - 1, d.top() + 12, 2.5, 40));
        p.setBrush(QColor(150, 146, 136));
        p.drawRect(QRectF(d.center().x() - 3, d.top() + 56, 7, 4));
        p.setBrush(QColor(90, 200, 90));
        // A green lamp 6 pixels above the drive's bottom.
        p.drawEllipse(QPointF(d.center().x(), d.bottom() - 6), 1.5, 1.5);
    }
    // Cable from drive to machine.
    p.setPen(QPen(QColor(60, 60, 64), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(spot(4).center().x(), spot(4).bottom());
    // The cable leaves from the middle of spot 4's bottom edge and curves to a fixed point at
    // (244, 138).
    cable.cubicTo(spot(4).center().x(), 148, 250, 150, 244, 138);
    p.drawPath(cable);
}

namespace {

// screenPaper is kept at namespace scope because it serves both as drawWordScreen's background and
// as the text and key colour inside wordScreen.
const QColor screenPaper(198, 216, 206);

// Draws in the screen image's own coordinates, with the origin at its top-left. Everything lies
// within wordScreenWidth and the fixed rows used below.
void wordScreen(QPainter &p)
{
    const QColor ink(30, 44, 60);
    const QColor &paper = screenPaper;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(0, 0, wordScreenWidth, 15));
    // The title and the drive tag share one 156-wide box: one is aligned left, the other right.
    text(p, QRectF(4, 0, 156, 15), QStringLiteral("文書メニュー"), paper, 11, Qt::AlignLeft | Qt::AlignVCenter, true);
    text(p, QRectF(4, 0, 156, 15), QStringLiteral("FD:A"), paper, 10, Qt::AlignRight | Qt::AlignVCenter);
    const QString lines[] = {QStringLiteral("１　文書作成"), QStringLiteral("２　文書呼出し"),
                             QStringLiteral("３　文書保存"), QStringLiteral("４　印刷")};
    // Four entries, 15 pixels apart, at y 19, 34, 49 and 64.
    for (int i = 0; i < 4; ++i)
        text(p, QRectF(10, 19 + i * 15, 140, 14), lines[i], ink, 11, Qt::AlignLeft | Qt::AlignVCenter);
    // The cursor bar on the load entry, matching the soft key below.
    p.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 40));
    // The bar at y 34 lines up with entry i = 1, since 19 + 15 = 34.
    p.drawRect(QRectF(6, 34, 100, 14));
    p.setBrush(ink);
    // A rule at y 84 separates the menu from the soft keys.
    p.drawRect(QRectF(0, 84, wordScreenWidth, 1));
    // Soft keys along the bottom; the second is LOAD, under the game's spot.
    const QString keys[] = {QStringLiteral("新規"), QStringLiteral("LOAD"), QStringLiteral("SAVE"),
                            QStringLiteral("印刷"), QStringLiteral("終了")};
    for (int i = 0; i < 5; ++i) {
        // Keys are 26 wide on a 28 pitch. Key i = 1 is drawn inverted and bold, and the fifth ends
        // at 4 + 4 * 28 + 26 = 142.
        const QRectF k(4 + i * 28, 92, 26, 18);
        p.setPen(QPen(ink, 1));
        p.setBrush(i == 1 ? ink : paper);
        p.drawRect(k.adjusted(0.5, 0.5, -0.5, -0.5));
        text(p, k, keys[i], i == 1 ? paper : ink, 9, Qt::AlignCenter, i == 1);
    }
    p.setPen(Qt::NoPen);
    // The arrow box at x 144 sits just past the last soft key, which ends at 142.
    text(p, QRectF(144, 92, 18, 18), QStringLiteral("▼"), ink, 9);
}

} // namespace

QImage drawWordScreen()
{
    // Builds the image at the screen's size on a screenPaper background, with wordScreen as the
    // routine that paints on it.
    return paint(wordScreenWidth, wordScreenHeight, screenPaper, wordScreen);
}

namespace {

// Scene numbers 6 and 10 match the scene comments above bookCorner and wordProcessor.
constexpr SceneDrawing drawings[] = {{6, bookCorner}, {10, wordProcessor}};

} // namespace

// The exported span refers to this file's array and exposes its two entries without a copy.
const std::span<const SceneDrawing> bookDrawings = drawings;

} // namespace Art
