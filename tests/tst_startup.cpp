#include "windows/onegame.h"
#include "boxes.h"
#include "playfolder.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
    void theLanguageOptionTakesJaOrEnAndIsRemembered();

private:
    QProcess *startGame();

    PlayFolder *m_folder = nullptr;
    std::vector<std::unique_ptr<QProcess>> m_games;
};

const QString lockName = QStringLiteral("kolvane.lock");

void StartupTest::init()
{
    m_folder = new PlayFolder;
}

void StartupTest::cleanup()
{
    for (auto &game : m_games) {
        game->kill();
        game->waitForFinished();
    }
    m_games.clear();
    delete m_folder;
}

// Starts the game offscreen in the play folder, and waits until it holds the lock.
QProcess *StartupTest::startGame()
{
    auto &game = m_games.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::current().filePath(QStringLiteral("config")));
    game->setProcessEnvironment(env);
    game->setWorkingDirectory(QDir::currentPath());
    game->start(QStringLiteral(KOLVANE_GAME));
    return game.get();
}

void StartupTest::withoutADisplayItSaysSoInOneLineAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");

    QTest::newRow("nothing set") << QString() << QString();
    QTest::newRow("DISPLAY empty") << QString() << QStringLiteral("");
    QTest::newRow("xcb asked for") << QStringLiteral("xcb") << QString();
}

void StartupTest::withoutADisplayItSaysSoInOneLineAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);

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
    QCOMPARE(game.exitCode(), 1);
    const QByteArray said = game.readAllStandardError();
    QVERIFY2(said.startsWith("kolvane: ") && said.contains("graphical desktop") && said.count('\n') == 1,
             said.constData());
    QVERIFY(!QFileInfo::exists(lockName));
}

void StartupTest::aSecondGameInTheSameFolderSaysSoAndDoesNotStart()
{
    QProcess *first = startGame();
    QTRY_VERIFY(QFileInfo::exists(lockName));
    QProcess *second = startGame();

    QByteArray said;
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

    QLockFile lock(lockName);
    BoxAnswerer answerer;
    QVERIFY(!claimPlayFolder(lock));
    QVERIFY(!lock.isLocked());
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("kolvane")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。")});
}

void StartupTest::aGameThatCrashedDoesNotBlockTheNext()
{
    QProcess *crashing = startGame();
    QTRY_VERIFY(QFileInfo::exists(lockName));
    crashing->kill();
    QVERIFY(crashing->waitForFinished());
    QVERIFY(QFileInfo::exists(lockName));

    QLockFile lock(lockName);
    BoxAnswerer answerer;
    QVERIFY(claimPlayFolder(lock));
    QVERIFY(lock.isLocked());
    QVERIFY(answerer.texts.isEmpty());
}

void StartupTest::theLanguageOptionTakesJaOrEnAndIsRemembered()
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    const QString settings = config.filePath(QStringLiteral("kolvane/kolvane.ini"));

    QProcess unknown;
    unknown.setProcessEnvironment(env);
    unknown.start(QStringLiteral(KOLVANE_GAME), {QStringLiteral("--lang"), QStringLiteral("fr")});
    QVERIFY(unknown.waitForFinished(20000));
    QCOMPARE(unknown.exitCode(), 2);
    QVERIFY(unknown.readAllStandardError().contains("--lang takes ja or en"));
    QVERIFY(!QFileInfo::exists(settings));

    auto &english = m_games.emplace_back(std::make_unique<QProcess>());
    english->setProcessEnvironment(env);
    english->start(QStringLiteral(KOLVANE_GAME), {QStringLiteral("--lang"), QStringLiteral("en")});
    QTRY_VERIFY(QFileInfo::exists(lockName));
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("language")).toString(),
             QStringLiteral("en"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
