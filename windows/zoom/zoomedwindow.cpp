#include "windows/zoom/zoomedwindow.h"

#include "windows/desktop/picturefile.h"
#include "windows/zoom/placement.h"
#include "base/twips.h"
#include "windows/zoom/zoomedstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

ZoomedWindow::ZoomedWindow(const QRect &twips, QWidget *parent)
    : QWidget(parent)
    , m_place(twips)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The place is kept at 1x: a zoomed window grows from where the game
    // would put it, and moves only when it would not be seen whole.
    const QRect client = twips::toPixels(twips);
    setFixedSize(client.size());
    keepOnScreen(client);
}

bool ZoomedWindow::event(QEvent *event)
{
    // The icon is given once the window is on the screen: decoding it and
    // sending a quarter of a megabyte to the X server would otherwise come
    // before the window is mapped.
    if (event->type() == QEvent::Paint && !std::exchange(m_painted, true)) {
        QTimer::singleShot(0, this, [this] {
            // Large enough for task switchers to scale down sharply; docks
            // take the installed theme's larger drawings by the menu entry.
            // Decoded once for all three windows.
            static const QIcon icon(QPixmap::fromImage(readImage(QStringLiteral(":/icon128.png"), "png")));
            setWindowIcon(icon);
        });
    }
    switch (event->type()) {
    case QEvent::Show:
        if (QWindow *shown = windowHandle())
            shown->installEventFilter(this);
        break;
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
        drawAllAgain();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool ZoomedWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Before the toolkit answers the exposure, which it does from what it
    // drew last if nothing has changed since.
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        drawAllAgain();
    return QWidget::eventFilter(watched, event);
}

// The toolkit keeps what it drew of a window and draws again only what
// changed, and a widget that covers its part of the window whole (the
// picture, the room behind it) is left as it was when the window around it
// is drawn. A Wayland desktop hands the window new buffers when its frame
// comes or goes, as in and out of fullscreen, and when its size or scale
// changes, and what was drawn only into the old ones is gone: whenever the
// window is shown anew, all of it is drawn again.
void ZoomedWindow::drawAllAgain()
{
    update();
    for (QWidget *child : findChildren<QWidget *>()) {
        if (!child->isWindow())
            child->update();
    }
}

void ZoomedWindow::placeAt(QWidget *child, int left, int top, int width, int height)
{
    Laid &laid = m_laid[child];
    laid.place = QRect(left, top, width, height);
    layOut(child, laid);
}

void ZoomedWindow::setGothic(QWidget *child, qreal points, bool bold)
{
    Laid &laid = m_laid[child];
    laid.font = gothic(points, bold);
    layOut(child, laid);
}

void ZoomedWindow::showPixels(QLabel *label, const QImage &picture)
{
    Laid &laid = m_laid[label];
    laid.pixels = picture;
    layOut(label, laid);
}

void ZoomedWindow::layOut(QWidget *child, const Laid &laid)
{
    if (laid.place)
        child->setGeometry(zoom::toScreen(*laid.place, m_zoom).translated(m_origin));
    // A new font lays a long memo out again, so only a changed one is set.
    if (laid.font && child->font() != zoom::font(*laid.font, m_zoom))
        child->setFont(zoom::font(*laid.font, m_zoom));
    if (auto *label = qobject_cast<QLabel *>(child)) {
        if (label->frameShape() == QFrame::Box)
            label->setLineWidth(m_zoom);
        if (laid.pixels)
            label->setPixmap(laid.pixels->isNull() ? QPixmap() : QPixmap::fromImage(zoom::pixels(*laid.pixels, m_zoom)));
    }
}

// No button of the game is a default button, so a focused button leaves
// Enter to its window, which passes it back as a press.
void ZoomedWindow::keyPressEvent(QKeyEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !button || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (!event->isAutoRepeat() && button->isEnabled() && button->isVisible())
        button->click();
}

void ZoomedWindow::setZoom(int n)
{
    m_zoom = qBound(1, n, zoom::largest);
    const QSize size = zoom::toScreen(m_place, m_zoom).size();
    if (isFullScreen()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    } else {
        const bool resized = this->size() != size;
        setFixedSize(size);
        if (resized)
            keepOnScreen(QRect(geometry().topLeft(), size));
        m_origin = QPoint();
    }
    // The buttons' font, and with it the boxes' and menus', is the
    // application's, zoomed; at 1x they simply follow the application again.
    if (m_zoom != 1)
        setFont(zoom::font(QApplication::font(), m_zoom));
    else if (testAttribute(Qt::WA_SetFont))
        setFont(QFont());
    // Frames, margins and scroll bars too, and the menus made so far.
    ZoomedStyle::at(m_zoom)->dress(this);
    for (auto it = m_laid.cbegin(); it != m_laid.cend(); ++it)
        layOut(it.key(), it.value());
    zoomChanged();
    update();
    emit zoomSet(m_zoom);
}

void ZoomedWindow::follow(const ZoomedWindow &leader)
{
    const auto catchUp = [this, &leader] {
        setZoom(leader.zoom());
        placeBeside(leader);
    };
    connect(&leader, &ZoomedWindow::zoomSet, this, catchUp);
    catchUp();
}

void ZoomedWindow::dressPopup(QWidget *popup) const
{
    popup->setAttribute(Qt::WA_WindowPropagation);
    ZoomedStyle::at(m_zoom)->dress(popup);
    // A box sets its text off from its icon by a few pixels of its own; it
    // fits itself round them again when it is shown.
    if (auto *box = qobject_cast<QMessageBox *>(popup); box && box->layout()) {
        for (int i = 0; i < box->layout()->count(); ++i) {
            if (QSpacerItem *gap = box->layout()->itemAt(i)->spacerItem()) {
                const QSize at1 = gap->sizeHint();
                gap->changeSize(at1.width() * m_zoom, at1.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
            }
        }
        box->layout()->invalidate();
    }
}

void ZoomedWindow::placeBeside(const ZoomedWindow &main)
{
    QPoint at = twips::toPixels(m_place).topLeft();
    if (main.isFullScreen()) {
        at = main.mapToGlobal(main.origin()) + zoom::toScreen(m_place, m_zoom).topLeft()
             - zoom::toScreen(main.place(), m_zoom).topLeft();
    }
    keepOnScreen(QRect(at, size()));
}

// A window that no longer fits where it stands goes where it is seen whole.
void ZoomedWindow::keepOnScreen(QRect client)
{
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        if (!avail.contains(client))
            client.moveTopLeft(avail.topLeft());
    }
    setGeometry(client);
}

const ZoomedWindow *zoomedWindowOf(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->window()->parentWidget()) {
        if (const auto *window = qobject_cast<const ZoomedWindow *>(at->window()))
            return window;
    }
    return nullptr;
}

int zoomOf(const QWidget *widget)
{
    const ZoomedWindow *window = zoomedWindowOf(widget);
    return window ? window->zoom() : 1;
}
