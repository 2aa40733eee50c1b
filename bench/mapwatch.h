#pragma once

#include <QSize>

#include <memory>
#include <optional>

struct xcb_connection_t;

// Watches an X server for the windows its clients map, from a connection of
// its own: the moment a player first sees a window, observed from outside,
// at no cost to the program that maps it.
class MapWatch
{
public:
    struct Mapped
    {
        qint64 atNs = 0; // on bench::monotonicNs()
        QSize size;
    };

    // Null when there is no X server to watch.
    static std::unique_ptr<MapWatch> open();
    ~MapWatch();

    QSize screenSize() const { return m_screen; }
    // Drops the news of windows mapped before the next child starts.
    void forget();
    // The first top-level window of process `pid` to be mapped, framed by a
    // window manager or not; nothing when none is within `timeoutMs`.
    std::optional<Mapped> waitForMap(qint64 pid, int timeoutMs);

private:
    MapWatch(xcb_connection_t *connection, quint32 root, QSize screen);
    qint64 pidOf(quint32 window);
    // `window` itself or, in a window manager's frame, the window inside it,
    // when it belongs to process `pid`; otherwise 0.
    quint32 clientOf(quint32 window, qint64 pid);
    QSize sizeOf(quint32 window);

    xcb_connection_t *m_connection;
    quint32 m_root;
    QSize m_screen;
    quint32 m_pidAtom = 0;
};
