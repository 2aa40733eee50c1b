/*
 * Colour reduction and drawing helpers for the art generator. quantise builds a palette from an
 * image's own colours, most used first, admitting well-separated colours before near twins, and
 * indexWith maps each pixel to its nearest entry by a weighted RGB distance; mapToTable maps onto
 * a fixed table instead. Spots turns each scene's hotspot places, inherited along its from chain,
 * into picture pixels. Randomised helpers seed their own QRandomGenerator, so a seed always gives
 * the same strokes, and the painter helpers save and restore the painter around their changes.
 */
#include "artkit.h"

#include "rules/scenes.h"

#include <QHash>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art {

namespace {

// Channel weights 3, 4 and 2 add up to 9, so a difference of d on all three channels scores
// exactly 9·d², the scale quantise's thresholds use.
int distance2(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Eyes forgive blue errors most and green least.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Linear search from index first, keeping the lower index on ties; indexWith passes 1 to keep
// opaque pixels off the transparent entry.
int nearest(QRgb c, const QList<QRgb> &table, int first)
{
    int best = first;
    int bestDistance = INT_MAX;
    for (int i = first; i < table.size(); ++i) {
        const int d = distance2(c, table.at(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// With transparent set, pixels under half opacity take index 0 and the rest are matched from index
// 1; matches are cached per colour, since each search scans the whole table.
QImage indexWith(const QImage &argb, const QList<QRgb> &table, bool transparent)
{
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    QHash<QRgb, int> cache;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *o = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (transparent && qAlpha(in[x]) < 128) {
                o[x] = 0;
                continue;
            }
            // Opacity is forced to full, so any pixel indexed here matches and caches as its
            // opaque colour.
            const QRgb c = in[x] | 0xff000000u;
            auto it = cache.constFind(c);
            if (it == cache.constEnd())
                it = cache.insert(c, nearest(c, table, transparent ? 1 : 0));
            o[x] = uchar(it.value());
        }
    }
    return out;
}

} // namespace

// Places are kept in units fifteen to the pixel: QRect(150, 300, 450, 600) becomes (10, 20) sized
// 30 by 40.
QRectF toPixels(const QRect &t)
{
    return QRectF(t.x() / 15.0, t.y() / 15.0, t.width() / 15.0, t.height() / 15.0);
}

namespace {

// Where the spots stand when the player walks in: the scene's own places,
// and for the spots it leaves where they were, those of the scene it is
// entered from.
std::array<QRect, hotspotCount> placed(int number)
{
    const Scene &s = scene(number);
    std::array<QRect, hotspotCount> places{};
    // Recurses along the from chain, which must end at a scene whose from is 0; entries no scene
    // in the chain sets keep a default QRect.
    if (s.from != 0)
        places = placed(s.from);
    for (int i = 0; i < hotspotCount; ++i) {
        if (s.places[i])
            places[i] = *s.places[i];
    }
    return places;
}

} // namespace

Spots::Spots(int scene)
{
    const std::array<QRect, hotspotCount> places = placed(scene);
    // Only hotspots 1 to 5 are converted, each stored at index number − 1.
    for (int number = 1; number <= 5; ++number)
        m_places[size_t(number - 1)] = toPixels(places[size_t(number - 1)]);
}

QRectF Spots::operator()(int number) const
{
    Q_ASSERT(number >= 1 && number <= 5);
    return m_places[size_t(number - 1)];
}

// Counts colours of pixels at least half opaque, sorts them by use, and fills the table in passes;
// a transparent entry, added when any pixel is under half opacity, takes index 0 and counts
// against maxColours.
QImage quantise(const QImage &image, int maxColours)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool transparent = false;
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(in[x]) < 128)
                transparent = true;
            else
                ++counts[in[x] | 0xff000000u];
        }
    }
    // QHash order changes from run to run; sorting fully keeps output stable.
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    QList<QRgb> table;
    if (transparent)
        table << qRgba(0, 0, 0, 0);
    const int limit = maxColours;
    struct Pass {
        int minDistance;
        int minCount;
    };
    // Distinct, well-used colours first; near twins and stray edge pixels only
    // get the entries that are left.
    const Pass passes[] = {{40, 6}, {20, 3}, {9, 2}, {3, 1}, {0, 1}};
    for (const Pass &pass : passes) {
        const int threshold = 9 * pass.minDistance * pass.minDistance;
        for (const auto &[count, colour] : byCount) {
            if (table.size() >= limit)
                break;
            if (count < pass.minCount || table.contains(colour))
                continue;
            // The transparent entry is left out of the comparison, or its black would keep
            // near-black colours out of the table.
            const bool distinct = std::all_of(table.cbegin() + (transparent ? 1 : 0), table.cend(),
                                              [&](QRgb t) { return distance2(t, colour) > threshold; });
            if (distinct)
                table << colour;
        }
    }
    return indexWith(argb, table, transparent);
}

