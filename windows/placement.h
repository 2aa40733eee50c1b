#pragma once

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPixmap>

class QLabel;
class QPainter;
class QWidget;

// The game's windows are drawn for a 96 dpi screen. On a bigger one they are
// shown at a whole-number zoom: every place, size and font n times its own,
// every picture pixel an n x n block, so the art stays crisp. The rules never
// see it; they keep working in picture pixels at 1x.
namespace zoom {

// The menu's keys reach Ctrl+9; no screen sold today needs more.
inline constexpr int largest = 9;

int factor();
// Only sets the number; rezoom() shows each window at it.
void setFactor(int n);

// Twips to screen pixels at the zoom: rounded to 96 dpi pixels first, so the
// layout at every zoom is the 1x layout multiplied.
QRect toScreen(const QRect &twips);
// The picture pixel under a point of the picture area.
QPoint toPicture(QPoint screen);

// Each pixel an n x n block, exactly, with no smoothing.
QImage pixels(const QImage &image, int n);

// The largest zoom at which a window of `window` pixels at 1x, with its
// `frame` around it, fits into `area` device pixels of a desktop that scales
// by `scale`; 1 when not even that fits.
int fitting(QSize area, qreal scale, QSize window, QMargins frame = {});

} // namespace zoom

// A picture kept at its own size and drawn at the zoom, each pixel an n x n
// block. No scaled copy is kept: at 9x one would cost 81 times the picture,
// and a new one would be made at every change of scene.
class ZoomedPicture
{
public:
    void set(const QPixmap &picture) { m_picture = picture; }
    bool isNull() const { return m_picture.isNull(); }
    // `at` is in the painter's own pixels, already zoomed.
    void draw(QPainter &painter, QPoint at) const;

private:
    QPixmap m_picture;
};

// The proportional Japanese Gothic the game is set in, unzoomed, `points`
// as large as they come out on a 96 dpi screen whatever the desktop's dpi.
QFont gothic(qreal points, bool bold = false);

// Places a child at its place in twips, and keeps that place for rezoom().
void placeAt(QWidget *widget, int left, int top, int width, int height);
// Sets a child's font in points at the zoom, and keeps it for rezoom().
void setGothic(QWidget *widget, qreal points, bool bold = false);
// Shows a picture in a label at the zoom, and keeps it for rezoom().
void showPixels(QLabel *label, const QImage &picture);

// The frame the game's three windows share: fixed size, a close button, no
// minimise or maximise, the program icon.
void makeGameWindow(QWidget *window, const QString &title, int left, int top, int width, int height);

// Shows a game window and its children at the current zoom: once when its
// children are made, and again whenever the zoom changes. A window in
// fullscreen keeps the size it was given and has its game centred in it.
void rezoom(QWidget *window);
// Puts a companion window at its own place, or, over a fullscreen `main`
// window, where it would stand beside the game centred in it.
void placeWindow(QWidget *window, const QWidget *main);
// Where the game's 1x origin lies in the window: zero unless it is centred
// on a fullscreen window.
QPoint originOf(const QWidget *window);
