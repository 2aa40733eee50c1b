// kolvane-bench: how long the game takes to show its window, what one press
// of Look around costs, and how much memory the game holds, each against a
// bare Qt window of the same size, at 1x and at the largest zoom the screen
// lets the game choose.
//
// The game is its own executable, the one the install puts in libexec,
// started as a desktop starts it: on the display the bench runs on, with a
// D-Bus session bus (one of the bench's own) and with settings of the
// bench's own. The bare window is kolvane-bare, built with the same flags and
// linked against Qt Widgets alone. On X11 the bench watches the server for
// each child's window being mapped; on every platform the probe it loads
// into both children (probe.cpp) tells when the first frame went out and
// measures the rest from inside.

#include "bench/child.h"
#include "bench/mapwatch.h"
#include "bench/sessionbus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace bench;

// The game's main window at 1x, which the bare window copies.
constexpr QSize gameWindow(497, 398);

struct ChildRun
{
    std::optional<qint64> mappedNs; // from start(), on X11 only
    qint64 paintedNs = 0; // from start()
    qint64 cpuNs = 0; // up to the first frame, all threads
    qint64 mainCpuNs = 0; // the same, the thread that paints alone
    QSize window;
    QString platform;
    qint64 peak = 0; // KiB, at the first frame
    qint64 settled = 0; // KiB, once the child has settled
    std::optional<qint64> peakAfter; // KiB, after the presses
    qint64 lookMedian = 0;
    qint64 lookLow = 0;
    qint64 lookHigh = 0;
    qint64 imagePlugins = -1;
    qint64 libraries = -1;
};

enum class Child { Game, Bare };

class Bench
{
public:
    Bench(const QString &game, const QString &workDir, const QProcessEnvironment &environment, MapWatch *watch)
        : m_game(game)
        , m_bare(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kolvane-bare")))
        , m_workDir(workDir)
        , m_environment(environment)
        , m_watch(watch)
    {
    }

    // The game reads the zoom from its settings and shrinks it to what the
    // screen holds; the bare window takes the zoom the game showed.
    bool setGameZoom(int zoom)
    {
        QFile settings(m_workDir + QStringLiteral("/config/kolvane/kolvane.ini"));
        return settings.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && settings.write(QByteArray("[General]\nzoom=") + QByteArray::number(zoom) + '\n') > 0;
    }

    // Starts one child, times it, and reads what its probe said.
    std::optional<ChildRun> run(Child kind, int bareZoom, int presses = 0)
    {
        const char *name = kind == Child::Game ? "game" : "bare window";
        QProcess child;
        child.setProgram(kind == Child::Game ? m_game : m_bare);
        if (kind == Child::Bare)
            child.setArguments({QStringLiteral("--zoom"), QString::number(bareZoom)});
        child.setWorkingDirectory(m_workDir);
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("KOLVANE_PROBE_PRESSES"), QString::number(presses));
        child.setProcessEnvironment(environment);

        ChildRun result;
        if (m_watch)
            m_watch->forget();
        const qint64 start = monotonicNs();
        child.start();
        if (!child.waitForStarted(m_timeoutMs)) {
            std::fprintf(stderr, "kolvane-bench: %s: %s\n", qPrintable(child.program()), qPrintable(child.errorString()));
            return fail(child, name, "did not start");
        }
        if (m_watch) {
            const std::optional<MapWatch::Mapped> mapped = m_watch->waitForMap(child.processId(), m_timeoutMs);
            if (!mapped)
                return fail(child, name, "mapped no window");
            result.mappedNs = mapped->atNs - start;
        }
        // The Look around loop takes its time; give it a generous bound.
        if (!child.waitForFinished(m_timeoutMs + presses * 1000))
            return fail(child, name, "did not finish");
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return fail(child, name, "failed");

        qint64 painted = 0;
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            const QByteArray &key = words.first();
            const qint64 value = words.value(1).toLongLong();
            if (key == "painted")
                painted = value;
            else if (key == "cpu") {
                result.cpuNs = value;
                result.mainCpuNs = words.value(2).toLongLong();
            }
            else if (key == "window")
                result.window = QSize(int(value), words.value(2).toInt());
            else if (key == "platform")
                result.platform = QString::fromLatin1(words.value(1));
            else if (key == "peak")
                result.peak = value;
            else if (key == "settled")
                result.settled = value;
            else if (key == "plugins")
                result.imagePlugins = value;
            else if (key == "libraries")
                result.libraries = value;
            else if (key == "peak-after")
                result.peakAfter = value;
            else if (key == "look") {
                result.lookMedian = value;
                result.lookLow = words.value(2).toLongLong();
                result.lookHigh = words.value(3).toLongLong();
            }
        }
        result.paintedNs = painted - start;
        if (painted <= 0 || result.settled <= 0 || (presses > 0 && (!result.peakAfter || result.lookMedian <= 0)))
            return fail(child, name, "left out a figure (was the probe loaded?)");
        // Another window first, such as the box that says the game is
        // already running, would be timed in the game's place.
        if (result.window.isEmpty() || result.window.width() % gameWindow.width() != 0
            || result.window.width() / gameWindow.width() * gameWindow.height() != result.window.height())
            return fail(child, name, "painted a window that is not the game's");
        return result;
    }

