#pragma once

#include "rules/state.h"
#include "windows/picture/picturecache.h"

#include <QHash>
#include <QList>
#include <QRegion>
#include <QImage>
#include <QWidget>

#include <array>

class Spot;
class ZoomedWindow;

// `picm`: the scene picture with the things on it that take clicks, each a
// child of its own, stacked as the room is: the bare picture at the bottom,
// then `cp1` to `cp4`, the word processor's screen `cps`, and `cp5` on top.
// The toolkit finds what lies under the mouse; this says which spot took a
// click. A switched-off spot lets clicks through to what lies under it.
//
// A click counts when the button comes up over the picture area, on what
// lies under it then. The second press of a double click goes to what took
// the first, whatever the first did to the spots.
//
// The keyboard walks the stops: the spots that a click can reach, top left
// to bottom right, and the bare picture last. The game starts with the focus
// on the area itself, which stands for its first stop and shows it framed.
//
// It reads its pictures from their files itself; one that will not load is
// told in a box over the window.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(ZoomedWindow &window);

    // Shows the spots where the rules placed them, switched on or off, and
    // the screen when it is lit; names them as they are in `scene`.
    void display(const Controls &controls, int scene);
    // The scene's picture, or the word processor's screen, from its file;
    // false, once the box is answered, when the file will not load.
    bool showPicture(const QString &file);
    bool loadScreen(const QString &file);

    // The stops in the order the keys take them.
    const QList<Spot *> &stops() const { return m_stops; }
    // Where a click meets a stop, in the area's own pixels.
    QRegion shownRegion(const Spot *stop) const;
    // Clicks or double-clicks a stop, as Enter and Shift+Enter do.
    void activate(Spot *stop, bool twice);
    // The second press of a double click whose first press was a click of
    // its own, as a game pad's button makes one: it goes where a mouse's
    // second press goes, to what took that click. False when the last click
    // was already made double, or there was none.
    bool secondPress();

    // Outlines over every spot that takes a click, and the lit screen.
    void setRevealed(bool revealed);
    bool revealed() const { return m_revealed; }
    // A pointing hand over the spots.
    void setPointing(bool pointing);
    // The window's zoom changed: the picture and the spots follow it.
    void zoomChanged();

signals:
    void spotClicked(Hotspot spot);
    void spotDoubleClicked(Hotspot spot);
    void pictureClicked();
    void pictureDoubleClicked();
    // Other stops, or the same in another order: the Tab order follows.
    void stopsChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void click(Spot *target);
    void doubleClick(Spot *target);
    void send(Spot *target, bool second);
    Spot *spotAt(QPoint at) const;
    Spot *current() const;
    void setKeyboard(bool on);
    void showFocus();
    void findStops(const Controls &controls);
    void showOutlines();
    QImage read(const QString &file);

    ZoomedWindow &m_window;
    PictureCache m_files;
    Spot *m_picture = nullptr;
    std::array<Spot *, hotspotCount> m_spots{};
    Spot *m_screen = nullptr;
    QList<Spot *> m_stops;
    QHash<const Spot *, QRegion> m_shown; // where clicks meet each, in 1x pixels
    Spot *m_latched = nullptr;  // what took the last click, owed the second press
    bool m_pressed = false;
    bool m_clicked = false;     // the last press ended in a click
    bool m_revealed = false;
    bool m_keyboard = true;     // the focus frame shows; a game starts on the keys
};
