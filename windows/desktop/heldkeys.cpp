#include "windows/desktop/heldkeys.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <xcb/xproto.h>

#include <algorithm>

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

// More releases than a held key's repeats can bring between two turns of
// the event loop on a busy machine.
constexpr qsizetype releasesKept = 64;

} // namespace

void HeldKeys::watch()
{
    static HeldKeys *watching = nullptr;
    if (!watching) {
        watching = new HeldKeys(qApp);
        qApp->installNativeEventFilter(watching);
    }
    qApp->installEventFilter(watching);
}

HeldKeys::HeldKeys(QObject *parent)
    : QObject(parent)
{
}

bool HeldKeys::repeats(const QKeyEvent *event)
{
    Key &key = m_keys[event->key()];
    const quint64 time = event->timestamp();
    key.code = event->nativeScanCode();
    // Come up since it was seen last, where no window was let see it.
    for (const quint64 up : std::as_const(key.cameUp)) {
        if (up >= key.seen && up <= time) {
            key.down = false;
            key.released = std::max(key.released, up);
        }
    }
    key.cameUp.removeIf([time](quint64 up) { return up <= time; });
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

bool HeldKeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The high bit says another program sent it.
    if ((event->response_type & 0x7f) != XCB_KEY_RELEASE)
        return false;
    const auto *release = static_cast<const xcb_key_release_event_t *>(message);
    for (Key &key : m_keys) {
        if (key.code == release->detail) {
            if (key.cameUp.size() == releasesKept)
                key.cameUp.removeFirst();
            key.cameUp.append(release->time);
        }
    }
    return false;
}

void HeldKeys::comeFirst()
{
    if (m_comingFirst)
        return;
    m_comingFirst = true;
    // Not while the watchers are being asked in turn about an event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_comingFirst = false;
            qApp->installEventFilter(this);
        },
        Qt::QueuedConnection);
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
        // With a screen reader, Qt's bridge to it takes every key and hands
        // the window a copy once the reader has seen it, and which of the two
        // reach the watch depends on the order the filters are asked in; a
        // judgement made on them has been seen to swallow a fresh press. The
        // keys then go as the desktop sends them, as the reader expects.
        if (QAccessible::isActive())
            return false;
        break;
    default:
        return false;
    }
    // Each key event reaches its window first, and once, before it goes on
    // to the widget with the focus and the widgets under that.
    const auto *window = qobject_cast<QWindow *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!window)
        return false;
    if (!event->spontaneous()) {
        // A copy from the screen reader's bridge passes as it is: its key
        // was judged as the desktop sent it, or went by unseen ahead of the
        // watch. Its release says the key is up; its press cannot say the
        // key is down, as no copy of the release comes if the press closes
        // the window.
        if (presses(key->key()) && event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            m_keys[key->key()].down = false;
        comeFirst();
        return false;
    }
    if (!presses(key->key()))
        return false;
    const bool repeat = repeats(key);
    return repeat && event->type() == QEvent::KeyPress && !takesTyping(window->focusObject());
}
