/*
 * Starts the built game as a child process, or runs claimPlayFolder in this process, and checks
 * what happens before the window is up: the lines on standard error and output, the exit status
 * and code, the lock file in the current directory, the boxes a BoxAnswerer records, and the
 * settings file. init makes a fresh PlayFolder for each test. Every game started through m_games
 * is killed and waited for in cleanup before that folder is deleted. The tests take the current
 * directory as the play folder, and a game started without a working directory inherits it, so the
 * relative lockName points at the same file for both.
 */
#include "windows/desktop/language.h"
#include "windows/desktop/onegame.h"
#include "boxes.h"
#include "piperescue.h"
#include "playfolder.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The real game started as a program: what it does before its window is up.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void withoutADisplayItSaysSoInOneLineAndEnds_data();
    void withoutADisplayItSaysSoInOneLineAndEnds();
    void aSecondGameInTheSameFolderSaysSoAndDoesNotStart();
    void aClaimOnAFolderInPlayFailsWithABox();
    void aGameThatCrashedDoesNotBlockTheNext();
    void aLockGoesWithItsGameButNeverTakesAnothersAlong();
    void aLockNoRunningGameHoldsIsTakenOverAndAnyOtherIsNamed_data();
    void aLockNoRunningGameHoldsIsTakenOverAndAnyOtherIsNamed();
    void aGameHeldUpWhileMakingItsLockKeepsTheNextOut_data();
    void aGameHeldUpWhileMakingItsLockKeepsTheNextOut();
    void aGameEndedByASignalTakesItsLockAlong_data();
    void aGameEndedByASignalTakesItsLockAlong();
    void theLanguageOptionTakesJaOrEnAndIsRemembered();
    void anArgumentTheGameDoesNotTakeIsRefused_data();
    void anArgumentTheGameDoesNotTakeIsRefused();
    void helpAndVersionAnswerWithoutADisplay_data();
    void helpAndVersionAnswerWithoutADisplay();
    void aDesktopScaleNoScreenCanHaveIsLeftOutWithOneLine_data();
    void aDesktopScaleNoScreenCanHaveIsLeftOutWithOneLine();
    void withoutSdlTheGameStartsAndSaysSoInOneLine();

private:
    // Started games go into m_games, so cleanup can end them. Entries in extra are inserted last
    // and so override the offscreen platform and the config folder.
    QProcess *startGame(const QString &folder = QDir::currentPath(), const QProcessEnvironment &extra = {});

    // Made anew in init and deleted at the end of cleanup, so each test gets its own folder.
    PlayFolder *m_folder = nullptr;
    // Owns every game a test starts this way or emplaces directly; cleanup kills and waits for
    // each one, then empties the list.
    std::vector<std::unique_ptr<QProcess>> m_games;
};

// A relative path, so it resolves against the current directory, both for in-process claims and
// for games started with the default working directory.
const QString lockName = QStringLiteral("kolvane.lock");

// The game's own lines on standard error so far, read into `heard`.
QStringList gameLines(QProcess &game, QByteArray &heard)
{
    // readAllStandardError drains what it returns, so it is appended to heard. The whole of heard
    // is split again on each call, which makes the result every prefixed line so far, not only the
    // new ones.
    heard += game.readAllStandardError();
    QStringList lines;
    for (const QString &line : QString::fromUtf8(heard).split(u'\n'))
        if (line.startsWith(u"kolvane: "))
            lines << line;
    return lines;
}

void StartupTest::init()
{
    m_folder = new PlayFolder;
}

void StartupTest::cleanup()
{
    // Each game is killed and waited for before the play folder is deleted, so none is still
    // running in it or holding its lock.
    for (auto &game : m_games) {
        game->kill();
        game->waitForFinished();
    }
    m_games.clear();
    // Set with qputenv by the held-up test, so it would reach later in-process claims and, through
    // systemEnvironment, every game started after it.
    qunsetenv("KOLVANE_TEST_LOCK_DELAY_MS");
    delete m_folder;
}

// Starts the game offscreen in the play folder, and waits until it holds the lock.
QProcess *StartupTest::startGame(const QString &folder, const QProcessEnvironment &extra)
{
    auto &game = m_games.emplace_back(std::make_unique<QProcess>());
    // Starts from this process's environment, including anything a test has qputenv'd, then forces
    // the offscreen platform and a config folder inside the play folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::current().filePath(QStringLiteral("config")));
    env.insert(extra);
    game->setProcessEnvironment(env);
    game->setWorkingDirectory(folder);
    // Returns right after start; each caller waits for the lock itself with QTRY_VERIFY.
    game->start(QStringLiteral(KOLVANE_GAME));
    return game.get();
}

