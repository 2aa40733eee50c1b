// kolvane-bench: how long the game takes to show its window, what one press
// of Look around costs, and how much memory the game holds, each against a
// bare Qt window built and set up the same way.
//
// The parent only starts children and keeps time. The game child is this
// same program run as `--child game`, which links what the game links; the
// bare window is kolvane-bare, an executable of its own beside this one,
// built with the same flags and linked against Qt Widgets alone, so that
// whatever the game loads beyond a bare window shows in the figures.

#include "bench/child.h"
#include "windows/desktopscale.h"
#include "windows/placement.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using namespace bench;

// Presses Look around again and again, each press followed by a repaint of
// the whole window, and says how long the press and the repaint took.
bool lookAround(MainWindow &window, int presses)
{
    auto *seeing = window.findChild<QPushButton *>(QStringLiteral("seeing"));
    if (!seeing || !seeing->isEnabled()) {
        std::fprintf(stderr, "no Look around button to press\n");
        return false;
    }
    QList<qint64> nanoseconds;
    nanoseconds.reserve(presses);
    QSet<QString> pictures;
    for (int i = 0; i < presses; ++i) {
        QElapsedTimer timer;
        timer.start();
        seeing->click();
        window.repaint();
        nanoseconds << timer.nsecsElapsed();
        pictures << window.game().controls().picture;
        // Whatever the press left for later is dealt with off the clock.
        QCoreApplication::processEvents();
    }
    // A figure from presses that changed nothing would flatter the game.
    if (pictures.size() != std::min(presses, 3)) {
        std::fprintf(stderr, "Look around showed %lld pictures in %d presses\n", qlonglong(pictures.size()), presses);
        return false;
    }
    say("look %lld %lld %lld\n", median(nanoseconds), percentile(nanoseconds, 10), percentile(nanoseconds, 90));
    return true;
}

int runGameChild(int argc, char *argv[], int presses)
{
    // As main() sets the game up.
    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setFont(gothic(9));

    MainWindow window;
    int status = 0;
    FirstPaint painted(&window, [&] {
        reportFirstPaint();
        if (presses > 0) {
            if (lookAround(window, presses))
                say("peak-after %lld\n", peakKiB());
            else
                status = 1;
        }
        app.exit(status);
    });
    window.show();
    return app.exec();
}

// ---- parent -----------------------------------------------------------------

struct ChildRun
{
    qint64 startNs = 0;
    qint64 peak = 0;
    std::optional<qint64> peakAfter;
    qint64 lookMedian = 0;
    qint64 lookLow = 0;
    qint64 lookHigh = 0;
    qint64 imagePlugins = -1;
    qint64 libraries = -1;
    QString platform;
};

class Bench
{
public:
    explicit Bench(const QString &workDir)
        : m_workDir(workDir)
    {
    }

    // Starts one child and times it from start() to its "painted" line.
    std::optional<ChildRun> run(const char *kind, int presses = 0)
    {
        QProcess child;
        const bool game = qstrcmp(kind, "game") == 0;
        child.setProgram(game ? QCoreApplication::applicationFilePath()
                              : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kolvane-bare")));
        if (game)
            child.setArguments({QStringLiteral("--child"), QStringLiteral("game"), QStringLiteral("--presses"),
                                QString::number(presses)});
        child.setWorkingDirectory(m_workDir);
        // Settings of the bench's own: the game at 1x, the size of the bare
        // window, whatever the screen would let it choose.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_workDir + QStringLiteral("/config"));
        child.setProcessEnvironment(environment);

        ChildRun result;
        QElapsedTimer timer;
        timer.start();
        child.start();
        if (!child.waitForStarted(m_timeoutMs))
            return fail(child, kind, "did not start");
        bool painted = false;
        while (!painted) {
            if (!child.canReadLine() && !child.waitForReadyRead(m_timeoutMs))
                return fail(child, kind, "never painted");
            while (child.canReadLine() && !painted)
                painted = child.readLine().trimmed() == "painted";
        }
        result.startNs = timer.nsecsElapsed();

        // The Look around loop takes its time; give it a generous bound.
        if (!child.waitForFinished(m_timeoutMs + presses * 1000))
            return fail(child, kind, "did not finish");
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return fail(child, kind, "failed");
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            const QByteArray &key = words.first();
            if (key == "platform")
                result.platform = QString::fromLatin1(words.value(1));
            else if (key == "peak")
                result.peak = words.value(1).toLongLong();
            else if (key == "plugins")
                result.imagePlugins = words.value(1).toLongLong();
            else if (key == "libraries")
                result.libraries = words.value(1).toLongLong();
            else if (key == "peak-after")
                result.peakAfter = words.value(1).toLongLong();
            else if (key == "look") {
                result.lookMedian = words.value(1).toLongLong();
                result.lookLow = words.value(2).toLongLong();
                result.lookHigh = words.value(3).toLongLong();
            }
        }
        if (result.peak <= 0 || (presses > 0 && (!result.peakAfter || result.lookMedian <= 0)))
            return fail(child, kind, "left out a figure");
        return result;
    }

private:
    std::nullopt_t fail(QProcess &child, const char *kind, const char *what)
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
        }
        std::fprintf(stderr, "kolvane-bench: the %s child %s\n%s", kind, what, child.readAllStandardError().constData());
        return std::nullopt;
    }

    QString m_workDir;
    int m_timeoutMs = 30000;
};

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

