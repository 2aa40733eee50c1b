#include "windows/picture/picturearea.h"

#include "rules/scenes.h"
#include "base/pictureplaces.h"
#include "windows/picture/spot.h"
#include "windows/zoom/zoomedbox.h"
#include "windows/zoom/zoomedwindow.h"
#include "base/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

PictureArea::PictureArea(ZoomedWindow &window)
    : QWidget(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("picm"));
    setCursor(Qt::UpArrowCursor);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAccessibleName(pictureName());

    // Made bottom first, so the stacking comes out as the room has it.
    m_picture = new Spot(QStringLiteral("picture"), this);
    m_picture->setPlace(QRect(QPoint(0, 0), places::picm.size()));
    // It covers the whole area, whose black then shows only beside a
    // picture smaller than the area, painted by the picture's spot itself.
    m_picture->setAttribute(Qt::WA_OpaquePaintEvent);
    for (int i = 0; i < hotspotCount - 1; ++i)
        m_spots[i] = new Spot(QStringLiteral("cp%1").arg(i + 1), this);
    m_screen = new Spot(QStringLiteral("cps"), this);
    m_screen->hide();
    m_spots[hotspotCount - 1] = new Spot(QStringLiteral("cp%1").arg(hotspotCount), this);
    for (Spot *spot : m_spots)
        spot->installEventFilter(this);
    m_picture->installEventFilter(this);
}

bool PictureArea::showPicture(const QString &file)
{
    const QImage picture = read(file);
    if (picture.isNull())
        return false;
    m_picture->setPicture(picture);
    return true;
}

bool PictureArea::loadScreen(const QString &file)
{
    const QImage screen = read(file);
    if (screen.isNull())
        return false;
    m_screen->setPicture(screen);
    m_screen->setPlace(QRect(places::cps, screen.size() * twips::perPixel));
    return true;
}

QImage PictureArea::read(const QString &file)
{
    QString problem;
    const QImage picture = m_files.read(file, &problem);
    if (picture.isNull()) {
        ZoomedBox box(QMessageBox::Critical, QStringLiteral("kolvane"),
                      tr("画像ファイル「%1」を読み込めませんでした。\n(%2)").arg(file, problem), QMessageBox::Ok,
                      &m_window);
        box.exec();
    }
    return picture;
}

void PictureArea::display(const Controls &controls, int scene)
{
    QList<Spot *> renamed;
    for (int i = 0; i < hotspotCount; ++i) {
        Spot *spot = m_spots[i];
        spot->setPlace(controls.hotspots[i]);
        const QString name = spotName(scene, Hotspot(i + 1));
        if (name != spot->name()) {
            spot->setName(name);
            renamed << spot;
        }
    }
    m_picture->setName(pictureName());
    m_screen->setVisible(controls.cpsShown);
    // The same spot in another scene is another thing to a screen reader.
    // It comes with a new identity, so that no reader goes on calling it by
    // the name it learned in the scene before.
    const auto renew = [](Spot *spot) {
        if (!spot->knownToReaders())
            return;
        if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(spot))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    };
    for (Spot *spot : std::as_const(renamed))
        renew(spot);

    // Focus stays on the stop that has it while it is still one, and goes
    // to the first stop before the one it was on is switched off.
    Spot *focused = nullptr;
    for (Spot *stop : std::as_const(m_stops)) {
        if (stop->hasFocus())
            focused = stop;
    }
    const QList<Spot *> was = m_stops;
    findStops(controls);
    if (focused && !m_stops.contains(focused) && !m_stops.isEmpty()) {
        m_stops.first()->setFocusPolicy(Qt::StrongFocus);
        m_stops.first()->setFocus(Qt::OtherFocusReason);
    } else if (focused && !renamed.isEmpty()) {
        // In a new scene the spot with the focus is new too, under the same
        // name or not, and heard as a new focus, as when the keys move.
        if (!renamed.contains(focused))
            renew(focused);
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    for (int i = 0; i < hotspotCount; ++i) {
        const bool on = controls.hotspotEnabled[i];
        m_spots[i]->setEnabled(on);
        // A switched-off spot is not there for the mouse: the click goes to
        // whatever lies under it.
        m_spots[i]->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    }
    for (Spot *spot : m_spots)
        spot->setFocusPolicy(m_stops.contains(spot) ? Qt::StrongFocus : Qt::NoFocus);
    m_picture->setFocusPolicy(m_stops.contains(m_picture) ? Qt::StrongFocus : Qt::NoFocus);
    showOutlines();
    showFocus();
    if (m_stops != was)
        emit stopsChanged();
}

// Where each thing shows, top first as the toolkit stacks them; a spot that
// shows nowhere is no stop, since no click can reach it.
void PictureArea::findStops(const Controls &controls)
{
    struct Layer
    {
        Spot *spot;
        bool takesClicks;
    };
    const Layer stack[] = {
        {m_spots[4], controls.hotspotEnabled[4]}, {m_screen, controls.cpsShown},
        {m_spots[3], controls.hotspotEnabled[3]}, {m_spots[2], controls.hotspotEnabled[2]},
        {m_spots[1], controls.hotspotEnabled[1]}, {m_spots[0], controls.hotspotEnabled[0]},
        {m_picture, true},
    };
    m_shown.clear();
    QRegion covered;
    for (const Layer &layer : stack) {
        if (!layer.takesClicks)
            continue;
        const QRect place = twips::toPixels(layer.spot->place());
        m_shown.insert(layer.spot, QRegion(place) - covered);
        covered += place;
    }

    m_stops.clear();
    for (Spot *spot : m_spots) {
        if (!m_shown.value(spot).isEmpty())
            m_stops << spot;
    }
    std::stable_sort(m_stops.begin(), m_stops.end(), [](const Spot *a, const Spot *b) {
        return std::pair(a->place().top(), a->place().left()) < std::pair(b->place().top(), b->place().left());
    });
    if (!m_shown.value(m_picture).isEmpty())
        m_stops << m_picture;
}