QImage mapToTable(const QImage &image, const QList<QRgb> &table)
{
    // No transparency handling: every pixel, whatever its opacity, is matched against the whole
    // table, index 0 included.
    return indexWith(image.convertToFormat(QImage::Format_ARGB32), table, false);
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Linear per channel in floating point; t = 0 gives a, t = 1 gives b, and the result is always
    // opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Paints steps flat bands from from to to, the first exactly from and the last exactly to; one
// step paints only from. Edges are rounded to whole pixels and shared, so height 10 in 4 steps
// cuts at 0, 3, 5, 8 and 10.
void bands(QPainter &p, const QRectF &r, const QColor &from, const QColor &to, int steps,
           Qt::Orientation orientation)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < steps; ++i) {
        const qreal t = steps > 1 ? qreal(i) / (steps - 1) : 0;
        p.setBrush(mix(from, to, t));
        if (orientation == Qt::Vertical) {
            const qreal y0 = std::round(r.top() + r.height() * i / steps);
            const qreal y1 = std::round(r.top() + r.height() * (i + 1) / steps);
            p.drawRect(QRectF(r.left(), y0, r.width(), y1 - y0));
        } else {
            const qreal x0 = std::round(r.left() + r.width() * i / steps);
            const qreal x1 = std::round(r.left() + r.width() * (i + 1) / steps);
            p.drawRect(QRectF(x0, r.top(), x1 - x0, r.height()));
        }
    }
    p.restore();
}

// Concentric ellipses shrinking inward, each a step closer to bright: with 4 steps the radii are
// 1, 0.75, 0.5 and 0.25 of rx and ry, coloured from a quarter to all the way toward bright, so
// base itself is never painted.
void glow(QPainter &p, const QPointF &centre, qreal rx, qreal ry, const QColor &base,
          const QColor &bright, int steps)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= steps; ++i) {
        const qreal f = 1.0 - qreal(i - 1) / steps;
        p.setBrush(mix(base, bright, qreal(i) / steps));
        p.drawEllipse(centre, rx * f, ry * f);
    }
    p.restore();
}

// The lighter top face rises by topDepth and leans right by depth; the darker side face sits right
// of front. Each is drawn only for a depth above zero, and front goes last to cover their shared
// edges.
void block(QPainter &p, const QRectF &front, const QColor &colour, qreal depth, qreal topDepth)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (topDepth > 0) {
        QPolygonF top;
        top << front.topLeft() << front.topRight()
            << QPointF(front.right() + depth, front.top() - topDepth)
            << QPointF(front.left() + depth, front.top() - topDepth);
        p.setBrush(colour.lighter(118));
        p.drawPolygon(top);
    }
    if (depth > 0) {
        QPolygonF side;
        side << front.topRight() << QPointF(front.right() + depth, front.top() - topDepth)
             << QPointF(front.right() + depth, front.bottom() - topDepth) << front.bottomRight();
        p.setBrush(colour.darker(135));
        p.drawPolygon(side);
    }
    p.setBrush(colour);
    p.drawRect(front);
    p.restore();
}

void outlined(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &line,
              qreal width)
{
    p.save();
    p.setBrush(fill);
    // A width of zero must become no pen, since Qt draws a zero-width pen as a one-pixel cosmetic
    // line.
    p.setPen(width > 0 ? QPen(line, width) : QPen(Qt::NoPen));
    p.drawPath(path);
    p.restore();
}

void text(QPainter &p, const QRectF &r, const QString &s, const QColor &colour, qreal pixelSize,
          int flags, bool bold)
{
    p.save();
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, flags, s);
    p.restore();
}

