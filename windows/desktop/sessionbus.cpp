#include "windows/desktop/sessionbus.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A daemon answers the first line of a connection in well under a
// millisecond, and in a few even while a whole desktop starts around it;
// one that has said nothing for this long will not. It is also how much
// later a game on such a bus shows its window.
constexpr std::chrono::milliseconds answerWithin(2000);

// What libdbus accepts as the user's bus: a socket of this user's.
QByteArray userBus()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    struct stat bus;
    const QByteArray path = runtime + "/bus";
    if (::stat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid())
        return path;
    return {};
}

class Socket
{
public:
    Socket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Only Unix sockets are looked at; any other way to a bus (tcp, systemd,
// launchd) is left to libdbus as it always was.
std::optional<sockaddr_un> unixSocket(const QByteArray &entry)
{
    if (!entry.startsWith("unix:"))
        return std::nullopt;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    for (const QByteArray &pair : entry.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        const bool abstract = key == "abstract";
        if (equals < 0 || (key != "path" && !abstract))
            continue;
        if (value.size() + 1 > qsizetype(sizeof(address.sun_path)))
            return std::nullopt;
        std::memcpy(address.sun_path + (abstract ? 1 : 0), value.constData(), size_t(value.size()));
        return address;
    }
    return std::nullopt;
}

socklen_t lengthOf(const sockaddr_un &address)
{
    const size_t name = address.sun_path[0] ? std::strlen(address.sun_path)
                                            : 1 + std::strlen(address.sun_path + 1);
    return socklen_t(offsetof(sockaddr_un, sun_path) + name);
}

// Tries the bus's addresses in libdbus's order: the first socket that takes
// the connection is the bus. Asked for the mechanisms it takes, as a client
// begins, it answers at once; the connection then ends before it is one.
// Whatever fails at once fails as fast for libdbus, which goes on without.
bool staysSilent(const QList<QByteArray> &entries)
{
    const Clock::time_point deadline = Clock::now() + answerWithin;
    for (const QByteArray &entry : entries) {
        const std::optional<sockaddr_un> address = unixSocket(entry);
        Socket socket;
        if (!address || socket.fd() < 0)
            return false;
        // A daemon that accepts nothing any more fills its backlog, and
        // libdbus's own connect would wait on it for ever.
        const auto connectOnce = [&] {
            const auto *to = reinterpret_cast<const sockaddr *>(&*address);
            return ::connect(socket.fd(), to, lengthOf(*address)) == 0 ? 0 : errno;
        };
        int failure = connectOnce();
        while (failure == EAGAIN && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            failure = connectOnce();
        }
        if (failure == EAGAIN)
            return true;
        if (failure != 0)
            continue;
        static const char askMechanisms[] = "\0AUTH\r\n";
        if (::send(socket.fd(), askMechanisms, sizeof askMechanisms - 1, MSG_NOSIGNAL) < 0)
            return false;
        pollfd answer{socket.fd(), POLLIN, 0};
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            const int ready = ::poll(&answer, 1, int(std::max<qint64>(0, left.count())));
            if (ready == 0)
                return true;
            if (ready > 0 || errno != EINTR)
                return false;
        }
    }
    return false;
}

} // namespace

void keepToTheSessionBus()
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QList<QByteArray> entries = address.split(';');
    if (address.isEmpty()) {
        const QByteArray user = userBus();
        if (user.isEmpty()) {
            // An address that fails at once, without trying to start anything.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
            return;
        }
        address = user;
        entries = {"unix:path=" + user.toPercentEncoding("/")};
    }
    if (!staysSilent(entries))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
    std::fprintf(stderr,
                 "kolvane: the session bus at %s does not answer; "
                 "the game goes without it, and so without a screen reader\n",
                 address.constData());
}