void StartupTest::withoutADisplayItSaysSoInOneLineAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");

    QTest::newRow("nothing set") << QString() << QString();
    // An empty but non-null string, so DISPLAY is inserted as empty, unlike the null in the row
    // above, where it is left out.
    QTest::newRow("DISPLAY empty") << QString() << QStringLiteral("");
    QTest::newRow("xcb asked for") << QStringLiteral("xcb") << QString();
}

void StartupTest::withoutADisplayItSaysSoInOneLineAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);

    // Every display hint is removed first, and only the row's own values are put back.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (!display.isNull())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isNull())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KOLVANE_GAME));
    QVERIFY(game.waitForFinished(20000));

    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    // Exit code 1 after a normal exit, and exactly one newline in all of standard error, means one
    // line and then the end.
    QCOMPARE(game.exitCode(), 1);
    const QByteArray said = game.readAllStandardError();
    QVERIFY2(said.startsWith("kolvane: ") && said.contains("graphical desktop") && said.count('\n') == 1,
             said.constData());
    // The game ran in this folder, so a missing lock shows it ended before claiming it.
    QVERIFY(!QFileInfo::exists(lockName));
}

void StartupTest::aSecondGameInTheSameFolderSaysSoAndDoesNotStart()
{
    QProcess *first = startGame();
    // The first game must have made its lock before the second starts, or the two would race for
    // it.
    QTRY_VERIFY(QFileInfo::exists(lockName));
    QProcess *second = startGame();

    QByteArray said;
    // The expression is run again on every try, and += keeps the text earlier tries drained.
    QTRY_VERIFY((said += second->readAllStandardError()).contains("kolvane: the game is already running in "));
    // Its box waits for the player; the first game plays on.
    QTest::qWait(300);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);
}

void StartupTest::aClaimOnAFolderInPlayFailsWithABox()
{
    startGame();
    QTRY_VERIFY(QFileInfo::exists(lockName));

    // An in-process claim against the lock of a game that is running.
    PlayFolderLock lock(lockName);
    BoxAnswerer answerer;
    // The claim fails, leaves its lock unlocked, and shows exactly one box, whose title and text
    // the answerer records.
    QVERIFY(!claimPlayFolder(lock));
    QVERIFY(!lock.isLocked());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("kolvane")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。")});
}

void StartupTest::aGameThatCrashedDoesNotBlockTheNext()
{
    QProcess *crashing = startGame();
    QTRY_VERIFY(QFileInfo::exists(lockName));
    // kill sends SIGKILL, so the game cannot remove its lock and the file stays behind, as the
    // next line checks.
    crashing->kill();
    QVERIFY(crashing->waitForFinished());
    QVERIFY(QFileInfo::exists(lockName));

    PlayFolderLock lock(lockName);
    BoxAnswerer answerer;
    // The stale file must not stop the claim or bring up any box.
    QVERIFY(claimPlayFolder(lock));
    QVERIFY(lock.isLocked());
    QVERIFY(answerer.texts.isEmpty());
}

void StartupTest::aLockGoesWithItsGameButNeverTakesAnothersAlong()
{
    {
        // Leaving this scope destroys the lock, which must remove its file.
        PlayFolderLock lock(lockName);
        QVERIFY(claimPlayFolder(lock));
    }
    QVERIFY(!QFileInfo::exists(lockName));

    // Removed by hand while the game played, and made again by the next.
    PlayFolderLock lock(lockName);
    QVERIFY(claimPlayFolder(lock));
    // Unlocking lock afterwards must leave next's newly made file in place.
    QVERIFY(QFile::remove(lockName));
    PlayFolderLock next(lockName);
    QVERIFY(claimPlayFolder(next));
    lock.unlock();
    QVERIFY(!lock.isLocked());
    QVERIFY(QFileInfo::exists(lockName));
    QVERIFY(next.isLocked());
}

