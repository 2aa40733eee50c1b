// The close-ups: each corner of the room from near by, in the same colours
// and light as the room views, every object placed from its hotspot.

#include "artkit.h"
#include "artscenes.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace Art {

namespace {

// A plank surface seen from above, for desk, cabinet and drawer tops.
void boards(QPainter &p, const QRectF &r, const QColor &base, qreal boardHeight, quint32 seed)
{
    // A fixed seed makes the grain land in the same places on every run, so the same seed always
    // gives the same picture.
    QRandomGenerator rng(seed);
    bands(p, r, base.darker(108), base.lighter(104), 3);
    p.save();
    // Seams start one board height below the top and stop before the bottom edge. For example,
    // with the memo corner's top at 34, a height of 207 and boards 26 high, seams fall at 60, 86,
    // 112 and so on up to 216.
    for (qreal y = r.top() + boardHeight; y < r.bottom(); y += boardHeight) {
        p.setPen(QPen(base.darker(135), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(QPen(base.darker(114), 1));
        // Each grain streak sits inside the board that ends at this seam, 30 to 70 percent of a
        // board height above it. With boards 26 high, that puts it 7.8 to 18.2 pixels above the
        // seam.
        const qreal gy = y - boardHeight * (0.3 + 0.4 * rng.generateDouble());
        // The streak starts anywhere across the width and runs 30 to 79 pixels to the right, since
        // bounded(50) yields 0 to 49. It may run past the right edge.
        const qreal gx = r.left() + rng.bounded(int(r.width()));
        p.drawLine(QPointF(gx, gy), QPointF(gx + 30 + rng.bounded(50), gy));
    }
    // The pens set inside the loop are undone here, so the caller's pen survives the call.
    p.restore();
}

// Fills the wall from y 0 down to bottom and closes it with a 4-pixel skirting. The skirting lies
// inside the strip, not below it, so floor boards can start exactly at bottom.
void wallStrip(QPainter &p, qreal bottom)
{
    bands(p, QRectF(0, 0, pictureWidth, bottom), Tone::wallShade, Tone::wall, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::skirting);
    // The skirting takes the last 4 pixels of the strip, from bottom - 4 to bottom.
    p.drawRect(QRectF(0, bottom - 4, pictureWidth, 4));
    p.restore();
}

// Paints the shape in translucent black (alpha 60 of 255), moved down and right by offset. Callers
// draw it before the object itself, so only the offset fringe stays visible. save and restore keep
// the caller's pen and brush, which lets a brush set before this call be used straight after it.
void dropShadow(QPainter &p, const QPolygonF &shape, const QPointF &offset = QPointF(2, 2))
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPolygon(shape.translated(offset));
    p.restore();
}

// Turns the rectangle into a four-corner polygon so both overloads paint the same way.
void dropShadow(QPainter &p, const QRectF &r, const QPointF &offset = QPointF(2, 2))
{
    dropShadow(p, QPolygonF(r), offset);
}

// Scene 4: on the cabinet top, the memo pad, single CDs, a cassette, a video
// tape and, half hidden at the back, a key.
QImage memoCorner()
{
    // Objects are painted in a deliberate order. The key comes first so later objects can overlap
    // it, and the memo pad comes last so the pen can lie over its corner.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // spots(n) is indexed from zero, so spot k of a scene is s[k - 1] throughout this file.
    const auto s = spots(4);
    wallStrip(p, 34);
    // The cabinet top starts where the 34-pixel wall strip ends. Its boards are 26 high, and the
    // seed is 4.
    boards(p, QRectF(0, 34, pictureWidth, pictureHeight - 34), Tone::woodLight, 26, 4);

    // The safe key near the wall (spot 5).
    key(p, QPointF(s[4].left() + 6, s[4].center().y()), 20, -4, true, QColor(176, 178, 182));

    // Single CDs (spot 2): tall narrow cases fanned out.
    const QColor singles[] = {QColor(220, 80, 110), QColor(60, 120, 200), QColor(240, 210, 80)};
    // Each case steps 10 right and 4 down from the one before: x offsets 4, 14 and 24, y offsets
    // 6, 10 and 14. Later cases overlap earlier ones, giving the fan.
    for (int i = 0; i < 3; ++i) {
        const QRectF c(s[1].left() + 4 + i * 10, s[1].top() + 6 + i * 4, 30, 78);
        dropShadow(p, c);
        p.setPen(QPen(QColor(200, 200, 205), 1));
        p.setBrush(singles[i]);
        p.drawRect(c);
        p.setPen(Qt::NoPen);
        p.setBrush(singles[i].lighter(135));
        // The disc circle sits 30 pixels below the case top. The two darker bars near the bottom
        // stand for printed text.
        p.drawEllipse(QPointF(c.center().x(), c.top() + 30), 10, 10);
        p.setBrush(singles[i].darker(140));
        p.drawRect(QRectF(c.left() + 4, c.bottom() - 22, c.width() - 8, 3));
        p.drawRect(QRectF(c.left() + 4, c.bottom() - 16, c.width() - 14, 2));
    }

    // The cassette tape (spot 3), standing on end.
    {
        // The cassette fills the spot inset by 4 on every side, and its shadow is cast before the
        // painter is rotated.
        const QRectF c = s[2].adjusted(4, 4, -4, -4);
        dropShadow(p, c);
        p.save();
        // After moving the origin to the centre and turning 90 degrees, the rectangle is built
        // with width and height swapped. Its rotated bounds then match c exactly. For a c 20 wide
        // and 60 tall, the local rectangle is 60 by 20 around the origin.
        p.translate(c.center());
        p.rotate(90);
        cassette(p, QRectF(-c.height() / 2, -c.width() / 2, c.height(), c.width()), QColor(230, 120, 60));
        p.restore();
    }

    // The video tape (spot 4).
    {
        // A black rounded body, a pale label band 8 pixels high near the top with scribbled
        // writing over it, and a dark window strip near the bottom.
        const QRectF v = s[3].adjusted(2, 3, -2, -2);
        dropShadow(p, v);
        p.setPen(Qt::NoPen);
        p.setBrush(Tone::black);
        p.drawRoundedRect(v, 1.5, 1.5);
        p.setBrush(QColor(240, 236, 220));
        p.drawRect(QRectF(v.left() + 6, v.top() + 4, v.width() - 12, 8));
        scribble(p, QRectF(v.left() + 8, v.top() + 4, v.width() - 18, 8), QColor(60, 60, 150), 3.5, 12);
        p.setBrush(QColor(70, 70, 76));
        p.drawRect(QRectF(v.left() + 10, v.bottom() - 6, v.width() - 20, 3));
    }

    // The memo pad (spot 1): a spiral pad with a few lines written.
    {
        // The pad is inset 6 at the top, which leaves room for the spiral arcs drawn from m.top()
        // - 3.
        const QRectF m = s[0].adjusted(3, 6, -3, -3);
        dropShadow(p, m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 236, 150));
        p.drawRect(m);
        p.setBrush(QColor(200, 70, 60));
        p.drawRect(QRectF(m.left(), m.top(), m.width(), 8));
        p.setPen(QPen(QColor(160, 170, 200), 1));
        // Ruled lines begin 16 below the top, clear of the 8-pixel red header, and repeat every 6
        // pixels while above m.bottom() - 3. A pad 60 high gets lines at +16, +22 and so on up to
        // +52.
        for (qreal y = m.top() + 16; y < m.bottom() - 3; y += 6)
            p.drawLine(QPointF(m.left() + 2, y), QPointF(m.right() - 2, y));
        p.setPen(QPen(Tone::metal, 1.4));
        p.setBrush(Qt::NoBrush);
        // Qt arcs take angles in sixteenths of a degree, so 360 * 16 draws a full ring. The loop
        // places one small ring every 5 pixels across the top edge.
        for (qreal x = m.left() + 4; x < m.right() - 2; x += 5)
            p.drawArc(QRectF(x, m.top() - 3, 3, 6), 0, 360 * 16);
        scribble(p, QRectF(m.left() + 4, m.top() + 11, m.width() - 10, 24), QColor(50, 50, 110), 6, 8);
        // A ballpoint pen lying across its corner.
        p.setPen(QPen(QColor(40, 60, 160), 3, Qt::SolidLine, Qt::RoundCap));
        // The pen line starts 20 pixels left of the pad and below it and ends inside it, so it
        // crosses the pad's lower-left corner.
        p.drawLine(QPointF(m.left() - 20, m.bottom() + 2), QPointF(m.left() + 14, m.bottom() - 28));
    }
    // A coffee mug and ring away from the spots.
    p.setPen(QPen(QColor(140, 90, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    // The empty ring is an outline only, with no brush. Its coordinates are fixed rather than
    // taken from a spot.
    p.drawEllipse(QPointF(160, 210), 12, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The mug's shadow is offset by (3, 3) from the mug and drawn first. Then comes the white rim,
    // then the dark coffee surface inset about 3.5 by 2.5.
    p.drawEllipse(QPointF(221, 206), 15, 8);
    p.setBrush(QColor(236, 236, 232));
    p.drawEllipse(QPointF(218, 203), 14, 8);
    p.setBrush(QColor(90, 56, 30));
    p.drawEllipse(QPointF(218, 203), 10.5, 5.5);
    return img;
}

// Scene 5: the audio set. Spot 4 is the tuner along the top, spot 2 the
// cassette deck with its key row (spot 5), spot 1 the CD player playing,
// spot 3 the album CDs on the shelf below.
QImage audioSet()
{
    // Layers go wall, then rack, then speakers, then units, so each unit stands in front of the
    // rack's top board.
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(5);
    // The wall bands reach y 146, but the rack block drawn from y 124 covers their lower part.
    bands(p, QRectF(0, 0, pictureWidth, 146), Tone::wallShade, Tone::wall, 4);
    glow(p, QPointF(190, 10), 160, 70, Tone::wall, Tone::wallLit, 3);

    // Rack: a top board the units stand on, and the CD shelf below.
    block(p, QRectF(0, 124, pictureWidth, 110), Tone::wood);
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(0, 124, pictureWidth, 5));
    p.setBrush(Tone::woodDark);
    // The dark recess from y 150 to 222 is the CD shelf. Spot 3's spines are drawn into it further
    // down.
    p.drawRect(QRectF(6, 150, pictureWidth - 12, 72));
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(0, 222, pictureWidth, 6));
    p.setBrush(Tone::wood.darker(115));
    p.drawRect(QRectF(0, 228, pictureWidth, 13));

    // Speakers either side.
    speaker(p, QRectF(54, 26, 50, 98));
    speaker(p, QRectF(270, 26, 46, 98));

    const QColor body(58, 58, 64);
    const QColor face(92, 94, 102);
    // Each unit is a dark case, a face inset by 1.5, and a 1-pixel highlight along the face's top
    // edge. The brush stays as the face highlight colour after a call, so later parts must set
    // their own brush.
    auto unit = [&](const QRectF &r) {
        p.setBrush(body);
        p.drawRect(r);
        p.setBrush(face);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setBrush(face.lighter(125));
        p.drawRect(QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, 1));
    };

    // Tuner (spot 4).
    const QRectF tuner = s[3].adjusted(1, 3, -1, -2);
    unit(tuner);
    p.setBrush(QColor(24, 34, 30));
    // The display window is 86 wide and starts 8 in from the left edge. Everything else on the
    // tuner is placed from the tuner's left or right edge, not from its centre.
    p.drawRect(QRectF(tuner.left() + 8, tuner.top() + 5, 86, tuner.height() - 10));
    p.setBrush(QColor(120, 230, 150));
    // Twelve ticks, 7 pixels apart, run from +12 to +89, inside the window that spans +8 to +94.
    // Ticks 0, 3, 6 and 9 are 5 tall, and the rest are 3, because i % 3 is zero only for them.
    for (int i = 0; i < 12; ++i)
        p.drawRect(QRectF(tuner.left() + 12 + i * 7, tuner.top() + 11, 1, i % 3 ? 3 : 5));
    p.setBrush(QColor(255, 120, 80));
    // The orange tuning needle stands at +50 and spans the window's height minus 7 pixels top and
    // bottom.
    p.drawRect(QRectF(tuner.left() + 50, tuner.top() + 7, 1.5, tuner.height() - 14));
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(QPointF(tuner.right() - 14, tuner.center().y()), 7, 7);
    p.setBrush(QColor(150, 150, 156));
    p.drawEllipse(QPointF(tuner.right() - 14, tuner.center().y()), 4, 4);
    // Four small buttons, 8 pixels apart, start at +102, just right of the display window.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(170, 172, 178));
        p.drawRect(QRectF(tuner.left() + 102 + i * 8, tuner.top() + 9, 6, 4));
    }

    // Cassette deck (spot 2) with its operation keys (spot 5) on top.
    const QRectF deck(s[1].left() + 1, s[1].top() + 1, s[1].width() - 2, 80);
    // The deck's height is a fixed 80, whatever the height of spot 2. Only its left edge, top edge
    // and width come from the spot.
    unit(deck);
    p.setBrush(QColor(50, 50, 56));
    // The key row is drawn from spot 5 itself, so it lines up with the clickable area. Four keys
    // 7.5 wide on a 9.2 pitch span about 35 pixels.
    p.drawRect(QRectF(s[4].left() + 1, s[4].top() + 1, s[4].width() - 2, s[4].height() - 2));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(196, 198, 204));
        p.drawRect(QRectF(s[4].left() + 3 + i * 9.2, s[4].top() + 3, 7.5, s[4].height() - 6));
    }
    // The cassette door hangs 6 pixels below the key row. If spot 5 moved lower, the door would
    // slide down past the deck's bottom edge.
    const QRectF door(deck.left() + 8, s[4].bottom() + 6, deck.width() - 16, 46);
    p.setBrush(QColor(36, 36, 42));
    p.drawRect(door);
    p.setBrush(QColor(70, 72, 80));
    p.drawRect(door.adjusted(8, 12, -8, -14));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(door.left() + 4, door.top() + 2, door.width() - 8, 5));
    p.setBrush(QColor(220, 80, 60));
    p.drawEllipse(QPointF(deck.right() - 8, deck.bottom() - 7), 1.6, 1.6);
    p.setBrush(QColor(170, 172, 178));
    p.drawRect(QRectF(deck.left() + 8, deck.bottom() - 9, 18, 4));

    // CD player and amplifier (spot 1), playing: lit display and notes.
    const QRectF cd(s[0].left() + 1, s[0].top() + 1, s[0].width() - 2, 38);
    // Spot 1 is split into two stacked units. The CD player covers top + 1 to top + 39, and the
    // amplifier covers top + 41 to top + 80, leaving a 2-pixel gap between them.
    const QRectF amp(s[0].left() + 1, s[0].top() + 41, s[0].width() - 2, 39);
    unit(cd);
    unit(amp);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(cd.left() + 6, cd.top() + 6, cd.width() - 12, 6));
    p.setBrush(QColor(24, 34, 44));
    p.drawRect(QRectF(cd.left() + 6, cd.top() + 17, 38, 14));
    // The lit display text sits in the same 38-by-14 window just painted dark behind it.
    text(p, QRectF(cd.left() + 6, cd.top() + 17, 38, 14), QStringLiteral("03 2:17"), QColor(120, 220, 255), 9);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(170, 172, 178));
        p.drawRect(QRectF(cd.left() + 50 + i * 7, cd.top() + 21, 5, 4));
    }
    p.setBrush(QColor(210, 210, 216));
    p.drawEllipse(QPointF(amp.left() + 52, amp.center().y()), 12, 12);
    p.setBrush(QColor(160, 160, 166));
    p.drawEllipse(QPointF(amp.left() + 52, amp.center().y()), 8, 8);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(amp.left() + 51, amp.center().y() - 10, 2, 5));
    // Five level lights, 5 pixels apart: the first three are green and the last two amber.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i < 3 ? QColor(120, 230, 150) : QColor(255, 190, 80));
        p.drawRect(QRectF(amp.left() + 8 + i * 5, amp.top() + 10, 3, 3));
    }
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(QPointF(amp.left() + 14, amp.bottom() - 10), 4, 4);
    p.drawEllipse(QPointF(amp.left() + 26, amp.bottom() - 10), 4, 4);
    // Music notes drifting up from the player.
    p.setBrush(QColor(90, 70, 140));
    p.setPen(QPen(QColor(90, 70, 140), 1.2));
    // Each note is an oval head, a 9-pixel stem rising from its right side, and a short flag
    // slanting down to the right. The three positions are fixed canvas points.
    for (const QPointF n : {QPointF(236, 20), QPointF(252, 10), QPointF(222, 8)}) {
        p.drawEllipse(n, 2.6, 2);
        p.drawLine(n + QPointF(2.3, 0), n + QPointF(2.3, -9));
        p.drawLine(n + QPointF(2.3, -9), n + QPointF(5.5, -6.5));
    }
    // The notes set a pen, so it is cleared again before the spines. Otherwise each spine would
    // get an outline.
    p.setPen(Qt::NoPen);

    // Album CDs side by side on the shelf (spot 3).
    QRandomGenerator rng(55);
    // Eight spine colours, picked at random per case.
    const QColor spines[] = {QColor(200, 60, 60), QColor(40, 40, 48), QColor(230, 230, 220), QColor(60, 110, 190),
                             QColor(240, 200, 70), QColor(90, 160, 110), QColor(170, 90, 160), QColor(230, 130, 60)};
    // Cases are 6.5 wide on a 7.5 step, leaving a 1-pixel gap, and the last case starts before
    // right - 8. A spot 80 wide would hold 10 cases.
    for (qreal x = s[2].left() + 4; x < s[2].right() - 8; x += 7.5) {
        // Every case draws two values from the seeded generator, the colour first and then the
        // highlight offset. Adding or reordering draws shifts every spine after that point.
        const QColor c = spines[rng.bounded(int(std::size(spines)))];
        const QRectF spine(x, s[2].top() + 6, 6.5, 62);
        p.setBrush(QColor(210, 214, 220));
        p.drawRect(spine);
        p.setBrush(c);
        p.drawRect(spine.adjusted(1, 1, -1, -1));
        p.setBrush(c.lighter(150));
        // A lighter stripe 10 high sits 8 to 27 pixels down each spine. Its random height varies
        // the row.
        p.drawRect(QRectF(spine.left() + 2, spine.top() + 8 + rng.bounded(20), 2.5, 10));
    }
    return img;
}

