#include "windows/picturearea.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picm"));
    setCursor(Qt::UpArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureArea::setPicture(const QPixmap &picture)
{
    m_picture.set(picture);
    update();
}

void PictureArea::setScreen(const QPixmap &screen, QPoint at)
{
    m_screen.set(screen);
    m_screenAt = at;
    update();
}

void PictureArea::setScreenShown(bool shown)
{
    if (shown != m_screenShown) {
        m_screenShown = shown;
        update();
    }
}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(0, 0, m_picture.shown());
    if (m_screenShown)
        p.drawPixmap(m_screenAt * zoom::factor(), m_screen.shown());
}

void PictureArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_clicked = false;
    }
}

// A click counts when the button comes up over the picture area, as on the
// desktop the game was made for.
void PictureArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    const QPoint at = event->position().toPoint();
    if (rect().contains(at)) {
        m_clicked = true;
        emit clicked(zoom::toPicture(at));
    }
}

// The second press of a double click is not a click of its own; its release
// is swallowed too. It completes the click of the first press, so when that
// press was dragged away and never became a click, this one starts afresh.
void PictureArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_clicked) {
        mousePressEvent(event);
        return;
    }
    m_pressed = false;
    m_clicked = false;
    emit doubleClicked(zoom::toPicture(event->position().toPoint()));
}

// A right click on the picture is the game's, not the settings menu's.
void PictureArea::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
