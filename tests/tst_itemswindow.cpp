/*
 * Checks the belongings window through the real main window. Each test builds a fresh GameWindow
 * in init and deletes it in cleanup, so found items and the chosen item never carry from one test
 * or data row to the next. The helpers work in order: find puts items into the slots, open shows
 * the window from the main window's button, and then slots and buttons are clicked. Results are
 * read back from the window's labels, the main window's message line and the game's selitem.
 */
#include "windows/views/mainwindow.h"
#include "windows/views/itemswindow.h"
#include "gamewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The belongings window as the player meets it: opened from the real main
// window, offscreen, clicked where a player would click.
class ItemsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isLaidOutAsDrawn();
    void onlyFoundSlotsAreShownAndTakeClicks();
    void eachItemShowsItsPictureNameAndDescription_data();
    void eachItemShowsItsPictureNameAndDescription();
    void useHidesTheWindowAndAsksWhereWithTheItemKept_data();
    void useHidesTheWindowAndAsksWhereWithTheItemKept();
    void backDropsTheItemButTheWindowKeepsWhatItShowed();
    void enterPressesOnlyAButtonAndEscapeGoesBack();
    void closingTheWindowByItsFrameEndsTheGame();

private:
    // Runs one find step per item while a BoxAnswerer is alive. Each find must show exactly one
    // box, so find({2, 6, 9}) expects three box texts.
    void find(std::initializer_list<int> found);
    void open();
    void clickSlot(int slot);
    void press(const char *command);
    QLabel *label(const char *name) const { return m_items->findChild<QLabel *>(QLatin1String(name)); }
    // Slot n is the label named "Image<n>", so slot(6) is "Image6".
    QLabel *slot(int n) const { return label(QStringLiteral("Image%1").arg(n).toLatin1()); }
    // Converted to RGB32, as itemPicture is, so the comparison is by pixels whatever format the
    // pixmap was loaded in.
    QImage shownPicture() const { return label("picmono")->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    QString message() const { return m_play->message(); }
    // The game's chosen item number; 0 while nothing is chosen.
    qint16 selitem() const { return m_window->game().selitem(); }

    GameWindow *m_play = nullptr;
    MainWindow *m_window = nullptr;
    ItemsWindow *m_items = nullptr;
};