// Scene 11: the tape deck's face, close: stop, fast forward, rewind and play
// under spots 1 to 4.
QImage tapeDeck()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(11);
    // The whole picture is the deck's face. Thin dark strips 8 pixels high frame it at the top and
    // bottom.
    bands(p, QRectF(0, 0, pictureWidth, pictureHeight), QColor(80, 82, 90), QColor(104, 106, 114), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawRect(QRectF(0, 0, pictureWidth, 8));
    p.drawRect(QRectF(0, 233, pictureWidth, 8));
    // Level meters and the counter above the keys.
    p.setBrush(QColor(24, 30, 28));
    p.drawRect(QRectF(40, 14, 150, 20));
    // Two meter rows of 14 segments each, 10 apart. Segments 0 to 9 are green and 10 to 13 red.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(i < 10 ? QColor(110, 230, 140) : QColor(255, 110, 80));
        p.drawRect(QRectF(46 + i * 10, 17, 7, 5));
        p.drawRect(QRectF(46 + i * 10, 26, 7, 5));
    }
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(226, 14, 50, 20));
    // The counter reads all zeros, centred in its 50-by-20 window.
    text(p, QRectF(226, 14, 50, 20), QStringLiteral("000"), QColor(255, 190, 90), 14, Qt::AlignCenter, true);

    const QColor keyFace(200, 202, 208);
    // Keys i = 0 to 3 use spots 1 to 4. The switch below picks each key's symbol by the same
    // index, so key order and spot order must match.
    for (int i = 0; i < 4; ++i) {
        const QRectF k = s[size_t(i)].adjusted(4, 5, -4, -6);
        p.setBrush(QColor(40, 40, 46));
        // Each key is layered three times. First a dark surround 2 pixels larger on each side and
        // 4 below, then a darker face shifted 3 down to show the key's thickness, then the face
        // itself with a highlight strip 6 high near its top.
        p.drawRoundedRect(k.adjusted(-2, -2, 2, 4), 5, 5);
        p.setBrush(keyFace.darker(118));
        p.drawRoundedRect(k.adjusted(0, 0, 0, 3), 4, 4);
        p.setBrush(keyFace);
        p.drawRoundedRect(k, 4, 4);
        p.setBrush(keyFace.lighter(110));
        p.drawRoundedRect(QRectF(k.left() + 3, k.top() + 2, k.width() - 6, 6), 2, 2);
        // The symbol of each key, embossed dark.
        p.setBrush(QColor(50, 52, 60));
        const QPointF c = k.center();
        // The polygon is declared once per key and cleared before each triangle, so a second
        // triangle never keeps the first one's points.
        QPolygonF t;
        switch (i) {
        // Stop: a filled 18-by-18 square centred on the key.
        case 0:
            p.drawRect(QRectF(c.x() - 9, c.y() - 9, 18, 18));
            break;
        // Fast forward: two right-pointing triangles 12 wide, starting at dx -11 and 1. Together
        // they span c.x - 11 to c.x + 13.
        case 1:
            for (const qreal dx : {-11.0, 1.0}) {
                t.clear();
                t << QPointF(c.x() + dx, c.y() - 9) << QPointF(c.x() + dx + 12, c.y()) << QPointF(c.x() + dx, c.y() + 9);
                p.drawPolygon(t);
            }
            break;
        // Rewind mirrors fast forward. The two left-pointing triangles have their flat sides at dx
        // -1 and 11, spanning c.x - 13 to c.x + 11.
        case 2:
            for (const qreal dx : {-1.0, 11.0}) {
                t.clear();
                t << QPointF(c.x() + dx, c.y() - 9) << QPointF(c.x() + dx - 12, c.y()) << QPointF(c.x() + dx, c.y() + 9);
                p.drawPolygon(t);
            }
            break;
        // Index 3 falls to the default case: play, a single right-pointing triangle 17 wide and 22
        // tall.
        default:
            t << QPointF(c.x() - 7, c.y() - 11) << QPointF(c.x() + 10, c.y()) << QPointF(c.x() - 7, c.y() + 11);
            p.drawPolygon(t);
            break;
        }
    }
    // The cassette door with its window, below the keys.
    const QRectF door(56, 136, 210, 92);
    p.setBrush(QColor(36, 36, 42));
    p.drawRoundedRect(door, 4, 4);
    p.setBrush(QColor(60, 62, 70));
    // The window is the door inset by 30 at the sides, 14 at the top and 30 at the bottom.
    p.drawRoundedRect(door.adjusted(30, 14, -30, -30), 6, 6);
    // The cassette is inset a further 14 horizontally and a few pixels vertically inside that
    // window.
    cassette(p, door.adjusted(44, 20, -44, -32), QColor(230, 120, 60));
    p.setBrush(QColor(0, 0, 0, 70));
    // Repainting the window rectangle in translucent black over the tape darkens it, so the tape
    // reads as seen through tinted glass.
    p.drawRoundedRect(door.adjusted(30, 14, -30, -30), 6, 6);
    p.setBrush(QColor(170, 172, 178));
    p.drawRect(QRectF(280, 150, 26, 8));
    p.setBrush(QColor(220, 70, 50));
    p.drawEllipse(QPointF(293, 180), 4, 4);
    return img;
}

