#include "rules/memopad.h"
#include "rules/scenes.h"
#include "windows/views/itemswindow.h"
#include "windows/views/memowindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/views/mainwindow.h"
#include "windows/picture/picturearea.h"
#include "windows/picture/spot.h"
#include "windows/desktop/heldkeys.h"
#include "gamewindow.h"
#include "screenreader.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qtestspontaneevent.h>

#include <xcb/xproto.h>

#include <memory>

namespace {

// Counts what a mouse would have sent anywhere in the program.
class MouseWatch : public QObject
{
public:
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

QString stopLabel(const Spot *stop)
{
    return stop->objectName() == u"picture" ? QStringLiteral("p") : stop->objectName().mid(2);
}

} // namespace

// The game played from the keyboard on the real windows, offscreen: keys go
// to whatever holds the focus, as they do on a desktop.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aWholeGameIsPlayedByKeysAloneToTheEnding();
    void keysReachAndClickWhatTheMouseReaches_data();
    void keysReachAndClickWhatTheMouseReaches();
    void theScreenReaderHearsEachEnabledSpotByName_data();
    void theScreenReaderHearsEachEnabledSpotByName();
    void aDialThatAsksTakesWhatIsTypedAndReadsItBack_data();
    void aDialThatAsksTakesWhatIsTypedAndReadsItBack();
    void theNumberBoxCountsWithTheArrowsAndEscapeGoesBack();
    void theFocusGoesWhereThePlayerActsNextAndShows_data();
    void theFocusGoesWhereThePlayerActsNextAndShows();
    void aScreenReaderNeverHearsASpotOfAnotherScene();
    void eachCommandHasAKeyThatTypingNeverMeets_data();
    void eachCommandHasAKeyThatTypingNeverMeets();
    void enterPressesAFocusedButtonAsSpaceDoes_data();
    void enterPressesAFocusedButtonAsSpaceDoes();
    void escapeLeavesACompanionAsItsOwnButtonDoes();
    void aHeldKeyPressesOnceAndNeverAnswersItsBox_data();
    void aHeldKeyPressesOnceAndNeverAnswersItsBox();
    void eachTapPressesOnceThoughItsBoxSwallowsTheRelease_data();
    void eachTapPressesOnceThoughItsBoxSwallowsTheRelease();
    void eachSceneChangeIsDescribedOnceBeforeTheSpots();
    void theSettingsMenuTellsEachSwitchOnOrOff();

private:
    PictureArea *area() const { return static_cast<PictureArea *>(m_play->picm()); }
    void key(int k, Qt::KeyboardModifiers modifiers = {})
    {
        // Offscreen there is no window manager to give the activation back
        // to the window on top once a box or the belongings come and go; a
        // desktop does.
        QWidget *top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &m_play->window();
        if (QApplication::activeWindow() != top) {
            top->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), top);
        }
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, qPrintable(QStringLiteral("no focus for key %1; active %2").arg(k).arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"))));
        QTest::keyClick(focus, Qt::Key(k), modifiers);
    }
    // Tab until the widget named holds the focus.
    void tabTo(const QString &name)
    {
        for (int i = 0; i < 40; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name)
                return;
            key(Qt::Key_Tab);
        }
        QFAIL(qPrintable(QStringLiteral("Tab never reached ") + name));
    }
    void press(const char *button)
    {
        tabTo(QLatin1String(button));
        key(Qt::Key_Space);
    }
    // Into the picture with Tab, then along its stops with the arrow key.
    void spot(int k, Qt::KeyboardModifiers modifiers = {})
    {
        for (int i = 0; i < 40 && !(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == area()); ++i)
            key(Qt::Key_Tab);
        const QString name = k == 0 ? QStringLiteral("picture") : QStringLiteral("cp%1").arg(k);
        for (int i = 0; i < 8; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == name) {
                key(Qt::Key_Return, modifiers);
                return;
            }
            key(Qt::Key_Right);
        }
        QFAIL("the arrows never reached the spot");
    }
    void arm(int slot)
    {
        press("motimono");
        QVERIFY(m_play->window().itemsWindow()->isVisible());
        tabTo(QStringLiteral("Image%1").arg(slot));
        key(Qt::Key_Return);
        QCOMPARE(m_play->game().inventory().selitem(), slot);
        press("Command2");
        QVERIFY(!m_play->window().itemsWindow()->isVisible());
    }
    void enter(const QString &text)
    {
        tabTo(QStringLiteral("inputed"));
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        key(Qt::Key_Return);
    }

    GameWindow *m_play = nullptr;
};

void KeyboardTest::init()
{
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
    m_play->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_play->window()));
}

void KeyboardTest::cleanup()
{
    delete m_play;
}

