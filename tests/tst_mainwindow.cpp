#include "windows/mainwindow.h"
#include "rules/twips.h"
#include "gamewindow.h"
#include "screenreader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
        Game &game = m_window->game();
        game.state().scene = 5;
        game.placescene();
        game.enterScene(11);
        game.placescene();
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
    game.state().scene = 9;
    game.placescene();
    click(QPoint(3200, 2300)); // the right dial, inside the safe
    QCOMPARE(game.state().inmode, Inmode::RightDial);
    QVERIFY(button("kimeru")->isVisible());
}

void MainWindowTest::theLeftOverSpotOfScene11OnlyFinishes()
{
    Game &game = m_window->game();
    toTapeDeck();
    game.state().tapepos = 2;
    game.setSelitem(1);
    m_window->say(QStringLiteral("unchanged"));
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
    game.enterScene(11);
    game.placescene();
    game.state().tapepos = 1;
    doubleClick(QPoint(1700, 1500));
    QCOMPARE(game.state().tapepos, 2);
}

void MainWindowTest::doubleClickingTheLatchOfAReadySafeOnlyOpensIt()
{
    Game &game = m_window->game();
    game.enterScene(9);
    game.placescene();
    game.state().dialleft = 68;
    game.state().dialright = 29;
    game.state().holekey = 1;
    game.controls().memoFound = true;
    m_window->display();
    // The latch's spot lies over bare picture once the safe is open.
    doubleClick(game.controls().hotspots[3].center());
    QCOMPARE(game.state().scene, 13);
    QCOMPARE(message(), QString::fromUtf16(u"・・・やった！つ、ついに？？？な・・・・ない"));
    QVERIFY(!m_window->memoPad().text().contains(QStringLiteral("muvorisk")));
}

void MainWindowTest::everyNewMessageReachesAScreenReaderInWordsOfItsOwn()
{
    ScreenReader reader(m_window);
    // Look around empties the line: nothing to tell.
    m_play->lookAround();
    QCOMPARE(reader.heard(), QStringList());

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
