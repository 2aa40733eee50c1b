#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Opens the other end of pipes where the game must never wait on one: a game
// stuck in open() on it comes free, so the test fails instead of hanging. It
// steps in only after a minute, far longer than any machine takes to get
// past a pipe it does not wait on, so a busy machine never makes it step in
// for a game that is merely slow.
class PipeRescue
{
public:
    explicit PipeRescue(const QStringList &pipes)
        : m_thread([this, pipes] { watch(pipes); })
    {
    }
    explicit PipeRescue(const QString &pipe)
        : PipeRescue(QStringList{pipe})
    {
    }
    ~PipeRescue() { stop(); }

    // Whether it had to step in.
    bool stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    void watch(const QStringList &pipes)
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::minutes(1), [this] { return m_stopped; }))
            return;
        m_rescued = true;
        // A game stuck in open() is the reader the pipe waits for; until it
        // gets there, opening the writing end without waiting fails.
        do {
            for (const QString &pipe : pipes) {
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; }));
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_rescued = false;
    std::thread m_thread;
};