void woodFloor(QPainter &p, qreal floorTop, const QPointF &vanish, const QColor &base,
               quint32 seed)
{
    const qreal w = p.device()->width();
    const qreal h = p.device()->height();
    p.save();
    bands(p, QRectF(0, floorTop, w, h - floorTop), base.darker(112), base.lighter(106), 4);
    QRandomGenerator rng(seed);
    const QColor seam = base.darker(140);
    // Plank seams fan out from the vanishing point; boards are equally wide
    // along the front edge.
    const int planks = 14;
    // Seams start up to a whole picture width past each side, so boards whose front edge lies
    // outside the picture still show as they narrow inward.
    for (int i = -planks; i <= 2 * planks; ++i) {
        const qreal xBottom = w * i / planks;
        // t is the floor top's share of the way down from the vanishing point: vanish (160, 50),
        // floorTop 100 and height 200 give t = 1/3, so the seam meeting the bottom at x = 0 starts
        // at x ≈ 106.7.
        const qreal t = (floorTop - vanish.y()) / (h - vanish.y());
        const qreal xTop = vanish.x() + (xBottom - vanish.x()) * t;
        p.setPen(QPen(seam, 1));
        p.drawLine(QPointF(xTop, floorTop), QPointF(xBottom, h));
        // Butt joints, staggered per board.
        const qreal u = 0.15 + 0.7 * rng.generateDouble();
        const qreal yj = floorTop + (h - floorTop) * u;
        const qreal tj = (yj - vanish.y()) / (h - vanish.y());
        const qreal x0 = vanish.x() + (xBottom - vanish.x()) * tj;
        const qreal x1 = vanish.x() + (w * (i + 1) / planks - vanish.x()) * tj;
        p.drawLine(QPointF(x0, yj), QPointF(x1, yj));
    }
    p.restore();
}

// Rows of short dashes read as writing: the first row sits 0.7 lineGap below the top, each stops a
// random amount under a quarter width short of the right edge, and dashes run 2 to 6 pixels with
// 1- or 2-pixel gaps.
void scribble(QPainter &p, const QRectF &r, const QColor &ink, qreal lineGap, quint32 seed)
{
    QRandomGenerator rng(seed);
    p.save();
    // Crisp one-pixel strokes read as text at this size; smoothed ones blur.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(ink, 1));
    for (qreal y = std::round(r.top() + lineGap * 0.7); y < r.bottom() - 0.5; y += lineGap) {
        qreal x = r.left();
        const qreal end = r.right() - rng.bounded(int(std::max<qreal>(1, r.width() / 4)));
        while (x < end) {
            const qreal len = 2 + rng.bounded(5);
            p.drawLine(QPointF(x, y), QPointF(std::min(x + len, end), y));
            x += len + 1 + rng.bounded(2);
        }
    }
    p.restore();
}

void boards(QPainter &p, const QRectF &r, const QColor &base, qreal boardHeight, quint32 seed)
{
    QRandomGenerator rng(seed);
    bands(p, r, base.darker(108), base.lighter(104), 3);
    p.save();
    for (qreal y = r.top() + boardHeight; y < r.bottom(); y += boardHeight) {
        p.setPen(QPen(base.darker(135), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(QPen(base.darker(114), 1));
        const qreal gy = y - boardHeight * (0.3 + 0.4 * rng.generateDouble());
        const qreal gx = r.left() + rng.bounded(int(r.width()));
        p.drawLine(QPointF(gx, gy), QPointF(gx + 30 + rng.bounded(50), gy));
    }
    p.restore();
}

void wallStrip(QPainter &p, qreal bottom)
{
    bands(p, QRectF(0, 0, pictureWidth, bottom), Tone::wallShade, Tone::wall, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Tone::skirting);
    p.drawRect(QRectF(0, bottom - 4, pictureWidth, 4));
    p.restore();
}

void dropShadow(QPainter &p, const QPolygonF &shape, const QPointF &offset)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPolygon(shape.translated(offset));
    p.restore();
}

void dropShadow(QPainter &p, const QRectF &r, const QPointF &offset)
{
    dropShadow(p, QPolygonF(r), offset);
}

} // namespace Art

namespace Art {

// Rotates a width by height rectangle about centre, then scales its vertical offsets by squash so
// it seems to lie flat: unrotated, 20 by 10 with squash 0.5 spans 5 pixels high. Corners run
// top-left, top-right, bottom-right, bottom-left.
QPolygonF lyingSheet(const QPointF &centre, qreal width, qreal height, qreal degrees, qreal squash)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    const qreal c = std::cos(a);
    const qreal s = std::sin(a);
    QPolygonF poly;
    for (const QPointF corner : {QPointF(-width / 2, -height / 2), QPointF(width / 2, -height / 2),
                                 QPointF(width / 2, height / 2), QPointF(-width / 2, height / 2)}) {
        const qreal x = corner.x() * c - corner.y() * s;
        const qreal y = corner.x() * s + corner.y() * c;
        poly << QPointF(centre.x() + x, centre.y() + y * squash);
    }
    return poly;
}

