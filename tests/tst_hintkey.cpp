/*
 * Drives the hint on a live GameWindow and checks what the ? key and the settings menu's hint
 * action put on the message line and into the history. Each test gets a fresh window from init,
 * set to Japanese, and loses it in cleanup, so no grade carries from one test to the next. A
 * snapshot of the game's record, controls, selected item and learnt flags is taken before asking
 * and compared after, so a hint that alters play fails. Most expected lines are built from
 * goalTable and gradeFrames, the tables the hint itself reads, so those checks test the framing
 * and the order of grades rather than the wording.
 */
#include "rules/hints.h"
#include "windows/views/history.h"
#include "windows/views/mainwindow.h"
#include "windows/views/settingsmenu.h"
#include "gamewindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstring>

// The hint on the real windows, offscreen: the ? key and the settings menu
// tell the grades on the message line, into the history, and the game stays
// as it was.
class HintKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theKeyTellsTheThreeGradesOnTheLineAndChangesNothing_data();
    void theKeyTellsTheThreeGradesOnTheLineAndChangesNothing();
    void theMenuAsksAsTheKeyDoesInTheLanguageShown();
    void inTheNumberBoxTheKeyIsTyped();

private:
    GameWindow *m_play = nullptr;
};

namespace {

// The offscreen platform leaves a new window inactive, and keys reach only
// the active one's shortcuts.
bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// What a hint must leave as it was, written out to be compared.
QString snapshot(GameWindow &play)
{
    const Game &game = play.game();
    const Controls &c = game.controls();
    // The whole GameState is copied as raw bytes and written in hex, so a change to any of its
    // fields gives a different string.
    QByteArray record(reinterpret_cast<const char *>(&game.state()), sizeof(GameState));
    return QStringLiteral("record %1, pad %2, picture %3, prompt %4, spots %5, held %6, learnt %7/%8/%9")
        .arg(QString::fromLatin1(record.toHex()))
        .arg(c.memoFound)
        .arg(c.picture)
        .arg(c.promptShown)
        .arg(c.hotspotEnabled[0] + 2 * c.hotspotEnabled[4])
        .arg(game.selitem())
        .arg(game.learnt().scenesSeen)
        .arg(game.learnt().fileLoaded)
        .arg(game.learnt().ended);
}

QString framed(int grade, const char *text)
{
    // grade counts from 1 while gradeFrames counts from 0, so grade 1 takes gradeFrames()[0]; the
    // frame's %1 takes the hint's text.
    return QString::fromUtf8(gradeFrames()[grade - 1]).arg(QString::fromUtf8(text));
}

} // namespace

void HintKeyTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
    // Every expected text below is built from the Japanese tables; the menu test switches to
    // English on its own.
    m_play->assembly().settingsMenu()->setLanguage(QStringLiteral("ja"));
}

void HintKeyTest::cleanup()
{
    delete m_play;
}

void HintKeyTest::theKeyTellsTheThreeGradesOnTheLineAndChangesNothing_data()
{
    QTest::addColumn<int>("looks");    // Look around so often first
    QTest::addColumn<int>("spot");     // then this spot, or none
    QTest::addColumn<int>("goal");
    QTest::addColumn<QString>("exact");

    // Indexes goalTable by the Goal's integer value, so the table's rows must follow the enum's
    // order.
    const auto row = [](Goal goal) { return goalTable()[int(goal)]; };
    QTest::newRow("at the start") << 0 << 0 << int(Goal::LookAround) << QString::fromUtf8(row(Goal::LookAround).text(Grade::Exact));
    QTest::newRow("in the close-up of the pad") << 1 << 2 << int(Goal::MemoPad) << QString::fromUtf8(row(Goal::MemoPad).text(Grade::Exact));
    // The pad lies elsewhere: the last grade tells the way there.
    QTest::newRow("in the wrong close-up") << 2 << 4 << int(Goal::MemoPad)
                                           << QStringLiteral("窓のある壁の方を向くまで、「見回す」を押して下さい。");
}

void HintKeyTest::theKeyTellsTheThreeGradesOnTheLineAndChangesNothing()
{
    QFETCH(int, looks);
    QFETCH(int, spot);
    QFETCH(int, goal);
    QFETCH(QString, exact);
    for (int i = 0; i < looks; ++i)
        m_play->lookAround();
    if (spot)
        m_play->click(spot);
    const QString before = snapshot(*m_play);
    // The history's length before asking, so mid(told) below keeps only the lines these three asks
    // add.
    const qsizetype told = m_play->assembly().history().texts().size();

    MainWindow &window = m_play->window();
    QVERIFY(activate(&window));
    const GoalRow &row = goalTable()[goal];
    // The third line is framed from the row's own exact text, not the goal's, since in the wrong
    // close-up the last grade tells the way there.
    const QStringList expected{framed(1, row.text(Grade::Nudge)), framed(2, row.text(Grade::Pointer)),
                               QString::fromUtf8(gradeFrames()[2]).arg(exact)};
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        // Three presses walk the grades Nudge, Pointer, Exact in that order; each must show on the
        // line and be added to the history.
        QTest::keyClick(&window, '?');
        shown << m_play->message();
    }
    QCOMPARE(shown, expected);
    QCOMPARE(m_play->assembly().history().texts().mid(told), expected);
    QCOMPARE(snapshot(*m_play), before);
    QVERIFY(m_play->exits().isEmpty());
}

void HintKeyTest::theMenuAsksAsTheKeyDoesInTheLanguageShown()
{
    SettingsMenu *menu = m_play->assembly().settingsMenu();
    QAction *choice = m_play->window().hintAction();
    QVERIFY(menu->actions().contains(choice));
    QCOMPARE(choice->shortcut(), QKeySequence(MainWindow::hintKey));
    QCOMPARE(choice->text(), QStringLiteral("ヒント"));

    const GoalRow &row = goalTable()[int(Goal::LookAround)];
    const QString before = snapshot(*m_play);
    // The grade is shared by menu and key: this trigger gives grade 1, the key below grade 2, and
    // the English trigger grade 3.
    choice->trigger();
    QCOMPARE(m_play->message(), framed(1, row.text(Grade::Nudge)));
    QVERIFY(activate(&m_play->window()));
    QTest::keyClick(&m_play->window(), '?');
    QCOMPARE(m_play->message(), framed(2, row.text(Grade::Pointer)));

    menu->setLanguage(QStringLiteral("en"));
    // Delivers the queued LanguageChange at once, so the action's text is retranslated before it
    // is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(choice->text(), QStringLiteral("Hint"));
    choice->trigger();
    QCOMPARE(m_play->message(), QStringLiteral("Hint 3: Press Look around."));
    QCOMPARE(snapshot(*m_play), before);
}

void HintKeyTest::inTheNumberBoxTheKeyIsTyped()
{
    Game &game = m_play->game();
    game.walkInto(9);
    m_play->click(3); // the left dial asks
    auto *inputed = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QVERIFY(inputed->isVisible());
    QVERIFY(activate(&m_play->window()));
    inputed->setFocus();
    inputed->clear();
    const QString line = m_play->message();
    // With the line edit focused, ? lands in its text and the message line stays, so the hint
    // shortcut does not take typed characters.
    QTest::keyClick(inputed, '?');
    QCOMPARE(inputed->text(), QStringLiteral("?"));
    QCOMPARE(m_play->message(), line);
}

QTEST_MAIN(HintKeyTest)
#include "tst_hintkey.moc"
