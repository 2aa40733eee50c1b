#include "windows/desktop/endsignals.h"

#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> endingSignals{SIGTERM, SIGHUP, SIGINT};

// The handler can reach nothing but this: the pipe of the one EndSignals.
volatile sig_atomic_t writeEnd = -1;

void handle(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    // A full pipe already holds a signal that ends the game.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = saved;
}

// The warning handler, called on any thread, reaches the one EndSignals
// through these.
std::atomic<EndSignals *> watching = nullptr;
QtMessageHandler messagesBefore = nullptr;

// What Qt's X11 platform (its own reader and Xlib's) and its Wayland
// platform say on finding the connection to the display broken, just before
// they end the process.
bool tellsOfALostDisplay(QtMsgType type, const QString &message)
{
    static constexpr QLatin1StringView said[] = {
        QLatin1StringView("The X11 connection broke"),
        QLatin1StringView("The Wayland connection broke"),
        QLatin1StringView("The Wayland connection experienced a fatal error"),
    };
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    for (const QLatin1StringView &start : said) {
        if (message.startsWith(start))
            return true;
    }
    return false;
}

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Said as ever first: it is the player's only word of why the game ended.
    messagesBefore(type, context, message);
    EndSignals *endSignals = watching;
    if (!endSignals || !tellsOfALostDisplay(type, message))
        return;
    if (QThread::currentThread() == endSignals->thread()) {
        endSignals->tellDisplayLost();
        return;
    }
    // Qt's Wayland platform says it on a thread of its own. The windows may
    // only be read on theirs, so the game ends there, and this thread waits
    // for it: as long as the end takes once begun, but not forever for a
    // windows' thread that never comes to it.
    struct Handover
    {
        QSemaphore taken;
        QSemaphore done;
    };
    const auto handover = std::make_shared<Handover>();
    QMetaObject::invokeMethod(
        endSignals,
        [endSignals, handover] {
            handover->taken.release();
            endSignals->tellDisplayLost();
            handover->done.release();
        },
        Qt::QueuedConnection);
    if (handover->taken.tryAcquire(1, 10000))
        handover->done.acquire();
}

} // namespace

EndSignals::EndSignals(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(!watching);
    watching = this;
    messagesBefore = qInstallMessageHandler(watchMessages);

    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < endingSignals.size(); ++i)
        ::sigaction(endingSignals[i], &action, &m_before[i]);
}

EndSignals::~EndSignals()
{
    qInstallMessageHandler(messagesBefore);
    watching = nullptr;
    if (m_pipe[0] < 0)
        return;
    for (size_t i = 0; i < endingSignals.size(); ++i)
        ::sigaction(endingSignals[i], &m_before[i], nullptr);
    writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void EndSignals::readPipe()
{
    char number = 0;
    if (::read(m_pipe[0], &number, 1) == 1)
        emit received(number);
}

void EndSignals::tellDisplayLost()
{
    if (m_displayLossTold)
        return;
    m_displayLossTold = true;
    emit displayLost();
}