void StartupTest::aLockNoRunningGameHoldsIsTakenOverAndAnyOtherIsNamed_data()
{
    // `made`: what stands where the lock goes; `outcome`: "taken" (no box),
    // "named" (the game does not start, and its box names `said`), or
    // "plays" (without a lock, after a box naming `said`), where "<lock>" and
    // "<folder>" stand for the lock's and the play folder's whole paths.
    QTest::addColumn<QString>("made");
    // Used only by rows that write a file, that is "file" and the two "another player's" rows.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("said");
    const QString file = QStringLiteral("file");
    const QString taken = QStringLiteral("taken");
    // With these, a row's content looks like a lock written on this machine.
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();

    QTest::newRow("an empty file, as a power cut leaves it") << file << QByteArray() << taken << QString();
    QTest::newRow("garbage") << file << QByteArray("not a lock at all\n") << taken << QString();
    QTest::newRow("binary") << file << QByteArray("\0\xff\xfe\n\n\n\n", 7) << taken << QString();
    QTest::newRow("a game on this machine that is gone")
        << file << "2147483646\nkolvane\n" + here + "\n" + machine + "\n\n" << taken << QString();
    // The content is not used: the setup writes the number of a live game whose own lock is in
    // another folder.
    QTest::newRow("the number of a game that plays in another folder")
        << QStringLiteral("a game elsewhere") << QByteArray() << taken << QString();
    QTest::newRow("an empty folder") << QStringLiteral("folder") << QByteArray() << taken << QString();
    QTest::newRow("a link that leads nowhere") << QStringLiteral("dangling link") << QByteArray() << taken << QString();
    QTest::newRow("a link to itself") << QStringLiteral("looping link") << QByteArray() << taken << QString();
    QTest::newRow("a pipe") << QStringLiteral("pipe") << QByteArray() << taken << QString();
    QTest::newRow("a link to a pipe") << QStringLiteral("link to pipe") << QByteArray() << taken << QString();
    QTest::newRow("another machine")
        << file << QByteArray("4242\nkolvane\nfaraway\n0123456789abcdef\n\n") << QStringLiteral("named")
        << QStringLiteral("faraway\n<lock>");
    QTest::newRow("a folder with a file in it") << QStringLiteral("full folder") << QByteArray() << QStringLiteral("named")
                                                << QStringLiteral("<lock>");
    // A game another player started, with a umask that leaves its lock
    // unreadable to others: the sticky bit of a shared folder also keeps it
    // from being removed, but it is not the reason not to start.
    const QByteArray anothers = "4242\nkolvane\n" + here + "\n" + machine + "\n\n";
    QTest::newRow("another player's lock that cannot be read")
        << QStringLiteral("another player's") << anothers << QStringLiteral("named") << QStringLiteral("nobody\n<lock>");
    QTest::newRow("another player's lock that cannot be read, in a sticky folder")
        << QStringLiteral("another player's, sticky") << anothers << QStringLiteral("named")
        << QStringLiteral("nobody\n<lock>");
    QTest::newRow("a play folder the player cannot write")
        << QStringLiteral("read-only folder") << QByteArray() << QStringLiteral("plays") << QStringLiteral("<folder>");
}

