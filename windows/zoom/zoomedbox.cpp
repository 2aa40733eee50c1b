#include "windows/zoom/zoomedbox.h"

#include "windows/zoom/placement.h"
#include "windows/zoom/zoomedstyle.h"
#include "windows/zoom/zoomedwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

namespace {

// Where the toolkit starts to wrap a box's text, in pixels at 1x.
constexpr int wrapsAt = 500;

// The window manager sets the caption in a title font of its own, often
// bold, between an icon and two or three buttons; a box narrower than that
// has its caption cut to a few letters or none. The room grows with the
// zoom as the rest of the box does, so that a box at 2x is its 1x self twice
// over.
int captionRoom(const QString &caption, int n)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int buttonsAndMargins = 7; // in line heights
    return (metrics.horizontalAdvance(caption) + buttonsAndMargins * metrics.height()) * n;
}

} // namespace

ZoomedBox::ZoomedBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                     ZoomedWindow *window, QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent ? parent : window)
{
    window->dressPopup(this);
}

void ZoomedBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    fit(this, zoomOf(this));
}

bool ZoomedBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    // A shown box sizes itself at the toolkit's width again whenever its
    // layout asks, as it does once the desktop has placed it.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fit(this, zoomOf(this));
    return handled;
}

void ZoomedBox::fit(QMessageBox *box, int n)
{
    QLayout *layout = box->layout();
    if (!layout)
        return;
    const int room = box->screen() ? box->screen()->availableGeometry().width() : wrapsAt * n;
    int width = box->width();
    if (n > 1) {
        // The toolkit wraps at a width of its own, which the zoomed text
        // would fill with a narrow column.
        QList<QLabel *> wrapping;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->wordWrap() && label->objectName().startsWith(u"qt_msgbox_"))
                wrapping << label;
        }
        for (QLabel *label : std::as_const(wrapping))
            label->setWordWrap(false);
        layout->activate();
        width = layout->totalMinimumSize().width();
        if (width > qMin(wrapsAt * n, room)) {
            for (QLabel *label : std::as_const(wrapping))
                label->setWordWrap(true);
            width = qMin(wrapsAt * n, room);
        }
    }
    width = qMax(width, qMin(captionRoom(box->windowTitle(), n), room));
    layout->activate();
    box->setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                         : layout->totalMinimumSize().height());
    // The labels changed above ask for a new layout, which the box would
    // answer by sizing itself at the toolkit's width again.
    QCoreApplication::removePostedEvents(box, QEvent::LayoutRequest);
}

BoxZoom::BoxZoom(int zoom, QObject *parent)
    : QObject(parent)
    , m_zoom(zoom)
{
}

bool BoxZoom::eventFilter(QObject *watched, QEvent *event)
{
    // A shown box sizes itself at the toolkit's width again whenever its
    // layout asks, as it does once the desktop has placed it.
    const bool laidOut = event->type() == QEvent::LayoutRequest;
    if ((event->type() != QEvent::Show && !laidOut) || m_showing)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || !box->isWindow() || qobject_cast<ZoomedBox *>(box))
        return false;
    const char *dressed = "kolvaneDressed";
    if (laidOut && (!box->isVisible() || !box->property(dressed).toBool()))
        return false;
    const ZoomedWindow *over = zoomedWindowOf(box);
    const int n = over ? over->zoom() : m_zoom;
    if (!laidOut) {
        box->setProperty(dressed, true);
        if (over) {
            over->dressPopup(box);
        } else {
            ZoomedStyle::at(n)->dress(box);
            if (n != 1)
                box->setFont(zoom::font(QApplication::font(), n));
        }
    }
    // The box sizes itself first, and is fitted after that, before the
    // window manager sees it.
    m_showing = true;
    QCoreApplication::sendEvent(box, event);
    m_showing = false;
    ZoomedBox::fit(box, n);
    return true;
}