// Scene 6: the bookshelf corner. Shelf (spot 1) on a low cabinet with the
// tomato juice can (spot 3) beside it, the handset that looks like a phone
// (spot 2) on the floor, the word processor on its table (spot 4) and a
// pencil dropped under it (spot 5).
QImage bookCorner()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(6);
    // The wall ends and the floor begins at y 158. The skirting takes the 4 pixels just above that
    // line.
    const qreal floorTop = 158;
    bands(p, QRectF(0, 0, pictureWidth, floorTop), Tone::wallShade, Tone::wall, 4);
    glow(p, QPointF(170, 20), 150, 90, Tone::wall, Tone::wallLit, 3);
    woodFloor(p, floorTop, QPointF(160, 60), Tone::floor, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::skirting);
    p.drawRect(QRectF(0, floorTop - 4, pictureWidth, 4));

    // Low cabinet.
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow strip sits just under the cabinet's bottom edge at y 164 and is 6 pixels wider
    // than the cabinet, extending to the right.
    p.drawRect(QRectF(4, 164, 126, 6));
    block(p, QRectF(4, 112, 120, 52), Tone::woodLight, 5, 4);
    p.setPen(QPen(Tone::wood, 1));
    // The thin vertical line splits the cabinet front into two doors. The two metal bars on either
    // side of it are the handles.
    p.drawLine(QPointF(64, 114), QPointF(64, 162));
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::metal);
    p.drawRect(QRectF(58, 132, 3, 8));
    p.drawRect(QRectF(67, 132, 3, 8));

    // Bookshelf (spot 1).
    const QRectF shelf = s[0].adjusted(1, 1, -1, 15);
    // The shelf rectangle reaches 15 pixels below spot 1, which leaves room for the plinth drawn
    // under the last row.
    block(p, shelf, Tone::wood, 4, 3);
    p.setBrush(Tone::woodDark);
    // Three rows share the spot's height less 8 pixels of frame. A spot 80 high gives rowH 24,
    // with rows at +4, +28 and +52, each 21 high.
    const qreal rowH = (s[0].height() - 8) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF row(shelf.left() + 4, shelf.top() + 4 + i * rowH, shelf.width() - 8, rowH - 3);
        p.setBrush(Tone::woodDark);
        p.drawRect(row);
        // Rows get seeds 600, 601 and 602, so each row differs from the others and stays the same
        // from run to run.
        bookRow(p, row.adjusted(1, 2, -1, 0), 600 + quint32(i), 3, 7);
    }
    p.setBrush(Tone::woodDark);
    // The plinth begins 2 pixels above the spot's bottom edge and is 12 high. It lies inside the
    // 15-pixel extension of the shelf rectangle.
    p.drawRect(QRectF(shelf.left() + 4, s[0].bottom() - 2, shelf.width() - 8, 12));

    // Tomato juice can (spot 3).
    {
        // The can is a red body with a lighter stripe down its left side, a pale label band 9
        // pixels high with a red circle and green stalk on it, and a metal rim at the top and
        // bottom.
        const QRectF can = s[2].adjusted(3, 5, -3, -2);
        p.setBrush(QColor(190, 30, 30));
        p.drawRect(can);
        p.setBrush(QColor(220, 60, 50));
        p.drawRect(QRectF(can.left() + 1, can.top(), 3, can.height()));
        p.setBrush(QColor(250, 240, 220));
        p.drawRect(QRectF(can.left(), can.top() + 9, can.width(), 9));
        p.setBrush(QColor(220, 40, 30));
        p.drawEllipse(QPointF(can.center().x(), can.top() + 13.5), 3.3, 3.3);
        p.setBrush(QColor(60, 140, 50));
        p.drawRect(QRectF(can.center().x() - 1, can.top() + 9.5, 2, 1.5));
        p.setBrush(Tone::metal);
        // The top rim is an ellipse only 1.6 tall, as wide as the can, centred on the can's top
        // edge.
        p.drawEllipse(QPointF(can.center().x(), can.top()), can.width() / 2, 1.6);
        p.drawRect(QRectF(can.left(), can.bottom() - 1.5, can.width(), 1.5));
    }

    // Word processor on its table (spot 4).
    p.setBrush(QColor(0, 0, 0, 60));
    // The table's floor shadow comes first. Then the 6-pixel top at y 127, then two legs 5 wide
    // down to y 187.
    p.drawRect(QRectF(200, 184, 121, 6));
    block(p, QRectF(196, 127, 125, 6), Tone::woodLight, 0, 0);
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(200, 133, 5, 54));
    p.drawRect(QRectF(310, 133, 5, 54));
    {
        // The lid is a fixed 80 by 56 placed from spot 4's top-left corner. The keyboard base
        // below it stretches to the spot's full width.
        const QRectF lid(s[3].left() + 8, s[3].top() + 3, 80, 56);
        p.setBrush(QColor(214, 210, 198));
        p.drawRoundedRect(lid, 2, 2);
        p.setBrush(QColor(52, 64, 70));
        p.drawRect(lid.adjusted(6, 5, -6, -8));
        p.setBrush(QColor(72, 88, 96));
        p.drawRect(QRectF(lid.left() + 8, lid.top() + 7, 18, 4));
        QPolygonF base;
        base << QPointF(s[3].left() + 4, lid.bottom()) << QPointF(s[3].right() - 6, lid.bottom())
             << QPointF(s[3].right() - 1, s[3].bottom() - 3) << QPointF(s[3].left() + 1, s[3].bottom() - 3);
        p.setBrush(QColor(200, 196, 184));
        p.drawPolygon(base);
        p.setBrush(QColor(150, 146, 136));
        // Four rows of 14 keys on a 6-pixel pitch. Each row shifts 0.8 pixels further right, so
        // the keyboard looks tilted.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 14; ++c)
                p.drawRect(QRectF(s[3].left() + 10 + c * 6 + r * 0.8, lid.bottom() + 4 + r * 5.5, 4.6, 3.8));
        p.setBrush(QColor(170, 166, 156));
        p.drawRect(QRectF(s[3].left() + 2, s[3].bottom() - 5, s[3].width() - 4, 3));
        // The printer slot and the floppy drive on its right side.
        p.setBrush(QColor(60, 60, 66));
        p.drawRect(QRectF(lid.right() + 4, lid.top() + 30, 10, 2));
    }

    // The handset on its cradle (spot 2): it does look like a phone.
    {
        // Everything is laid out from spot 2's rectangle: the cradle along its bottom 20 pixels,
        // the upright handset above it, a dark display, a 3-by-4 keypad and a stub antenna at the
        // top.
        const QRectF r = s[1];
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is an ellipse 7 high just under the cradle.
        p.drawEllipse(QRectF(r.left() + 1, r.bottom() - 9, r.width() - 1, 7));
        p.setBrush(QColor(230, 230, 226));
        p.drawRoundedRect(QRectF(r.left() + 2, r.bottom() - 20, r.width() - 4, 14), 3, 3);
        p.setBrush(QColor(240, 240, 236));
        p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 4, r.width() - 12, r.height() - 18), 4, 4);
        p.setBrush(QColor(60, 66, 72));
        p.drawRect(QRectF(r.left() + 4.5 + 4, r.top() + 12, r.width() - 17, 9));
        p.setBrush(QColor(150, 160, 170));
        // Keys sit on a 3.2-pixel column pitch and a 5-pixel row pitch, starting 25 below the spot
        // top.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(r.left() + 9 + col * 3.2, r.top() + 25 + row * 5, 2.4, 3));
        p.setBrush(QColor(80, 80, 84));
        p.drawRect(QRectF(r.left() + 14, r.top(), 2, 6));
        p.setBrush(QColor(230, 60, 50));
        p.drawEllipse(QPointF(r.right() - 6, r.bottom() - 13), 1.5, 1.5);
    }

    // The green pencil on the floor (spot 5).
    {
        const QRectF r = s[4];
        p.save();
        // The pencil is drawn in a frame centred on spot 5 and turned -40 degrees. With Qt's
        // y-down axis, that tilts it counter-clockwise on screen.
        p.translate(r.center());
        p.rotate(-40);
        p.setBrush(QColor(0, 0, 0, 60));
        // The shadow is offset downward in the turned frame, so it follows the pencil's slant.
        p.drawRect(QRectF(-17, 0, 34, 4));
        p.setBrush(QColor(40, 140, 60));
        p.drawRect(QRectF(-16, -2.5, 27, 5));
        p.setBrush(QColor(70, 180, 90));
        p.drawRect(QRectF(-16, -2.5, 27, 1.5));
        QPolygonF tip;
        // The sharpened tip is a wedge from x 11 to 18 where the body ends. A small black oval
        // near its point is the lead.
        tip << QPointF(11, -2.5) << QPointF(18, 0) << QPointF(11, 2.5);
        p.setBrush(QColor(230, 200, 150));
        p.drawPolygon(tip);
        p.setBrush(Tone::black);
        p.drawEllipse(QPointF(17, 0), 1.3, 0.9);
        p.restore();
    }
    return img;
}