// Books stand on r's bottom, left to right, until less than minWidth remains, the last cut to fit.
// Widths run in whole-pixel steps from minWidth to at most maxWidth, heights 72% to 100% of r, and
// about one book in six leaves a one-pixel gap after it.
void bookRow(QPainter &p, const QRectF &r, quint32 seed, qreal minWidth, qreal maxWidth)
{
    static const QColor spines[] = {
        QColor(150, 40, 36), QColor(40, 70, 120), QColor(200, 170, 90), QColor(60, 100, 60),
        QColor(230, 226, 210), QColor(110, 60, 100), QColor(40, 40, 48), QColor(190, 100, 40),
        QColor(90, 130, 160), QColor(170, 150, 120),
    };
    QRandomGenerator rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    qreal x = r.left();
    while (x < r.right() - minWidth) {
        const qreal w = std::min(r.right() - x, minWidth + rng.bounded(int(maxWidth - minWidth) + 1));
        const qreal h = r.height() * (0.72 + 0.28 * rng.generateDouble());
        const QColor c = spines[rng.bounded(int(std::size(spines)))];
        const QRectF spine(std::round(x), std::round(r.bottom() - h), std::round(w), std::round(h));
        p.setBrush(c);
        p.drawRect(spine);
        p.setBrush(c.darker(130));
        p.drawRect(QRectF(spine.right() - 1, spine.top(), 1, spine.height()));
        if (spine.width() >= 4 && spine.height() > 10) {
            p.setBrush(c.lighter(150));
            p.drawRect(QRectF(spine.left() + 1, spine.top() + 3, spine.width() - 3, 1));
            p.drawRect(QRectF(spine.left() + 1, spine.bottom() - 4, spine.width() - 3, 1));
        }
        x += w + (rng.bounded(6) == 0 ? 1 : 0);
    }
    p.restore();
}

// Sizes scale with r's width: at 20 wide the woofer is 7 in radius with a 4.7 cone and a 1.6 cap,
// the tweeter 3.1 with a 1.4 centre.
void speaker(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 44, 40));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(QColor(36, 32, 30));
    p.drawRect(r.adjusted(r.width() * 0.1, r.height() * 0.06, -r.width() * 0.1, -r.height() * 0.06));
    const qreal d = r.width() * 0.7;
    const QPointF woofer(r.center().x(), r.top() + r.height() * 0.66);
    p.setBrush(QColor(70, 64, 60));
    p.drawEllipse(woofer, d / 2, d / 2);
    p.setBrush(QColor(24, 22, 22));
    p.drawEllipse(woofer, d / 3, d / 3);
    p.setBrush(QColor(110, 104, 98));
    p.drawEllipse(woofer, d / 9, d / 9);
    const QPointF tweeter(r.center().x(), r.top() + r.height() * 0.24);
    p.setBrush(QColor(70, 64, 60));
    p.drawEllipse(tweeter, d / 4.5, d / 4.5);
    p.setBrush(QColor(130, 124, 116));
    p.drawEllipse(tweeter, d / 10, d / 10);
    p.restore();
}