void StartupTest::aLockNoRunningGameHoldsIsTakenOverAndAnyOtherIsNamed()
{
    QFETCH(QString, made);
    QFETCH(QByteArray, content);
    QFETCH(QString, outcome);
    QFETCH(QString, said);
    // The POSIX calls below take the name in the file system's encoding.
    const QByteArray name = QFile::encodeName(lockName);
    // Root reads and writes anywhere: the players it stands for here do not.
    const bool anothers = made.startsWith(u"another player's");
    if (anothers && geteuid() != 0)
        QSKIP("only root can stand for two players");
    // The conventional uid of nobody.
    const uid_t nobody = 65534;
    // A descriptor that holds a flock on the lock for the "another player's" rows, or -1.
    int held = -1;
    if (made == u"file" || anothers) {
        QFile lockFile(lockName);
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.write(content);
        lockFile.close();
        // Left long ago, not by a game that is starting right now.
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    if (anothers) {
        // As root, the lock is given to nobody with mode 0600. The folder becomes writable to all,
        // with the sticky bit if the row asks, so the dropped player below can still make files
        // there.
        QCOMPARE(::chown(name.constData(), nobody, nobody), 0);
        QCOMPARE(::chmod(name.constData(), 0600), 0);
        QCOMPARE(::chmod(".", made.endsWith(u"sticky") ? 01777 : 0777), 0);
        // Opened as root, so the read succeeds. The exclusive flock on this descriptor makes the
        // lock look held by a running game until close below.
        held = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        QCOMPARE(::flock(held, LOCK_EX), 0);
    } else if (made == u"a game elsewhere") {
        QTemporaryDir elsewhere;
        QProcess *other = startGame(elsewhere.path());
        QTRY_VERIFY(QFileInfo::exists(elsewhere.filePath(lockName)));
        QFile lockFile(lockName);
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        // Names a live process on this machine, but that game holds its lock in the other folder,
        // not this one, so this lock counts as left behind.
        lockFile.write(QByteArray::number(other->processId()) + "\nkolvane\n" + QSysInfo::machineHostName().toUtf8()
                       + "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
    } else if (made == u"folder") {
        QVERIFY(QDir().mkdir(lockName));
    } else if (made == u"full folder") {
        QVERIFY(QDir().mkpath(lockName + QStringLiteral("/notes")));
    } else if (made == u"dangling link") {
        QVERIFY(QFile::link(QStringLiteral("nowhere"), lockName));
    } else if (made == u"looping link") {
        // A symlink whose target is its own name.
        QVERIFY(QFile::link(lockName, lockName));
    } else if (made == u"pipe") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (made == u"link to pipe") {
        // A FIFO named pipe, which the lock is linked to, so the claim meets the pipe through the
        // link.
        QCOMPARE(mkfifo("pipe", 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), lockName));
    }
    const bool readOnly = made == u"read-only folder";
    if (readOnly)
        QVERIFY(QFile::setPermissions(QDir::currentPath(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const uid_t daemon = 1;
    // nobody for the read-only folder, daemon (uid 1) for another player's lock, and 0 otherwise.
    // Only root drops to that player; for example root on "another player's" becomes uid 1, which
    // cannot read nobody's 0600 file.
    const uid_t player = readOnly ? nobody : anothers ? daemon : 0;
    const bool dropped = player != 0 && geteuid() == 0;
    if (dropped)
        QCOMPARE(seteuid(player), 0);
    std::optional<PipeRescue> rescue;
    // Opening a FIFO blocks until its other end is opened. The rescue is given the pipe and the
    // lock before the claim, and waited is true if the claim got as far as waiting on one.
    if (made.contains(u"pipe"))
        rescue.emplace(QStringList{QStringLiteral("pipe"), lockName});
    PlayFolderLock lock(lockName);
    BoxAnswerer answerer;
    const bool claimed = claimPlayFolder(lock);
    const bool waited = rescue && rescue->stop();
    // Root is restored and the folder reset to 0700 before any check. A failing QVERIFY returns at
    // once and would otherwise leave the effective uid dropped, or the folder hard to clean up.
    if (dropped)
        QCOMPARE(seteuid(0), 0);
    if (readOnly || anothers)
        QCOMPARE(::chmod(".", 0700), 0);
    // Closing the descriptor lets go of the flock held in another player's name.
    if (held >= 0)
        ::close(held);
    QVERIFY2(!waited, "the claim waited on a pipe");

    if (outcome == u"taken") {
        QVERIFY(claimed);
        QVERIFY(lock.isLocked());
        QCOMPARE(answerer.texts, QStringList());
        // A taken lock is a regular file even where a folder, link or pipe stood.
        QVERIFY(QFileInfo(lockName).isFile() && !QFileInfo(lockName).isSymLink());
        // Written so that an earlier game, which read it through QLockFile, still does.
        qint64 pid = 0;
        QString host;
        QString program;
        // QLockFile must read the process number, host and program name of this test process from
        // the new file.
        QVERIFY(QLockFile(lockName).getLockInfo(&pid, &host, &program));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(host, QSysInfo::machineHostName());
        QCOMPARE(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        lock.unlock();
        QVERIFY(!lock.isLocked());
        // Unlocking a taken lock removes its file.
        QVERIFY(!QFileInfo::exists(lockName));
    } else {
        // "plays" claims without a lock, so claimed is true while isLocked is false; "named"
        // claims nothing.
        QCOMPARE(claimed, outcome == u"plays");
        QVERIFY(!lock.isLocked());
        QCOMPARE(answerer.texts.size(), 1);
        // For example "faraway\n<lock>" becomes the host and the absolute path of kolvane.lock,
        // and each of the two must appear in the one box.
        said.replace(QStringLiteral("<lock>"), QDir::current().absoluteFilePath(lockName))
            .replace(QStringLiteral("<folder>"), QDir::currentPath());
        for (const QString &part : said.split(u'\n'))
            QVERIFY2(answerer.texts[0].contains(part), qPrintable(answerer.texts[0]));
        // A lock that is named or played beside is left as it was: same size, same owner, and a
        // folder keeps its contents.
        if (made == u"file" || anothers)
            QCOMPARE(QFileInfo(lockName).size(), content.size());
        if (anothers)
            QCOMPARE(QFileInfo(lockName).ownerId(), nobody);
        if (made == u"full folder")
            QVERIFY(QFileInfo(lockName + QStringLiteral("/notes")).isDir());
    }
}

// A game held up between making its lock and having it locked, as a loaded
// machine or a slow disk holds it up, while another one starts: exactly one
// of them plays, whichever the delay and however it falls.
void StartupTest::aGameHeldUpWhileMakingItsLockKeepsTheNextOut_data()
{
    // Passed to this process's claims through KOLVANE_TEST_LOCK_DELAY_MS by qputenv, and cleared
    // again in cleanup.
    QTest::addColumn<int>("heldUpMs");
    QTest::newRow("for less than a starting game is waited for") << 900;
    QTest::newRow("for longer") << 1300;
}

void StartupTest::aGameHeldUpWhileMakingItsLockKeepsTheNextOut()
{
    QFETCH(int, heldUpMs);
    qputenv("KOLVANE_TEST_LOCK_DELAY_MS", QByteArray::number(heldUpMs));
    // Repeated because the timing varies from round to round; both locks are destroyed at the end
    // of each round.
    for (int round = 0; round < 15; ++round) {
        PlayFolderLock first(lockName);
        PlayFolderLock next(lockName);
        // first.tryLock runs on its own thread with the delay, while next claims on this one; the
        // join comes before anything is compared.
        std::thread making([&first] { first.tryLock(); });
        // Not a measure of anything: it only lets the first game begin.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        BoxAnswerer answerer;
        const bool claimed = claimPlayFolder(next);
        making.join();
        QCOMPARE(claimed, next.isLocked());
        // Exactly one of the two ends up holding the lock, whichever claimed first.
        QVERIFY2(first.isLocked() != next.isLocked(), qPrintable(QStringLiteral("round %1").arg(round)));
        if (!claimed)
            QCOMPARE(answerer.texts,
                     QStringList{QStringLiteral("コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。")});
    }
}

void StartupTest::aGameEndedByASignalTakesItsLockAlong_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("second");
    // A normal exit with code 128 plus the signal, for example 143 for SIGTERM's 15, shows the
    // game caught the signal and ended itself, rather than being ended by it.
    QTest::newRow("SIGTERM, as at logout") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP, as a closing terminal") << int(SIGHUP) << false;
    QTest::newRow("SIGINT, as Ctrl+C") << int(SIGINT) << false;
    // It never held the lock, so it leaves the first game's alone.
    QTest::newRow("SIGTERM to a second game at its box") << int(SIGTERM) << true;
}

void StartupTest::aGameEndedByASignalTakesItsLockAlong()
{
    QFETCH(int, signal);
    QFETCH(bool, second);
    QProcess *game = startGame();
    QTRY_VERIFY(QFileInfo::exists(lockName));
    QProcess *first = game;
    if (second) {
        game = startGame();
        QByteArray said;
        // The second game has reached its box before the signal is sent.
        QTRY_VERIFY((said += game->readAllStandardError()).contains("already running"));
    }
    QCOMPARE(::kill(pid_t(game->processId()), signal), 0);
    QVERIFY(game->waitForFinished(10000));
    QCOMPARE(game->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game->exitCode(), 128 + signal);
    // The lock stays only when the signaled game was the second one, which never held it.
    QCOMPARE(QFileInfo::exists(lockName), second);
    if (second)
        QCOMPARE(first->state(), QProcess::Running);
}

void StartupTest::theLanguageOptionTakesJaOrEnAndIsRemembered()
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const QString settings = config.filePath(QStringLiteral("kolvane/kolvane.ini"));

    auto &english = m_games.emplace_back(std::make_unique<QProcess>());
    english->setProcessEnvironment(env);
    // Started directly rather than through startGame, because it needs arguments and its own
    // config folder.
    english->start(QStringLiteral(KOLVANE_GAME), {QStringLiteral("--lang"), QStringLiteral("en")});
    QTRY_VERIFY(QFileInfo::exists(lockName));
    // The setting must already be written by the time the lock exists.
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("language")).toString(),
             QStringLiteral("en"));
}

void StartupTest::anArgumentTheGameDoesNotTakeIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error

    // Refused arguments exit with 2; the message lists the codes joined as languageCodes joins
    // them.
    QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << 2 << "--lang takes " + languageCodes(u", ", u" or ");
    QTest::newRow("an extra argument") << QStringList{"kolvamemo.txt"} << 2 << "no argument \"kolvamemo.txt\"";
    QTest::newRow("extra after --lang en") << QStringList{"--lang", "en", "x", "y"} << 2 << "no argument \"x\"";
    QTest::newRow("extra after --") << QStringList{"--", "--lang"} << 2 << "no argument \"--lang\"";
    QTest::newRow("extra beside --help") << QStringList{"--help", "x"} << 2 << "no argument \"x\"";
    // An unknown option exits with 1 instead, and only the option's word is looked for.
    QTest::newRow("unknown option") << QStringList{"--windowed"} << 1 << "windowed";
}

