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
    void helpAndVersionAnswerWithoutADisplay_data();
    void helpAndVersionAnswerWithoutADisplay();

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

void StartupTest::helpAndVersionAnswerWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // the desktop's
    QTest::addColumn<QStringList>("said");

    const QStringList version{QStringLiteral("kolvane " KOLVANE_VERSION "\n")};
    QTest::newRow("--version") << QStringList{"--version"} << "en" << version;
    QTest::newRow("-v") << QStringList{"-v"} << "ja" << version;
    const QStringList options{"--help", "--version", "--lang <ja|en>"};
    QTest::newRow("--help in English") << QStringList{"--help"} << "en"
                                       << (options + QStringList{"Play in Japanese (ja) or English (en)", "F1"});
    QTest::newRow("-h in Japanese") << QStringList{"-h"} << "ja"
                                    << (options + QStringList{"日本語 (ja) か英語 (en) で遊びます", "F1"});
    QTest::newRow("--help after --lang en") << QStringList{"--lang", "en", "--help"} << "ja"
                                            << QStringList{"Play in Japanese (ja) or English (en)"};
}

// Asked from a terminal or a packaging script: the answer on standard
// output, status 0, no window, no lock, no settings, and no display needed.
void StartupTest::helpAndVersionAnswerWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, said);

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    if (said.size() == 1 && said.first().endsWith(u'\n'))
        QCOMPARE(out, said.first());
    for (const QString &words : said)
        QVERIFY2(out.contains(words), qPrintable(out));
    QVERIFY(!QFileInfo::exists(lockName));
    QVERIFY(QDir(config.path()).isEmpty());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
