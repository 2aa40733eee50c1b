#pragma once

#include "base/pictureplaces.h"
#include "base/twips.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QRectF>

#include <array>

// Shared tools of the picture generator: the hotspot places every scene is
// drawn around, colour reduction for the indexed file formats, and the few
// painting helpers that keep all pictures in one flat-shaded style.
namespace Art {

// The picture area's size: every scene picture fills it.
inline constexpr int pictureWidth = twips::toPixels(places::picm).width();
inline constexpr int pictureHeight = twips::toPixels(places::picm).height();

QRectF toPixels(const QRect &twips);

// The five spots of a scene (1 to 13) in picture pixels, as the game places
// them when the player walks in; numbered 1 to 5 like the game's spots.
class Spots
{
public:
    explicit Spots(int scene);

    QRectF operator()(int number) const;

private:
    std::array<QRectF, 5> m_places;
};

// Reduces a drawing to at most maxColours indexed colours. The most common
// colours win, so the flat areas keep their exact colour and only antialiased
// edges are snapped to a neighbour; no dithering, which would ruin the runs.
// Pixels with alpha below one half become a transparent entry 0.
QImage quantise(const QImage &image, int maxColours);

// Nearest-colour mapping onto a fixed table.
QImage mapToTable(const QImage &image, const QList<QRgb> &table);

// Every picture starts alike: a canvas in one colour and a smoothing painter
// on it, which `draw` is given.
template<typename Draw>
QImage paint(int width, int height, const QColor &fill, Draw draw)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

// Stepped gradient: a few flat bands instead of a smooth ramp, both for the
// retro look and because every extra colour on a row breaks a run.
void bands(QPainter &p, const QRectF &r, const QColor &from, const QColor &to, int steps,
           Qt::Orientation orientation = Qt::Vertical);

// A lit pool of light: concentric ellipses, each step a little brighter.
void glow(QPainter &p, const QPointF &centre, qreal rx, qreal ry, const QColor &base,
          const QColor &bright, int steps);

QColor mix(const QColor &a, const QColor &b, qreal t);

// A box seen slightly from above and the left: front face, lit top and a
// darker right side of the given depth.
void block(QPainter &p, const QRectF &front, const QColor &colour, qreal depth = 0,
           qreal topDepth = 0);

void outlined(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &line,
              qreal width = 1);

void text(QPainter &p, const QRectF &r, const QString &s, const QColor &colour, qreal pixelSize,
          int flags = Qt::AlignCenter, bool bold = false);

// Wooden floor in perspective below y = horizonY.. floorTop, planks running
// towards the vanishing point.
void woodFloor(QPainter &p, qreal floorTop, const QPointF &vanish, const QColor &base,
               quint32 seed);

// Rows of scribbled lines standing for printed or written text.
void scribble(QPainter &p, const QRectF &r, const QColor &ink, qreal lineGap, quint32 seed);

// A plank surface seen from above, for desk, cabinet and drawer tops.
void boards(QPainter &p, const QRectF &r, const QColor &base, qreal boardHeight, quint32 seed);

// The wall behind a close-up, down to its skirting board at `bottom`.
void wallStrip(QPainter &p, qreal bottom);

// The soft shadow of a thing lying on a surface, cast down and to the right.
void dropShadow(QPainter &p, const QPolygonF &shape, const QPointF &offset = QPointF(2, 2));
void dropShadow(QPainter &p, const QRectF &r, const QPointF &offset = QPointF(2, 2));

} // namespace Art

// The room's colours, shared by every picture so the views and close-ups
// read as one place under the same lamp.
namespace Art::Tone {
inline const QColor wall(222, 204, 168);
inline const QColor wallShade(196, 176, 140);
inline const QColor wallLit(240, 226, 190);
inline const QColor skirting(120, 84, 52);
inline const QColor floor(158, 106, 60);
inline const QColor wood(122, 80, 44);
inline const QColor woodDark(86, 56, 32);
inline const QColor woodLight(168, 118, 70);
inline const QColor paper(246, 242, 228);
inline const QColor paperShade(214, 208, 190);
inline const QColor ink(70, 70, 84);
inline const QColor black(30, 28, 30);
inline const QColor metal(150, 152, 156);
inline const QColor metalDark(88, 90, 96);
inline const QColor lamp(255, 236, 170);
} // namespace Art::Tone

namespace Art {

// A rectangular sheet lying on a surface seen at a slant: rotated in its own
// plane, then squashed vertically by the viewing angle.
QPolygonF lyingSheet(const QPointF &centre, qreal width, qreal height, qreal degrees, qreal squash);

// A row of book spines standing on a shelf, filling r from the left.
void bookRow(QPainter &p, const QRectF &r, quint32 seed, qreal minWidth = 3, qreal maxWidth = 7);

// A loudspeaker box front with a woofer and a tweeter.
void speaker(QPainter &p, const QRectF &r);

// The audio set's stacked main unit: tuner display, twin cassette deck, CD
// tray and amplifier knobs. Drawn at any size.
void stereoUnit(QPainter &p, const QRectF &r);


// A compact cassette seen from the front, its long side along r.
void cassette(QPainter &p, const QRectF &r, const QColor &label);

// A key lying flat: bow at `bow`, blade pointing along `degrees`.
void key(QPainter &p, const QPointF &bow, qreal length, qreal degrees, bool roundBow, const QColor &metal);

} // namespace Art