// Scene 10: the word processor up close, screen off. The display sits where
// its lit screen is laid over the picture; to the right the power switch
// (spot 3), an empty floppy rack (spot 2), a slim external drive (spot 4) and
// the paper with "２２２" taped above (spot 1).
QImage wordProcessor()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(10);
    // The wall reaches y 150. Below it is the desk surface, 91 high with 30-pixel boards.
    wallStrip(p, 150);
    glow(p, QPointF(150, 10), 160, 60, Tone::wall, Tone::wallLit, 3);
    boards(p, QRectF(0, 150, pictureWidth, 91), Tone::woodLight, 30, 10);

    // Paper with the file number (spot 1).
    {
        // The note fills spot 1 inset by 2. Its shadow is painted by hand here, 1.5 pixels down
        // and right, at alpha 40.
        const QRectF n = s[0].adjusted(2, 2, -2, -2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(n.translated(1.5, 1.5));
        p.setBrush(Tone::paper);
        p.drawRect(n);
        p.setBrush(QColor(230, 220, 150, 200));
        // A translucent strip of tape, 16 wide, centred across the note's top edge and reaching 2
        // pixels above it.
        p.drawRect(QRectF(n.center().x() - 8, n.top() - 2, 16, 5));
        text(p, n, QStringLiteral("２２２"), QColor(30, 30, 90), 15, Qt::AlignCenter, true);
    }

    // The machine: lid with the display, body with keyboard below.
    const QRectF screen(wordScreenLeft, wordScreenTop, wordScreenWidth, wordScreenHeight);
    // The lid is built outward from the screen rectangle. That rectangle uses the same constants
    // as drawWordScreen's image size, so the lit screen matches this dark one pixel for pixel.
    const QRectF lid = screen.adjusted(-10, -10, 10, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(18, 226, 206, 8));
    p.setBrush(QColor(196, 192, 180));
    p.drawRoundedRect(lid, 3, 3);
    p.setBrush(QColor(214, 210, 198));
    p.drawRoundedRect(lid.adjusted(2, 2, -2, -2), 3, 3);
    p.setBrush(QColor(150, 146, 136));
    // A 2-pixel bezel around the screen, then the dark banded screen that shows the machine
    // switched off.
    p.drawRect(screen.adjusted(-2, -2, 2, 2));
    bands(p, screen, QColor(46, 58, 62), QColor(60, 74, 78), 3);
    p.setBrush(QColor(255, 255, 255, 26));
    // The sheen is a faint white slanted quadrilateral along the screen's left side: wide at the
    // top, narrowing toward the bottom.
    QPolygonF sheen;
    sheen << screen.topLeft() + QPointF(8, 0) << screen.topLeft() + QPointF(50, 0)
          << screen.bottomLeft() + QPointF(20, 0) << screen.bottomLeft();
    p.drawPolygon(sheen);
    QPolygonF base;
    // The keyboard base widens as it descends: 4 to 14 pixels past the lid on the left, and 38 to
    // 44 pixels past it on the right, down to y 230.
    base << QPointF(lid.left() - 4, lid.bottom() + 2) << QPointF(lid.right() + 38, lid.bottom() + 2)
         << QPointF(lid.right() + 44, 230) << QPointF(lid.left() - 14, 230);
    p.setBrush(QColor(200, 196, 184));
    p.drawPolygon(base);
    p.setBrush(QColor(150, 146, 136));
    // Five rows of 15 keys, each 12 square on a 14.2 pitch and 15 apart vertically. Each row moves
    // 2 pixels further left; row 4 sits at lid.bottom() + 68 with shift -8. A darker copy 1.5
    // pixels lower under each key gives it depth.
    for (int r = 0; r < 5; ++r) {
        const qreal y = lid.bottom() + 8 + r * 15;
        const qreal shift = -r * 2.0;
        for (int c = 0; c < 15; ++c) {
            const QRectF k(lid.left() - 2 + shift + c * 14.2, y, 12, 12);
            p.setBrush(QColor(120, 118, 110));
            p.drawRoundedRect(k.translated(0, 1.5), 1.5, 1.5);
            p.setBrush(QColor(236, 232, 222));
            p.drawRoundedRect(k, 1.5, 1.5);
        }
    }
    p.setBrush(QColor(236, 232, 222));
    // The space bar is 110 wide and starts 40 in from the lid's left edge, just under the last
    // row.
    p.drawRoundedRect(QRectF(lid.left() + 40, lid.bottom() + 76, 110, 10), 1.5, 1.5);

    // Side panel beside the lid carrying the power switch (spot 3).
    const QRectF panel(lid.right() + 4, 60, 30, lid.bottom() - 60);
    // The panel runs from y 60 down to the lid's bottom edge. Six grille slots 5 apart sit near
    // its top.
    p.setBrush(QColor(196, 192, 180));
    p.drawRoundedRect(panel, 2, 2);
    p.setBrush(QColor(170, 166, 156));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(panel.left() + 5, panel.top() + 6 + i * 5, panel.width() - 10, 2));
    // The switch is a dark surround with a rocker split at the centre line.
    const QRectF sw = s[2].adjusted(2, 2, -2, -2);
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(sw, 1.5, 1.5);
    p.setBrush(QColor(220, 60, 50));
    // The upper half is bright red and the lower half dark red. That shows which end of the rocker
    // is pressed.
    p.drawRect(QRectF(sw.left() + 2, sw.top() + 2, sw.width() - 4, sw.height() / 2 - 2));
    p.setBrush(QColor(150, 40, 34));
    p.drawRect(QRectF(sw.left() + 2, sw.center().y(), sw.width() - 4, sw.height() / 2 - 2));

    // The empty floppy rack (spot 2): a tall slotted stand.
    {
        // The rack is a dark frame with slots every 7 pixels. It stops 4 pixels short of the
        // bottom.
        const QRectF r = s[1].adjusted(2, 2, -2, -1);
        p.setBrush(QColor(50, 60, 80));
        p.drawRect(r);
        p.setBrush(QColor(30, 36, 50));
        p.drawRect(r.adjusted(2, 3, -2, -3));
        p.setBrush(QColor(70, 82, 106));
        for (qreal y = r.top() + 8; y < r.bottom() - 4; y += 7)
            p.drawRect(QRectF(r.left() + 2, y, r.width() - 4, 1.5));
    }

    // The floppy drive (spot 4): a slim unit standing on end, slot at the front.
    {
        // The drive stands on end. Its light left edge is 2 pixels wide, the dark slot 40 long
        // sits near its centre line, and a green lamp sits near the bottom.
        const QRectF d = s[3].adjusted(1, 2, -1, -1);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(d.translated(2, 2));
        p.setBrush(QColor(206, 202, 190));
        p.drawRect(d);
        p.setBrush(QColor(226, 222, 210));
        p.drawRect(QRectF(d.left(), d.top(), 2, d.height()));
        p.setBrush(QColor(40, 40, 44));
        p.drawRect(QRectF(d.center().x() - 1, d.top() + 12, 2.5, 40));
        p.setBrush(QColor(150, 146, 136));
        p.drawRect(QRectF(d.center().x() - 3, d.top() + 56, 7, 4));
        p.setBrush(QColor(90, 200, 90));
        p.drawEllipse(QPointF(d.center().x(), d.bottom() - 6), 1.5, 1.5);
    }
    // Cable from drive to machine.
    p.setPen(QPen(QColor(60, 60, 64), 1.5));
    p.setBrush(Qt::NoBrush);
    // The cable leaves the drive's bottom centre, dips toward y 148 to 150, and ends at (244,
    // 138), near the right side of the machine.
    QPainterPath cable;
    cable.moveTo(s[3].center().x(), s[3].bottom());
    cable.cubicTo(s[3].center().x(), 148, 250, 150, 244, 138);
    p.drawPath(cable);
    return img;
}

