#include "windows/mainwindow.h"
#include "rules/twips.h"
#include "windows/itemswindow.h"
#include "windows/memowindow.h"
#include "boxes.h"
#include "playfolder.h"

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
    QPushButton *button(QWidget *window, const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    QWidget *picm() const { return m_window->findChild<QWidget *>(QStringLiteral("picm")); }
    QString message() const { return m_window->findChild<QLabel *>(QStringLiteral("labmes"))->text(); }
    int scene() const { return m_window->game().state().scene; }

    void lookAround() { QTest::mouseClick(button(m_window, "seeing"), Qt::LeftButton); }
    QPoint spot(int k) const
    {
        return twips::toPixels(m_window->game().controls().hotspots[k - 1]).center();
    }
    void click(int k) { QTest::mouseClick(picm(), Qt::LeftButton, {}, spot(k)); }
    void doubleClick(QPoint pixel)
    {
        QTest::mouseClick(picm(), Qt::LeftButton, {}, pixel);
        QTest::mouseDClick(picm(), Qt::LeftButton, {}, pixel);
        QTest::mouseRelease(picm(), Qt::LeftButton, {}, pixel);
    }
    void arm(int slot)
    {
        QTest::mouseClick(button(m_window, "motimono"), Qt::LeftButton);
        QWidget *doguu = m_window->itemsWindow();
        QVERIFY(doguu->isVisible());
        QTest::mouseClick(doguu->findChild<QLabel *>(QStringLiteral("Image%1").arg(slot)), Qt::LeftButton);
        QTest::mouseClick(button(doguu, "Command2"), Qt::LeftButton);
        QVERIFY(!doguu->isVisible());
        QCOMPARE(m_window->game().selitem(), slot);
    }
    void enter(const QString &text)
    {
        auto *inputed = m_window->findChild<QLineEdit *>(QStringLiteral("inputed"));
        QVERIFY(inputed->isVisible());
        inputed->selectAll();
        QTest::keyClicks(inputed, text);
        QTest::mouseClick(button(m_window, "kimeru"), Qt::LeftButton);
    }
    // Key in the keyhole, left dial 68, right dial 29, then the handle.
    void openSafe()
    {
        arm(9);
        click(5);
        click(3);
        enter(QStringLiteral("68"));
        click(2);
        enter(QStringLiteral("29"));
        click(4);
    }
    QString savedMemo()
    {
        QTest::mouseClick(button(m_window, "memo"), Qt::LeftButton);
        QWidget *pad = m_window->memoWindow();
        if (!pad->isVisible())
            return QStringLiteral("memo pad not shown");
        QTest::mouseClick(button(pad, "Command1"), Qt::LeftButton);
        QFile file(m_folder->path(QStringLiteral("kolvamemo.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no memo file");
        return QString::fromUtf8(file.readAll());
    }

    PlayFolder *m_folder = nullptr;
    MainWindow *m_window = nullptr;
    BoxAnswerer *m_boxes = nullptr;
    QList<int> m_exits;
};

void EndToEndTest::init()
{
    m_folder = new PlayFolder;
    m_exits.clear();
    m_window = new MainWindow([this](int status) { m_exits << status; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_boxes = new BoxAnswerer;
}

void EndToEndTest::cleanup()
{
    delete m_boxes;
    delete m_window;
    delete m_folder;
}

void EndToEndTest::theShortestWayOpensTheSafeAndWritesTheEnding()
{
    lookAround();
    click(2);
    QCOMPARE(scene(), 4);
    click(1);
    QVERIFY(button(m_window, "memo")->isEnabled());
    click(5); // the safe key
    lookAround();
    lookAround();
    QCOMPARE(scene(), 3);
    doubleClick(spot(1));
    QCOMPARE(scene(), 9);
    openSafe();
    QCOMPARE(scene(), 13);
    QVERIFY(!button(m_window, "seeing")->isEnabled());
    QVERIFY(m_window->findChild<QLineEdit *>(QStringLiteral("inputed"))->isHidden());
    doubleClick(spot(1)); // the spots are off: the picture itself answers
    QVERIFY(message().startsWith(QStringLiteral("あっ！！あった！")));

    const QString memo = savedMemo();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d\r\n\r\nクリアおめでとうございます。[^\r\n]*「muvorisk」じゃ\\(\\^\\^\\)\r\n\r\n\r\n$"))
                 .match(memo).hasMatch(),
             qPrintable(memo));
    QCOMPARE(m_boxes->texts, QStringList{QStringLiteral("どうやらカギを発見した")});
    QVERIFY(m_exits.isEmpty());
}

void EndToEndTest::theLongWaySolvesEveryClueOnTheWay()
{
    lookAround();                 // view 1
    click(2);                     // memo pad, CDs and tapes
    click(1);                     // the memo pad
    click(3);                     // the cassette
    click(5);                     // the safe key
    click(4);                     // a video: noted
    lookAround();                 // view 2
    click(4);                     // the desk
    click(5);                     // the desk key
    arm(7);
    click(2);                     // unlocked
    click(2);                     // opened
    QCOMPARE(scene(), 12);
    click(2);                     // the floppy
    lookAround();                 // view 3
    lookAround();                 // view 1
    lookAround();                 // view 2
    click(1);                     // the bookshelf corner
    click(1);                     // the books: noted
    click(5);                     // the pencil
    click(4);                     // the word processor
    QCOMPARE(scene(), 10);
    arm(2);
    click(4);                     // floppy in
    click(3);                     // power
    click(5);                     // LOAD
    enter(QStringLiteral("222"));
    QCOMPARE(message(), QStringLiteral("何かの文章がロードされた"));
    lookAround();                 // view 3
    lookAround();                 // view 1
    click(1);                     // the audio set
    click(3);                     // an album: noted
    arm(1);
    click(2);                     // tape in
    click(5);                     // the tape deck
    QCOMPARE(scene(), 11);
    QStringList heard;
    for (int i = 0; i < 4; ++i) {
        click(4);
        heard << message();
        click(2);
    }
    QCOMPARE(heard.last(), QStringLiteral("????? ?? ????(English)"));
    lookAround();                 // view 2
    click(2);                     // papers and small things
    click(2);                     // the matches
    click(5);                     // the badge
    click(1);                     // the coin
    arm(3);
    click(3);                     // rubbing: noted
    arm(6);
    click(4);                     // heating: noted, and no fire
    QVERIFY(m_exits.isEmpty());
    lookAround();                 // view 3
    click(5);                     // the secret spot: noted
    doubleClick(spot(1));         // the safe
    openSafe();
    QCOMPARE(scene(), 13);
    doubleClick(QPoint(5, 5));

    for (int slot = 1; slot <= 9; ++slot)
        QVERIFY(m_window->game().inventory().owns(slot));
    const QString memo = savedMemo();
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
    Game &game = m_window->game();
    lookAround();
    lookAround();
    click(2);                     // papers and small things
    click(2);                     // the matches
    if (safeOpen) {
        game.state().dialleft = 68;
        game.state().dialright = 29;
        game.state().holekey = 1;
        lookAround();
        doubleClick(spot(1));
        click(4);
        QCOMPARE(scene(), 13);
    } else {
        lookAround();
        lookAround();
        lookAround();
        QCOMPARE(scene(), 2);
    }
    m_boxes->texts.clear();
    arm(6);
    QTest::mouseClick(picm(), Qt::LeftButton, {}, QPoint(2, 238));
    QCOMPARE(m_boxes->texts.size(), 7);
    QCOMPARE(m_boxes->texts.last(), QStringLiteral("終了します"));
    QCOMPARE(m_exits, QList<int>{0});
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("kolvamemo.txt"))));
}

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