void KeyboardTest::aWholeGameIsPlayedByKeysAloneToTheEnding()
{
    MouseWatch mouse;
    qApp->installEventFilter(&mouse);

    press("seeing");
    spot(2);
    QCOMPARE(m_play->scene(), 4);
    spot(1);
    QVERIFY(m_play->button("memo")->isEnabled());
    spot(5); // the safe key
    key(Qt::Key_Escape);
    QVERIFY(m_play->exits().isEmpty());
    press("seeing");
    key(Qt::Key_Space);
    QCOMPARE(m_play->scene(), 3);
    spot(1, Qt::ShiftModifier);
    QCOMPARE(m_play->scene(), 9);
    arm(9);
    spot(5);
    spot(3);
    enter(QStringLiteral("68"));
    spot(2);
    enter(QStringLiteral("29"));
    spot(4);
    QCOMPARE(m_play->scene(), finalScene);
    spot(0, Qt::ShiftModifier); // every spot is off: only the picture is left
    QVERIFY(m_play->message().startsWith(QStringLiteral("あっ！！あった！")));

    qApp->removeEventFilter(&mouse);
    QCOMPARE(mouse.events, 0);
    QVERIFY(m_play->exits().isEmpty());
}

// Where spots overlap, the keys take them top-left to bottom-right but click
// each at a point where it shows, so what happens is what a click there does;
// a spot wholly under the word processor's screen is no stop at all.
void KeyboardTest::keysReachAndClickWhatTheMouseReaches_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("screen");
    QTest::addColumn<QString>("order");

    QTest::newRow("safe: cp1 around the others") << 9 << false << QStringLiteral("1 4 3 5 2 p");
    QTest::newRow("word processor, screen off") << 10 << false << QStringLiteral("1 2 4 3 p");
    QTest::newRow("word processor, screen over the spots") << 10 << true << QStringLiteral("1 2 4 5 3 p");
}

void KeyboardTest::keysReachAndClickWhatTheMouseReaches()
{
    QFETCH(int, scene);
    QFETCH(bool, screen);
    QFETCH(QString, order);

    auto setUp = [&](GameWindow &play) {
        Game &game = play.game();
        game.walkInto(scene);
        game.controls().enabled(Hotspot::Cp5) = scene != 10 || screen;
        if (screen)
            game.run(Step{Op::Screen});
        game.changed();
    };
    setUp(*m_play);
    QStringList walked;
    for (const Spot *stop : area()->stops())
        walked << stopLabel(stop);
    QCOMPARE(walked.join(u' '), order);

    for (int i = 0; i < walked.size(); ++i) {
        setUp(*m_play);
        m_play->assembly().say(QString());
        Spot *stop = area()->stops()[i];
        stop->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(stop, Qt::Key_Return);
        const QString byKey = m_play->message();

        GameWindow mouse;
        setUp(mouse);
        mouse.assembly().say(QString());
        const QPoint at = mouse.pointOn(stop->objectName());
        QCOMPARE(mouse.picm()->childAt(at)->objectName(), stop->objectName());
        mouse.clickAt(at);
        QCOMPARE(byKey, mouse.message());
    }
}

void KeyboardTest::theScreenReaderHearsEachEnabledSpotByName_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("a view") << 1 << QStringList{u"オーディオ"_qs, u"ヒント"_qs, u"メモ帳"_qs, u"雑誌"_qs, u"プリント"_qs, u"絵"_qs};
    QTest::newRow("word processor, LOAD off") << 10 << QStringList{u"紙"_qs, u"フロッピー"_qs, u"フロッピードライブ"_qs, u"電源"_qs, u"絵"_qs};
    QTest::newRow("opened safe, nothing left") << finalScene << QStringList{u"絵"_qs};
}

void KeyboardTest::theScreenReaderHearsEachEnabledSpotByName()
{
    QFETCH(int, scene);
    QFETCH(QStringList, names);

    Game &game = m_play->game();
    game.walkInto(scene);
    game.controls().enabled(Hotspot::Cp5) = scene != 10;
    if (scene == finalScene)
        game.controls().hotspotEnabled.fill(false);
    game.changed();

    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(area());
    QVERIFY(picture);
    QStringList heard;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface *child = picture->child(i);
        QCOMPARE(child->role(), QAccessible::Button);
        QCOMPARE(picture->indexOfChild(child), i);
        heard << child->text(QAccessible::Name);
    }
    QCOMPARE(heard, names);

    // Focus moves are what a screen reader speaks from.
    area()->stops()[1 % names.size()]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(picture->focusChild(), picture->child(1 % names.size()));
    QVERIFY(picture->focusChild()->state().focused);
}