// Refused before anything is shown, locked or remembered.
void StartupTest::anArgumentTheGameDoesNotTakeIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KOLVANE_GAME), arguments);
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    const QString error = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(error.contains(said), qPrintable(error));
    // Nothing on standard output, no lock, and nothing written into the config folder.
    QVERIFY(game.readAllStandardOutput().isEmpty());
    QVERIFY(!QFileInfo::exists(lockName));
    QVERIFY(QDir(config.path()).isEmpty());
}

void StartupTest::helpAndVersionAnswerWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // the desktop's
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("lines"); // the language of every line, for the help

    // The version answer is a single exact line.
    const QStringList version{QStringLiteral("kolvane " KOLVANE_VERSION "\n")};
    QTest::newRow("--version") << QStringList{"--version"} << "en" << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << "ja" << version << "";
    // The --lang option lists every code, joined by |.
    const QStringList options{"--help", "--version", "--lang <" + languageCodes(u"|", u"|") + u'>'};
    // Every language by its name and code, in the help's language.
    QStringList english{QStringLiteral("Play in ")};
    QStringList japanese{QStringLiteral("で遊びます")};
    for (const LanguageRow &row : languages) {
        english << QStringLiteral("%1 (%2)").arg(QLatin1String(row.inEnglish), QLatin1String(row.code));
        japanese << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(row.inJapanese), QLatin1String(row.code));
    }
    QTest::newRow("--help in English") << QStringList{"--help"} << "en" << (options + english + QStringList{"F1"}) << "en";
    QTest::newRow("-h in Japanese") << QStringList{"-h"} << "ja" << (options + japanese + QStringList{"F1"}) << "ja";
    // --lang en given first makes the help English though the desktop's language is Japanese.
    QTest::newRow("--help after --lang en") << QStringList{"--lang", "en", "--help"} << "ja" << english << "en";
}

