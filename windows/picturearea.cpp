#include "windows/picturearea.h"

#include "rules/spotnames.h"
#include "rules/twips.h"
#include "windows/pictureaccess.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureArea::PictureArea(QWidget *parent)
    : QWidget(parent)
{
    // Before anything asks for this widget's interface, or it is cached
    // as a plain widget's.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("picm"));
    setCursor(Qt::UpArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(pictureName());
}

void PictureArea::activate(int index, bool twice)
{
    if (index < 0 || index >= m_stops.size())
        return;
    if (twice)
        emit keyDoubleClicked(m_stops[index].pixel);
    else
        emit keyClicked(m_stops[index].pixel);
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

void PictureArea::setStops(const QList<KeyStop> &stops, const QStringList &names)
{
    // Focus stays with the same spot while it is still a stop; a new scene
    // with other spots starts again at the first.
    const std::optional<Hit> was = m_current < m_stops.size() ? std::optional(m_stops[m_current].hit) : std::nullopt;
    const bool sameScene = m_names == names && m_stops.size() == stops.size();
    m_stops = stops;
    m_names = names;
    int index = 0;
    for (int i = 0; was && i < m_stops.size(); ++i) {
        if (m_stops[i].hit == *was)
            index = i;
    }
    m_current = index;
    update();
    if (!sameScene && hasFocus())
        announceFocus();
}

void PictureArea::setCurrent(int index)
{
    if (m_stops.isEmpty())
        return;
    m_current = (index % m_stops.size() + m_stops.size()) % m_stops.size();
    update();
    announceFocus();
}

void PictureArea::setOutlines(const QList<QRect> &places)
{
    if (places != m_outlines) {
        m_outlines = places;
        if (m_revealed)
            update();
    }
}

void PictureArea::setRevealed(bool revealed)
{
    if (revealed != m_revealed) {
        m_revealed = revealed;
        update();
    }
}

void PictureArea::setPointing(std::function<bool(QPoint)> isSpot)
{
    m_isSpot = std::move(isSpot);
    setMouseTracking(bool(m_isSpot));
    if (!m_isSpot)
        setCursor(Qt::UpArrowCursor);
}

QRect PictureArea::onArea(const QRect &place) const
{
    return zoom::toScreen(place);
}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    m_picture.draw(p, QPoint(0, 0));
    if (m_screenShown)
        m_screen.draw(p, m_screenAt * zoom::factor());

    // Drawn in two colours, so they show on light and on dark pictures alike.
    auto outline = [&p](QRect r, const QColor &colour, Qt::PenStyle style) {
        r.adjust(0, 0, -1, -1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        p.drawRect(r);
        p.setPen(QPen(colour, 1, style));
        p.drawRect(r);
    };
    if (m_revealed) {
        for (const QRect &place : m_outlines)
            outline(onArea(place), Qt::yellow, Qt::DashLine);
    }
    if (hasFocus() && m_keyboard && m_current < m_stops.size()) {
        const QRect frame = onArea(m_stops[m_current].place);
        outline(frame, Qt::white, Qt::SolidLine);
        outline(frame.adjusted(1, 1, -1, -1), Qt::white, Qt::DotLine);
    }
}

void PictureArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_clicked = false;
    }
    // A mouse player sees the picture as it is; the frame is the keyboard's.
    if (m_keyboard) {
        m_keyboard = false;
        update();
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

void PictureArea::mouseMoveEvent(QMouseEvent *event)
{
    if (m_isSpot)
        setCursor(m_isSpot(zoom::toPicture(event->position().toPoint())) ? Qt::PointingHandCursor : Qt::UpArrowCursor);
}

void PictureArea::keyPressEvent(QKeyEvent *event)
{
    m_keyboard = true;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrent(m_current + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setCurrent(m_current - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            break; // a held key is one click, not a stream of them
        activate(m_current, event->key() != Qt::Key_Space && event->modifiers() & Qt::ShiftModifier);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PictureArea::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason) {
        m_current = 0;
        m_keyboard = true;
    } else if (event->reason() == Qt::BacktabFocusReason) {
        m_current = qMax(0, int(m_stops.size()) - 1);
        m_keyboard = true;
    }
    update();
    announceFocus();
}

void PictureArea::focusOutEvent(QFocusEvent *)
{
    update();
}

// Tab walks the stops first and leaves for the buttons after the last one.
bool PictureArea::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const int to = m_current + (next ? 1 : -1);
        if (to >= 0 && to < m_stops.size()) {
            setCurrent(to);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void PictureArea::announceFocus()
{
    if (!hasFocus() || m_current >= m_stops.size() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(m_current);
    QAccessible::updateAccessibility(&event);
}

// A right click on the picture is the game's, not the settings menu's.
void PictureArea::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