void stereoUnit(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(Qt::NoPen);
    const QColor body(58, 58, 64);
    const QColor face(84, 86, 94);
    const qreal h = r.height();
    // Three stacked components, thin gaps between them.
    const QRectF tuner(r.left(), r.top(), r.width(), h * 0.24);
    // The parts take 24%, 42% and 28% of the height, leaving two 3% gaps.
    const QRectF deck(r.left(), r.top() + h * 0.27, r.width(), h * 0.42);
    const QRectF amp(r.left(), r.top() + h * 0.72, r.width(), h * 0.28);
    for (const QRectF &c : {tuner, deck, amp}) {
        p.setBrush(body);
        p.drawRect(c);
        p.setBrush(face);
        p.drawRect(c.adjusted(1, 1, -1, -1));
    }
    // Tuner: a glowing green display.
    p.setBrush(QColor(30, 40, 34));
    p.drawRect(QRectF(tuner.left() + tuner.width() * 0.12, tuner.top() + tuner.height() * 0.25,
                      tuner.width() * 0.5, tuner.height() * 0.5));
    p.setBrush(QColor(120, 230, 150));
    p.drawRect(QRectF(tuner.left() + tuner.width() * 0.16, tuner.top() + tuner.height() * 0.4,
                      tuner.width() * 0.3, std::max<qreal>(1, tuner.height() * 0.2)));
    // Deck: two cassette doors with windows.
    for (int i = 0; i < 2; ++i) {
        const QRectF door(deck.left() + deck.width() * (0.06 + 0.48 * i), deck.top() + deck.height() * 0.12,
                          deck.width() * 0.42, deck.height() * 0.62);
        p.setBrush(QColor(40, 40, 46));
        p.drawRect(door);
        p.setBrush(QColor(96, 100, 110));
        p.drawRect(door.adjusted(door.width() * 0.18, door.height() * 0.3, -door.width() * 0.18, -door.height() * 0.3));
        p.setBrush(QColor(170, 172, 178));
        const qreal kw = deck.width() * 0.42 / 5;
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(door.left() + kw * (k + 0.5), door.bottom() + deck.height() * 0.07,
                              kw * 0.8, std::max<qreal>(1, deck.height() * 0.12)));
    }
    // Amplifier: a volume knob and a CD tray slot.
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(amp.left() + amp.width() * 0.08, amp.top() + amp.height() * 0.35, amp.width() * 0.5,
                      std::max<qreal>(1, amp.height() * 0.22)));
    p.setBrush(QColor(190, 190, 196));
    p.drawEllipse(QPointF(amp.left() + amp.width() * 0.8, amp.center().y()), amp.height() * 0.3, amp.height() * 0.3);
    p.setBrush(QColor(230, 80, 60));
    p.drawEllipse(QPointF(amp.left() + amp.width() * 0.66, amp.center().y()), 0.8, 0.8);
    p.restore();
}

// Cassette seen from the front, its long side along r.
void cassette(QPainter &p, const QRectF &r, const QColor &label)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(228, 228, 224));
    p.drawRoundedRect(r, r.height() * 0.06, r.height() * 0.06);
    p.setBrush(label);
    // The label covers the upper band, from 10% to 58% of the height; the window and its two hubs
    // sit on top of it.
    p.drawRect(r.adjusted(r.width() * 0.08, r.height() * 0.1, -r.width() * 0.08, -r.height() * 0.42));
    const QRectF window(r.left() + r.width() * 0.25, r.top() + r.height() * 0.3, r.width() * 0.5, r.height() * 0.25);
    p.setBrush(QColor(60, 50, 46));
    p.drawRoundedRect(window, window.height() * 0.4, window.height() * 0.4);
    p.setBrush(QColor(240, 240, 236));
    const qreal rr = window.height() * 0.32;
    p.drawEllipse(QPointF(window.left() + window.width() * 0.2, window.center().y()), rr, rr);
    p.drawEllipse(QPointF(window.right() - window.width() * 0.2, window.center().y()), rr, rr);
    QPolygonF foot;
    foot << QPointF(r.left() + r.width() * 0.2, r.bottom()) << QPointF(r.left() + r.width() * 0.26, r.bottom() - r.height() * 0.2)
         << QPointF(r.right() - r.width() * 0.26, r.bottom() - r.height() * 0.2) << QPointF(r.right() - r.width() * 0.2, r.bottom());
    p.setBrush(QColor(200, 200, 196));
    p.drawPolygon(foot);
    p.restore();
}

void key(QPainter &p, const QPointF &bow, qreal length, qreal degrees, bool roundBow, const QColor &metal)
{
    p.save();
    // Drawn in a frame moved to the bow's centre and turned by degrees, with the blade along the
    // positive x axis.
    p.translate(bow);
    p.rotate(degrees);
    p.setPen(QPen(metal.darker(150), 0.8));
    p.setBrush(metal);
    QPainterPath path;
    // Parts are laid out on a 20-unit length: length 12 gives s = 0.6, a bow radius of 2.4 and a
    // blade ending 11.4 from the bow's centre.
    const qreal s = length / 20;
    if (roundBow)
        path.addEllipse(QPointF(0, 0), 4 * s, 4 * s);
    else
        path.addRoundedRect(QRectF(-4 * s, -4 * s, 8 * s, 8 * s), s, s);
    path.addRect(QRectF(3 * s, -1 * s, 16 * s, 2 * s));
    path.addRect(QRectF(13 * s, 1 * s, 2 * s, 2.4 * s));
    path.addRect(QRectF(16.5 * s, 1 * s, 2.5 * s, 3 * s));
    // Winding fill and simplification merge bow, blade and teeth into one shape, so the pen traces
    // only the outer outline.
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path.simplified());
    p.setBrush(QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(metal.darker(170));
    p.drawEllipse(QPointF(-0.8 * s, 0), 1.4 * s, 1.4 * s);
    p.restore();
}

} // namespace Art