void KeyboardTest::aDialThatAsksTakesWhatIsTypedAndReadsItBack_data()
{
    QTest::addColumn<int>("dial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("left") << 3 << u"68"_qs << u"左のダイヤル"_qs << u"左のダイヤル：68"_qs << 68 << 0;
    QTest::newRow("right") << 2 << u"29"_qs << u"右のダイヤル"_qs << u"右のダイヤル：29"_qs << 0 << 29;
    QTest::newRow("a dial keeps what it cannot take") << 3 << u"x"_qs << u"左のダイヤル"_qs << u"左のダイヤル：0"_qs << 0 << 0;
}

void KeyboardTest::aDialThatAsksTakesWhatIsTypedAndReadsItBack()
{
    QFETCH(int, dial);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, reading);
    QFETCH(int, left);
    QFETCH(int, right);

    ScreenReader reader(&m_play->window());
    press("seeing");
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    QCOMPARE(m_play->scene(), 3);
    spot(1, Qt::ShiftModifier);
    QCOMPARE(m_play->scene(), 9);
    reader.heard();

    spot(dial);
    auto *inputed = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QCOMPARE(QApplication::focusWidget(), inputed);
    QCOMPARE(inputed->selectedText(), u"0"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(inputed)->text(QAccessible::Name), name);
    // The prompt's words reach the screen reader before the focus moves on.
    QCOMPARE(reader.heard(), QStringList{m_play->message()});

    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(inputed->text(), typed);
    key(Qt::Key_Return);
    QCOMPARE(m_play->game().state().dialleft, left);
    QCOMPARE(m_play->game().state().dialright, right);
    QCOMPARE(reader.heard(), QStringList{reading});

    // The other dial asks again over the open prompt: the box takes its
    // value, whole, and the keys again.
    spot(dial == 3 ? 2 : 3);
    QCOMPARE(QApplication::focusWidget(), inputed);
    QCOMPARE(inputed->selectedText(), QString::number(dial == 3 ? right : left));
}

// Up and down count the number by one, Page Up and Page Down by ten, within
// what three digits hold; Escape puts back what the box asked with and goes
// back to the dial, in fullscreen too, which it does not leave.
void KeyboardTest::theNumberBoxCountsWithTheArrowsAndEscapeGoesBack()
{
    m_play->game().walkInto(9);
    m_play->game().changed();
    m_play->view().setFullScreen(true);
    spot(3);
    auto *inputed = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QCOMPARE(QApplication::focusWidget(), inputed);
    for (const auto &[k, number] : {std::pair(Qt::Key_Up, "1"), std::pair(Qt::Key_PageUp, "11"),
                                    std::pair(Qt::Key_Down, "10"), std::pair(Qt::Key_PageDown, "0"),
                                    std::pair(Qt::Key_Down, "0")}) {
        key(k);
        QCOMPARE(inputed->text(), QLatin1String(number));
    }
    // As a Japanese input method types it.
    inputed->insert(QStringLiteral("９９９"));
    key(Qt::Key_Up);
    QCOMPARE(inputed->text(), u"999"_qs);
    key(Qt::Key_Escape);
    QCOMPARE(inputed->text(), u"0"_qs);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"cp3"_qs);
    QVERIFY(m_play->window().isFullScreen());
    QCOMPARE(m_play->game().state().dialleft, 0);
}

namespace {

enum class Before { Nothing, UseFromBelongings, LookBehind };

} // namespace

void KeyboardTest::theFocusGoesWhereThePlayerActsNextAndShows_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("focus");

    QTest::newRow("the start") << Before::Nothing << u"picm"_qs;
    QTest::newRow("Use in the belongings: where to use it") << Before::UseFromBelongings << u"picm"_qs;
    QTest::newRow("looking behind hides the picture: Look around") << Before::LookBehind << u"seeing"_qs;
}

void KeyboardTest::theFocusGoesWhereThePlayerActsNextAndShows()
{
    QFETCH(Before, before);
    QFETCH(QString, focus);

    switch (before) {
    case Before::Nothing:
        break;
    case Before::UseFromBelongings:
        m_play->game().walkInto(4);
        spot(5); // the safe key
        arm(9);
        break;
    case Before::LookBehind:
        m_play->game().walkInto(2);
        spot(3);
        QVERIFY(m_play->picm()->isHidden());
        break;
    }
    m_play->window().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &m_play->window());
    QWidget *holder = QApplication::focusWidget();
    QVERIFY(holder);
    QWidget *top = holder->parentWidget() == area() ? area() : holder;
    QCOMPARE(top->objectName(), focus);
    QVERIFY(holder->isVisible());
    if (top == area()) {
        // The first stop stands for the picture; one stop and one only is framed.
        const Spot *current = holder == area() ? area()->stops().first() : static_cast<Spot *>(holder);
        for (const Spot *stop : area()->stops())
            QCOMPARE(stop->framed(), stop == current);
    }
    // Tab goes on from there as always.
    key(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

namespace {

// What a screen reader knows of each accessible object: it learns a name
// when it first meets the object and keeps it until told of a change, as
// the desktop's accessibility clients cache them.
struct Listener
{
    QHash<QAccessible::Id, QString> names;
    QStringList focused;

    QString nameOf(QAccessibleInterface *object)
    {
        const QAccessible::Id id = QAccessible::uniqueId(object);
        if (!names.contains(id))
            names.insert(id, object->text(QAccessible::Name));
        return names.value(id);
    }
};

// Widgets tell a screen reader of each focus move; offscreen no reader is
// there to be told, so the moves onto spots are heard where they happen.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(Listener &listener) : m_listener(listener) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && qobject_cast<Spot *>(watched)) {
            if (QAccessibleInterface *object = QAccessible::queryAccessibleInterface(watched))
                m_listener.focused << m_listener.nameOf(object);
        }
        return false;
    }