// Scene 7: the desk from above. Notebooks (spot 1), the locked drawer of the
// little chest on the desk (spot 2), a school pass (spot 3), an open box of
// odds and ends (spot 4) and a small key (spot 5).
QImage desk()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(7);
    // A narrow 26-pixel wall strip, then a desk top of 40-pixel boards seen from above.
    wallStrip(p, 26);
    boards(p, QRectF(0, 26, pictureWidth, 215), Tone::woodLight, 40, 7);

    // Desk lamp at the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The lamp base's shadow is offset by (4, 4). Two 3-pixel pen strokes form the arm, and the
    // head is a filled quadrilateral.
    p.drawEllipse(QPointF(34, 76), 18, 8);
    p.setBrush(QColor(40, 110, 90));
    p.drawEllipse(QPointF(30, 72), 16, 7);
    p.setPen(QPen(QColor(40, 110, 90), 3));
    p.drawLine(QPointF(30, 70), QPointF(40, 30));
    p.drawLine(QPointF(40, 30), QPointF(70, 40));
    p.setPen(Qt::NoPen);
    QPolygonF head;
    head << QPointF(64, 32) << QPointF(86, 40) << QPointF(80, 54) << QPointF(60, 46);
    p.drawPolygon(head);
    // The pool of light is centred below the lamp head and blends from the desk colour into a warm
    // tone.
    glow(p, QPointF(78, 64), 28, 14, Tone::woodLight.lighter(110), QColor(255, 236, 180), 3);

    // Pen stand.
    p.setBrush(QColor(90, 60, 40));
    // The pen stand is an oval base, a body 28 high and a darker opening at the top. Three
    // coloured pens rise from the opening at different angles.
    p.drawEllipse(QPointF(40, 140), 11, 6);
    p.drawRect(QRectF(29, 112, 22, 28));
    p.setBrush(QColor(60, 40, 26));
    p.drawEllipse(QPointF(40, 112), 11, 5);
    p.setPen(QPen(QColor(40, 80, 180), 2));
    p.drawLine(QPointF(36, 112), QPointF(32, 92));
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(QPointF(42, 112), QPointF(46, 94));
    p.setPen(QPen(QColor(240, 200, 60), 2));
    p.drawLine(QPointF(39, 112), QPointF(39, 90));
    p.setPen(Qt::NoPen);

    // Notebooks stacked (spot 1).
    const QColor notebooks[] = {QColor(60, 90, 160), QColor(200, 80, 70), QColor(230, 200, 90), QColor(80, 150, 110)};
    // Four notebooks, each shifted 3 right and 1.5 down from the one below. A paper edge shows 2
    // pixels under each cover. The last drawn, green, lies on top.
    for (int i = 0; i < 4; ++i) {
        const QRectF n(s[0].left() + 2 + i * 3, s[0].top() + 2 + i * 1.5, s[0].width() - 14, s[0].height() - 8);
        p.setBrush(QColor(240, 236, 224));
        p.drawRect(n.translated(0, 2));
        p.setBrush(notebooks[i]);
        p.drawRect(n);
    }
    // The white label and scribble are placed on the top notebook's cover.
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(s[0].left() + 20, s[0].top() + 10, 30, 8));
    scribble(p, QRectF(s[0].left() + 22, s[0].top() + 10, 26, 8), Tone::ink, 4, 71);

    // The small chest of drawers on the desk; the middle drawer is spot 2.
    {
        // The chest takes its x position and width from spot 2, but its y range is fixed from 6 to
        // 104. Spot 2 must therefore lie between those rows.
        const QRectF chest(s[1].left() - 2, 6, s[1].width() + 6, 98);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRect(chest.translated(3, 4));
        block(p, chest, Tone::wood, 0, 0);
        // Only the middle drawer comes from the spot. The top and bottom drawers sit at fixed y 18
        // and 76. All three get the same front, top highlight and brass pull.
        const QRectF drawers[] = {QRectF(chest.left() + 4, 18, chest.width() - 8, 26),
                                  s[1].adjusted(2, 2, -2, -2),
                                  QRectF(chest.left() + 4, 76, chest.width() - 8, 24)};
        for (const QRectF &d : drawers) {
            p.setBrush(Tone::woodLight);
            p.drawRect(d);
            p.setBrush(Tone::woodLight.lighter(112));
            p.drawRect(QRectF(d.left(), d.top(), d.width(), 1.5));
            p.setBrush(QColor(200, 170, 90));
            p.drawRoundedRect(QRectF(d.center().x() - 9, d.center().y() - 2, 18, 4), 1.5, 1.5);
        }
        // Keyhole plate on the locked drawer.
        p.setBrush(QColor(200, 170, 90));
        // The keyhole plate sits 6.5 below the drawer's centre, just under the pull. The pull
        // spans centre - 2 to centre + 2.
        p.drawEllipse(QPointF(s[1].center().x(), s[1].center().y() + 6.5), 3.5, 3.5);
        p.setBrush(Tone::black);
        p.drawEllipse(QPointF(s[1].center().x(), s[1].center().y() + 5.8), 1, 1);
        p.drawRect(QRectF(s[1].center().x() - 0.5, s[1].center().y() + 6, 1, 2.5));
    }

    // The small desk key (spot 5), square bow.
    key(p, QPointF(s[4].left() + 4, s[4].center().y()), 15, 0, false, QColor(170, 172, 176));

    // The school pass (spot 3): a small card with a red stamp.
    {
        const QRectF c = s[2].adjusted(3, 3, -3, -3);
        // A smaller offset of 1.5 keeps the shadow of this thin card slight.
        dropShadow(p, c, QPointF(1.5, 1.5));
        p.setBrush(QColor(236, 240, 246));
        p.drawRect(c);
        p.setBrush(QColor(80, 110, 170));
        p.drawRect(QRectF(c.left(), c.top(), c.width(), 4));
        scribble(p, QRectF(c.left() + 3, c.top() + 5, c.width() - 14, 12), Tone::ink, 4, 73);
        p.setPen(QPen(QColor(210, 50, 40), 1));
        p.setBrush(Qt::NoBrush);
        // The stamp is an unfilled red ring in the card's lower-right corner.
        p.drawEllipse(QPointF(c.right() - 6, c.bottom() - 6), 3.5, 3.5);
        p.setPen(Qt::NoPen);
    }

    // The open box (spot 4): a ring fluorescent tube, paperbacks, an ink bottle.
    {
        // The box contents are two paperbacks on the left, a black ink bottle between them and the
        // tube, and the tube drawn as a thick pale ring 10 in radius on the right.
        const QRectF b = s[3].adjusted(1, 1, -1, -1);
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
        p.drawEllipse(QPointF(b.right() - 14, b.center().y()), 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Tone::black);
        p.drawRect(QRectF(b.left() + 31, b.top() + 18, 6, 8));
        p.setBrush(QColor(196, 160, 110).lighter(110));
        QPolygonF flap;
        // The open flap is a trapezoid rising 7 pixels above the box's top edge and narrowing by 6
        // on each side.
        flap << b.topLeft() << b.topRight() << QPointF(b.right() - 6, b.top() - 7) << QPointF(b.left() + 6, b.top() - 7);
        p.drawPolygon(flap);
    }

    // A loose sheet and an eraser, away from the spots.
    p.setBrush(Tone::paper);
    // The brush is set to paper before the shadow is drawn. dropShadow restores painter state, so
    // the sheet is still filled with paper right after.
    const QPolygonF sheet = lyingSheet(QPointF(120, 190), 70, 50, -12, 1);
    dropShadow(p, sheet);
    p.drawPolygon(sheet);
    p.setBrush(QColor(240, 240, 240));
    // The eraser is white with a 6-pixel blue sleeve at its left end.
    p.drawRect(QRectF(170, 140, 14, 7));
    p.setBrush(QColor(60, 110, 190));
    p.drawRect(QRectF(170, 140, 6, 7));
    return img;
}