// Asked from a terminal or a packaging script: the answer on standard
// output, status 0, no window, no lock, no settings, and no display needed.
void StartupTest::helpAndVersionAnswerWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    QFETCH(QString, lines);

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed, LANGUAGE and LANG are the only language hints and there is no display at
    // all.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), language == u"ja" ? QStringLiteral("ja_JP.UTF-8") : QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KOLVANE_GAME), arguments);
    QVERIFY(game.waitForFinished(20000));

    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    // Only the version rows hold a single entry ending in a newline, and those are compared
    // exactly.
    if (said.size() == 1 && said.first().endsWith(u'\n'))
        QCOMPARE(out, said.first());
    for (const QString &words : said)
        QVERIFY2(out.contains(words), qPrintable(out));
    // A line in Japanese has kana or kanji beside the option names; one in
    // English has none.
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // An empty lines column, as in the version rows, skips the language check.
        if (lines.isEmpty())
            break;
        // A code point at or above U+3000 counts as Japanese.
        const bool japanese = std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        QVERIFY2(japanese == (lines == u"ja"), qPrintable(line));
    }
    // The options' descriptions stand in one column, however many languages
    // --lang lists.
    static const QRegularExpression option(QStringLiteral("^  -\\S.*?  +(?=\\S)"));
    QSet<qsizetype> columns;
    for (const QString &line : out.split(u'\n'))
        if (const QRegularExpressionMatch m = option.match(line); m.hasMatch())
            columns << m.capturedLength();
    QVERIFY2(columns.size() <= 1, qPrintable(out));
    QVERIFY(!QFileInfo::exists(lockName));
    QVERIFY(QDir(config.path()).isEmpty());
}

