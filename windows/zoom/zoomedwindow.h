#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <optional>

class QLabel;

// One of the game's three windows: fixed size, a close button, no minimise
// or maximise, the program icon. Its children are placed in twips and set in
// fonts of their own, and it shows them all at the zoom it is given, with
// the boxes and menus it opens.
class ZoomedWindow : public QWidget
{
    Q_OBJECT

public:
    int zoom() const { return m_zoom; }
    // Shows the window and its children at zoom n: once when they are made,
    // and again whenever the zoom changes. A window in fullscreen keeps the
    // size it was given and has its game centred in it. Only the main window
    // is given a zoom; every other window follows it.
    void setZoom(int n);
    // Shows this window at `leader`'s zoom and beside it, from now on and
    // whenever the leader's zoom is set. Called once its children are made.
    void follow(const ZoomedWindow &leader);
    // Where the game's 1x origin lies in the window: zero unless it is
    // centred on a fullscreen window.
    QPoint origin() const { return m_origin; }
    // The client area, in twips, as the game would place it.
    const QRect &place() const { return m_place; }
    // Shows a box or menu that this window opens at its zoom; it follows
    // later changes of the zoom while it stays a child of the window.
    void dressPopup(QWidget *popup) const;
    // Puts the window at its own place, or, over a fullscreen `main` window,
    // where it would stand beside the game centred in it.
    void placeBeside(const ZoomedWindow &main);

signals:
    void zoomSet(int n);

protected:
    ZoomedWindow(const QRect &twips, QWidget *parent);

    // Places a child at its place in twips.
    void placeAt(QWidget *child, int left, int top, int width, int height);
    // Sets a child's font, in points at 1x.
    void setGothic(QWidget *child, qreal points, bool bold = false);
    // Shows a picture in a label, each pixel a block at the zoom.
    void showPixels(QLabel *label, const QImage &picture);
    // For children that lay out children of their own.
    virtual void zoomChanged() {}
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Laid
    {
        std::optional<QRect> place;
        std::optional<QFont> font;
        std::optional<QImage> pixels;
    };
    void layOut(QWidget *child, const Laid &laid);
    void keepOnScreen(QRect client);
    void drawAllAgain();

    QRect m_place;
    int m_zoom = 1;
    QPoint m_origin;
    QHash<QWidget *, Laid> m_laid;
    bool m_painted = false;
};

// The game window `widget` stands in, or, for a box or menu, the one it was
// opened over; null outside the game's windows.
const ZoomedWindow *zoomedWindowOf(const QWidget *widget);
// The zoom of that window; 1 outside one. Whatever is drawn inside a window,
// or over it, reads its zoom here, and keeps no copy.
int zoomOf(const QWidget *widget);