// Scene 12: the desk's drawer pulled out, seen from above.
QImage drawer()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(12);
    // Dark bands fill the frame around the drawer. The drawer's rim, inner wall and boarded bottom
    // are nested rectangles, each inset 8 or so from the last.
    bands(p, QRectF(0, 0, pictureWidth, pictureHeight), Tone::woodDark.darker(130), Tone::woodDark, 3);
    // Drawer walls and bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(8, 10, 305, 226));
    p.setBrush(Tone::wood);
    p.drawRect(QRectF(16, 18, 289, 210));
    boards(p, QRectF(20, 24, 281, 200), QColor(196, 160, 112), 50, 12);
    // Two 8-pixel translucent strips along the top and left inner edges shade the drawer's corner.
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(QRectF(20, 24, 281, 8));
    p.drawRect(QRectF(20, 24, 8, 200));

    // Game manual (spot 1): dark booklet, moon over a snowy lodge.
    {
        const QRectF m = s[0].adjusted(3, 3, -3, -3);
        dropShadow(p, m);
        p.setBrush(QColor(30, 30, 60));
        p.drawRect(m);
        p.setBrush(QColor(250, 240, 200));
        // A dark circle placed over the pale moon, offset 3 right and 2 up, leaves a crescent.
        p.drawEllipse(QPointF(m.right() - 20, m.top() + 14), 7, 7);
        p.setBrush(QColor(30, 30, 60));
        p.drawEllipse(QPointF(m.right() - 17, m.top() + 12), 6, 6);
        p.setBrush(QColor(220, 226, 240));
        p.drawRect(QRectF(m.left(), m.bottom() - 10, m.width(), 10));
        // The lodge is a five-point house shape standing on the white snow band. It has one lit
        // window.
        QPolygonF lodge;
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
        // Photo and image share centre and angle, and are 84 by 56 and 76 by 48. That leaves a
        // 4-pixel white border on every side.
        const QPolygonF photo = lyingSheet(s[4].center(), 84, 56, -6, 1);
        dropShadow(p, photo);
        p.setBrush(QColor(248, 248, 244));
        p.drawPolygon(photo);
        const QPolygonF inner = lyingSheet(s[4].center(), 76, 48, -6, 1);
        p.setBrush(QColor(120, 170, 220));
        p.drawPolygon(inner);
        p.save();
        // The grass and figures are clipped to the tilted image, so nothing spills onto the
        // border. The painter was saved first, so restore removes the clip.
        p.setClipRegion(QRegion(inner.toPolygon()));
        p.setBrush(QColor(90, 150, 80));
        p.drawRect(QRectF(s[4].left(), s[4].center().y() + 6, s[4].width(), 30));
        // Two people pasted in, one clearly too large: the montage shows.
        p.setBrush(QColor(40, 40, 60));
        p.drawEllipse(QPointF(s[4].center().x() - 14, s[4].center().y() - 4), 5, 5);
        p.drawRect(QRectF(s[4].center().x() - 20, s[4].center().y() + 1, 12, 20));
        p.setBrush(QColor(200, 60, 60));
        // The red figure's head has radius 9 and its body is 22 by 30, against 5 and 12 by 20 for
        // the other figure.
        p.drawEllipse(QPointF(s[4].center().x() + 16, s[4].center().y() - 10), 9, 9);
        p.drawRect(QRectF(s[4].center().x() + 5, s[4].center().y() - 1, 22, 30));
        p.setBrush(QColor(240, 210, 180));
        p.drawEllipse(QPointF(s[4].center().x() + 16, s[4].center().y() - 10), 6, 6);
        p.drawEllipse(QPointF(s[4].center().x() - 14, s[4].center().y() - 4), 3.5, 3.5);
        p.restore();
    }

    // The heavy stapler (spot 3).
    {
        // The stapler's base is the lower half of the rectangle. The darker arm covers the top 60
        // percent and stops 4 pixels from the left edge. A metal cap sits at the right end.
        const QRectF r = s[2].adjusted(4, 3, -4, -3);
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
        // The brown cover has a darker spine strip 5 wide down its left edge, two gold title lines
        // and the year in gold below the centre.
        const QRectF d = s[3].adjusted(4, 4, -4, -4);
        dropShadow(p, d);
        p.setBrush(QColor(120, 70, 40));
        p.drawRoundedRect(d, 2, 2);
        p.setBrush(QColor(96, 54, 30));
        p.drawRect(QRectF(d.left(), d.top(), 5, d.height()));
        p.setBrush(QColor(220, 190, 100));
        p.drawRect(QRectF(d.left() + 12, d.top() + 12, d.width() - 20, 2));
        p.drawRect(QRectF(d.left() + 12, d.top() + 17, d.width() - 28, 1.5));
        text(p, QRectF(d.left() + 5, d.center().y() - 4, d.width() - 5, 20), QStringLiteral("1990"),
             QColor(220, 190, 100), 10);
    }

    // The black floppy disk (spot 2).
    {
        const QRectF r = s[1];
        // The disk is 60 by 64 and centred on spot 2, whatever the spot's size.
        const QRectF f(r.center().x() - 30, r.center().y() - 32, 60, 64);
        p.save();
        // Moving to the disk's centre, turning 8 degrees and moving back tilts everything that
        // follows around the disk's own centre.
        p.translate(f.center());
        p.rotate(8);
        p.translate(-f.center());
        // The shadow is drawn inside the tilted frame, so it is tilted along with the disk.
        dropShadow(p, f, QPointF(3, 3));
        // The outline is a rectangle with its top-right corner cut at 45 degrees, 6 pixels along
        // each edge.
        QPainterPath disk;
        disk.moveTo(f.topLeft());
        disk.lineTo(f.right() - 6, f.top());
        disk.lineTo(f.right(), f.top() + 6);
        disk.lineTo(f.bottomRight());
        disk.lineTo(f.bottomLeft());
        disk.closeSubpath();
        outlined(p, disk, QColor(30, 30, 34), QColor(60, 60, 66), 1);
        p.setBrush(QColor(170, 172, 178));
        p.drawRect(QRectF(f.left() + 14, f.top(), 30, 20));
        p.setBrush(QColor(40, 40, 44));
        p.drawRect(QRectF(f.left() + 33, f.top() + 3, 7, 14));
        p.setBrush(QColor(240, 240, 236));
        p.drawRect(QRectF(f.left() + 6, f.top() + 28, 48, 32));
        scribble(p, QRectF(f.left() + 9, f.top() + 30, 40, 16), QColor(30, 40, 150), 5, 91);
        p.restore();
    }
    return img;
}

