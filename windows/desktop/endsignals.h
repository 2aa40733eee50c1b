#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT, which the desktop sends at logout and a
// terminal on Ctrl+C or when it closes, reported from the event loop. A
// signal handler may do next to nothing, so it only writes the signal's
// number into a pipe; the game ends from the event loop, as on Quit.
//
// And the display going away: the X server or the Wayland compositor. Qt's
// platform says so in a warning and ends the process as soon as it has, with
// no signal or event to hear first, so the warning itself is watched for,
// and Qt kept waiting while the game ends.
//
// One at a time; the handlers that were there before come back when it goes.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

    // What the warning watch calls on the windows' thread: displayLost,
    // once however often the platform says it.
    void tellDisplayLost();

signals:
    void received(int signal);
    // Once, on the windows' thread, while Qt waits to end the process:
    // whatever is connected must end the game before it returns, without
    // showing or painting anything, for the display is gone.
    void displayLost();

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_displayLossTold = false; // on the windows' thread only
    std::array<struct sigaction, 3> m_before{};
};
