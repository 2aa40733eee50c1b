// The audio corner from near by: the cabinet top with the memo pad, the
// audio set, and the tape deck's face.

#include "artcorners.h"
#include "artkit.h"

#include <QPainterPath>

#include <cmath>

namespace Art {

// Scene 4: on the cabinet top, the memo pad, single CDs, a cassette, a video
// tape and, half hidden at the back, a key.
void memoCorner(QPainter &p, const Spots &spot)
{
    // The boards begin at y 34, exactly where the 34-pixel wall strip ends, and run to the bottom
    // of the picture. Both are painted first so every object lies on top.
    wallStrip(p, 34);
    boards(p, QRectF(0, 34, pictureWidth, pictureHeight - 34), Tone::woodLight, 26, 4);

    // The safe key near the wall (spot 5).
    key(p, QPointF(spot(5).left() + 6, spot(5).center().y()), 20, -4, true, QColor(176, 178, 182));

    // Single CDs (spot 2): tall narrow cases fanned out.
    const QColor singles[] = {QColor(220, 80, 110), QColor(60, 120, 200), QColor(240, 210, 80)};
    for (int i = 0; i < 3; ++i) {
        // Each case steps 10 pixels right and 4 down from the one before. With i = 2 the case
        // starts 24 pixels right and 14 down from spot 2's top-left, and later cases cover parts
        // of earlier ones.
        const QRectF c(spot(2).left() + 4 + i * 10, spot(2).top() + 6 + i * 4, 30, 78);
        // The shadow goes down before the case so the case hides all of it except the offset edge.
        dropShadow(p, c);
        p.setPen(QPen(QColor(200, 200, 205), 1));
        p.setBrush(singles[i]);
        p.drawRect(c);
        p.setPen(Qt::NoPen);
        p.setBrush(singles[i].lighter(135));
        // The disc's hole sits on the case's centre line, 30 pixels below its top edge, in a
        // lighter shade of the case colour.
        p.drawEllipse(QPointF(c.center().x(), c.top() + 30), 10, 10);
        p.setBrush(singles[i].darker(140));
        // Two darker bars near the bottom of the case. The second is 6 pixels narrower and sits 6
        // pixels lower, like two lines of print.
        p.drawRect(QRectF(c.left() + 4, c.bottom() - 22, c.width() - 8, 3));
        p.drawRect(QRectF(c.left() + 4, c.bottom() - 16, c.width() - 14, 2));
    }

    // The cassette tape (spot 3), standing on end.
    {
        const QRectF c = spot(3).adjusted(4, 4, -4, -4);
        dropShadow(p, c);
        p.save();
        // The painter is moved to the tape's centre and turned 90 degrees, so the rectangle passed
        // to cassette swaps width and height and is centred on the origin. For a 30 by 60 spot, c
        // is 22 by 52; the cassette is laid out 52 by 22 and stands upright over c. save and
        // restore keep the turn from reaching later drawing.
        p.translate(c.center());
        p.rotate(90);
        cassette(p, QRectF(-c.height() / 2, -c.width() / 2, c.height(), c.width()), QColor(230, 120, 60));
        p.restore();
    }

    // The video tape (spot 4).
    {
        const QRectF v = spot(4).adjusted(2, 3, -2, -2);
        dropShadow(p, v);
        p.setPen(Qt::NoPen);
        p.setBrush(Tone::black);
        p.drawRoundedRect(v, 1.5, 1.5);
        p.setBrush(QColor(240, 236, 220));
        // The label strip is 8 pixels high and 6 pixels in from each side. The scribble then
        // writes inside a slightly narrower box on the same strip.
        p.drawRect(QRectF(v.left() + 6, v.top() + 4, v.width() - 12, 8));
        scribble(p, QRectF(v.left() + 8, v.top() + 4, v.width() - 18, 8), QColor(60, 60, 150), 3.5, 12);
        p.setBrush(QColor(70, 70, 76));
        // The dark window strip is 6 pixels above the tape's bottom edge and 10 pixels in from
        // each side.
        p.drawRect(QRectF(v.left() + 10, v.bottom() - 6, v.width() - 20, 3));
    }

    // The memo pad (spot 1): a spiral pad with a few lines written.
    {
        const QRectF m = spot(1).adjusted(3, 6, -3, -3);
        dropShadow(p, m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 236, 150));
        p.drawRect(m);
        p.setBrush(QColor(200, 70, 60));
        // The 8-pixel red band along the top is drawn over the yellow sheet as the pad's binding
        // edge.
        p.drawRect(QRectF(m.left(), m.top(), m.width(), 8));
        p.setPen(QPen(QColor(160, 170, 200), 1));
        // Ruled lines start 16 pixels below the top, 6 apart, and stop more than 3 pixels above
        // the bottom. For a pad 60 tall the lines fall at 16, 22, 28, 34, 40, 46 and 52.
        for (qreal y = m.top() + 16; y < m.bottom() - 3; y += 6)
            p.drawLine(QPointF(m.left() + 2, y), QPointF(m.right() - 2, y));
        p.setPen(QPen(Tone::metal, 1.4));
        p.setBrush(Qt::NoBrush);
        // Spiral rings go every 5 pixels along the top edge. Each is a full 3 by 6 ellipse
        // straddling the edge; drawArc counts angles in sixteenths of a degree, so 360 * 16 closes
        // the circle.
        for (qreal x = m.left() + 4; x < m.right() - 2; x += 5)
            p.drawArc(QRectF(x, m.top() - 3, 3, 6), 0, 360 * 16);
        scribble(p, QRectF(m.left() + 4, m.top() + 11, m.width() - 10, 24), QColor(50, 50, 110), 6, 8);
        // A ballpoint pen lying across its corner.
        p.setPen(QPen(QColor(40, 60, 160), 3, Qt::SolidLine, Qt::RoundCap));
        // The pen is drawn last in this block so it lies over the pad. It runs from 20 pixels left
        // of the pad's bottom corner up 30 pixels to a point 14 pixels inside the pad.
        p.drawLine(QPointF(m.left() - 20, m.bottom() + 2), QPointF(m.left() + 14, m.bottom() - 28));
    }
    // A coffee mug and ring away from the spots.
    p.setPen(QPen(QColor(140, 90, 50), 1.2));
    // The brush is cleared so the coffee ring is an outline only. The ring sits at fixed
    // coordinates, not tied to any spot.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(160, 210), 12, 7);
    p.setPen(Qt::NoPen);
    // The mug is built in three layers: a translucent shadow 3 pixels right and down, then the cup
    // rim, then a smaller brown ellipse for the coffee. Later layers cover the earlier ones.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(221, 206), 15, 8);
    p.setBrush(QColor(236, 236, 232));
    p.drawEllipse(QPointF(218, 203), 14, 8);
    p.setBrush(QColor(90, 56, 30));
    p.drawEllipse(QPointF(218, 203), 10.5, 5.5);
}