private:
    std::nullopt_t fail(QProcess &child, const char *name, const char *what)
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
        }
        std::fprintf(stderr, "kolvane-bench: the %s %s\n%s", name, what, child.readAllStandardError().constData());
        return std::nullopt;
    }

    QString m_game;
    QString m_bare;
    QString m_workDir;
    QProcessEnvironment m_environment;
    MapWatch *m_watch;
    int m_timeoutMs = 30000;
};

// What the starts of one child at one zoom gave.
struct Starts
{
    QList<qint64> mapped, painted, cpu, mainCpu, settled;
    qint64 imagePlugins = 0;
    qint64 libraries = 0;

    void add(const ChildRun &r)
    {
        if (r.mappedNs)
            mapped << *r.mappedNs;
        painted << r.paintedNs;
        cpu << r.cpuNs;
        mainCpu << r.mainCpuNs;
        settled << r.settled;
        imagePlugins = r.imagePlugins;
        libraries = r.libraries;
    }
};

// Everything measured at one zoom.
struct AtZoom
{
    int zoom = 1;
    Starts game, bare;
    ChildRun looks;
};

std::optional<AtZoom> measure(Bench &bench, int zoom, int runs, int presses, bool quick)
{
    AtZoom at;
    at.zoom = zoom;
    // One start of each first, off the record, so both find the libraries,
    // fonts and files already cached.
    if (!quick && (!bench.run(Child::Game, zoom) || !bench.run(Child::Bare, zoom)))
        return std::nullopt;
    for (int i = 0; i < runs; ++i) {
        // Alternating who goes first cancels any drift of the machine.
        const bool gameFirst = i % 2 == 0;
        for (const bool game : {gameFirst, !gameFirst}) {
            const std::optional<ChildRun> r = bench.run(game ? Child::Game : Child::Bare, zoom);
            if (!r)
                return std::nullopt;
            if (r->window.width() != gameWindow.width() * zoom) {
                std::fprintf(stderr, "kolvane-bench: the %s came up at %d x %d, not at %dx\n",
                             game ? "game" : "bare window", r->window.width(), r->window.height(), zoom);
                return std::nullopt;
            }
            (game ? at.game : at.bare).add(*r);
        }
    }
    const std::optional<ChildRun> looks = bench.run(Child::Game, zoom, presses);
    if (!looks)
        return std::nullopt;
    at.looks = *looks;
    return at;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

double mib(qint64 kib)
{
    return double(kib) / 1024.0;
}

const char *verdict(bool met)
{
    return met ? "ok" : "OFF";
}

void timeRow(const char *what, const QList<qint64> &game, const QList<qint64> &bare)
{
    const qint64 g = median(game);
    const qint64 b = median(bare);
    say("  %-30s %9.1f ms %9.1f ms %10.2f x\n", what, ms(g), ms(b), double(g) / double(b));
}

qint64 fastest(const QList<qint64> &values)
{
    return *std::min_element(values.begin(), values.end());
}

void report(const AtZoom &at)
{
    const Starts &game = at.game;
    const Starts &bare = at.bare;
    say("at %dx, a window of %d x %d:\n", at.zoom, gameWindow.width() * at.zoom, gameWindow.height() * at.zoom);
    say("  %-30s %12s %12s %12s\n", "", "game", "bare", "game vs bare");
    if (!game.mapped.isEmpty()) {
        timeRow("start -> mapped, median", game.mapped, bare.mapped);
        say("  %-30s %9.1f ms %9.1f ms\n", "start -> mapped, fastest", ms(fastest(game.mapped)),
            ms(fastest(bare.mapped)));
    }
    timeRow("start -> first frame, median", game.painted, bare.painted);
    timeRow("processor time, all threads", game.cpu, bare.cpu);
    timeRow("processor time, main thread", game.mainCpu, bare.mainCpu);
    const qint64 bareSettled = median(bare.settled);
    say("  %-30s %9.1f MB %9.1f MB %+10.1f MB\n", "peak memory, settled", mib(median(game.settled)),
        mib(bareSettled), mib(median(game.settled) - bareSettled));
    say("  %-30s %9.1f MB %12s %+10.1f MB\n", "peak memory, after looks", mib(*at.looks.peakAfter), "",
        mib(*at.looks.peakAfter - bareSettled));
    say("  %-30s %12lld %12lld\n", "image plugins, first frame", game.imagePlugins, bare.imagePlugins);
    say("  %-30s %12lld %12lld\n", "shared objects, first frame", game.libraries, bare.libraries);
    say("  %-30s %9.3f ms   (10%%: %.3f ms, 90%%: %.3f ms)\n\n", "Look around, median", ms(at.looks.lookMedian),
        ms(at.looks.lookLow), ms(at.looks.lookHigh));
}

void aim(int zoom, const char *what, const QString &figure, const char *limit, bool met)
{
    say("%dx  %-26s %12s   aim %-10s %s\n", zoom, what, qPrintable(figure), limit, verdict(met));
}

void aims(const AtZoom &at)
{
    const bool mapped = !at.game.mapped.isEmpty();
    const double start = mapped ? double(median(at.game.mapped)) / double(median(at.bare.mapped))
                                : double(median(at.game.painted)) / double(median(at.bare.painted));
    const double look = ms(at.looks.lookMedian);
    const double memory = mib(*at.looks.peakAfter - median(at.bare.settled));
    const double memoryAim = at.zoom == 1 ? 3.0 : 10.0;
    aim(at.zoom, mapped ? "start -> mapped, game/bare" : "start -> frame, game/bare",
        QString::asprintf("%.2f x", start), "<= 1.10 x", start <= 1.1);
    aim(at.zoom, "Look around", QString::asprintf("%.3f ms", look), "<= 2 ms", look <= 2.0);
    aim(at.zoom, "memory over the bare", QString::asprintf("%+.1f MB", memory), at.zoom == 1 ? "<= 3 MB" : "<= 10 MB",
        memory <= memoryAim);
}

// The game reads its pictures by bare name from the working folder and may
// write its memo there, so it gets a copy of data/ of its own: the pictures
// and sounds only, never a memo left there by playing.
bool copyData(const QString &to)
{
    const QDir data(QStringLiteral(KOLVANE_DATA_DIR));
    const QStringList names = data.entryList({QStringLiteral("*.rle"), QStringLiteral("*.wav")}, QDir::Files);
    if (names.isEmpty())
        return false;
    for (const QString &name : names) {
        if (!QFile::copy(data.filePath(name), QDir(to).filePath(name)))
            return false;
    }
    return true;
}

// Offscreen, Qt makes up a screen of 800 x 600, where the game fits only at
// 1x; it is given the screen of a 4K monitor instead.
QString offscreenWith4kScreen(const QString &workDir)
{
    const QString path = workDir + QStringLiteral("/screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
                      R"( "logicalDpi": 96, "dpr": 1}]})")
               < 0)
        return {};
    return QStringLiteral("offscreen:configfile=") + path;
}

