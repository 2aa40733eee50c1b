/*
 * Runs dbus-daemon as a child process for the bench's lifetime and learns its address from the
 * first line it prints. The daemon is told to listen on a socket in the given folder and to print
 * its address to standard output, which the constructor reads; on any failure it writes the reason
 * to stderr and leaves the address empty. The destructor asks the daemon to stop and kills it if
 * it does not within five seconds.
 */
#include "bench/sessionbus.h"

#include <cstdio>

SessionBus::SessionBus(const QString &folder)
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // --nofork keeps the daemon as this QProcess's child, so it can be stopped here and its output
    // read.
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1"),
                           QStringLiteral("--address=unix:path=") + folder + QStringLiteral("/bus")});
    m_daemon.start();
    if (!m_daemon.waitForStarted()) {
        std::fprintf(stderr, "kolvane-bench: cannot start dbus-daemon (Debian's dbus has it): %s\n",
                     qPrintable(m_daemon.errorString()));
        return;
    }
    // Output can arrive in pieces, so it waits until a whole line is there; ten seconds with
    // nothing new ends the wait.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(10000)) {
            std::fprintf(stderr, "kolvane-bench: dbus-daemon gave no address\n%s",
                         m_daemon.readAllStandardError().constData());
            return;
        }
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine().trimmed());
}

SessionBus::~SessionBus()
{
    // NotRunning covers a daemon that never started or already exited.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}
