// The probe kolvane-bench loads into each child with LD_PRELOAD: the game's
// own executable is timed as a player starts it, and not one line of the game
// is there for the bench. It stands in for QBackingStore::flush(), through
// which Qt Widgets puts every painted frame on the screen, and the first time
// a frame goes out it says so on standard output, with the time, the
// processor time used so far, the window's size, the memory held and the
// shared objects loaded. A moment later, once whatever the child put off
// until after its first frame is done, it reports the memory again, presses
// Look around as often as KOLVANE_PROBE_PRESSES says, each time until the
// next frame is out, and ends the child through its event loop, as the
// game's own quit would.

#include "bench/child.h"

#include <QApplication>
#include <QBackingStore>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>

#include <algorithm>

namespace {

using namespace bench;

// Longer than anything a child should leave until after its first frame.
constexpr int settleMs = 200;

// Frames put on the screen so far.
int framesOut = 0;

// Processor time used since the process began: by all its threads, or by the
// calling one alone. Unlike the time on the clock it hardly grows when other
// programs crowd the machine.
qint64 cpuNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QWidget *widgetNamed(const QString &name)
{
    const QWidgetList widgets = QApplication::allWidgets();
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [&name](const QWidget *w) { return w->objectName() == name; });
    return found == widgets.end() ? nullptr : *found;
}

// Presses Look around again and again and says how long it took from each
// press until the frame that shows its result was out: the press itself and
// the repaint it asked for, of what it changed, as the event loop would do
// it next.
bool lookAround(int presses)
{
    auto *seeing = qobject_cast<QPushButton *>(widgetNamed(QStringLiteral("seeing")));
    QWidget *picture = widgetNamed(QStringLiteral("picm"));
    if (!seeing || !seeing->isEnabled() || !picture) {
        std::fprintf(stderr, "kolvane-probe: no Look around button to press, or no picture\n");
        return false;
    }
    QList<qint64> nanoseconds;
    nanoseconds.reserve(presses);
    QSet<size_t> pictures;
    for (int i = 0; i < presses; ++i) {
        const int framesBefore = framesOut;
        const qint64 start = monotonicNs();
        seeing->click();
        while (framesOut == framesBefore && monotonicNs() - start < 1000000000)
            QCoreApplication::processEvents();
        if (framesOut == framesBefore) {
            std::fprintf(stderr, "kolvane-probe: no frame came out within a second of pressing Look around\n");
            return false;
        }
        nanoseconds << monotonicNs() - start;
        // The first turns are looked at, off the clock: the views come round
        // after three. A few rows across the picture tell them apart; a copy
        // of all of it would be the probe's megabytes in the game's figure
        // for memory (7.7 MB at 5x).
        if (i < 6) {
            size_t seen = 0;
            for (int quarter = 1; quarter < 4; ++quarter) {
                const QImage row =
                    picture->grab(QRect(0, picture->height() * quarter / 4, picture->width(), 1)).toImage();
                seen = qHashBits(row.constBits(), size_t(row.sizeInBytes()), seen);
            }
            pictures << seen;
        }
        // Whatever the press left for later is dealt with off the clock too.
        QCoreApplication::processEvents();
    }
    // A figure from presses that changed nothing would flatter the game.
    if (pictures.size() != std::min(presses, 3)) {
        std::fprintf(stderr, "kolvane-probe: Look around showed %lld different pictures in %d presses\n",
                     qlonglong(pictures.size()), std::min(presses, 6));
        return false;
    }
    say("look %lld %lld %lld\n", median(nanoseconds), percentile(nanoseconds, 10), percentile(nanoseconds, 90));
    return true;
}

void afterSettling()
{
    say("settled %lld\n", peakKiB());
    const int presses = qEnvironmentVariableIntValue("KOLVANE_PROBE_PRESSES");
    int status = 0;
    if (presses > 0) {
        if (lookAround(presses))
            say("peak-after %lld\n", peakKiB());
        else
            status = 1;
    }
    QCoreApplication::exit(status);
}

void firstFrame(const QWindow *window, qint64 at, qint64 cpu, qint64 mainCpu)
{
    say("painted %lld\n", at);
    say("cpu %lld %lld\n", cpu, mainCpu);
    say("window %d %d\n", window ? window->width() : 0, window ? window->height() : 0);
    say("platform %s\n", qPrintable(QGuiApplication::platformName()));
    say("peak %lld\n", peakKiB());
    say("plugins %lld\n", qlonglong(mappedFiles("/imageformats/")));
    say("libraries %lld\n", qlonglong(mappedFiles(".so", "kolvane-probe")));
    QTimer::singleShot(settleMs, qApp, afterSettling);
}

} // namespace

// Qt Widgets calls this through the dynamic linker, so the definition loaded
// first, this one, is the one it gets.
void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto qtFlush =
        reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    if (!qtFlush) {
        std::fprintf(stderr, "kolvane-probe: cannot find Qt's QBackingStore::flush\n");
        std::abort();
    }
    qtFlush(this, region, window, offset);
    if (++framesOut == 1)
        firstFrame(window ? window : this->window(), monotonicNs(), cpuNs(CLOCK_PROCESS_CPUTIME_ID),
                   cpuNs(CLOCK_THREAD_CPUTIME_ID));
}