private:
    Listener &m_listener;
};

} // namespace

// Each scene names the same five spots anew. A screen reader that met them
// in one scene must hear the next scene's names, on every spot it comes to.
void KeyboardTest::aScreenReaderNeverHearsASpotOfAnotherScene()
{
    Listener listener;
    FocusWatch watch(listener);
    qApp->installEventFilter(&watch);
    const auto walkThePicture = [&] {
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(area());
        for (int i = 0; i < picture->childCount(); ++i)
            listener.nameOf(picture->child(i));
    };

    press("seeing");
    QCOMPARE(m_play->scene(), 1);
    walkThePicture();
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    QCOMPARE(m_play->scene(), 3);
    walkThePicture();
    spot(1, Qt::ShiftModifier);
    QCOMPARE(m_play->scene(), 9);
    listener.focused.clear();
    QStringList safe{pictureName()};
    for (int k = 1; k <= hotspotCount; ++k)
        safe << spotName(9, Hotspot(k));
    // Round the picture and back to where it started.
    for (int i = 0; i < area()->stops().size(); ++i)
        key(Qt::Key_Right);
    QVERIFY(!listener.focused.isEmpty());
    qApp->removeEventFilter(&watch);
    for (const QString &heard : std::as_const(listener.focused))
        QVERIFY2(safe.contains(heard), qPrintable(heard));
}

namespace {

// Where a command key is pressed from: the picture, or the number box with
// a dial's number in it.
enum class From { Picture, NumberBox };

} // namespace

// The keys are no characters, so the number box and the memo pad type what
// they always typed, and the command is done wherever the focus stands.
void KeyboardTest::eachCommandHasAKeyThatTypingNeverMeets_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("memoFound");
    QTest::addColumn<From>("from");
    QTest::addColumn<QString>("done");

    QTest::newRow("look around") << MainWindow::lookAroundKey << false << From::Picture << u"scene 1"_qs;
    QTest::newRow("look around from the number box") << MainWindow::lookAroundKey << false << From::NumberBox << u"scene 1"_qs;
    QTest::newRow("belongings") << MainWindow::belongingsKey << false << From::NumberBox << u"belongings"_qs;
    QTest::newRow("memo pad") << MainWindow::memoKey << true << From::Picture << u"memo"_qs;
    QTest::newRow("memo pad not found yet") << MainWindow::memoKey << false << From::Picture << u"nothing"_qs;
    QTest::newRow("quit asks first") << MainWindow::quitKey << false << From::NumberBox << u"quit"_qs;
}

void KeyboardTest::eachCommandHasAKeyThatTypingNeverMeets()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, memoFound);
    QFETCH(From, from);
    QFETCH(QString, done);

    Game &game = m_play->game();
    m_play->boxes().setAnswer(QMessageBox::Yes);
    if (from == From::NumberBox) {
        game.walkInto(9);
        spot(3);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"inputed"_qs);
    }
    game.controls().memoFound = memoFound;
    game.changed();
    const int scene = game.state().scene;
    auto *inputed = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    const QString typed = inputed->text();

    this->key(key.key(), key.keyboardModifiers());
    QCOMPARE(inputed->text(), typed);
    const bool belongings = m_play->window().itemsWindow()->isVisible();
    const bool memo = memoFound && m_play->window().memoWindow()->isVisible();
    const bool asked = m_play->boxes().texts.contains(u"本当に終了しますか？"_qs);
    QCOMPARE(game.state().scene != scene, done == u"scene 1");
    if (done == u"scene 1")
        QCOMPARE(game.state().scene, 1);
    QCOMPARE(belongings, done == u"belongings");
    QCOMPARE(memo, done == u"memo");
    QCOMPARE(asked, done == u"quit");
    QCOMPARE(!m_play->exits().isEmpty(), done == u"quit");

    // Each button names its key.
    for (const char *name : {"seeing", "motimono", "memo", "owari"}) {
        const QString tip = m_play->button(name)->toolTip();
        QVERIFY2(tip.contains(u"F2") || tip.contains(u"F3") || tip.contains(u"F4") || tip.contains(u"Ctrl+Q"),
                 qPrintable(tip));
    }
}