// Scene 5: the audio set. Spot 4 is the tuner along the top, spot 2 the
// cassette deck with its key row (spot 5), spot 1 the CD player playing,
// spot 3 the album CDs on the shelf below.
void audioSet(QPainter &p, const Spots &spot)
{
    // The wall bands cover the top 146 pixels. The rack block from y 124 is drawn after them, so
    // it hides their lower part.
    bands(p, QRectF(0, 0, pictureWidth, 146), Tone::wallShade, Tone::wall, 4);
    glow(p, QPointF(190, 10), 160, 70, Tone::wall, Tone::wallLit, 3);

    // Rack: a top board the units stand on, and the CD shelf below.
    block(p, QRectF(0, 124, pictureWidth, 110), Tone::wood);
    // The pen stays off for the rack strips so they get no outlines. They are a 5-pixel top lip,
    // the dark shelf recess from 150 to 222, a shelf lip, and a darker base strip.
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(0, 124, pictureWidth, 5));
    p.setBrush(Tone::woodDark);
    p.drawRect(QRectF(6, 150, pictureWidth - 12, 72));
    p.setBrush(Tone::woodLight);
    p.drawRect(QRectF(0, 222, pictureWidth, 6));
    p.setBrush(Tone::wood.darker(115));
    p.drawRect(QRectF(0, 228, pictureWidth, 13));

    // Speakers either side.
    speaker(p, QRectF(54, 26, 50, 98));
    // The right speaker is 4 pixels narrower than the left one, at fixed coordinates independent
    // of the spots.
    speaker(p, QRectF(270, 26, 46, 98));

    const QColor body(58, 58, 64);
    const QColor face(92, 94, 102);
    // The lambda draws a casing: a dark body, a face inset 1.5 pixels, and a one-pixel highlight
    // along the top. It captures the painter and both colours by reference, and every unit below
    // goes through it so they look alike.
    auto unit = [&](const QRectF &r) {
        p.setBrush(body);
        p.drawRect(r);
        p.setBrush(face);
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setBrush(face.lighter(125));
        p.drawRect(QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, 1));
    };

    // Tuner (spot 4).
    const QRectF tuner = spot(4).adjusted(1, 3, -1, -2);
    unit(tuner);
    p.setBrush(QColor(24, 34, 30));
    // The tuner display is a fixed 86 pixels wide, starting 8 pixels in; its height follows the
    // tuner's height less 10.
    p.drawRect(QRectF(tuner.left() + 8, tuner.top() + 5, 86, tuner.height() - 10));
    p.setBrush(QColor(120, 230, 150));
    // Twelve dial ticks, 7 pixels apart. When i % 3 is zero (i = 0, 3, 6, 9) the tick is 5 tall;
    // the others are 3 tall.
    for (int i = 0; i < 12; ++i)
        p.drawRect(QRectF(tuner.left() + 12 + i * 7, tuner.top() + 11, 1, i % 3 ? 3 : 5));
    p.setBrush(QColor(255, 120, 80));
    // The tuning needle sits at a fixed 50 pixels in, inside the display drawn above.
    p.drawRect(QRectF(tuner.left() + 50, tuner.top() + 7, 1.5, tuner.height() - 14));
    p.setBrush(QColor(200, 200, 206));
    // The knob is two concentric circles, 14 pixels from the tuner's right edge, on its vertical
    // middle.
    p.drawEllipse(QPointF(tuner.right() - 14, tuner.center().y()), 7, 7);
    p.setBrush(QColor(150, 150, 156));
    p.drawEllipse(QPointF(tuner.right() - 14, tuner.center().y()), 4, 4);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(170, 172, 178));
        p.drawRect(QRectF(tuner.left() + 102 + i * 8, tuner.top() + 9, 6, 4));
    }

    // Cassette deck (spot 2) with its operation keys (spot 5) on top.
    const QRectF deck(spot(2).left() + 1, spot(2).top() + 1, spot(2).width() - 2, 80);
    // The deck's height is a fixed 80 pixels rather than the spot's height; only its left edge and
    // width follow spot 2.
    unit(deck);
    p.setBrush(QColor(50, 50, 56));
    p.drawRect(QRectF(spot(5).left() + 1, spot(5).top() + 1, spot(5).width() - 2, spot(5).height() - 2));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(196, 198, 204));
        // Four keys, 7.5 wide on a 9.2 pitch, leave gaps of 1.7. The fourth key ends 3 + 3 * 9.2 +
        // 7.5 = 38.1 pixels inside spot 5.
        p.drawRect(QRectF(spot(5).left() + 3 + i * 9.2, spot(5).top() + 3, 7.5, spot(5).height() - 6));
    }
    // The cassette door hangs 6 pixels below the bottom of the key row (spot 5), so moving that
    // spot moves the door too.
    const QRectF door(deck.left() + 8, spot(5).bottom() + 6, deck.width() - 16, 46);
    p.setBrush(QColor(36, 36, 42));
    p.drawRect(door);
    p.setBrush(QColor(70, 72, 80));
    // The lighter window inside the door is inset 8 at the sides, 12 at the top and 14 at the
    // bottom.
    p.drawRect(door.adjusted(8, 12, -8, -14));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(door.left() + 4, door.top() + 2, door.width() - 8, 5));
    p.setBrush(QColor(220, 80, 60));
    // A small red lamp near the deck's bottom-right corner, with a grey button at the bottom-left.
    p.drawEllipse(QPointF(deck.right() - 8, deck.bottom() - 7), 1.6, 1.6);
    p.setBrush(QColor(170, 172, 178));
    p.drawRect(QRectF(deck.left() + 8, deck.bottom() - 9, 18, 4));

    // CD player and amplifier (spot 1), playing: lit display and notes.
    const QRectF cd(spot(1).left() + 1, spot(1).top() + 1, spot(1).width() - 2, 38);
    // The CD player spans spot top + 1 to + 39 and the amplifier starts at + 41, leaving a 2-pixel
    // dark gap. The amplifier is 39 tall, so the pair ends at spot top + 80.
    const QRectF amp(spot(1).left() + 1, spot(1).top() + 41, spot(1).width() - 2, 39);
    unit(cd);
    unit(amp);
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(cd.left() + 6, cd.top() + 6, cd.width() - 12, 6));
    p.setBrush(QColor(24, 34, 44));
    p.drawRect(QRectF(cd.left() + 6, cd.top() + 17, 38, 14));
    // The readout text is drawn into the same box as the dark display just filled.
    text(p, QRectF(cd.left() + 6, cd.top() + 17, 38, 14), QStringLiteral("03 2:17"), QColor(120, 220, 255), 9);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(170, 172, 178));
        p.drawRect(QRectF(cd.left() + 50 + i * 7, cd.top() + 21, 5, 4));
    }
    p.setBrush(QColor(210, 210, 216));
    // The volume knob is two circles with a short dark pointer above the centre, 52 pixels in from
    // the amplifier's left edge.
    p.drawEllipse(QPointF(amp.left() + 52, amp.center().y()), 12, 12);
    p.setBrush(QColor(160, 160, 166));
    p.drawEllipse(QPointF(amp.left() + 52, amp.center().y()), 8, 8);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(amp.left() + 51, amp.center().y() - 10, 2, 5));
    for (int i = 0; i < 5; ++i) {
        // Five level lamps, 5 pixels apart: the first three are green and the last two amber.
        p.setBrush(i < 3 ? QColor(120, 230, 150) : QColor(255, 190, 80));
        p.drawRect(QRectF(amp.left() + 8 + i * 5, amp.top() + 10, 3, 3));
    }
    p.setBrush(QColor(200, 200, 206));
    p.drawEllipse(QPointF(amp.left() + 14, amp.bottom() - 10), 4, 4);
    p.drawEllipse(QPointF(amp.left() + 26, amp.bottom() - 10), 4, 4);
    // Music notes drifting up from the player.
    p.setBrush(QColor(90, 70, 140));
    p.setPen(QPen(QColor(90, 70, 140), 1.2));
    // Three notes at fixed points. Each is a head ellipse, a stem 9 pixels up from its right side,
    // and a short flag slanting down-right.
    for (const QPointF n : {QPointF(236, 20), QPointF(252, 10), QPointF(222, 8)}) {
        p.drawEllipse(n, 2.6, 2);
        p.drawLine(n + QPointF(2.3, 0), n + QPointF(2.3, -9));
        p.drawLine(n + QPointF(2.3, -9), n + QPointF(5.5, -6.5));
    }
    // The pen is switched off again so the spines below get no outline from the note pen.
    p.setPen(Qt::NoPen);

    // Album CDs side by side on the shelf (spot 3).
    QRandomGenerator rng(55);
    // The generator is built with the fixed seed 55, so the spine colours and highlights come out
    // the same on every run.
    const QColor spines[] = {QColor(200, 60, 60), QColor(40, 40, 48), QColor(230, 230, 220), QColor(60, 110, 190),
                             QColor(240, 200, 70), QColor(90, 160, 110), QColor(170, 90, 160), QColor(230, 130, 60)};
    // Spines are 6.5 wide on a 7.5 step, from 4 pixels in until x reaches 8 before the right edge.
    // A 100-pixel spot gets x = 4, 11.5, ..., 86.5, which is 12 spines.
    for (qreal x = spot(3).left() + 4; x < spot(3).right() - 8; x += 7.5) {
        // bounded(8) yields an index from 0 to 7, so any palette entry can repeat.
        const QColor c = spines[rng.bounded(int(std::size(spines)))];
        const QRectF spine(x, spot(3).top() + 6, 6.5, 62);
        p.setBrush(QColor(210, 214, 220));
        p.drawRect(spine);
        p.setBrush(c);
        p.drawRect(spine.adjusted(1, 1, -1, -1));
        p.setBrush(c.lighter(150));
        // Each spine's highlight starts at a random offset of 8 to 27 pixels from the spine's top.
        p.drawRect(QRectF(spine.left() + 2, spine.top() + 8 + rng.bounded(20), 2.5, 10));
    }
}

