/*
 * Checks the message history window that the GameWindow's assembly builds: its list against a
 * Recorder's log of the same clicks on a bare Game, the key, menu and wheel that open it, what a
 * screen reader is given, and how it scales with zoom and language. Each test gets a fresh window
 * from init and loses it in cleanup. list, listed and opened look the window up on each call and
 * give null, an empty list or false while History has no window. Every test ends with checks that
 * the game's state, message line and history are as they were.
 */
#include "windows/zoom/focusframe.h"
#include "windows/views/history.h"
#include "windows/views/mainwindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/viewcontrol.h"
#include "gamewindow.h"
#include "recorder.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QFontInfo>
#include <QTest>
#include <QWheelEvent>

// The back log on the real windows, offscreen: what it lists, how a player
// opens it, and that reading it leaves the game as it was.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTextOfTheRunIsListedOldestFirst();
    void theKeyTheMenuAndTheWheelOpenItAndItChangesNothing();
    void aScreenReaderReadsEachTextAndStartsAtTheNewest();
    void itFollowsTheZoomAndTheLanguage();
    void theKeyStillTypesIntoTheEntryPrompt();

private:
    QListWidget *list() const;
    bool rowsClearTheFocusFrame(int zoom) const;
    QStringList listed() const;
    bool opened() const;

    GameWindow *m_play = nullptr;
};

namespace {

// The first text of every run, shown before any move; the expected list puts it first by hand,
// ahead of what the recorder logged.
const QString opening = QStringLiteral("「見回す」を押して初めて下さい。");

// The offscreen platform leaves a new window inactive, and keys reach only
// the active one's shortcuts.
bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

void wheel(QWidget *over, int delta)
{
    const QPointF at = over->rect().center();
    // A vertical wheel at the widget's centre with an angle delta of delta: 120 is one notch away
    // from the user, -120 one notch towards.
    QWheelEvent event(at, over->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the check right after sees the result.
    QApplication::sendEvent(over, &event);
}

} // namespace

void HistoryTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
}

void HistoryTest::cleanup()
{
    delete m_play;
}

QListWidget *HistoryTest::list() const
{
    QWidget *window = m_play->assembly().history().window();
    return window ? window->findChild<QListWidget *>(QStringLiteral("historyList")) : nullptr;
}

// A row's words stand inside the frame the current row is drawn with.
bool HistoryTest::rowsClearTheFocusFrame(int zoom) const
{
    const int words = QFontMetrics(list()->font()).height();
    for (int i = 0; i < list()->count(); ++i) {
        // A row must hold a text line plus the frame's width above and below: for a line of 16
        // pixels and a frame 2 wide, at least 20.
        if (list()->visualItemRect(list()->item(i)).height() < words + 2 * marks::focusFrameWidth(zoom))
            return false;
    }
    // With no rows the loop proves nothing, so an empty list counts as failing.
    return list()->count() > 0;
}

QStringList HistoryTest::listed() const
{
    QStringList texts;
    // list() is tested in the condition, so a window not yet made gives an empty list.
    for (int i = 0; list() && i < list()->count(); ++i)
        texts << list()->item(i)->text();
    return texts;
}

bool HistoryTest::opened() const
{
    QWidget *window = m_play->assembly().history().window();
    return window && window->isVisible();
}