namespace {

// What a press of a button can change, written out to be compared.
QString aftermath(GameWindow &play)
{
    MainWindow &w = play.window();
    return QStringLiteral("scene %1, message %2, belongings %3, label %4, held %5, pad %6, prompt %7, boxes %8, exits %9")
        .arg(play.scene())
        .arg(play.message())
        .arg(w.itemsWindow()->isVisible())
        .arg(w.itemsWindow()->findChild<QLabel *>(QStringLiteral("labmono"))->text())
        .arg(play.game().inventory().selitem())
        .arg(play.game().controls().memoFound && w.memoWindow()->isVisible())
        .arg(play.game().state().dialleft)
        .arg(play.boxes().texts.join(u'/'))
        .arg(play.exits().size());
}

} // namespace

void KeyboardTest::enterPressesAFocusedButtonAsSpaceDoes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");

    for (const char *name : {"seeing", "motimono", "memo", "owari", "kimeru"})
        QTest::newRow(name) << u"sform"_qs << QString::fromLatin1(name);
    for (const char *name : {"Command1", "Command2", "Command3"})
        QTest::newRow(QByteArray("belongings ") + name) << u"doguu"_qs << QString::fromLatin1(name);
    QTest::newRow("memo pad Command1") << u"memocyo"_qs << u"Command1"_qs;
}

void KeyboardTest::enterPressesAFocusedButtonAsSpaceDoes()
{
    QFETCH(QString, window);
    QFETCH(QString, button);

    QStringList after;
    for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        GameWindow play;
        QVERIFY(play.exposed());
        Game &game = play.game();
        // The safe, with the left dial asking, the key in hand and the pad found.
        game.walkInto(9);
        game.inventory().reveal(9);
        game.controls().memoFound = true;
        game.changed();
        play.click(3);
        play.enter(QStringLiteral("68"));
        play.click(3);
        play.window().findChild<QLineEdit *>(QStringLiteral("inputed"))->setText(QStringLiteral("7"));
        QWidget *top = &play.window();
        if (window == u"doguu") {
            game.selectItem(9);
            play.window().itemsWindow()->showModal();
            top = play.window().itemsWindow();
        } else if (window == u"memocyo") {
            play.window().memoWindow()->showModal();
            top = play.window().memoWindow();
        }
        top->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), top);
        QPushButton *pressed = GameWindow::button(top, qPrintable(button));
        pressed->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), pressed);
        const QString before = aftermath(play);
        QTest::keyClick(pressed, Qt::Key(k));
        after << aftermath(play);
        QVERIFY2(after.last() != before, qPrintable(before));
    }
    QCOMPARE(after[1], after[0]);
    QCOMPARE(after[2], after[0]);
}