namespace {

// The prompt that Use leaves in the main window's message line.
const QString askWhere = QString::fromUtf16(u"道具をどこに使いますか？（使いたい場所をクリックしてください）");

QImage itemPicture(int slot)
{
    return QImage(QStringLiteral(":/item%1.bmp").arg(slot)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

void ItemsWindowTest::init()
{
    // Boxes::LeftToTheTest: a test that expects a box sets up its own BoxAnswerer, as find does.
    m_play = new GameWindow(GameWindow::Boxes::LeftToTheTest);
    QVERIFY(m_play->exposed());
    m_window = &m_play->window();
    m_items = m_window->itemsWindow();
}

void ItemsWindowTest::cleanup()
{
    delete m_play;
}

void ItemsWindowTest::find(std::initializer_list<int> found)
{
    BoxAnswerer boxes;
    for (int n : found)
        m_window->game().run(::find(Item(n), "found"));
    QCOMPARE(boxes.texts.size(), int(found.size()));
}

void ItemsWindowTest::open()
{
    m_play->press("motimono");
    // Clicks are sent only once the offscreen window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_items));
}

void ItemsWindowTest::clickSlot(int n)
{
    // (27, 27) is the middle of a 54 by 54 slot.
    QTest::mouseClick(slot(n), Qt::LeftButton, {}, QPoint(27, 27));
}

void ItemsWindowTest::press(const char *command)
{
    QTest::mouseClick(m_items->findChild<QPushButton *>(QLatin1String(command)), Qt::LeftButton);
}

void ItemsWindowTest::isLaidOutAsDrawn()
{
    QVERIFY(m_items->isHidden());
    QCOMPARE(m_items->windowTitle(), QString::fromUtf16(u"持ち物"));
    QCOMPARE(m_items->geometry(), QRect(91, 115, 376, 311));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(m_items->minimumSize(), m_items->maximumSize());
    QVERIFY(!(m_items->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // Three columns of three, filled top to bottom.
    const int lefts[] = {8, 88, 168};
    const int tops[] = {8, 72, 136};
    // Column is (n - 1) / 3 and row is (n - 1) % 3. For n = 5 that is column 1, row 1, so the slot
    // is at (88, 72); for n = 7 it is column 2, row 0, so (168, 8).
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(slot(n)->geometry(), QRect(lefts[(n - 1) / 3], tops[(n - 1) % 3], 54, 54));
    QCOMPARE(label("picmono")->geometry(), QRect(280, 8, 65, 57));
    QCOMPARE(label("Label1")->geometry(), QRect(280, 72, 73, 17));
    QCOMPARE(label("labmono")->geometry(), QRect(8, 208, 361, 97));
    const auto button = [this](const char *name) { return m_items->findChild<QPushButton *>(QLatin1String(name)); };
    QCOMPARE(button("Command1")->geometry(), QRect(264, 96, 97, 25));
    QCOMPARE(button("Command2")->geometry(), QRect(264, 128, 97, 25));
    QCOMPARE(button("Command3")->geometry(), QRect(264, 168, 97, 25));

    // Stacking, bottom first: the description under everything, the picture on top.
    QStringList stacking;
    // A widget's children list is in stacking order, bottom first.
    for (const QObject *child : m_items->children()) {
        // What it reads out to a screen reader shows nothing.
        if (child->isWidgetType() && child->objectName() != u"announcer")
            stacking << child->objectName();
    }
    QCOMPARE(stacking, QStringList({"labmono", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                    "Image7", "Image8", "Image9", "Label1", "Command1", "Command2", "Command3",
                                    "picmono"}));

    QStringList tabbing;
    // Collects tab-focusable widgets along the focus chain until there are 14. The 14th is
    // Command1 again, which shows the chain closes after 13 stops.
    for (QWidget *w = button("Command1"); tabbing.size() < 14; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            tabbing << w->objectName();
    }
    // The slots come first, so the keyboard meets the belongings as the eye does.
    QCOMPARE(tabbing, QStringList({"Command1", "Command2", "Command3", "picmono", "Image1", "Image2", "Image3",
                                   "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Command1"}));

    // Before anything is chosen: an empty navy picture and no text.
    open();
    // No pixmap is set until a slot is clicked; the navy at (30, 30) is the label's own
    // background.
    QVERIFY(label("picmono")->pixmap().isNull());
    QCOMPARE(label("picmono")->grab().toImage().pixelColor(30, 30), QColor(0, 0, 128));
    QCOMPARE(label("labmono")->text(), QString());
}

void ItemsWindowTest::onlyFoundSlotsAreShownAndTakeClicks()
{
    find({2, 6, 9});
    open();
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(slot(n)->isVisible(), n == 2 || n == 6 || n == 9);

    // Where the unfound pencil would be, the window itself takes the click.
    QTest::mouseClick(m_items, Qt::LeftButton, {}, QPoint(168 + 27, 8 + 27));
    QCOMPARE(selitem(), 0);
    QCOMPARE(label("labmono")->text(), QString());

    clickSlot(6);
    QCOMPARE(selitem(), 6);
    // The latest click replaces the earlier choice.
    clickSlot(2);
    QCOMPARE(selitem(), 2);
    QCOMPARE(shownPicture(), itemPicture(2));
}

void ItemsWindowTest::eachItemShowsItsPictureNameAndDescription_data()
{
    // One row per slot: the name shown on choosing it and the text Examine (Command1) shows.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("1 cassette tape") << 1 << QString::fromUtf16(u"カセットテープ")
        << QString::fromUtf16(u"ごく普通のテープでかわったところはない。カセットテープなのだからやっぱり、何か録音されているだろうが、聞く物がなければ・・・・");
    QTest::newRow("2 floppy disk") << 2 << QString::fromUtf16(u"フロッピー")
        << QString::fromUtf16(u"ワープロ用のフロッピーだ。この部屋にもワープロがあるようだからそれを使えばこの内容が・・・・");
    QTest::newRow("3 pencil") << 3 << QString::fromUtf16(u"えんぴつ")
        << QString::fromUtf16(u"えんぴつ・・・・？まあ普通だったら何か言葉を書くための物だろう。");
    QTest::newRow("4 pin badge") << 4 << QString::fromUtf16(u"なんじゃこりゃ")
        << QString::fromUtf16(u"後ろにピンがあって、どうやら制服などにつける物らしいがいったいこれが何かに関係するのだろうか？");
    QTest::newRow("5 10-yen coin") << 5 << QString::fromUtf16(u"１０えん")
        << QString::fromUtf16(u"らっきー！本物の１０円のようだ。（昭和５６年）もらっとこ");
    QTest::newRow("6 matchbox") << 6 << QString::fromUtf16(u"マッチ箱")
        << QString::fromUtf16(u"マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）");
    QTest::newRow("7 desk key") << 7 << QString::fromUtf16(u"かぎ")
        << QString::fromUtf16(u"これはどうも机のカギらしい・・・。");
    QTest::newRow("8 secret item") << 8 << QString::fromUtf16(u"？")
        << QString::fromUtf16(u"？ひみつ");
    QTest::newRow("9 safe key") << 9 << QString::fromUtf16(u"かぎ")
        << QString::fromUtf16(u"何かとても重要そうなカギだ。");
}

void ItemsWindowTest::eachItemShowsItsPictureNameAndDescription()
{
    QFETCH(int, n);
    QFETCH(QString, name);
    QFETCH(QString, description);
    find({1, 2, 3, 4, 5, 6, 7, 8, 9});
    open();

    clickSlot(n);
    QCOMPARE(selitem(), n);
    QCOMPARE(shownPicture(), itemPicture(n));
    QCOMPARE(label("labmono")->text(), name);

    // Examine swaps the name for the description but keeps the choice, the picture and the window.
    press("Command1");
    QCOMPARE(label("labmono")->text(), description);
    QCOMPARE(selitem(), n);
    QCOMPARE(shownPicture(), itemPicture(n));
    QVERIFY(m_items->isVisible());
}

void ItemsWindowTest::useHidesTheWindowAndAsksWhereWithTheItemKept_data()
{
    // 0 means no slot is clicked before Use.
    QTest::addColumn<int>("chosen"); // 0: nothing chosen

    QTest::newRow("the matches") << 6;
    QTest::newRow("nothing") << 0;
}

void ItemsWindowTest::useHidesTheWindowAndAsksWhereWithTheItemKept()
{
    QFETCH(int, chosen);
    // Look around first, so the main window shows a scene for the item to be used on.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("seeing")), Qt::LeftButton);
    find({6});
    open();
    if (chosen)
        clickSlot(chosen);

    press("Command2");
    QVERIFY(m_items->isHidden());
    QCOMPARE(message(), askWhere);
    // Use keeps whatever was chosen, including nothing (0).
    QCOMPARE(selitem(), chosen);

    // The item is used by the next click on the main window; the matches set
    // the bare picture on fire.
    QWidget *picm = m_window->findChild<QWidget *>(QStringLiteral("picm"));
    QPoint bare;
    // Scans the main picture in steps of 4 pixels for the first point where no spot covers the
    // picture itself.
    for (int y = 0; y < picm->height() && bare.isNull(); y += 4) {
        for (int x = 4; x < picm->width() && bare.isNull(); x += 4) {
            if (picm->childAt(QPoint(x, y))->objectName() == u"picture")
                bare = QPoint(x, y);
        }
    }
    QVERIFY(!bare.isNull());
    BoxAnswerer boxes;
    QTest::mouseClick(picm, Qt::LeftButton, {}, bare);
    // The matches end the game with exit code 0 and show a box; with nothing chosen, the click
    // neither exits nor shows a box.
    QCOMPARE(m_play->exits(), chosen ? QList<int>{0} : QList<int>());
    QCOMPARE(boxes.texts.isEmpty(), !chosen);
}

void ItemsWindowTest::backDropsTheItemButTheWindowKeepsWhatItShowed()
{
    find({6});
    open();
    clickSlot(6);
    press("Command1");
    const QString description = label("labmono")->text();
    // A known message, so the test can show that Back leaves the message line alone.
    m_play->assembly().say(QStringLiteral("unchanged"));

    // Back (Command3) hides the window and drops the choice.
    press("Command3");
    QVERIFY(m_items->isHidden());
    QCOMPARE(selitem(), 0);
    QCOMPARE(message(), QStringLiteral("unchanged"));

    // On reopening, the picture and text from before Back are still shown, though nothing is
    // chosen any more.
    open();
    QCOMPARE(shownPicture(), itemPicture(6));
    QCOMPARE(label("labmono")->text(), description);
    // With nothing chosen, Examine has nothing to tell.
    press("Command1");
    QCOMPARE(label("labmono")->text(), description);
    QCOMPARE(selitem(), 0);
}

// Enter presses only a button, and the picture is none; Escape is 戻る,
// wherever the focus is.
void ItemsWindowTest::enterPressesOnlyAButtonAndEscapeGoesBack()
{
    find({6});
    open();
    clickSlot(6);
    QWidget *picture = m_items->findChild<QWidget *>(QStringLiteral("picmono"));
    // The picture label holds the focus, so no button is the default target of the keys.
    picture->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(picture, key);
        QVERIFY(m_items->isVisible());
    }
    QCOMPARE(selitem(), 6);
    QCOMPARE(label("labmono")->text(), QString::fromUtf16(u"マッチ箱"));
    // Escape hides the window and drops the choice, just as Back does.
    QTest::keyClick(picture, Qt::Key_Escape);
    QVERIFY(!m_items->isVisible());
    QCOMPARE(selitem(), 0);
}

void ItemsWindowTest::closingTheWindowByItsFrameEndsTheGame()
{
    open();
    // Closing by the frame, not by a button, ends the program with exit code 0.
    m_items->close();
    QCOMPARE(m_play->exits(), QList<int>{0});
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(ItemsWindowTest)
#include "tst_itemswindow.moc"
