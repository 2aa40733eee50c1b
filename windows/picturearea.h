#pragma once

#include "windows/placement.h"

#include <QPixmap>
#include <QWidget>

// `picm`: the scene picture and, over it, the word processor's screen. The
// hotspots are not widgets of their own; which one a click meets is the
// rules' business, so this only reports where the player clicked, in
// picture pixels whatever the zoom.
class PictureArea : public QWidget
{
    Q_OBJECT

public:
    explicit PictureArea(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void setScreen(const QPixmap &screen, QPoint at);
    void setScreenShown(bool shown);

signals:
    void clicked(QPoint pixel);
    void doubleClicked(QPoint pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    ZoomedPicture m_picture;
    ZoomedPicture m_screen;
    QPoint m_screenAt;
    bool m_screenShown = false;
    bool m_pressed = false;
    bool m_clicked = false;     // the last press ended in a click
};