void KeyboardTest::escapeLeavesACompanionAsItsOwnButtonDoes()
{
    Game &game = m_play->game();
    game.walkInto(4);
    spot(1); // the memo pad is found
    game.inventory().reveal(3);
    MainWindow &w = m_play->window();

    ScreenReader reader(w.itemsWindow());
    key(MainWindow::belongingsKey.key());
    QVERIFY(w.itemsWindow()->isVisible());
    key(Qt::Key_Return); // the first thing carried is in hand, and heard by name
    QCOMPARE(reader.heard(), QStringList{game.inventory().label()});
    key(Qt::Key_Escape);
    QVERIFY(!w.itemsWindow()->isVisible());
    QCOMPARE(game.inventory().selitem(), 0);

    key(MainWindow::memoKey.key());
    QVERIFY(w.memoWindow()->isVisible());
    QTest::keyClicks(w.memoWindow()->findChild<QWidget *>(QStringLiteral("Text1")), QStringLiteral("escape"));
    key(Qt::Key_Escape);
    QVERIFY(!w.memoWindow()->isVisible());
    QVERIFY(m_play->exits().isEmpty());
    QFile file(m_play->folder().path(QStringLiteral("kolvamemo.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(u"escape"));
}

namespace {

// One key event as the desktop delivers it, at its own time. A quick one
// comes before the desktop has given the focus to a box that the key's
// press opened, and goes where the press went.
struct Stroke
{
    QEvent::Type type;
    bool repeat;
    quint64 time;
    bool quick = false;
};

// A key held down: the press, after a while a repeat at each beat, and the
// release. In `repeats` each beat is a release and a press at one instant,
// flagged as a repeat ('r') or not ('p'), as a busy desktop leaves them when
// the toolkit reads the release before the press has come in; or a press
// alone ('o'), as a desktop that sends no releases between.
QList<Stroke> heldKey(const QString &repeats, quint64 time)
{
    QList<Stroke> strokes{{QEvent::KeyPress, false, time}};
    // X's own delay and rate, in milliseconds.
    time += 660;
    for (const QChar beat : repeats) {
        if (beat != u'o')
            strokes.append({QEvent::KeyRelease, beat == u'r', time});
        strokes.append({QEvent::KeyPress, beat == u'r', time});
        time += 40;
    }
    strokes.append({QEvent::KeyRelease, false, time});
    return strokes;
}

// A key tapped so many times, each tap a press and a quick release, as a
// player does who knows where each press leads.
QList<Stroke> tappedKey(int taps, quint64 time)
{
    QList<Stroke> strokes;
    for (int tap = 0; tap < taps; ++tap, time += 300)
        strokes << Stroke{QEvent::KeyPress, false, time} << Stroke{QEvent::KeyRelease, false, time + 6, true};
    return strokes;
}

// The toolkit's bridge to a screen reader, as it handles keys: it takes each
// key the desktop sends to a window and, once the screen reader has let it
// by (here at once), posts the window a copy, one that no longer says when
// the key went; a window that has closed meanwhile gets nothing.
class ScreenReaderBridge : public QObject
{
public:
    enum Place { AheadOfTheGame, BehindTheGame };

    explicit ScreenReaderBridge(Place place)
    {
        // As the bridge does whenever the screen reader starts to listen
        // for something new.
        qApp->installEventFilter(this);
        if (place == BehindTheGame)
            HeldKeys::watch();
    }
    ~ScreenReaderBridge() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        QCoreApplication::postEvent(watched, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                                           key->nativeScanCode(), key->nativeVirtualKey(),
                                                           key->nativeModifiers(), key->text(),
                                                           key->isAutoRepeat(), key->count()));
        return true;
    }
};

// Plays strokes of one key, a turn of the event loop apart, as X does:
// into whichever window of the game stands on top, so that a box the keys
// open takes the strokes that follow, and the window under it those after
// its end; a quick release into the window of its press, which the toolkit
// drops if a box now stands over that window. A box still open when the
// strokes are over is answered, so nothing can stall.
class KeyPlayer : public QObject
{
public:
    KeyPlayer(QWidget *window, QKeyCombination key, QList<Stroke> strokes)
        : m_window(window), m_key(key), m_strokes(std::move(strokes))
    {
        QTimer::singleShot(0, this, &KeyPlayer::next);
    }

    bool done() const { return m_leftOver && !QApplication::activeModalWidget(); }
    // Whether each stroke went to a box.
    QList<bool> toBox;
    // The boxes the strokes left open, answered after them.
    QStringList leftOpen() const { return m_leftOver ? m_leftOver->texts : QStringList(); }

private:
    void next()
    {
        if (m_strokes.isEmpty()) {
            m_leftOver = std::make_unique<BoxAnswerer>();
            m_leftOver->answerOnlyOver(m_window);
            return;
        }
        const Stroke stroke = m_strokes.takeFirst();
        // Before the stroke, which may open a box and wait in it.
        QTimer::singleShot(10, this, &KeyPlayer::next);
        QWidget *modal = QApplication::activeModalWidget();
        QWindow *top = (modal ? modal : m_window)->windowHandle();
        QWindow *to = stroke.quick && m_pressedOn ? m_pressedOn.data() : top;
        if (stroke.type == QEvent::KeyPress)
            m_pressedOn = to;
        toBox << (to != m_window->windowHandle());

        // X's own numbers for the keys.
        const quint8 code = m_key.key() == Qt::Key_Space ? 65 : m_key.key() == Qt::Key_Enter ? 104 : 36;
        xcb_key_press_event_t native{};
        native.response_type = stroke.type == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
        native.detail = code;
        native.time = xcb_timestamp_t(stroke.time);
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &native, &result);
        // The toolkit drops the keys for a window under a box.
        if (to != top)
            return;

        const QString text = m_key.key() == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QKeyEvent event(stroke.type, m_key.key(), m_key.keyboardModifiers(), code, 0, 0, text, stroke.repeat);
        event.setTimestamp(stroke.time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(to, &event);
    }

    QWidget *m_window;
    QKeyCombination m_key;
    QList<Stroke> m_strokes;
    QPointer<QWindow> m_pressedOn;
    std::unique_ptr<BoxAnswerer> m_leftOver;
};

// Counts the message boxes shown anywhere in the program.
class BoxWatch : public QObject
{
public:
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++shown;
        return false;
    }
};

// A screen reader's bridge where a row of the tests puts it: "ahead" of
// the game's own watch of the keys, "behind" it, or none.
std::unique_ptr<ScreenReaderBridge> screenReader(const QString &where)
{
    if (where.isEmpty())
        return nullptr;
    return std::make_unique<ScreenReaderBridge>(where == u"ahead" ? ScreenReaderBridge::AheadOfTheGame
                                                                  : ScreenReaderBridge::BehindTheGame);
}

// The corner with the video tape, the memo pad found, and the keys on the
// widget named `on`.
QWidget *keysOnTheTapeCorner(GameWindow &play, const QString &on)
{
    Game &game = play.game();
    game.walkInto(4);
    game.controls().memoFound = true;
    game.changed();
    play.window().activateWindow();
    if (!QTest::qWaitFor([&play] { return QApplication::activeWindow() == &play.window(); }))
        return nullptr;
    auto *widget = play.window().findChild<QWidget *>(on);
    widget->setFocus(Qt::TabFocusReason);
    return QApplication::focusWidget() == widget ? widget : nullptr;
}

} // namespace

