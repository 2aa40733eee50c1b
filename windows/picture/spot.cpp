#include "windows/picture/spot.h"

#include "windows/zoom/focusframe.h"
#include "windows/zoom/zoomedwindow.h"

#include <QPaintEvent>
#include <QPainter>

Spot::Spot(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void Spot::setPlace(const QRect &twips)
{
    if (twips != m_place) {
        m_place = twips;
        showPlace();
    }
}

void Spot::zoomChanged()
{
    showPlace();
    update();
}

void Spot::showPlace()
{
    setGeometry(zoom::toScreen(m_place, zoomOf(this)));
}

void Spot::setPicture(const QImage &picture)
{
    m_picture.set(picture);
    update();
}

void Spot::setOutlined(bool outlined)
{
    if (outlined != m_outlined) {
        m_outlined = outlined;
        update();
    }
}

void Spot::setFramed(bool framed)
{
    if (framed != m_framed) {
        m_framed = framed;
        update();
    }
}

void Spot::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const int zoom = zoomOf(this);
    // An opaque spot paints all of itself, so nothing under it is painted
    // first only to be painted over.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QRegion bare(rect());
        if (m_picture.isOpaque())
            bare -= QRect(QPoint(0, 0), m_picture.size() * zoom);
        for (const QRect &r : bare)
            p.fillRect(r, palette().window());
    }
    if (!m_picture.isNull())
        m_picture.draw(p, QPoint(0, 0), zoom, event->region());
    // Around what shows of it: a spot may reach past the picture's edge.
    const QRect shown = parentWidget() ? rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size()) : rect();
    if (m_outlined)
        marks::outline(p, shown, zoom);
    if (m_framed)
        marks::focusFrame(p, shown, zoom);
}