// Scene 11: the tape deck's face, close: stop, fast forward, rewind and play
// under spots 1 to 4.
void tapeDeck(QPainter &p, const Spots &spot)
{
    // The bands fill the whole picture. A dark 8-pixel strip follows at the top, and another at y
    // 233.
    bands(p, QRectF(0, 0, pictureWidth, pictureHeight), QColor(80, 82, 90), QColor(104, 106, 114), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 66));
    p.drawRect(QRectF(0, 0, pictureWidth, 8));
    p.drawRect(QRectF(0, 233, pictureWidth, 8));
    // Level meters and the counter above the keys.
    p.setBrush(QColor(24, 30, 28));
    p.drawRect(QRectF(40, 14, 150, 20));
    // Fourteen segments on a 10-pixel pitch in two rows, left and right channel. The first ten are
    // green and the last four red; the last ends at 46 + 130 + 7 = 183, inside the window that
    // spans 40 to 190.
    for (int i = 0; i < 14; ++i) {
        p.setBrush(i < 10 ? QColor(110, 230, 140) : QColor(255, 110, 80));
        p.drawRect(QRectF(46 + i * 10, 17, 7, 5));
        p.drawRect(QRectF(46 + i * 10, 26, 7, 5));
    }
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(226, 14, 50, 20));
    text(p, QRectF(226, 14, 50, 20), QStringLiteral("000"), QColor(255, 190, 90), 14, Qt::AlignCenter, true);

    const QColor keyFace(200, 202, 208);
    // The loop counter is both the spot number and the key symbol chosen in the switch below. Key
    // 1 is stop, 2 fast forward, 3 rewind and 4 play.
    for (int number = 1; number <= 4; ++number) {
        const QRectF k = spot(number).adjusted(4, 5, -4, -6);
        p.setBrush(QColor(40, 40, 46));
        // Layers go back to front: a dark surround, a darker copy 3 pixels taller for the key's
        // front edge, the key face, then a highlight band. Changing the order would hide the
        // raised look.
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
        // One polygon is reused per key. The looping cases clear it before each triangle so
        // earlier points do not add up, and the play case starts from the fresh, empty polygon.
        QPolygonF t;
        switch (number) {
        case 1:
            p.drawRect(QRectF(c.x() - 9, c.y() - 9, 18, 18));
            break;
        case 2:
            // Fast forward: two right-pointing triangles 12 wide, starting at dx -11 and 1.
            // Together they cover the centre's x - 11 to x + 13.
            for (const qreal dx : {-11.0, 1.0}) {
                t.clear();
                t << QPointF(c.x() + dx, c.y() - 9) << QPointF(c.x() + dx + 12, c.y()) << QPointF(c.x() + dx, c.y() + 9);
                p.drawPolygon(t);
            }
            break;
        case 3:
            // Rewind mirrors fast forward: the triangles point left from dx -1 and 11, covering x
            // - 13 to x + 11.
            for (const qreal dx : {-1.0, 11.0}) {
                t.clear();
                t << QPointF(c.x() + dx, c.y() - 9) << QPointF(c.x() + dx - 12, c.y()) << QPointF(c.x() + dx, c.y() + 9);
                p.drawPolygon(t);
            }
            break;
        default:
            // Play is a single larger triangle, 17 wide and 22 tall, shifted right of centre.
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
    // The window rectangle is filled, then the cassette is drawn inside it, then the same
    // rectangle gets a translucent black wash. That order puts the tape behind tinted glass.
    p.drawRoundedRect(door.adjusted(30, 14, -30, -30), 6, 6);
    cassette(p, door.adjusted(44, 20, -44, -32), QColor(230, 120, 60));
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(door.adjusted(30, 14, -30, -30), 6, 6);
    p.setBrush(QColor(170, 172, 178));
    // An eject lever and a red lamp at fixed spots right of the door.
    p.drawRect(QRectF(280, 150, 26, 8));
    p.setBrush(QColor(220, 70, 50));
    p.drawEllipse(QPointF(293, 180), 4, 4);
}

namespace {

// Each entry pairs a scene number with its drawing function; the numbers match the scene comments
// above each function.
constexpr SceneDrawing drawings[] = {{4, memoCorner}, {5, audioSet}, {11, tapeDeck}};

} // namespace

// The exported span refers to this file's array, so a reader sees its three entries without a
// copy.
const std::span<const SceneDrawing> audioDrawings = drawings;

} // namespace Art
