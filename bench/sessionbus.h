#pragma once

#include <QProcess>
#include <QString>

// A D-Bus session bus of the bench's own, as every desktop has one. Without
// one, Qt on X11 asks libdbus to start a bus for each program, which costs
// the game and the bare window alike and hides what the game itself spends.
class SessionBus
{
public:
    // Starts dbus-daemon listening in `folder`; address() stays empty when
    // it does not start, and stderr says why.
    explicit SessionBus(const QString &folder);
    // Stops the daemon.
    ~SessionBus();

    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
