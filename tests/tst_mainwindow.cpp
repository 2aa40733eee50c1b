#include "windows/views/mainwindow.h"
#include "windows/picture/picturearea.h"
#include "windows/picture/spot.h"
#include "base/twips.h"
#include "gamewindow.h"
#include "screenreader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The real main window, offscreen, clicked where a player would click.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsLaidOut();
    void lookAroundShowsTheViewsInTurn();
    void aClickOnASpotInsideAnotherReachesTheUpperOne();
    void theUpperThingTakesTheClick_data();
    void theUpperThingTakesTheClick();
    void theSecondPressGoesWhereTheFirstWent_data();
    void theSecondPressGoesWhereTheFirstWent();
    void thePictureAndTheScreenKeepTheirPresses();
    void theLeftOverSpotOfScene11OnlyFinishes();
    void onlyTheFirstAndFourthSpotsTakeADoubleClick();
    void doubleClickingTheLatchOfAReadySafeOnlyOpensIt();
    void withoutSoundTheVoiceIsCaptionedUntilTheNextClick();
    void everyNewMessageReachesAScreenReaderInWordsOfItsOwn();
    void quitAsksAndNoChangesNothing();
    void closingTheWindowEndsTheGame();
    void aPictureThatWillNotLoadEndsTheGameWithAFailure();

private:
    void click(QPoint twipsInPicm) { m_play->clickAt(GameWindow::pixel(twipsInPicm)); }
    void doubleClick(QPoint twipsInPicm) { m_play->doubleClickAt(GameWindow::pixel(twipsInPicm)); }
    QString message() const { return m_play->message(); }
    // The tape deck, reached from the audio set as a player reaches it.
    void toTapeDeck()
    {
        m_window->game().walkInto(11);
    }
    QPushButton *button(const char *name) const { return m_play->button(name); }

    GameWindow *m_play = nullptr;
    MainWindow *m_window = nullptr;
};

void MainWindowTest::init()
{
    m_play = new GameWindow(GameWindow::Boxes::LeftToTheTest);
    QVERIFY(m_play->exposed());
    m_window = &m_play->window();
}

void MainWindowTest::cleanup()
{
    delete m_play;
}

void MainWindowTest::startsAsLaidOut()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("コルバネ"));
    QCOMPARE(m_window->size(), QSize(497, 398));
    QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(message(), QStringLiteral("「見回す」を押して初めて下さい。"));
    QCOMPARE(button("seeing")->geometry(), QRect(368, 24, 97, 25));
    QCOMPARE(button("owari")->geometry(), QRect(368, 152, 97, 25));
    QVERIFY(!button("memo")->isEnabled());
    QVERIFY(button("kimeru")->isHidden());
    QVERIFY(m_window->findChild<QLineEdit *>(QStringLiteral("inputed"))->isHidden());
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("picm"))->geometry(), QRect(16, 8, 321, 241));
    // Stacking: the entry prompt stands above the picture area, the message line below all.
    const QObjectList children = m_window->children();
    QVERIFY(children.indexOf(m_window->findChild<QLabel *>(QStringLiteral("labmes")))
            < children.indexOf(m_window->findChild<QWidget *>(QStringLiteral("picm"))));
    QVERIFY(children.indexOf(m_window->findChild<QWidget *>(QStringLiteral("picm")))
            < children.indexOf(button("kimeru")));
}

void MainWindowTest::lookAroundShowsTheViewsInTurn()
{
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(button("seeing"), Qt::LeftButton);
        seen << m_window->game().controls().picture;
    }
    QCOMPARE(seen, QStringList({"pic1.rle", "pic2.rle", "pic3.rle", "pic1.rle"}));
    QCOMPARE(message(), QString());
}

void MainWindowTest::aClickOnASpotInsideAnotherReachesTheUpperOne()
{
    Game &game = m_window->game();
    game.walkInto(9);
    click(QPoint(3200, 2300)); // the right dial, inside the safe
    QCOMPARE(game.state().inmode, Inmode::RightDial);
    QVERIFY(button("kimeru")->isVisible());
}

