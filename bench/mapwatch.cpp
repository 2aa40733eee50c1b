/*
 * Finds, from an X connection of its own, the moment a given process first maps a top-level
 * window, and that window's size. open() connects, asks the root window for substructure events
 * and interns _NET_WM_PID, returning null at any failure. waitForMap() drains queued events,
 * stamps each on bench::monotonicNs() before any request to the server, keeps only map
 * notifications of windows that are not override-redirect, and asks clientOf() whether the window
 * or one of its direct children carries the process's pid. forget() drops whatever has already
 * arrived, so that maps from an earlier child are not taken for the next one's; the connection is
 * owned and closed by the destructor.
 */
#include "bench/mapwatch.h"

#include "bench/child.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

namespace {

// Replies from libxcb are allocated with malloc() and freed by the caller.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Wraps a libxcb reply so it is freed on every return path; a null reply stays null and tests
// false.
template<typename T>
Reply<T> reply(T *r)
{
    return Reply<T>(r, &std::free);
}

} // namespace

// Returns null when DISPLAY is unset or empty, when the connection fails, or when the event mask
// or the atom cannot be had.
std::unique_ptr<MapWatch> MapWatch::open()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Walks the roots to the screen xcb_connect() chose from DISPLAY, stopping early if the server
    // lists fewer screens.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t *screen = it.data;
    // From here the watch owns the connection, so the failed return below disconnects it through
    // the destructor.
    std::unique_ptr<MapWatch> watch(
        new MapWatch(connection, screen->root, QSize(screen->width_in_pixels, screen->height_in_pixels)));

    // Every window mapped on the root, the frames of a window manager
    // included, is told to whoever asks for the root's substructure.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked and waited on, so a refusal comes back here rather than later as an error among the
    // events.
    xcb_generic_error_t *error =
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, screen->root,
                                                                           XCB_CW_EVENT_MASK, &mask));
    const char name[] = "_NET_WM_PID";
    // With only_if_exists 0 the server creates the atom when no client has used it yet, so a reply
    // is expected even before any window sets it.
    const auto atom = reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    if (error || !atom) {
        std::free(error);
        return nullptr;
    }
    watch->m_pidAtom = atom->atom;
    return watch;
}

MapWatch::MapWatch(xcb_connection_t *connection, quint32 root, QSize screen)
    : m_connection(connection)
    , m_root(root)
    , m_screen(screen)
{
}

MapWatch::~MapWatch()
{
    xcb_disconnect(m_connection);
}

void MapWatch::forget()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

std::optional<MapWatch::Mapped> MapWatch::waitForMap(qint64 pid, int timeoutMs)
{
    // For example, timeoutMs 5000 puts the deadline 5,000,000,000 ns after now.
    const qint64 deadline = bench::monotonicNs() + qint64(timeoutMs) * 1000000;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // Taken as the news is read, before any question to the server.
            const qint64 at = bench::monotonicNs();
            const auto owned = reply(event);
            // The mask clears the high bit the server sets on events sent by another client, so
            // those are matched as well.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (map->override_redirect)
                continue;
            // clientOf() and sizeOf() each wait on the server, which is why the time was taken
            // first; the size is of the client's window, not of a frame.
            if (const quint32 client = clientOf(map->window, pid))
                return Mapped{at, sizeOf(client)};
        }
        // A broken connection yields no events, so without this check the loop would poll until
        // the deadline.
        if (xcb_connection_has_error(m_connection))
            return std::nullopt;
        const qint64 left = deadline - bench::monotonicNs();
        if (left <= 0)
            return std::nullopt;
        // Adding 1 ms keeps the wait above zero when less than a millisecond is left, e.g. 400,000
        // ns gives 0 + 1, so poll() sleeps rather than spins; its result is not needed because the
        // loop drains and rechecks.
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, int(left / 1000000) + 1);
    }
}

qint64 MapWatch::pidOf(quint32 window)
{
    const auto property = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // One 32-bit CARDINAL is 4 bytes; a missing property or one of another type gives a different
    // length and -1, which matches no real pid.
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return -1;
    return *static_cast<const uint32_t *>(xcb_get_property_value(property.get()));
}

// Looks only one level down, the frame's direct children; 0 is never a window id, so it can mean
// none.
quint32 MapWatch::clientOf(quint32 window, qint64 pid)
{
    if (pidOf(window) == pid)
        return window;
    // A window manager maps its frame, with the client's window inside.
    const auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (pidOf(children[i]) == pid)
            return children[i];
    }
    return 0;
}

QSize MapWatch::sizeOf(quint32 window)
{
    const auto geometry =
        reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // A failed geometry request gives an empty QSize rather than no result.
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}
