#include "windows/desktop/heldkeys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

bool presses(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The memo pad and the number box type, the reading windows' pages scroll.
bool takesTyping(const QObject *focus)
{
    const auto *widget = qobject_cast<const QWidget *>(focus);
    return widget
        && (widget->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QAbstractScrollArea *>(widget));
}

// A key seen down and then pressed again only after this long came up
// where no window of the game saw it: the first repeat of a held key comes
// after the desktop's delay, well under a second on any desktop.
constexpr quint64 forgottenAfter = 1000; // ms

} // namespace

void HeldKeys::watch()
{
    static HeldKeys *watching = nullptr;
    if (!watching) {
        watching = new HeldKeys(qApp);
        qApp->installEventFilter(watching);
    }
}

HeldKeys::HeldKeys(QObject *parent)
    : QObject(parent)
{
}

bool HeldKeys::repeats(const QKeyEvent *event)
{
    Key &key = m_keys[event->key()];
    const quint64 time = event->timestamp();
    bool repeat = event->isAutoRepeat();
    if (event->type() == QEvent::KeyPress) {
        const bool recent = time == 0 || (time >= key.seen && time - key.seen < forgottenAfter);
        repeat = repeat || (key.down && recent) || (time != 0 && time == key.released);
        key.down = true;
    } else if (!repeat) {
        key.down = false;
        key.released = time;
    }
    key.seen = time;
    return repeat;
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        // A key that comes up while another program has the keyboard is
        // never seen to come up.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            for (Key &key : m_keys)
                key.down = false;
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    // Each key event reaches its window first, and once, before it goes on
    // to the widget with the focus and the widgets under that.
    const auto *window = qobject_cast<QWindow *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!window || !presses(key->key()))
        return false;
    const bool repeat = repeats(key);
    return repeat && event->type() == QEvent::KeyPress && !takesTyping(window->focusObject());
}
