#include "windows/desktop/sessionbus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What libdbus accepts as the user's bus: a socket of this user's.
bool userBusThere()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat bus;
    const QByteArray path = runtime + "/bus";
    return ::stat(path.constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid();
}

} // namespace

void keepToTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusThere())
        return;
    // An address that fails at once, without trying to start anything.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}
