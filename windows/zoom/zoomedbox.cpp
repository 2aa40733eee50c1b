#include "windows/zoom/zoomedbox.h"

#include "windows/zoom/zoomedwindow.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>

namespace {

// Where the toolkit starts to wrap a box's text, in pixels at 1x.
constexpr int wrapsAt = 500;

} // namespace

ZoomedBox::ZoomedBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                     ZoomedWindow *window, QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent ? parent : window)
    , m_zoom(window->zoom())
{
    window->dressPopup(this);
}

void ZoomedBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (m_zoom == 1 || !label || !layout() || !label->wordWrap())
        return;
    const int room = screen() ? screen()->availableGeometry().width() : wrapsAt * m_zoom;
    label->setWordWrap(false);
    layout()->activate();
    int width = layout()->totalMinimumSize().width();
    if (width > qMin(wrapsAt * m_zoom, room)) {
        label->setWordWrap(true);
        width = qMin(wrapsAt * m_zoom, room);
    }
    layout()->activate();
    setFixedSize(width, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : layout()->totalMinimumSize().height());
}