void MainWindowTest::theUpperThingTakesTheClick_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QPoint>("at");       // twips
    QTest::addColumn<bool>("screenShown");
    QTest::addColumn<QString>("takes");
    QTest::newRow("safe: right dial inside the safe") << 9 << QPoint(3200, 2300) << false << "cp2";
    QTest::newRow("safe: keyhole inside the safe") << 9 << QPoint(2250, 2250) << false << "cp5";
    QTest::newRow("safe: the body itself") << 9 << QPoint(1000, 500) << false << "cp1";
    QTest::newRow("safe: outside every spot") << 9 << QPoint(100, 3400) << false << "picture";
    QTest::newRow("audio set: spot 5 over spot 2") << 5 << QPoint(2000, 800) << false << "cp5";
    QTest::newRow("tape deck: the left-over spot 5 over fast forward") << 11 << QPoint(2000, 800) << false << "cp5";
    QTest::newRow("word processor: LOAD over the screen") << 10 << QPoint(1200, 1750) << true << "cp5";
    QTest::newRow("word processor: the screen swallows") << 10 << QPoint(700, 400) << true << "cps";
    QTest::newRow("opened safe: the spots are off, the picture takes it") << finalScene << QPoint(2700, 900) << false << "picture";
}

void MainWindowTest::theUpperThingTakesTheClick()
{
    QFETCH(int, scene);
    QFETCH(QPoint, at);
    QFETCH(bool, screenShown);
    QFETCH(QString, takes);
    Game &game = m_window->game();
    game.walkInto(scene);
    if (screenShown) {
        m_play->assembly().loadScreen(QStringLiteral("picword.rle"));
        game.controls().cpsShown = true;
    }
    if (scene == finalScene)
        game.controls().hotspotEnabled.fill(false);
    m_window->display();
    QCOMPARE(m_play->picm()->childAt(GameWindow::pixel(at))->objectName(), takes);
}

// Every spot whose click moves the scene on, switches spots off or covers the
// picture, double-clicked: the second press must not land on what the first
// one put there.
void MainWindowTest::theSecondPressGoesWhereTheFirstWent_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("spot");
    QTest::addColumn<int>("sceneAfter");
    QTest::addColumn<QString>("said"); // by the second press; empty when it says nothing
    QTest::newRow("view 1 to the audio set") << 1 << 1 << 5 << QString();
    QTest::newRow("view 1 to the memo pad corner") << 1 << 2 << 4 << QString();
    QTest::newRow("view 2 to the bookshelf") << 2 << 1 << 6 << QString();
    QTest::newRow("view 2 to the papers") << 2 << 2 << 8 << QString();
    QTest::newRow("view 2, looking behind") << 2 << 3 << 2 << QString();
    QTest::newRow("view 2 to the desk, whose spot 4 knows a double click")
        << 2 << 4 << 7 << QString::fromUtf16(u"もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）");
    QTest::newRow("view 2 to the audio set") << 2 << 5 << 5 << QString();
    QTest::newRow("view 3 to the safe, by the double click itself") << 3 << 1 << 9 << QString();
    QTest::newRow("audio set to the tape deck") << 5 << 5 << 11 << QString();
    QTest::newRow("bookshelf to the word processor") << 6 << 4 << 10 << QString();
    QTest::newRow("desk to the open drawer") << 7 << 2 << 12 << QString();
    QTest::newRow("the safe opens and every spot goes off") << 9 << 4 << finalScene << QString();
    QTest::newRow("the word processor's screen comes on") << 10 << 3 << 10 << QString();
}

