#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QRect>

// The game's windows are drawn for a 96 dpi screen. On a bigger one they are
// shown at a whole-number zoom: every place, size and font n times its own,
// every picture pixel an n x n block, so the art stays crisp. The rules never
// see it; the zoom is the view's, handed to each window that shows it.
namespace zoom {

// The menu's keys reach Ctrl+9; no screen sold today needs more.
inline constexpr int largest = 9;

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

// A picture kept at its own size and shown at a zoom; it is scaled again
// only when the zoom has changed since it was last shown.
class ZoomedPicture
{
public:
    void set(const QPixmap &picture);
    bool isNull() const { return m_picture.isNull(); }
    const QPixmap &shown(int zoom) const;

private:
    QPixmap m_picture;
    mutable QPixmap m_shown;
    mutable int m_zoom = 0;
};

// The proportional Japanese Gothic the game is set in, unzoomed.
QFont gothic(qreal points, bool bold = false);
