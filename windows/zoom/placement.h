#pragma once

#include "windows/desktop/settings.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QRegion>

class QPainter;

// The game's windows are drawn for a 96 dpi screen. On a bigger one they are
// shown at a whole-number zoom: every place, size and font n times its own,
// every picture pixel an n x n block, so the art stays crisp. The rules never
// see it; the zoom is the view's, handed to each window that shows it.
namespace zoom {

inline constexpr int largest = largestZoom;

// Twips to screen pixels at zoom n: rounded to 96 dpi pixels first, so the
// layout at every zoom is the 1x layout multiplied.
QRect toScreen(const QRect &twips, int n);

// A font n times its size.
QFont font(QFont font, int n);

// Each pixel an n x n block, exactly, with no smoothing.
QImage pixels(const QImage &image, int n);

// The largest zoom at which a window of `window` pixels at 1x, with its
// `frame` around it, fits into `area` device pixels of a desktop that scales
// by `scale`; 1 when not even that fits.
int fitting(QSize area, qreal scale, QSize window, QMargins frame = {});

} // namespace zoom

// A picture kept at its own size and drawn at a zoom, each pixel an n x n
// block. No scaled copy is kept: at 9x one would cost 81 times the picture,
// and a new one would be made at every change of scene.
class ZoomedPicture
{
public:
    void set(const QImage &picture);
    bool isNull() const { return m_picture.isNull(); }
    QSize size() const { return m_picture.size(); }
    bool isOpaque() const { return !m_picture.isNull() && !m_picture.hasAlphaChannel(); }
    // `at` is in the painter's own pixels, already zoomed; `painted` is the
    // region being painted, as the paint event gives it.
    void draw(QPainter &painter, QPoint at, int zoom, const QRegion &painted) const;

private:
    bool drawBlocks(QPainter &painter, QPoint at, int zoom, const QRegion &painted) const;

    QImage m_picture;
    QList<QRgb> m_colours; // all 256 of an 8-bit picture, for drawing it
};

// The proportional Japanese Gothic the game is set in, unzoomed, `points`
// as large as they come out on a 96 dpi screen whatever the desktop's dpi.
QFont gothic(qreal points, bool bold = false);