void MainWindowTest::theSecondPressGoesWhereTheFirstWent()
{
    QFETCH(int, scene);
    QFETCH(int, spot);
    QFETCH(int, sceneAfter);
    QFETCH(QString, said);
    BoxAnswerer boxes;
    Game &game = m_window->game();
    game.walkInto(scene);
    // Every lock undone and the pad found, so that a stray second press shows.
    GameState &s = game.state();
    s.drawerkey = 1;
    s.dialleft = 68;
    s.dialright = 29;
    s.holekey = 1;
    game.controls().memoFound = true;
    m_window->display();
    auto *area = static_cast<PictureArea *>(m_play->picm());
    QSignalSpy spotDoubles(area, &PictureArea::spotDoubleClicked);
    QSignalSpy pictureDoubles(area, &PictureArea::pictureDoubleClicked);

    const QPoint at = m_play->pointOn(QStringLiteral("cp%1").arg(spot));
    QTest::mouseClick(area, Qt::LeftButton, {}, at);
    const QString afterClick = message();
    const QString memo = m_window->memoPad().text();
    QTest::mouseDClick(area, Qt::LeftButton, {}, at);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at);

    QCOMPARE(spotDoubles.size(), 1);
    QCOMPARE(spotDoubles.first().first().value<Hotspot>(), Hotspot(spot));
    QCOMPARE(pictureDoubles.size(), 0);
    QCOMPARE(message(), said.isEmpty() ? afterClick : said);
    QCOMPARE(game.state().scene, sceneAfter);
    QCOMPARE(game.controls().picture, QString::fromLatin1(::scene(sceneAfter).picture));
    QCOMPARE(m_window->memoPad().text(), memo);
    QVERIFY(boxes.texts.isEmpty());
}

void MainWindowTest::thePictureAndTheScreenKeepTheirPresses()
{
    BoxAnswerer boxes;
    Game &game = m_window->game();
    game.walkInto(finalScene);
    game.controls().hotspotEnabled.fill(false);
    game.controls().memoFound = true;
    m_window->display();
    doubleClick(QPoint(1000, 1000));
    QCOMPARE(message(), QString::fromUtf16(u"あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。"));
    QVERIFY(m_window->memoPad().text().contains(QStringLiteral("muvorisk")));

    // The word processor's screen swallows both presses, armed matches too.
    game.walkInto(10);
    m_play->assembly().loadScreen(QStringLiteral("picword.rle"));
    game.controls().cpsShown = true;
    game.setSelitem(6);
    m_window->display();
    m_play->assembly().say(QStringLiteral("unchanged"));
    auto *area = static_cast<PictureArea *>(m_play->picm());
    QSignalSpy spots(area, &PictureArea::spotClicked);
    QSignalSpy pictures(area, &PictureArea::pictureClicked);
    doubleClick(QPoint(700, 400));
    QCOMPARE(message(), QStringLiteral("unchanged"));
    QCOMPARE(game.selitem(), 6);
    QCOMPARE(spots.size() + pictures.size(), 0);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(m_play->exits().isEmpty());
}

void MainWindowTest::theLeftOverSpotOfScene11OnlyFinishes()
{
    Game &game = m_window->game();
    toTapeDeck();
    game.state().tapepos = 2;
    game.setSelitem(1);
    m_play->assembly().say(QStringLiteral("unchanged"));
    click(QPoint(2000, 800));
    QCOMPARE(game.state().tapepos, 2);
    QCOMPARE(game.selitem(), 0);
    QCOMPARE(message(), QStringLiteral("unchanged"));
}

void MainWindowTest::withoutSoundTheVoiceIsCaptionedUntilTheNextClick()
{
    // The tests run without the sound module: nothing can be heard.
    Game &game = m_window->game();
    toTapeDeck();
    game.state().tapepos = 4;
    auto *caption = m_window->findChild<QLabel *>(QStringLiteral("caption"));
    QVERIFY(caption->isHidden());
    m_play->click(4);
    QVERIFY(caption->isVisible());
    QCOMPARE(caption->text(), QStringLiteral("Right. Twenty nine."));
    QCOMPARE(message(), QStringLiteral("????? ?? ????(English)"));
    m_play->click(1);
    QVERIFY(caption->isHidden());
    // A click by key is a click too.
    m_play->click(4);
    QVERIFY(caption->isVisible());
    QTest::keyClick(m_play->picm(), Qt::Key_Return);
    QVERIFY(caption->isHidden());
}