// Scene 8: papers and small things on the floor by the desk: matchbox
// (spot 2), a ten-yen coin (spot 1), a pin badge (spot 5), an indented slip
// (spot 3) and a stained sheet (spot 4).
QImage papers()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(8);
    // The floor fills the whole picture, and every object lies on it.
    boards(p, QRectF(0, 0, pictureWidth, pictureHeight), Tone::floor, 34, 8);

    // Scattered printouts underneath everything.
    const struct {
        // Centre of the sheet on the canvas.
        QPointF c;
        // Tilt passed to lyingSheet, in the same unit as the angles used elsewhere in this file.
        qreal a;
    } sheets[] = {{QPointF(70, 80), 10}, {QPointF(150, 70), -18}, {QPointF(250, 90), 6}, {QPointF(100, 170), 25},
                  {QPointF(260, 190), -10}, {QPointF(40, 200), -30}, {QPointF(200, 40), 30}};
    // Each sheet gets its own generator seeded 300, 301 and so on, so its line lengths differ from
    // the other sheets and stay the same from run to run.
    quint32 seed = 300;
    for (const auto &sh : sheets) {
        // Every printout is 70 by 92 and differs only in position and tilt.
        const QPolygonF poly = lyingSheet(sh.c, 70, 92, sh.a, 0.8);
        dropShadow(p, poly);
        p.setPen(QPen(Tone::paperShade, 0.8));
        p.setBrush(Tone::paper);
        p.drawPolygon(poly);
        p.setPen(QPen(QColor(150, 150, 160), 1));
        QRandomGenerator rng(seed++);
        for (int i = 0; i < 9; ++i) {
            // Nine text lines are spaced at fractions 0.14, 0.22 and so on up to 0.78 along the
            // sheet's height.
            const qreal t = 0.14 + i * 0.08;
            // a and b are the points at fraction t along the edges from vertex 0 to 3 and from
            // vertex 1 to 2. That gives one line across the sheet at that height, which follows
            // its tilt.
            const QPointF a = poly[0] + (poly[3] - poly[0]) * t;
            const QPointF b = poly[1] + (poly[2] - poly[1]) * t;
            // Each line starts 10 percent of the way across and ends 50 to 90 percent of the way,
            // so the right margin looks ragged.
            p.drawLine(a + (b - a) * 0.1, a + (b - a) * (0.5 + 0.4 * rng.generateDouble()));
        }
        p.setPen(Qt::NoPen);
    }

    // Matchbox (spot 2).
    {
        // The matchbox is a pale box with a red label inset by 2, a yellow oval, and a brown
        // striking strip along its bottom 2 pixels.
        const QRectF m = s[1].adjusted(2, 5, -2, -5);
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
        const QPointF c = s[0].center();
        p.setBrush(QColor(0, 0, 0, 60));
        // The coin is an outer copper disc with a shadow, a lighter face inset by 1.5, and a thin
        // ring for the rim detail.
        p.drawEllipse(c + QPointF(1.5, 1.5), 7.5, 7);
        p.setBrush(QColor(176, 100, 50));
        p.drawEllipse(c, 7.5, 7);
        p.setBrush(QColor(206, 132, 72));
        p.drawEllipse(c, 6, 5.5);
        p.setPen(QPen(QColor(150, 84, 40), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 3.5, 3.2);
        p.setPen(Qt::NoPen);
    }
    // Pin badge (spot 5): a yellow face wearing sunglasses.
    {
        const QPointF c = s[4].center();
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(c + QPointF(1.5, 1.5), 7.5, 7.5);
        p.setBrush(QColor(250, 210, 30));
        p.drawEllipse(c, 7.5, 7.5);
        p.setBrush(Tone::black);
        // A 1-pixel bar across the eyes joins the two dark lenses into sunglasses.
        p.drawRect(QRectF(c.x() - 6, c.y() - 2.5, 12, 1));
        p.drawEllipse(QPointF(c.x() - 3, c.y() - 1), 2.6, 2);
        p.drawEllipse(QPointF(c.x() + 3, c.y() - 1), 2.6, 2);
        p.setPen(QPen(Tone::black, 0.9));
        p.setBrush(Qt::NoBrush);
        // In Qt's sixteenths of a degree, the arc runs from 200 to 340 degrees, across the bottom
        // of its rectangle. That makes a smile under the glasses.
        p.drawArc(QRectF(c.x() - 3.5, c.y() - 1, 7, 6), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }
    // Stained sheet (spot 4), then the indented slip over its top edge (spot 3).
    {
        // The stained sheet is drawn first, so the slip painted next lies over it where the spots
        // overlap.
        const QRectF r = s[3].adjusted(2, 2, -2, -2);
        dropShadow(p, r);
        p.setBrush(QColor(244, 238, 220));
        p.drawRect(r);
        p.setBrush(QColor(210, 170, 110, 150));
        p.drawEllipse(QPointF(r.center().x() + 4, r.center().y() + 2), 16, 9);
        p.setBrush(QColor(190, 140, 80, 110));
        p.drawEllipse(QPointF(r.center().x() - 6, r.center().y() + 5), 9, 6);
        scribble(p, QRectF(r.left() + 4, r.top() + 3, r.width() - 8, 10), QColor(150, 150, 160), 4.5, 81);
    }
    {
        const QRectF r = s[2].adjusted(2, 2, -2, -2);
        dropShadow(p, r, QPointF(1.5, 1.5));
        p.setBrush(QColor(250, 250, 246));
        p.drawRect(r);
        // Faint dents left by pressing on the sheet above it.
        p.setPen(QPen(QColor(225, 225, 218), 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(r.left() + 4 + i * 9, r.top() + 4), QPointF(r.left() + 9 + i * 9, r.bottom() - 4));
        p.setPen(Qt::NoPen);
    }
    return img;
}

// Scenes 9 and 13: the locked box. The lid's hasp is the spot that opens
// (spot 4); left dial (spot 3), keyhole (spot 5) and right dial (spot 2) are
// on the front, the whole box is spot 1.
QImage safe(bool open)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto s = spots(9);
    // The wall runs to y 120, and the floor fills the 121 pixels below it.
    wallStrip(p, 120);
    glow(p, QPointF(160, 10), 170, 70, Tone::wall, Tone::wallLit, 3);
    boards(p, QRectF(0, 120, pictureWidth, 121), Tone::floor, 24, 9);

    const QColor steel(78, 96, 86);
    // The front's x range comes from spot 1, but its top is fixed at y 62 and its bottom at
    // s[0].bottom() - 4. The lid above it fills the rest of the spot.
    const QRectF front(s[0].left() + 4, 62, s[0].width() - 10, s[0].bottom() - 66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The oval floor shadow sits under the bottom edge and extends 14 pixels past the right side.
    p.drawEllipse(QRectF(front.left() - 6, front.bottom() - 8, front.width() + 20, 18));
    block(p, front, steel, 6, 0);
    p.setBrush(steel.lighter(112));
    p.drawRect(QRectF(front.left(), front.top(), front.width(), 3));
    p.setBrush(steel.darker(115));
    p.drawRect(QRectF(front.left(), front.bottom() - 5, front.width(), 5));
    // Rivets at the corners.
    p.setBrush(steel.lighter(140));
    // Four rivets sit 6 in from the sides, 8 below the top and 10 above the bottom.
    for (const QPointF r : {front.topLeft() + QPointF(6, 8), front.topRight() + QPointF(-6, 8),
                            front.bottomLeft() + QPointF(6, -10), front.bottomRight() + QPointF(-6, -10)})
        p.drawEllipse(r, 2, 2);

    if (!open) {
        // The closed lid seen from a little above, and its hasp.
        QPolygonF top;
        // The closed top is a quadrilateral from the front's top edge up to 8 below the spot's
        // top, leaning 6 to the right so it appears seen from slightly above.
        top << QPointF(front.left(), front.top()) << QPointF(front.right(), front.top())
            << QPointF(front.right() + 6, s[0].top() + 8) << QPointF(front.left() + 6, s[0].top() + 8);
        p.setBrush(steel.lighter(125));
        p.drawPolygon(top);
        p.setBrush(steel.darker(110));
        // The lid's front band is 12 high above the seam, with a light edge at its top and a dark
        // seam line under it.
        p.drawRect(QRectF(front.left(), front.top() - 12, front.width(), 12));
        p.setBrush(steel.lighter(105));
        p.drawRect(QRectF(front.left(), front.top() - 12, front.width(), 2));
        p.setBrush(QColor(30, 36, 32));
        p.drawRect(QRectF(front.left(), front.top(), front.width(), 1.2));
        // The carrying handle on top of the lid.
        p.setPen(QPen(QColor(40, 44, 42), 3));
        p.setBrush(Qt::NoBrush);
        // The handle is a half ellipse, from 0 to 180 degrees, 60 wide and 22 high, standing on
        // the lid.
        p.drawArc(QRectF(front.center().x() - 30, s[0].top() + 2, 60, 22), 0, 180 * 16);
        p.setPen(Qt::NoPen);
    } else {
        // Lid thrown back; inside, bare walls and nothing else.
        const qreal depth = 30;
        QPolygonF lid;
        // With a depth of 30, the thrown-back lid rises from the box opening at front.top() - 30
        // up to y 2 near the top of the picture.
        lid << QPointF(front.left() + 6, front.top() - depth) << QPointF(front.right() + 6, front.top() - depth)
            << QPointF(front.right() + 2, 2) << QPointF(front.left() + 10, 2);
        // The lid's underside faces us: a bright panel in a dark rim.
        p.setBrush(steel.darker(140));
        p.drawPolygon(lid);
        p.setBrush(steel.lighter(118));
        // The lighter panel is inset from the lid edges, giving the dark rim around it.
        p.drawPolygon(QPolygonF() << QPointF(front.left() + 14, front.top() - depth - 3)
                                  << QPointF(front.right() - 2, front.top() - depth - 3)
                                  << QPointF(front.right() - 5, 7) << QPointF(front.left() + 17, 7));
        QPolygonF inside;
        // The opening is the same slanted shape the closed top uses, but only 30 deep. It is
        // filled almost black before the walls are shaded in.
        inside << QPointF(front.left(), front.top()) << QPointF(front.right(), front.top())
               << QPointF(front.right() + 6, front.top() - depth) << QPointF(front.left() + 6, front.top() - depth);
        p.setBrush(QColor(20, 24, 22));
        p.drawPolygon(inside);
        // Looking in: the far inner wall lit by the lamp, shadow below, and
        // nothing at all on the bottom.
        bands(p, QRectF(front.left() + 8, front.top() - depth + 1, front.width() - 4, depth * 0.6),
              QColor(120, 136, 124), QColor(70, 82, 74), 3);
        p.setBrush(QColor(50, 60, 54));
        // The dark wedge down the right side is the side wall's shadow.
        p.drawPolygon(QPolygonF() << QPointF(front.right() + 4, front.top() - depth + 1)
                                  << QPointF(front.right() + 4, front.top() - depth * 0.4)
                                  << QPointF(front.right() - 2, front.top()) << QPointF(front.right() - 2, front.top() - depth * 0.3));
        p.setBrush(QColor(150, 170, 156));
        // A 1.5-pixel light lip along the seam marks the front wall's top edge.
        p.drawRect(QRectF(front.left(), front.top() - 1.5, front.width(), 1.5));
    }
    // Hasp across the seam (spot 4).
    {
        const QRectF h = s[3];
        // Both states place the hasp from the seam between box and lid, not from the hasp spot's
        // vertical position. Only the spot's centre x is used.
        const qreal seam = front.top();
        p.setBrush(QColor(170, 160, 120));
        if (!open) {
            // Closed, the hasp plate runs from 20 above the seam to 16 below it, over a staple and
            // with a rivet. Open, only a plate just below the seam remains.
            p.drawRoundedRect(QRectF(h.center().x() - 12, seam - 20, 24, 36), 3, 3);
            p.setBrush(QColor(130, 120, 86));
            p.drawRoundedRect(QRectF(h.center().x() - 7, seam + 2, 14, 10), 2, 2);
            p.setBrush(QColor(200, 190, 150));
            p.drawRect(QRectF(h.center().x() - 10, seam - 18, 20, 3));
            p.setBrush(QColor(80, 76, 60));
            p.drawEllipse(QPointF(h.center().x(), seam - 8), 2, 2);
        } else {
            p.drawRoundedRect(QRectF(h.center().x() - 7, seam + 2, 14, 12), 2, 2);
        }
    }
    // Dials and the keyhole.
    auto dial = [&](const QRectF &r) {
        const QPointF c = r.center();
        // The dial radius fits the smaller side of the spot, less 1 pixel. A 20-by-24 spot gives
        // radius 9.
        const qreal rad = std::min(r.width(), r.height()) / 2 - 1;
        p.setBrush(QColor(40, 44, 42));
        p.drawEllipse(c, rad + 1.5, rad + 1.5);
        p.setBrush(QColor(200, 200, 196));
        p.drawEllipse(c, rad, rad);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        // Twenty ticks every 18 degrees. Ticks 0, 5, 10 and 15, at the right, bottom, left and
        // top, start at 62 percent of the radius instead of 78, so they are longer.
        for (int i = 0; i < 20; ++i) {
            const qreal a = i * std::numbers::pi / 10;
            const qreal in = i % 5 ? rad * 0.78 : rad * 0.62;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * in, c + QPointF(std::cos(a), std::sin(a)) * rad * 0.95);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 118));
        p.drawEllipse(c, rad * 0.45, rad * 0.45);
        p.setBrush(QColor(220, 50, 40));
        QPolygonF mark;
        // The red index mark is a small triangle just above the spot's top edge, pointing down at
        // the dial.
        mark << QPointF(c.x() - 2, r.top() - 3.5) << QPointF(c.x() + 2, r.top() - 3.5) << QPointF(c.x(), r.top() - 0.5);
        p.drawPolygon(mark);
    };
    // The left dial is spot 3 and the right dial is spot 2. Both share the same lambda, so they
    // look identical.
    dial(s[2]);
    dial(s[1]);
    {
        const QPointF c = s[4].center();
        p.setBrush(QColor(190, 170, 100));
        p.drawEllipse(c, 7.5, 7.5);
        p.setBrush(QColor(150, 130, 70));
        p.drawEllipse(c, 5.5, 5.5);
        p.setBrush(QColor(12, 12, 12));
        // The keyhole is a round hole just above centre joined to a slot that widens downward.
        p.drawEllipse(c + QPointF(0, -1.5), 2, 2);
        QPolygonF slot;
        slot << c + QPointF(-1, -1) << c + QPointF(1, -1) << c + QPointF(1.8, 4) << c + QPointF(-1.8, 4);
        p.drawPolygon(slot);
    }
    return img;
}

} // namespace