// A key held on a spot or a button presses it once, however the desktop
// flags the repeats; the box that press opens waits for the key to be
// pressed anew. So too with a screen reader's bridge in the way, behind the
// game's watch of the keys or ahead of it; ahead, the watch meets the first
// press only as the bridge's copy, and comes first from then on.
void KeyboardTest::aHeldKeyPressesOnceAndNeverAnswersItsBox_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("repeats");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("bridge");

    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination space(Qt::Key_Space);
    const QKeyCombination keypadEnter(Qt::KeypadModifier, Qt::Key_Enter);
    const QString busy = QStringLiteral("rrprrprpprrrpp");
    // The video tape: a finding, told in a box and written into the pad.
    const QString tape = QStringLiteral("cp4");
    const QString quit = QStringLiteral("owari");
    QTest::newRow("Return on a spot, repeats flagged") << enter << QStringLiteral("rrrrrrrr") << tape << QString();
    QTest::newRow("Return on a spot, some repeats unflagged") << enter << busy << tape << QString();
    QTest::newRow("Space on a spot, some repeats unflagged") << space << busy << tape << QString();
    QTest::newRow("Space on a spot, repeats unflagged") << space << QStringLiteral("pppppppp") << tape << QString();
    QTest::newRow("keypad Enter on a spot, presses alone") << keypadEnter << QStringLiteral("oooooooo") << tape
                                                           << QString();
    // Quit asks first, and a held key must not say yes.
    QTest::newRow("Return on Quit, some repeats unflagged") << enter << busy << quit << QString();
    QTest::newRow("Space on Quit, some repeats unflagged") << space << busy << quit << QString();
    QTest::newRow("Return on a spot, screen reader behind") << enter << busy << tape << u"behind"_qs;
    QTest::newRow("keypad Enter on a spot, presses alone, screen reader behind")
        << keypadEnter << QStringLiteral("oooooooo") << tape << u"behind"_qs;
    QTest::newRow("Return on a spot, screen reader ahead") << enter << busy << tape << u"ahead"_qs;
    QTest::newRow("Space on Quit, screen reader ahead") << space << busy << quit << u"ahead"_qs;
}

void KeyboardTest::aHeldKeyPressesOnceAndNeverAnswersItsBox()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, repeats);
    QFETCH(QString, on);
    QFETCH(QString, bridge);

    GameWindow play(GameWindow::Boxes::LeftToTheTest);
    QVERIFY(play.exposed());
    QWidget *held = keysOnTheTapeCorner(play, on);
    QVERIFY(held);

    int notes = 0;
    connect(&play.assembly().memoPad(), &MemoPad::added, this, [&notes] { ++notes; });
    BoxWatch boxes;
    qApp->installEventFilter(&boxes);
    const auto reader = screenReader(bridge);
    QList<Stroke> strokes = heldKey(repeats, 100000);
    // Then pressed again, anew: that answers the box.
    const quint64 after = strokes.last().time + 400;
    strokes << Stroke{QEvent::KeyPress, false, after} << Stroke{QEvent::KeyRelease, false, after + 80};
    KeyPlayer player(&play.window(), key, strokes);
    QTRY_VERIFY_WITH_TIMEOUT(player.done(), 60000);
    qApp->removeEventFilter(&boxes);

    QCOMPARE(boxes.shown, 1);
    // The box stood through the whole hold and took the new press.
    QVERIFY(player.toBox[player.toBox.size() - 2]);
    QCOMPARE(player.leftOpen(), QStringList());
    QCOMPARE(notes, on == u"cp4" ? 1 : 0);
    QCOMPARE(play.exits().size(), on == u"owari" ? 1 : 0);
    QCOMPARE(play.window().focusWidget(), held);
}

// Each tap presses once, and the next answers the box it opened, however
// soon: that box comes up before the key does and the toolkit drops the
// release, and a screen reader's bridge hands each key on as a copy, none
// at all for a box already closed.
void KeyboardTest::eachTapPressesOnceThoughItsBoxSwallowsTheRelease_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("bridge");

    const QKeyCombination enter(Qt::Key_Return);
    const QKeyCombination space(Qt::Key_Space);
    QTest::newRow("Return") << enter << QString();
    QTest::newRow("Return, screen reader behind") << enter << u"behind"_qs;
    QTest::newRow("Return, screen reader ahead") << enter << u"ahead"_qs;
    QTest::newRow("keypad Enter, screen reader behind") << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)
                                                       << u"behind"_qs;
    QTest::newRow("Space") << space << QString();
    QTest::newRow("Space, screen reader ahead") << space << u"ahead"_qs;
}