void MainWindowTest::onlyTheFirstAndFourthSpotsTakeADoubleClick()
{
    Game &game = m_window->game();
    // Spot 1 in view 3: the click does nothing, the double click opens the safe.
    game.state().seecount = 2;
    QTest::mouseClick(button("seeing"), Qt::LeftButton);
    doubleClick(QPoint(3900, 2200));
    QCOMPARE(game.state().scene, 9);

    // Spot 2 on the tape deck: a double click winds once, not twice.
    game.walkInto(11);
    game.state().tapepos = 1;
    doubleClick(QPoint(1700, 1500));
    QCOMPARE(game.state().tapepos, 2);
}

void MainWindowTest::doubleClickingTheLatchOfAReadySafeOnlyOpensIt()
{
    Game &game = m_window->game();
    game.walkInto(9);
    game.state().dialleft = 68;
    game.state().dialright = 29;
    game.state().holekey = 1;
    game.controls().memoFound = true;
    m_window->display();
    // The latch's spot lies over bare picture once the safe is open.
    doubleClick(game.controls().hotspots[3].center());
    QCOMPARE(game.state().scene, finalScene);
    QCOMPARE(message(), QString::fromUtf16(u"・・・やった！つ、ついに？？？な・・・・ない"));
    QVERIFY(!m_window->memoPad().text().contains(QStringLiteral("muvorisk")));
}

void MainWindowTest::everyNewMessageReachesAScreenReaderInWordsOfItsOwn()
{
    ScreenReader reader(m_window);
    // Look around empties the line, and tells only where the player now stands.
    m_play->lookAround();
    QCOMPARE(reader.heard(), QStringList{sceneDescription(1)});

    m_play->click(3);
    const QString magazines = message();
    QVERIFY(!magazines.isEmpty());
    QCOMPARE(reader.heard(), QStringList{magazines});
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(m_window->findChild<Announcer *>())->child(0);
    // The same words again are news again.
    m_play->click(3);
    QCOMPARE(reader.heard(), QStringList{magazines});

    // A screen reader that asks late about the first still hears its words.
    m_play->click(5);
    QVERIFY(message() != magazines);
    QCOMPARE(reader.heard(), QStringList{message()});
    QVERIFY(told->isValid());
    QCOMPARE(told->child(0)->text(QAccessible::Name), magazines);
}

void MainWindowTest::quitAsksAndNoChangesNothing()
{
    QTest::mouseClick(button("seeing"), Qt::LeftButton);
    BoxAnswerer boxes(QMessageBox::No);
    QTest::mouseClick(button("owari"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("本当に終了しますか？")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("kolvane")});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    QVERIFY(m_play->exits().isEmpty());
    QCOMPARE(m_window->game().state().scene, 1);

    boxes.setAnswer(QMessageBox::Yes);
    QTest::mouseClick(button("owari"), Qt::LeftButton);
    QCOMPARE(m_play->exits(), QList<int>{0});
}

void MainWindowTest::closingTheWindowEndsTheGame()
{
    m_window->close();
    QCOMPARE(m_play->exits(), QList<int>{0});
}

void MainWindowTest::aPictureThatWillNotLoadEndsTheGameWithAFailure()
{
    QVERIFY(QFile::remove(m_play->folder().path(QStringLiteral("pic2.rle"))));
    BoxAnswerer boxes;
    QTest::mouseClick(button("seeing"), Qt::LeftButton);
    QVERIFY(m_play->exits().isEmpty());
    QTest::mouseClick(button("seeing"), Qt::LeftButton);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains(QStringLiteral("pic2.rle")));
    QCOMPARE(m_play->exits().size(), 1);
    QVERIFY(m_play->exits()[0] != 0);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