int runBench(QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the game's start, Look around and memory against a bare Qt window, at 1x and at a "
                       "larger zoom."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Starts of each window at each zoom (default 31)."),
                                        QStringLiteral("n"), QStringLiteral("31"));
    const QCommandLineOption pressesOption(QStringLiteral("presses"),
                                           QStringLiteral("Presses of Look around (default 300)."),
                                           QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
                                        QStringLiteral("The zoom measured beside 1x, shrunk to what the screen "
                                                       "holds (default 9: the largest that fits)."),
                                        QStringLiteral("n"), QStringLiteral("9"));
    const QCommandLineOption gameOption(QStringLiteral("game"),
                                        QStringLiteral("The game's executable (default: the one built with the "
                                                       "bench), such as an installed libexec/kolvane/kolvane."),
                                        QStringLiteral("path"), QStringLiteral(KOLVANE_GAME));
    const QCommandLineOption quickOption(QStringLiteral("quick"),
                                         QStringLiteral("One start each and a few presses: checks the bench still works."));
    parser.addOptions({runsOption, pressesOption, zoomOption, gameOption, quickOption});
    parser.process(app);

    const bool quick = parser.isSet(quickOption);
    const int runs = quick ? 1 : std::max(1, parser.value(runsOption).toInt());
    const int presses = quick ? 6 : std::max(3, parser.value(pressesOption).toInt());
    const int zoom = std::max(1, parser.value(zoomOption).toInt());
    const QString game = QFileInfo(parser.value(gameOption)).absoluteFilePath();
    const QString probe = QStringLiteral(KOLVANE_PROBE);

    QTemporaryDir workDir;
    if (!workDir.isValid() || !copyData(workDir.path())) {
        std::fprintf(stderr, "kolvane-bench: cannot make a working folder with the data from %s\n", KOLVANE_DATA_DIR);
        return 1;
    }
    const QDir work(workDir.path());
    if (!work.mkpath(QStringLiteral("config/kolvane")) || !work.mkpath(QStringLiteral("runtime"))
        || !QFile::setPermissions(work.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "kolvane-bench: cannot make the settings and runtime folders\n");
        return 1;
    }

    const SessionBus bus(workDir.path());
    if (bus.address().isEmpty())
        return 1;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("LD_PRELOAD"), probe);

    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    std::unique_ptr<MapWatch> watch;
    QString screen;
    if (platform == u"offscreen") {
        const QString offscreen = offscreenWith4kScreen(workDir.path());
        if (offscreen.isEmpty()) {
            std::fprintf(stderr, "kolvane-bench: cannot write the offscreen screen\n");
            return 1;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), offscreen);
        screen = QStringLiteral("3840 x 2160");
    } else if (platform.isEmpty() || platform.startsWith(u"xcb")) {
        watch = MapWatch::open();
        if (!watch) {
            std::fprintf(stderr, "kolvane-bench: cannot watch the X server on DISPLAY=%s\n",
                         qPrintable(environment.value(QStringLiteral("DISPLAY"))));
            return 1;
        }
        screen = QStringLiteral("%1 x %2").arg(watch->screenSize().width()).arg(watch->screenSize().height());
    }
    Bench bench(game, workDir.path(), environment, watch.get());

    QList<int> zooms{1};
    if (zoom > 1) {
        // The game shows the largest zoom up to the one asked for that fits.
        std::optional<ChildRun> first;
        if (!bench.setGameZoom(zoom) || !(first = bench.run(Child::Game, 1)))
            return 1;
        const int shown = first->window.width() / gameWindow.width();
        if (shown > 1)
            zooms << shown;
    }
    QList<AtZoom> results;
    for (const int z : zooms) {
        std::optional<AtZoom> at;
        if (!bench.setGameZoom(z) || !(at = measure(bench, z, runs, presses, quick)))
            return 1;
        results << *at;
    }

    say("kolvane-bench: Qt %s, %s build, platform %s%s%s, a session bus of its own\n", qVersion(),
        KOLVANE_BUILD_TYPE, qPrintable(results.first().looks.platform), screen.isEmpty() ? "" : ", screen ",
        qPrintable(screen));
    say("game %s\n%d starts of each window at each zoom, taken in turn, %d presses of Look around%s\n\n",
        qPrintable(game), runs, presses, quick ? " (quick)" : "");
    for (const AtZoom &at : results)
        report(at);
    for (const AtZoom &at : results)
        aims(at);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runBench(app);
}