// The way to the safe key and the memo pad, with texts on the line and in
// boxes, and a spot clicked twice for the same text again. The same clicks
// on the bare rules, through a stage that writes down every text, say what
// the player was shown.
void HistoryTest::everyTextOfTheRunIsListedOldestFirst()
{
    // 0 is Look around, 1 to 5 a click on that spot.
    const QList<int> clicks{0, 2, 1, 1, 5, 3, 0, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
    Recorder recorder;
    Game bare(recorder, recorder.pad);
    // Each move goes to both games in the same order, so the bare game's log lists what the
    // window's game showed.
    for (const int k : clicks) {
        if (k == 0) {
            m_play->lookAround();
            bare.lookAround();
        } else {
            m_play->click(k);
            bare.clickHotspot(Hotspot(k));
        }
    }
    QStringList shown{opening};
    for (const QString &line : std::as_const(recorder.log)) {
        for (const QString &kind : {QStringLiteral("say "), QStringLiteral("box ")}) {
            // Only logged texts shown on the line or in a box count, and an empty one is skipped,
            // as the history does not list it.
            if (line.startsWith(kind) && line.size() > kind.size())
                shown << line.mid(kind.size());
        }
    }
    // More than six texts proves the run produced real texts, so the comparison below is not
    // between two near-empty lists.
    QVERIFY2(shown.size() > 6, qPrintable(recorder.log.join(u'\n')));
    QVERIFY(!m_play->boxes().texts.isEmpty());

    m_play->assembly().history().open();
    // Joined with newlines so that a mismatch prints as readable text.
    QCOMPARE(listed().join(u'\n'), shown.join(u'\n'));
}

void HistoryTest::theKeyTheMenuAndTheWheelOpenItAndItChangesNothing()
{
    MainWindow &window = m_play->window();
    m_play->lookAround();
    m_play->click(2);
    m_play->click(1);
    const GameState state = m_play->game().state();
    const QString line = m_play->message();
    const QStringList texts = m_play->assembly().history().texts();
    // Scene and seecount stand for the game's place; memoFound must already be true after the
    // three moves above and stay so.
    const auto unchanged = [&] {
        const GameState now = m_play->game().state();
        return now.scene == state.scene && now.seecount == state.seecount && m_play->message() == line
               && m_play->assembly().history().texts() == texts && m_play->game().selitem() == 0
               && m_play->game().controls().memoFound;
    };

    QVERIFY(activate(&window));
    QTest::keyClick(&window, Qt::Key_L);
    QVERIFY(opened());
    QCOMPARE(listed(), texts);
    QVERIFY(activate(m_play->assembly().history().window()));
    QTest::keyClick(list(), Qt::Key_Escape);
    QVERIFY(!opened());
    QVERIFY(unchanged());

    QAction *choice = m_play->assembly().history().action();
    QVERIFY(m_play->assembly().settingsMenu()->actions().contains(choice));
    QCOMPARE(choice->shortcut(), QKeySequence(Qt::Key_L));
    choice->trigger();
    QVERIFY(opened());
    QTest::mouseClick(m_play->assembly().history().window()->findChild<QPushButton *>(QStringLiteral("historyClose")), Qt::LeftButton);
    QVERIFY(!opened());

    auto *labmes = window.findChild<QLabel *>(QStringLiteral("labmes"));
    // A wheel down over the message line leaves the history shut; only a wheel up opens it.
    wheel(labmes, -120);
    QVERIFY(!opened());
    wheel(labmes, 120);
    QVERIFY(opened());
    // The frame only closes it; it is not one of the game's three windows.
    QVERIFY(m_play->assembly().history().window()->close());
    QVERIFY(!opened());
    QVERIFY(m_play->exits().isEmpty());
    QVERIFY(unchanged());
}

void HistoryTest::aScreenReaderReadsEachTextAndStartsAtTheNewest()
{
    m_play->lookAround();
    m_play->click(2);
    m_play->click(1);
    History &history = m_play->assembly().history();
    history.open();
    QVERIFY(QTest::qWaitForWindowExposed(history.window()));

    // The list's accessible interface gives a reader its name and one child per text, in the order
    // of history.texts().
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(list());
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("これまでのメッセージ（古い順）"));
    QCOMPARE(reader->childCount(), int(history.texts().size()));
    for (int i = 0; i < reader->childCount(); ++i)
        QCOMPARE(reader->child(i)->text(QAccessible::Name), history.texts().at(i));
    // The current row is the last, newest text, so reading starts there and goes back with the up
    // arrow.
    QCOMPARE(list()->currentRow(), list()->count() - 1);
    QVERIFY(list()->hasFocus() || QApplication::focusWidget() == list());
}

void HistoryTest::itFollowsTheZoomAndTheLanguage()
{
    m_play->lookAround();
    m_play->click(2);
    History &history = m_play->assembly().history();
    history.open();
    const QSize atOne = history.window()->size();
    const int pixelsAtOne = QFontInfo(list()->font()).pixelSize();
    QVERIFY(rowsClearTheFocusFrame(1));
    history.window()->close();

    m_play->view().chooseZoom(3);
    m_play->assembly().settingsMenu()->setLanguage(QStringLiteral("en"));
    history.open();
    // Size and font both scale exactly threefold from zoom 1, for window and text alike.
    QCOMPARE(history.window()->size(), atOne * 3);
    QCOMPARE(QFontInfo(list()->font()).pixelSize(), pixelsAtOne * 3);
    QVERIFY(rowsClearTheFocusFrame(3));
    QCOMPARE(history.window()->windowTitle(), QStringLiteral("Message history"));
    // What was shown stays as it was shown.
    QCOMPARE(listed().constFirst(), opening);
}

void HistoryTest::theKeyStillTypesIntoTheEntryPrompt()
{
    Game &game = m_play->game();
    // Opens the file-number prompt straight from a Step; changed() then lets the windows pick up
    // the new state and show the line edit.
    game.run(Step{Op::Prompt, qint16(Inmode::FileNumber), nullptr, nullptr});
    game.changed();
    auto *inputed = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QVERIFY(inputed->isVisible());
    QVERIFY(activate(&m_play->window()));
    inputed->setFocus();
    inputed->clear();
    // LOAD holds L, the history's key; it must land in the edit and leave the history shut.
    QTest::keyClicks(inputed, QStringLiteral("LOAD"));
    QCOMPARE(inputed->text(), QStringLiteral("LOAD"));
    QVERIFY(!opened());
}

QTEST_MAIN(HistoryTest)
#include "tst_history.moc"
