#include "windows/views/mainwindow.h"
#include "base/twips.h"
#include "windows/views/itemswindow.h"
#include "windows/views/memowindow.h"
#include "gamewindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Whole games played on the real windows, offscreen, the way a player clicks.
class EndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theShortestWayOpensTheSafeAndWritesTheEnding();
    void theLongWaySolvesEveryClueOnTheWay();
    void matchesOnThePictureBurnTheRoomAndSaveNothing_data();
    void matchesOnThePictureBurnTheRoomAndSaveNothing();

private:
    // Key in the keyhole, left dial 68, right dial 29, then the handle.
    void openSafe()
    {
        m_play->arm(9);
        m_play->click(5);
        m_play->click(3);
        m_play->enter(QStringLiteral("68"));
        m_play->click(2);
        m_play->enter(QStringLiteral("29"));
        m_play->click(4);
    }

    GameWindow *m_play = nullptr;
};

void EndToEndTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
}

void EndToEndTest::cleanup()
{
    delete m_play;
}

void EndToEndTest::theShortestWayOpensTheSafeAndWritesTheEnding()
{
    m_play->lookAround();
    m_play->click(2);
    QCOMPARE(m_play->scene(), 4);
    m_play->click(1);
    QVERIFY(m_play->button("memo")->isEnabled());
    m_play->click(5); // the safe key
    m_play->lookAround();
    m_play->lookAround();
    QCOMPARE(m_play->scene(), 3);
    m_play->doubleClick(1);
    QCOMPARE(m_play->scene(), 9);
    openSafe();
    QCOMPARE(m_play->scene(), finalScene);
    QVERIFY(!m_play->button("seeing")->isEnabled());
    QVERIFY(m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"))->isHidden());
    m_play->doubleClick(1); // the spots are off: the picture itself answers
    QVERIFY(m_play->message().startsWith(QStringLiteral("あっ！！あった！")));

    const QString memo = m_play->savedMemo();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d\r\n\r\nクリアおめでとうございます。[^\r\n]*「muvorisk」じゃ\\(\\^\\^\\)\r\n\r\n\r\n$"))
                 .match(memo).hasMatch(),
             qPrintable(memo));
    QCOMPARE(m_play->boxes().texts, QStringList{QStringLiteral("どうやらカギを発見した")});
    QVERIFY(m_play->exits().isEmpty());
}

void EndToEndTest::theLongWaySolvesEveryClueOnTheWay()
{
    m_play->lookAround();                 // view 1
    m_play->click(2);                     // memo pad, CDs and tapes
    m_play->click(1);                     // the memo pad
    m_play->click(3);                     // the cassette
    m_play->click(5);                     // the safe key
    m_play->click(4);                     // a video: noted
    m_play->lookAround();                 // view 2
    m_play->click(4);                     // the desk
    m_play->click(5);                     // the desk key
    m_play->arm(7);
    m_play->click(2);                     // unlocked
    m_play->click(2);                     // opened
    QCOMPARE(m_play->scene(), 12);
    m_play->click(2);                     // the floppy
    m_play->lookAround();                 // view 3
    m_play->lookAround();                 // view 1
    m_play->lookAround();                 // view 2
    m_play->click(1);                     // the bookshelf corner
    m_play->click(1);                     // the books: noted
    m_play->click(5);                     // the pencil
    m_play->click(4);                     // the word processor
    QCOMPARE(m_play->scene(), 10);
    m_play->arm(2);
    m_play->click(4);                     // floppy in
    m_play->click(3);                     // power
    m_play->click(5);                     // LOAD
    m_play->enter(QStringLiteral("222"));
    QCOMPARE(m_play->message(), QStringLiteral("何かの文章がロードされた"));
    m_play->lookAround();                 // view 3
    m_play->lookAround();                 // view 1
    m_play->click(1);                     // the audio set
    m_play->click(3);                     // an album: noted
    m_play->arm(1);
    m_play->click(2);                     // tape in
    m_play->click(5);                     // the tape deck
    QCOMPARE(m_play->scene(), 11);
    QStringList heard;
    for (int i = 0; i < 4; ++i) {
        m_play->click(4);
        heard << m_play->message();
        m_play->click(2);
    }
    QCOMPARE(heard.last(), QStringLiteral("????? ?? ????(English)"));
    m_play->lookAround();                 // view 2
    m_play->click(2);                     // papers and small things
    m_play->click(2);                     // the matches
    m_play->click(5);                     // the badge
    m_play->click(1);                     // the coin
    m_play->arm(3);
    m_play->click(3);                     // rubbing: noted
    m_play->arm(6);
    m_play->click(4);                     // heating: noted, and no fire
    QVERIFY(m_play->exits().isEmpty());
    m_play->lookAround();                 // view 3
    m_play->click(5);                     // the secret spot: noted
    m_play->doubleClick(1);         // the safe
    openSafe();
    QCOMPARE(m_play->scene(), finalScene);
    m_play->doubleClickAt(QPoint(5, 5));

    for (int slot = 1; slot <= 9; ++slot)
        QVERIFY(m_play->game().inventory().owns(slot));
    const QString memo = m_play->savedMemo();
    const QStringList paragraphs = memo.split(QStringLiteral("\r\n\r\n"));
    QStringList starts;
    for (const QString &p : paragraphs.mid(1))
        starts << p.left(4);
    QCOMPARE(starts, QStringList({QStringLiteral("　＞３年"), QStringLiteral("「０の殺"), QStringLiteral("＃＃＃＃"),
                                  QStringLiteral("　＃ＣＲ"), QStringLiteral("＞＞＞火"), QStringLiteral("＞＞＞９"),
                                  QStringLiteral("☆☆☆1"), QStringLiteral("クリアお"), QStringLiteral("\r\n")}));
}

void EndToEndTest::matchesOnThePictureBurnTheRoomAndSaveNothing_data()
{
    QTest::addColumn<bool>("safeOpen");
    QTest::newRow("in the opened safe") << true;
    QTest::newRow("in view 2") << false;
}

void EndToEndTest::matchesOnThePictureBurnTheRoomAndSaveNothing()
{
    QFETCH(bool, safeOpen);
    Game &game = m_play->game();
    m_play->lookAround();
    m_play->lookAround();
    m_play->click(2);                     // papers and small things
    m_play->click(2);                     // the matches
    if (safeOpen) {
        game.state().dialleft = 68;
        game.state().dialright = 29;
        game.state().holekey = 1;
        m_play->lookAround();
        m_play->doubleClick(1);
        m_play->click(4);
        QCOMPARE(m_play->scene(), finalScene);
    } else {
        m_play->lookAround();
        m_play->lookAround();
        m_play->lookAround();
        QCOMPARE(m_play->scene(), 2);
    }
    m_play->boxes().texts.clear();
    m_play->arm(6);
    m_play->clickAt(QPoint(2, 238));
    QCOMPARE(m_play->boxes().texts.size(), 7);
    QCOMPARE(m_play->boxes().texts.last(), QStringLiteral("終了します"));
    QCOMPARE(m_play->exits(), QList<int>{0});
    QVERIFY(!QFile::exists(m_play->folder().path(QStringLiteral("kolvamemo.txt"))));
}

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