QImage drawWordScreen()
{
    // The image is exactly the on-screen size used in wordProcessor, with the paper colour as
    // background. The shapes drawn over it use only two colours, ink and paper, plus a translucent
    // ink tint.
    QImage img = canvas(wordScreenWidth, wordScreenHeight, QColor(198, 216, 206));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 44, 60);
    const QColor paper(198, 216, 206);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The inverted title bar is 15 high. Both title texts share one box from x 4 to 160, one
    // aligned left and the other right.
    p.drawRect(QRectF(0, 0, wordScreenWidth, 15));
    text(p, QRectF(4, 0, 156, 15), QStringLiteral("文書メニュー"), paper, 11, Qt::AlignLeft | Qt::AlignVCenter, true);
    text(p, QRectF(4, 0, 156, 15), QStringLiteral("FD:A"), paper, 10, Qt::AlignRight | Qt::AlignVCenter);
    const QString lines[] = {QStringLiteral("１　文書作成"), QStringLiteral("２　文書呼出し"),
                             QStringLiteral("３　文書保存"), QStringLiteral("４　印刷")};
    // The four menu lines sit at y 19, 34, 49 and 64, each 14 high.
    for (int i = 0; i < 4; ++i)
        text(p, QRectF(10, 19 + i * 15, 140, 14), lines[i], ink, 11, Qt::AlignLeft | Qt::AlignVCenter);
    // The cursor bar on the load entry, matching the soft key below.
    p.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 40));
    // The translucent bar at y 34 covers exactly the second menu line.
    p.drawRect(QRectF(6, 34, 100, 14));
    p.setBrush(ink);
    // A 1-pixel rule at y 84 separates the menu from the soft keys.
    p.drawRect(QRectF(0, 84, wordScreenWidth, 1));
    // Soft keys along the bottom; the second is LOAD, under the game's spot.
    const QString keys[] = {QStringLiteral("新規"), QStringLiteral("LOAD"), QStringLiteral("SAVE"),
                            QStringLiteral("印刷"), QStringLiteral("終了")};
    for (int i = 0; i < 5; ++i) {
        // Five keys 26 wide on a 28 pitch start at x 4, 32, 60, 88 and 116. The last ends at 142,
        // leaving room for the arrow at 144.
        const QRectF k(4 + i * 28, 92, 26, 18);
        p.setPen(QPen(ink, 1));
        p.setBrush(i == 1 ? ink : paper);
        // Pulling the rectangle in by half a pixel centres the 1-pixel outline on pixel rows, so
        // it stays crisp with antialiasing.
        p.drawRect(k.adjusted(0.5, 0.5, -0.5, -0.5));
        text(p, k, keys[i], i == 1 ? paper : ink, 9, Qt::AlignCenter, i == 1);
    }
    p.setPen(Qt::NoPen);
    // The arrow fills an 18-by-18 box at the right end of the key row.
    text(p, QRectF(144, 92, 18, 18), QStringLiteral("▼"), ink, 9);
    return img;
}

QImage drawCloseUp(int scene)
{
    // Each close-up scene number maps to one drawing function. Scene 9 draws the box closed.
    switch (scene) {
    case 4:
        return memoCorner();
    case 5:
        return audioSet();
    case 6:
        return bookCorner();
    case 7:
        return desk();
    case 8:
        return papers();
    case 9:
        return safe(false);
    case 10:
        return wordProcessor();
    case 11:
        return tapeDeck();
    case 12:
        return drawer();
    // Scene 13, and any other number not listed, including those below 4, falls through here to
    // the open box.
    default:
        return safe(true);
    }
}

QImage drawScene(int scene)
{
    // Scenes up to 3, including zero and negative numbers, go to the room views. Everything above
    // 3 goes to the close-ups.
    return scene <= 3 ? drawRoomView(scene) : drawCloseUp(scene);
}

} // namespace Art
