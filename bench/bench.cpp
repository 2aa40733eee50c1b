// kolvane-bench: how long the game takes to show its window, what one press
// of Look around costs, and how much memory the game holds, each against a
// bare Qt window of the same size, at 1x and at the largest zoom the screen
// lets the game choose; and how long the memo pad takes over large memos.
//
// The game is its own executable, the one the install puts in libexec,
// started as a desktop starts it: on the display the bench runs on, with a
// D-Bus session bus (one of the bench's own) and with settings of the
// bench's own. The bare window is kolvane-bare, built with the same flags and
// linked against Qt Widgets alone. On X11 the bench watches the server for
// each child's window being mapped; on every platform the probe it loads
// into both children (probe.cpp) tells when the first frame went out and
// measures the rest from inside.
//
// The memo pad is timed by kolvane-memobench (memo.cpp), which makes the pad
// as the game does and drives it itself, a fresh process for each memo, on
// the same display.

#include "bench/child.h"
#include "bench/mapwatch.h"
#include "bench/memos.h"
#include "bench/sessionbus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

// What kolvane-memobench said of one memo, or of the paste.
struct PadRun
{
    qint64 openNs = 0;
    qint64 keysNs = 0; // ten keys typed at the end
    qint64 zoomNs = 0; // the pad taken to 2x
    qint64 pasteNs = 0;
    qint64 peak = 0; // KiB
    QString platform;
};