int runParent(QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the game's start, Look around and memory against a bare Qt window."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Starts of each window (default 31)."),
                                        QStringLiteral("n"), QStringLiteral("31"));
    const QCommandLineOption pressesOption(QStringLiteral("presses"),
                                           QStringLiteral("Presses of Look around (default 300)."),
                                           QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption quickOption(QStringLiteral("quick"),
                                         QStringLiteral("One start each and a few presses: checks the bench still works."));
    parser.addOptions({runsOption, pressesOption, quickOption});
    parser.process(app);

    const bool quick = parser.isSet(quickOption);
    const int runs = quick ? 1 : std::max(1, parser.value(runsOption).toInt());
    const int presses = quick ? 6 : std::max(3, parser.value(pressesOption).toInt());

    QTemporaryDir workDir;
    if (!workDir.isValid() || !copyData(workDir.path())) {
        std::fprintf(stderr, "kolvane-bench: cannot make a working folder with the data from %s\n", KOLVANE_DATA_DIR);
        return 1;
    }
    if (!QDir(workDir.path()).mkpath(QStringLiteral("config/kolvane"))) {
        std::fprintf(stderr, "kolvane-bench: cannot make the settings folder\n");
        return 1;
    }
    {
        QFile settings(workDir.filePath(QStringLiteral("config/kolvane/kolvane.ini")));
        if (!settings.open(QIODevice::WriteOnly) || settings.write("[General]\nzoom=1\n") < 0) {
            std::fprintf(stderr, "kolvane-bench: cannot write the settings\n");
            return 1;
        }
    }
    Bench bench(workDir.path());

    // One start of each first, off the record, so both find the libraries,
    // fonts and files already cached.
    if (!quick && (!bench.run("game") || !bench.run("bare")))
        return 1;

    QList<qint64> gameStart, bareStart, gamePeak, barePeak;
    QString platform;
    qint64 gamePlugins = 0, barePlugins = 0, gameLibraries = 0, bareLibraries = 0;
    for (int i = 0; i < runs; ++i) {
        // Alternating who goes first cancels any drift of the machine.
        const bool gameFirst = i % 2 == 0;
        for (const bool game : {gameFirst, !gameFirst}) {
            const std::optional<ChildRun> r = bench.run(game ? "game" : "bare");
            if (!r)
                return 1;
            (game ? gameStart : bareStart) << r->startNs;
            (game ? gamePeak : barePeak) << r->peak;
            (game ? gamePlugins : barePlugins) = r->imagePlugins;
            (game ? gameLibraries : bareLibraries) = r->libraries;
            platform = r->platform;
        }
    }
    const std::optional<ChildRun> looks = bench.run("game", presses);
    if (!looks)
        return 1;

    const qint64 gameMs = median(gameStart);
    const qint64 bareMs = median(bareStart);
    const double startRatio = double(gameMs) / double(bareMs);
    const double memoryAfterPaint = mib(median(gamePeak) - median(barePeak));
    const double memoryAfterLooks = mib(*looks->peakAfter - median(barePeak));
    const double lookMs = ms(looks->lookMedian);

    say("kolvane-bench: Qt %s, %s build, platform %s, %d starts of each window, %d presses of Look around%s\n\n",
        qVersion(), KOLVANE_BUILD_TYPE, qPrintable(platform), runs, presses, quick ? " (quick)" : "");
    say("%-26s %12s %12s %12s\n", "", "game", "bare", "game vs bare");
    say("%-26s %9.1f ms %9.1f ms %11.2fx\n", "start-up, median", ms(gameMs), ms(bareMs), startRatio);
    say("%-26s %9.1f ms %9.1f ms\n", "start-up, fastest", ms(*std::min_element(gameStart.begin(), gameStart.end())),
        ms(*std::min_element(bareStart.begin(), bareStart.end())));
    say("%-26s %9.1f MB %9.1f MB %+9.1f MB\n", "peak memory, first paint", mib(median(gamePeak)), mib(median(barePeak)),
        memoryAfterPaint);
    say("%-26s %9.1f MB %12s %+9.1f MB\n", "peak memory, after looks", mib(*looks->peakAfter), "", memoryAfterLooks);
    say("%-26s %12lld %12lld\n", "image plugins, first paint", gamePlugins, barePlugins);
    say("%-26s %12lld %12lld\n", "shared objects, first paint", gameLibraries, bareLibraries);
    say("%-26s %9.3f ms   (10%%: %.3f ms, 90%%: %.3f ms)\n\n", "Look around, median", lookMs, ms(looks->lookLow),
        ms(looks->lookHigh));

    say("start-up     %.2f x the bare window   aim <= 1.10 x   %s\n", startRatio, verdict(startRatio <= 1.1));
    say("Look around  %.3f ms median           aim <  2 ms     %s\n", lookMs, verdict(lookMs < 2.0));
    say("memory       %+.1f MB over the bare    aim <= 15 MB    %s\n", memoryAfterLooks,
        verdict(memoryAfterLooks <= 15.0));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A child is told apart before any application object exists, since it
    // needs a QApplication and the parent wants none.
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0) {
        if (qstrcmp(argv[2], "game") != 0) {
            std::fprintf(stderr, "kolvane-bench: --child game\n");
            return 2;
        }
        const int presses = argc >= 5 && qstrcmp(argv[3], "--presses") == 0 ? std::atoi(argv[4]) : 0;
        return runGameChild(argc, argv, presses);
    }
    QCoreApplication app(argc, argv);
    return runParent(app);
}