QRegion PictureArea::shownRegion(const Spot *stop) const
{
    const int zoom = zoomOf(this);
    return m_shown.value(stop) * QTransform::fromScale(zoom, zoom);
}

void PictureArea::showOutlines()
{
    for (Spot *spot : m_spots)
        spot->setOutlined(m_revealed && spot->isEnabled());
    m_screen->setOutlined(m_revealed);
}

void PictureArea::setRevealed(bool revealed)
{
    m_revealed = revealed;
    showOutlines();
}

void PictureArea::setPointing(bool pointing)
{
    for (Spot *spot : m_spots) {
        if (pointing)
            spot->setCursor(Qt::PointingHandCursor);
        else
            spot->unsetCursor();
    }
}

void PictureArea::zoomChanged()
{
    for (Spot *spot : findChildren<Spot *>(Qt::FindDirectChildrenOnly))
        spot->zoomChanged();
}

void PictureArea::activate(Spot *stop, bool twice)
{
    if (!m_stops.contains(stop))
        return;
    click(stop);
    if (twice)
        doubleClick(stop);
}

bool PictureArea::secondPress()
{
    if (!m_latched)
        return false;
    doubleClick(m_latched);
    return true;
}

void PictureArea::click(Spot *target)
{
    m_latched = target;
    send(target, false);
}

void PictureArea::doubleClick(Spot *target)
{
    m_latched = nullptr;
    send(target, true);
}

// The word processor's screen takes its clicks and does nothing.
void PictureArea::send(Spot *target, bool second)
{
    if (target == m_picture) {
        if (second)
            emit pictureDoubleClicked();
        else
            emit pictureClicked();
        return;
    }
    const auto at = std::find(m_spots.begin(), m_spots.end(), target);
    if (at == m_spots.end())
        return;
    const auto spot = Hotspot(at - m_spots.begin() + 1);
    if (second)
        emit spotDoubleClicked(spot);
    else
        emit spotClicked(spot);
}

Spot *PictureArea::spotAt(QPoint at) const
{
    auto *spot = qobject_cast<Spot *>(childAt(at));
    return spot ? spot : m_picture;
}

// The spots leave the mouse to the area, which sees the presses on all of
// them, in its own coordinates.
void PictureArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_clicked = false;
    }
    setKeyboard(false);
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
        click(spotAt(at));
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
    doubleClick(m_latched ? m_latched : spotAt(event->position().toPoint()));
}

Spot *PictureArea::current() const
{
    auto *focused = qobject_cast<Spot *>(focusWidget());
    return m_stops.contains(focused) ? focused : m_stops.value(0);
}

// Held by the area itself, the focus stands on the first stop: Tab goes on
// to the second, Shift+Tab leaves the picture.
bool PictureArea::focusNextPrevChild(bool next)
{
    if (!hasFocus() || m_stops.isEmpty())
        return QWidget::focusNextPrevChild(next);
    setKeyboard(true);
    if (next && m_stops.size() > 1) {
        m_stops[1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    QWidget *to = next ? m_stops.first()->nextInFocusChain() : m_stops.first()->previousInFocusChain();
    while (to != m_stops.first() && !(to->isVisible() && to->isEnabled() && to->focusPolicy() & Qt::TabFocus))
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The stops pass on the keys they do not know.
void PictureArea::keyPressEvent(QKeyEvent *event)
{
    setKeyboard(true);
    const int at = int(m_stops.indexOf(current()));
    const auto moveBy = [this, at](int by) {
        if (m_stops.isEmpty())
            return;
        const int count = int(m_stops.size());
        m_stops[((at + by) % count + count) % count]->setFocus(Qt::OtherFocusReason);
    };
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveBy(+1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveBy(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            break; // a held key is one click, not a stream of them
        activate(current(), event->key() != Qt::Key_Space && event->modifiers() & Qt::ShiftModifier);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool PictureArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            setKeyboard(true);
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        showFocus();
    return QWidget::eventFilter(watched, event);
}

void PictureArea::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showFocus();
}

void PictureArea::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showFocus();
}

// The player is on the keys: the focus frame shows. A mouse player sees the
// picture as it is.
void PictureArea::setKeyboard(bool on)
{
    m_keyboard = on;
    showFocus();
}

// On the stop with the focus, or on the first while the area itself holds it.
void PictureArea::showFocus()
{
    const Spot *first = m_stops.value(0);
    for (Spot *stop : findChildren<Spot *>(Qt::FindDirectChildrenOnly))
        stop->setFramed(m_keyboard && (stop->hasFocus() || (stop == first && hasFocus())));
}

// A right click on the picture is the game's, not the settings menu's.
void PictureArea::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}