void StartupTest::aDesktopScaleNoScreenCanHaveIsLeftOutWithOneLine_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("leftOut");

    const QString global = QStringLiteral("QT_SCALE_FACTOR");
    const QString screens = QStringLiteral("QT_SCREEN_SCALE_FACTORS");
    // Infinite, not-a-number, huge, negative or zero factors are all left out.
    for (const char *value : {"inf", "nan", "1e9", "1e308", "-1", "0"})
        QTest::newRow(qPrintable(global + u'=' + QLatin1String(value))) << global << QString::fromLatin1(value) << true;
    QTest::newRow("QT_SCALE_FACTOR=1.5, as a desktop at 150 %") << global << QStringLiteral("1.5") << false;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=1e9") << screens << QStringLiteral("1e9") << true;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS=inf") << screens << QStringLiteral("inf") << true;
    QTest::newRow("one screen's factor of two by name")
        << screens << QStringLiteral("eDP-1=1.5;HDMI-1=1e9") << true;
    QTest::newRow("two screens in order, 150 % and 200 %") << screens << QStringLiteral("1.5;2") << false;
}

// Qt would make a window as large as the factor says, larger than any display
// holds, and the game would show nothing and say nothing.
void StartupTest::aDesktopScaleNoScreenCanHaveIsLeftOutWithOneLine()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, leftOut);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::current().filePath(QStringLiteral("config")));
    // Any scale the desktop already sets is removed, so only the row's variable is in effect.
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.insert(variable, value);
    auto &game = m_games.emplace_back(std::make_unique<QProcess>());
    game->setProcessEnvironment(env);
    game->start(QStringLiteral(KOLVANE_GAME));
    // The game still starts and takes its lock whether or not the factor is left out.
    QTRY_VERIFY(QFileInfo::exists(lockName));

    QCOMPARE(game->state(), QProcess::Running);
    // The line is written before the lock is made, but reaches this end of
    // the pipe only as the event loop reads it.
    QByteArray heard;
    const auto said = [&] { return gameLines(*game, heard); };
    if (!leftOut) {
        QCOMPARE(said(), QStringList());
        return;
    }
    QTRY_VERIFY(!said().isEmpty());
    QCOMPARE(said().size(), 1);
    const QString line = said().first();
    // The line names the variable followed by a space, and the value given.
    QVERIFY2(line.contains(variable + u' ') && line.contains(value), qPrintable(line));
}

// Game pads are read through SDL, loaded once the window is up; without it
// the game starts and goes on as ever, and says why there are no pads.
void StartupTest::withoutSdlTheGameStartsAndSaysSoInOneLine()
{
    QProcessEnvironment noSdl;
    // A path that does not exist, so loading SDL fails; startGame's extra overrides the
    // environment with it.
    noSdl.insert(QStringLiteral("KOLVANE_SDL_LIBRARY"), QStringLiteral("/nonexistent/libSDL2-2.0.so.0"));
    QProcess *game = startGame(QDir::currentPath(), noSdl);
    QTRY_VERIFY(QFileInfo::exists(lockName));

    QByteArray heard;
    const auto said = [&] { return gameLines(*game, heard); };
    QTRY_VERIFY(!said().isEmpty());
    QCOMPARE(said().size(), 1);
    // The line gives the library path that failed, in parentheses after the words.
    QVERIFY2(said().first().startsWith(u"kolvane: no game pads (/nonexistent/libSDL2-2.0.so.0"), qPrintable(said().first()));
    QCOMPARE(game->state(), QProcess::Running);
    // And it ends as a game does, its lock along.
    QCOMPARE(::kill(pid_t(game->processId()), SIGTERM), 0);
    QVERIFY(game->waitForFinished(10000));
    // Ended by SIGTERM as any game is, with 128 plus the signal, its lock gone, and still just the
    // one line.
    QCOMPARE(game->exitCode(), 128 + SIGTERM);
    QVERIFY(!QFileInfo::exists(lockName));
    QCOMPARE(said().size(), 1);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
