#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT, which the desktop sends at logout and a
// terminal on Ctrl+C or when it closes, reported from the event loop. A
// signal handler may do next to nothing, so it only writes the signal's
// number into a pipe; the game ends from the event loop, as on Quit.
// One at a time; the handlers that were there before come back when it goes.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signal);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, 3> m_before{};
};