class Bench
{
public:
    Bench(const QString &game, const QString &workDir, const QProcessEnvironment &environment, MapWatch *watch)
        : m_game(game)
        , m_bare(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kolvane-bare")))
        , m_memoBench(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kolvane-memobench")))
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

    // Opens one memo of memos(), or pastes with `what` "--paste", in a pad
    // of kolvane-memobench's, in a folder of its own.
    std::optional<PadRun> runPad(const QString &what)
    {
        QProcess child;
        child.setProgram(m_memoBench);
        child.setArguments({what});
        child.setWorkingDirectory(m_workDir + QStringLiteral("/memo"));
        // The probe would end it at its first frame.
        QProcessEnvironment environment = m_environment;
        environment.remove(QStringLiteral("LD_PRELOAD"));
        child.setProcessEnvironment(environment);
        child.start();
        if (!child.waitForStarted(m_timeoutMs)) {
            std::fprintf(stderr, "kolvane-bench: %s: %s\n", qPrintable(child.program()), qPrintable(child.errorString()));
            return fail(child, "memo pad", "did not start");
        }
        // Each step was allowed seconds when it was a test's; many more here.
        if (!child.waitForFinished(4 * m_timeoutMs))
            return fail(child, "memo pad", "did not finish");
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return fail(child, "memo pad", "failed");
        // A figure a line, its name first.
        QHash<QByteArray, QByteArray> said;
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            said.insert(line.left(line.indexOf(' ')), line.mid(line.indexOf(' ') + 1));
        }
        PadRun result;
        result.openNs = said.value("open").toLongLong();
        result.keysNs = said.value("keys").toLongLong();
        result.zoomNs = said.value("zoom").toLongLong();
        result.pasteNs = said.value("paste").toLongLong();
        result.peak = said.value("peak").toLongLong();
        result.platform = QString::fromLatin1(said.value("platform"));
        const bool opened = result.openNs > 0 && result.keysNs > 0 && result.zoomNs > 0;
        if (result.platform.isEmpty() || result.peak <= 0 || !(what == u"--paste" ? result.pasteNs > 0 : opened))
            return fail(child, "memo pad", "left out a figure");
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
    QString m_memoBench;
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

// Every run of one memo in the pad, or of the paste.
struct PadFigures
{
    QString name;
    QList<qint64> open, keys, zoom, paste;
    qint64 peak = 0; // KiB, the most any run held
    QString platform;
};

std::optional<QList<PadFigures>> measurePad(Bench &bench, int runs, bool quick)
{
    QList<PadFigures> figures;
    QStringList what;
    const QList<Memo> all = memos();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (quick && i != quickMemo)
            continue;
        figures.append({QString::fromLatin1(all[i].name), {}, {}, {}, {}, 0, {}});
        what << QString::number(i);
    }
    if (!quick) {
        figures.append({QStringLiteral("1 MB pasted on one line, and a key"), {}, {}, {}, {}, 0, {}});
        what << QStringLiteral("--paste");
    }
    // The memos in turn, run after run, so that a drift of the machine is
    // spread over all of them.
    for (int run = 0; run < runs; ++run) {
        for (qsizetype i = 0; i < what.size(); ++i) {
            const std::optional<PadRun> r = bench.runPad(what[i]);
            if (!r)
                return std::nullopt;
            PadFigures &f = figures[i];
            if (what[i] == u"--paste") {
                f.paste << r->pasteNs;
            } else {
                f.open << r->openNs;
                f.keys << r->keysNs;
                f.zoom << r->zoomNs;
            }
            f.peak = std::max(f.peak, r->peak);
            f.platform = r->platform;
        }
    }
    return figures;
}

void reportPad(const QList<PadFigures> &figures, int runs)
{
    say("the memo pad, median of %d run%s of each:\n", runs, runs == 1 ? "" : "s");
    say("  %-36s %12s %12s %12s %12s\n", "", "open", "ten keys", "to 2x", "peak memory");
    for (const PadFigures &f : figures) {
        if (f.paste.isEmpty())
            say("  %-36s %9.1f ms %9.1f ms %9.1f ms %9.1f MB\n", qPrintable(f.name), ms(median(f.open)),
                ms(median(f.keys)), ms(median(f.zoom)), mib(f.peak));
        else
            say("  %-36s %9.1f ms %35.1f MB\n", qPrintable(f.name), ms(median(f.paste)), mib(f.peak));
    }
    say("\n");
}

// In seconds. The tests once allowed 5 s to open, 1 s for the keys and 5 s
// for the new font; the machine of docs/measuring.md kept well under half
// of these aims under load, so they ask for more.
constexpr double openAim = 2.0;
constexpr double keysAim = 0.1;
constexpr double zoomAim = 0.5;
constexpr double pasteAim = 2.0;

void padAim(const PadFigures &f, const char *step, const QList<qint64> &times, double seconds)
{
    const double figure = ms(median(times));
    const QString what = step ? f.name + QStringLiteral(", ") + QLatin1StringView(step) : f.name;
    say("pad %-50s %9.1f ms   aim <= %-7s %s\n", qPrintable(what), figure,
        qPrintable(QString::number(seconds) + QStringLiteral(" s")), verdict(figure <= seconds * 1000));
}

void padAims(const QList<PadFigures> &figures)
{
    for (const PadFigures &f : figures) {
        if (!f.paste.isEmpty()) {
            padAim(f, nullptr, f.paste, pasteAim);
            continue;
        }
        padAim(f, "open", f.open, openAim);
        padAim(f, "ten keys", f.keys, keysAim);
        padAim(f, "to 2x", f.zoom, zoomAim);
    }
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
                       "larger zoom, and the memo pad over large memos."));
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
    const QCommandLineOption memoRunsOption(QStringLiteral("memo-runs"),
                                            QStringLiteral("Runs of each memo in the memo pad (default 5)."),
                                            QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption memoOnlyOption(QStringLiteral("memo-only"),
                                            QStringLiteral("The memo pad alone, without the starts and the looks."));
    const QCommandLineOption quickOption(QStringLiteral("quick"),
                                         QStringLiteral("One start each, a few presses and one small memo: checks the "
                                                        "bench still works."));
    parser.addOptions({runsOption, pressesOption, zoomOption, gameOption, memoRunsOption, memoOnlyOption, quickOption});
    parser.process(app);

    const bool quick = parser.isSet(quickOption);
    const int runs = quick ? 1 : std::max(1, parser.value(runsOption).toInt());
    const int presses = quick ? 6 : std::max(3, parser.value(pressesOption).toInt());
    const int memoRuns = quick ? 1 : std::max(1, parser.value(memoRunsOption).toInt());
    const bool memoOnly = parser.isSet(memoOnlyOption);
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
        || !work.mkpath(QStringLiteral("memo"))
        || !QFile::setPermissions(work.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "kolvane-bench: cannot make the settings, runtime and memo folders\n");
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
    if (memoOnly)
        zooms.clear();
    else if (zoom > 1) {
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
    const std::optional<QList<PadFigures>> pad = measurePad(bench, memoRuns, quick);
    if (!pad)
        return 1;

    const QString shownOn = results.isEmpty() ? pad->first().platform : results.first().looks.platform;
    say("kolvane-bench: Qt %s, %s build, platform %s%s%s, a session bus of its own\n", qVersion(),
        KOLVANE_BUILD_TYPE, qPrintable(shownOn), screen.isEmpty() ? "" : ", screen ", qPrintable(screen));
    if (!results.isEmpty())
        say("game %s\n%d starts of each window at each zoom, taken in turn, %d presses of Look around%s\n\n",
            qPrintable(game), runs, presses, quick ? " (quick)" : "");
    else
        say("the memo pad alone%s\n\n", quick ? " (quick)" : "");
    for (const AtZoom &at : results)
        report(at);
    reportPad(*pad, memoRuns);
    for (const AtZoom &at : results)
        aims(at);
    padAims(*pad);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runBench(app);
}
