#include "windows/viewcontrol.h"
#include "windows/views/itemswindow.h"
#include "windows/views/mainwindow.h"
#include "windows/views/memowindow.h"
#include "gamewindow.h"
#include "onescreen.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

// The game on a handheld's screen of 1280 x 800, offscreen: a window holds
// it at 1x, the whole screen at 2x.
class HandheldTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theFirstStartFillsTheScreenWithTheWindowsOverIt();
    void leavingItIsKeptForTheNextStart();
    void aLaunchersFullscreenIsForThatStartAlone();

private:
    std::unique_ptr<GameAssembly> start(ViewControl::Opening opening)
    {
        auto game = std::make_unique<GameAssembly>(Settings::load(), GameWindow::language(),
                                                   [](int) { QFAIL("the game ended"); }, opening);
        game->window().show();
        return game;
    }
    static bool saved() { return QFile::exists(Settings::fileName()); }

    std::unique_ptr<PlayFolder> m_folder;
};

namespace {

const QSize screenSize(1280, 800);
const QSize sform(497, 398);

bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace

void HandheldTest::init()
{
    m_folder = std::make_unique<PlayFolder>();
}

void HandheldTest::cleanup()
{
    m_folder.reset();
}

void HandheldTest::theFirstStartFillsTheScreenWithTheWindowsOverIt()
{
    QVERIFY(!saved());
    auto game = start(ViewControl::Opening::FirstTime);
    MainWindow &window = game->window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isFullScreen());
    QTRY_COMPARE(window.size(), screenSize);
    QCOMPARE(window.zoom(), 2);
    const QPoint origin((1280 - 2 * 497) / 2, (800 - 2 * 398) / 2);
    QCOMPARE(window.origin(), origin);
    // Chosen for the screen, not by the player: nothing is written for it.
    QVERIFY(!saved());

    // The belongings and the memo pad over the game, at its zoom, on the screen.
    game->game().controls().memoFound = true;
    game->game().changed();
    // Each closed by its own button.
    for (const auto &[key, close] : {std::pair(MainWindow::belongingsKey, "Command3"), std::pair(MainWindow::memoKey, "Command1")}) {
        QVERIFY(activate(&window));
        QTest::keyClick(&window, key.key());
        auto *companion = qobject_cast<ZoomedWindow *>(QApplication::activeModalWidget());
        QVERIFY(companion);
        QCOMPARE(companion->zoom(), 2);
        QVERIFY2(QRect(QPoint(), screenSize).contains(companion->frameGeometry()),
                 qPrintable(companion->objectName()));
        QVERIFY(companion->geometry().intersects(QRect(origin, sform * 2)));
        QTest::mouseClick(GameWindow::button(companion, close), Qt::LeftButton);
        QVERIFY(!companion->isVisible());
        QVERIFY(window.isFullScreen());
    }
}

// Left with F11, the game starts in a window from then on; the screen no
// longer decides.
void HandheldTest::leavingItIsKeptForTheNextStart()
{
    auto game = start(ViewControl::Opening::FirstTime);
    QVERIFY(game->window().isFullScreen());
    game->view().setFullScreen(false);
    QVERIFY(saved());
    QCOMPARE(QSettings(Settings::fileName(), QSettings::IniFormat).value(QStringLiteral("fullscreen")).toString(),
             QStringLiteral("false"));
    game.reset();

    game = start(ViewControl::Opening::AsSaved);
    QVERIFY(QTest::qWaitForWindowExposed(&game->window()));
    QVERIFY(!game->window().isFullScreen());
    QCOMPARE(game->window().size(), sform);
}

// --fullscreen starts there whatever was saved, and saves nothing; only the
// player's own F11 is kept.
void HandheldTest::aLaunchersFullscreenIsForThatStartAlone()
{
    Settings windowed;
    windowed.fullscreen = false;
    windowed.zoom = 1;
    windowed.save();
    const QByteArray before = [] {
        QFile file(Settings::fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    auto game = start(ViewControl::Opening::FullScreen);
    QVERIFY(QTest::qWaitForWindowExposed(&game->window()));
    QVERIFY(game->window().isFullScreen());
    QCOMPARE(game->window().zoom(), 2);
    QFile file(Settings::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    game.reset();

    game = start(ViewControl::Opening::AsSaved);
    QVERIFY(!game->window().isFullScreen());
}

int main(int argc, char *argv[])
{
    return execOnOneScreen<HandheldTest>(screenSize, argc, argv);
}

#include "tst_handheld.moc"
