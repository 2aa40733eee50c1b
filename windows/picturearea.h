#pragma once

#include "rules/game.h"
#include "windows/placement.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>

// `picm`: the scene picture and, over it, the word processor's screen. The
// hotspots are not widgets of their own; which one a click meets is the
// rules' business, so this only reports where the player clicked, in
// picture pixels whatever the zoom.
//
// With the keyboard it walks the stops the rules hand it (the enabled spots
// and the bare picture) and reports the point of the one in focus, in
// unscaled picture pixels, so a key press is the same click as the mouse's.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void setScreen(const QPixmap &screen, QPoint at);
    void setScreenShown(bool shown);

    // The keyboard's stops with a short name each, for the screen reader.
    void setStops(const QList<KeyStop> &stops, const QStringList &names);
    const QList<KeyStop> &stops() const { return m_stops; }
    const QStringList &names() const { return m_names; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // Clicks or double-clicks a stop, as Enter and Shift+Enter do.
    void activate(int index, bool twice);

    // Outlines drawn over the picture, in twips, while `reveal` is on.
    void setOutlines(const QList<QRect> &places);
    void setRevealed(bool revealed);
    bool revealed() const { return m_revealed; }

    // A pointing hand where `isSpot` says a click meets a spot; nothing
    // changes the cursor while it is unset.
    void setPointing(std::function<bool(QPoint pixel)> isSpot);

    // Twips inside the area to the area's own pixels: the one place where
    // outlines and the focus frame get their size.
    QRect onArea(const QRect &place) const;

signals:
    void clicked(QPoint pixel);
    void doubleClicked(QPoint pixel);
    // The keyboard's click and double click on the stop in focus.
    void keyClicked(QPoint pixel);
    void keyDoubleClicked(QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void announceFocus();

    ZoomedPicture m_picture;
    ZoomedPicture m_screen;
    QPoint m_screenAt;
    bool m_screenShown = false;
    bool m_pressed = false;
    bool m_clicked = false;     // the last press ended in a click
    bool m_keyboard = false;    // the player is on the keys: the focus frame shows
    QList<KeyStop> m_stops;
    QStringList m_names;
    int m_current = 0;
    QList<QRect> m_outlines;
    bool m_revealed = false;
    std::function<bool(QPoint)> m_isSpot;
};