void KeyboardTest::eachTapPressesOnceThoughItsBoxSwallowsTheRelease()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, bridge);

    GameWindow play(GameWindow::Boxes::LeftToTheTest);
    QVERIFY(play.exposed());
    QWidget *tape = keysOnTheTapeCorner(play, QStringLiteral("cp4"));
    QVERIFY(tape);

    int notes = 0;
    connect(&play.assembly().memoPad(), &MemoPad::added, this, [&notes] { ++notes; });
    BoxWatch boxes;
    qApp->installEventFilter(&boxes);
    const auto reader = screenReader(bridge);
    // The tape, its box answered; the tape again, its box answered.
    KeyPlayer player(&play.window(), key, tappedKey(4, 100000));
    QTRY_VERIFY_WITH_TIMEOUT(player.done(), 60000);
    qApp->removeEventFilter(&boxes);

    QCOMPARE(boxes.shown, 2);
    QVERIFY(player.toBox[2] && player.toBox[6]);
    QCOMPARE(player.leftOpen(), QStringList());
    QCOMPARE(notes, 2);
    QCOMPARE(play.window().focusWidget(), tape);
}

// Looking around, into a close-up, behind and back: each new place is read
// out once, before anything else that the keys then meet in it, and is the
// picture's description as long as the player stands there.
void KeyboardTest::eachSceneChangeIsDescribedOnceBeforeTheSpots()
{
    ScreenReader reader(&m_play->window());
    QWidget *picm = m_play->picm();
    QCOMPARE(picm->accessibleDescription(), sceneDescription(0));

    press("seeing");
    QCOMPARE(reader.heard(), QStringList{sceneDescription(1)});
    QCOMPARE(QAccessible::queryAccessibleInterface(picm)->text(QAccessible::Description), sceneDescription(1));
    key(Qt::Key_Space);
    QCOMPARE(reader.heard(), QStringList{sceneDescription(2)});
    spot(3); // behind
    QVERIFY(picm->isHidden());
    QCOMPARE(reader.heard(), QStringList{behindDescription()});
    key(Qt::Key_Space);
    QCOMPARE(reader.heard(), QStringList{sceneDescription(3)});
    spot(1, Qt::ShiftModifier);
    QCOMPARE(m_play->scene(), 9);
    QCOMPARE(reader.heard(), QStringList{sceneDescription(9)});
    // A click that stays in the scene tells nothing new.
    spot(4);
    QVERIFY(reader.heard() != QStringList{sceneDescription(9)});

    // On screen only when asked for, and never over the message line.
    auto *shown = m_play->window().findChild<QLabel *>(QStringLiteral("description"));
    QVERIFY(shown->isHidden());
    QCOMPARE(shown->text(), sceneDescription(9));
}

void KeyboardTest::theSettingsMenuTellsEachSwitchOnOrOff()
{
    QMenu *menu = m_play->assembly().settingsMenu();
    menu->popup(m_play->window().mapToGlobal(QPoint()));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(menu);
    QAccessibleInterface *captions = nullptr;
    QAccessibleInterface *zoom = nullptr;
    QAccessibleInterface *help = nullptr;
    for (int i = 0; i < read->childCount(); ++i) {
        QAccessibleInterface *entry = read->child(i);
        auto *action = qobject_cast<QAction *>(entry->object());
        if (action && action->objectName() == u"captionsAction")
            captions = entry;
        else if (action && action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_1))
            zoom = entry;
        else if (action && action->objectName() == u"helpAction")
            help = entry;
    }
    QVERIFY(captions && zoom && help);
    QCOMPARE(captions->text(QAccessible::Name), u"字幕を表示：オフ"_qs);
    QVERIFY(captions->state().checkable && !captions->state().checked);
    qobject_cast<QAction *>(captions->object())->setChecked(true);
    QCOMPARE(captions->text(QAccessible::Name), u"字幕を表示：オン"_qs);
    QVERIFY(captions->state().checked);
    // One of several: the zoom chosen now.
    QCOMPARE(zoom->text(QAccessible::Name), m_play->window().zoom() == 1 ? u"1倍で表示：オン"_qs : u"1倍で表示：オフ"_qs);
    // Each is where the menu looks for it, and a command is no switch.
    for (QAccessibleInterface *entry : {captions, zoom, help}) {
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        QCOMPARE(read->child(read->indexOfChild(entry)), entry);
    }
    QVERIFY(!help->state().checkable);
    menu->hide();
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
