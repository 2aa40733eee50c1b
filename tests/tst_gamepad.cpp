#include "rules/scenes.h"
#include "rules/steps.h"
#include "windows/desktop/gamepads.h"
#include "windows/desktop/padfilter.h"
#include "windows/desktop/settings.h"
#include "windows/views/help.h"
#include "windows/views/itemswindow.h"
#include "windows/views/mainwindow.h"
#include "windows/views/memowindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/picture/picturearea.h"
#include "windows/picture/spot.h"
#include "windows/zoom/zoomedbox.h"
#include "gamewindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>

namespace {

// A pad of SDL's own, which goes through the same mapping and events as one
// plugged in, laid out and named as the pads of its maker.
class VirtualPad
{
public:
    enum Maker { Xbox, PlayStation5, Nintendo };
    // A trigger let go: its axis runs the whole range, which SDL halves.
    static constexpr int triggerUp = -32768;

    // What `before` sets is how the pad stands as it comes.
    explicit VirtualPad(Maker maker = Xbox, const std::function<void(SDL_Joystick *)> &before = {})
    {
        static constexpr Uint16 ids[][2] = {{0x045e, 0x02ea}, {0x054c, 0x0ce6}, {0x057e, 0x2009}};
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = ids[maker][0];
        desc.product_id = ids[maker][1];
        desc.name = "kolvane test pad";
        m_joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
        set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, triggerUp);
        set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, triggerUp);
        if (before)
            before(m_joystick);
        SDL_JoystickUpdate();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool attached() const { return m_joystick != nullptr; }
    void set(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(m_joystick, button, down); }
    void set(SDL_GameControllerAxis axis, int value) { SDL_JoystickSetVirtualAxis(m_joystick, axis, Sint16(value)); }
    bool isDown(SDL_GameControllerButton button) const { return SDL_JoystickGetButton(m_joystick, button); }

    void unplug()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
    }

private:
    SDL_Joystick *m_joystick = nullptr;
};

// What a player sees of the game, in a few words each, to tell what a
// button changed.
QStringList facts(GameWindow &play)
{
    QStringList seen;
    MainWindow &window = play.window();
    seen << QStringLiteral("scene %1").arg(play.scene());
    const QWidget *focus = QApplication::focusWidget();
    seen << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QStringLiteral("none"));
    if (QWidget *modal = QApplication::activeModalWidget())
        seen << QStringLiteral("up %1").arg(qobject_cast<QMessageBox *>(modal) ? QStringLiteral("box") : modal->objectName());
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        const QAction *on = menu->activeAction();
        seen << QStringLiteral("menu on %1").arg(!on ? QString() : on->menu() ? on->menu()->objectName() : on->objectName());
    }
    if (const auto *box = window.findChild<QLineEdit *>(QStringLiteral("inputed")); box->isVisible())
        seen << QStringLiteral("number %1").arg(box->text());
    if (window.pictureArea().revealed())
        seen << QStringLiteral("outlined");
    if (play.game().selitem())
        seen << QStringLiteral("holding %1").arg(play.game().selitem());
    if (play.assembly().settings().captions)
        seen << QStringLiteral("captions");
    if (window.isFullScreen())
        seen << QStringLiteral("fullscreen");
    if (!play.exits().isEmpty())
        seen << QStringLiteral("ended");
    if (play.message().startsWith(QStringLiteral("ヒント")))
        seen << QStringLiteral("hinted");
    return seen;
}

// What came and went between two looks.
QStringList changes(const QStringList &before, const QStringList &after)
{
    QStringList changed;
    for (const QString &fact : before) {
        if (!after.contains(fact))
            changed << u'-' + fact;
    }
    for (const QString &fact : after) {
        if (!before.contains(fact))
            changed << u'+' + fact;
    }
    changed.sort();
    return changed;
}

struct ButtonName
{
    const char *name;
    SDL_GameControllerButton button;
};
constexpr ButtonName buttonNames[] = {
    {"A", SDL_CONTROLLER_BUTTON_A},          {"B", SDL_CONTROLLER_BUTTON_B},
    {"X", SDL_CONTROLLER_BUTTON_X},          {"Y", SDL_CONTROLLER_BUTTON_Y},
    {"LB", SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"Back", SDL_CONTROLLER_BUTTON_BACK},    {"Start", SDL_CONTROLLER_BUTTON_START},
    {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP},   {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

SDL_GameControllerButton sdlButton(const QString &name)
{
    for (const ButtonName &b : buttonNames) {
        if (name == QLatin1String(b.name))
            return b.button;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

// Counts the keys that reach the game's widgets, by key.
class KeyCount : public QObject
{
public:
    KeyCount() { qApp->installEventFilter(this); }
    ~KeyCount() override { qApp->removeEventFilter(this); }
    QHash<int, int> presses;
    int mouse = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget())
            ++presses[static_cast<QKeyEvent *>(event)->key()];
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ++mouse;
        return false;
    }
};

// What the game wrote on standard error through Qt, line by line.
QStringList g_said;
void keepSaid(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_said << message;
}

} // namespace

// The game played with game pads alone, on the real windows, offscreen:
// SDL's own virtual pads go through the game's reading of them, whose rounds
// the test turns itself, on a clock it moves by hand.
class GamePadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bothEndingsArePlayedWithAPadAlone_data();
    void bothEndingsArePlayedWithAPadAlone();
    void eachButtonPressesItsKeyInEachPlace_data();
    void eachButtonPressesItsKeyInEachPlace();
    void aPadComesAndGoesMidGameAndLeavesNothingHeld();
    void twoPadsDriveTheGameAndTheHelpNamesTheOneInHand();
    void aBrokenPadNeverMovesTheGameOnItsOwn_data();
    void aBrokenPadNeverMovesTheGameOnItsOwn();
    void withoutSdlTheGameSaysSoOnceAndPlaysOn_data();
    void withoutSdlTheGameSaysSoOnceAndPlaysOn();

private:
    GamePads &pads() const { return m_play->assembly().pads(); }
    // One round of the game's reading, into the window on top, as a
    // desktop's window manager would leave it active.
    void round(qint64 after = 0)
    {
        QWidget *top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &m_play->window();
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != top) {
            top->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), top);
        }
        pads().passTime(after);
        pads().poll();
    }
    // The button goes down or up and stays so long enough to count.
    void press(SDL_GameControllerButton button, bool down, VirtualPad *pad = nullptr)
    {
        pad = pad ? pad : m_pad.get();
        pad->set(button, down);
        round();
        round(ButtonFilter::steadyMs + 5);
    }
    // Pressed and let go, and then a while of nothing, so the next press is
    // a press of its own.
    void tap(SDL_GameControllerButton button, VirtualPad *pad = nullptr)
    {
        pad = pad ? pad : m_pad.get();
        if (pad->isDown(button))
            press(button, false, pad);
        press(button, true, pad);
        press(button, false, pad);
        round(1000);
    }
    void tap(const QString &name) { tap(sdlButton(name)); }
    // The rounds in which the game opens a pad just plugged in and learns
    // how it stands.
    void plugIn()
    {
        round();
        round();
    }
    void doubleTap(SDL_GameControllerButton button)
    {
        press(button, true);
        press(button, false);
        press(button, true);
        press(button, false);
        round(1000);
    }
    // Along the picture with the cross until the stop named has the focus.
    void walkTo(const QString &name)
    {
        for (int i = 0; i < 8; ++i) {
            const QWidget *focus = QApplication::focusWidget();
            const bool first = focus == m_play->picm() && m_play->window().pictureArea().stops().value(0)->objectName() == name;
            if ((focus && focus->objectName() == name) || first)
                return;
            tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        }
        QFAIL(qPrintable(u"the cross never reached "_qs + name));
    }
    void walkToAndClick(const QString &name)
    {
        walkTo(name);
        tap(SDL_CONTROLLER_BUTTON_A);
    }
    // Through the belongings by the cross, to the thing, picked, and 使う.
    void use(int slot)
    {
        tap(SDL_CONTROLLER_BUTTON_Y);
        QVERIFY(m_play->window().itemsWindow()->isVisible());
        for (int i = 0; i < 12 && QApplication::focusWidget()->objectName() != QStringLiteral("Image%1").arg(slot); ++i)
            tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        tap(SDL_CONTROLLER_BUTTON_A);
        QCOMPARE(m_play->game().selitem(), slot);
        for (int i = 0; i < 12 && QApplication::focusWidget()->objectName() != u"Command2"; ++i)
            tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        tap(SDL_CONTROLLER_BUTTON_A);
        QVERIFY(!m_play->window().itemsWindow()->isVisible());
    }
    // A dial set with the cross: up and down count by one, right and left by ten.
    void dial(int value)
    {
        auto *box = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
        QCOMPARE(QApplication::focusWidget(), box);
        for (int i = 0; i < 30 && box->text().toInt() / 10 < value / 10; ++i)
            tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        for (int i = 0; i < 30 && box->text().toInt() != value; ++i)
            tap(box->text().toInt() < value ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QCOMPARE(box->text(), QString::number(value));
        tap(SDL_CONTROLLER_BUTTON_A);
        tap(SDL_CONTROLLER_BUTTON_B);
        QVERIFY(m_play->window().pictureArea().isAncestorOf(QApplication::focusWidget()));
    }

    GameWindow *m_play = nullptr;
    std::unique_ptr<VirtualPad> m_pad;
    // Boxes are answered with the pad's A, from inside the box.
    int m_boxes = 0;
    QStringList m_boxTexts;
};

void GamePadTest::init()
{
    m_play = new GameWindow(GameWindow::Boxes::LeftToTheTest);
    QVERIFY(m_play->exposed());
    m_play->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_play->window()));
    QVERIFY(pads().start());
    pads().passTime(0);
    m_pad = std::make_unique<VirtualPad>();
    plugIn();
    QCOMPARE(pads().count(), 1);
}

void GamePadTest::cleanup()
{
    m_pad.reset();
    delete m_play;
    m_play = nullptr;
}

void GamePadTest::bothEndingsArePlayedWithAPadAlone_data()
{
    QTest::addColumn<bool>("fire");
    QTest::newRow("the safe") << false;
    QTest::newRow("the fire") << true;
}

void GamePadTest::bothEndingsArePlayedWithAPadAlone()
{
    QFETCH(bool, fire);
    KeyCount keys;
    // Each box the pad's presses open is answered with the pad's A, as the
    // player would, from inside the box.
    struct BoxWatch : QObject
    {
        std::function<void(QMessageBox *)> shown;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show)
                QTimer::singleShot(0, box, [this, box] { shown(box); });
            return false;
        }
    } watch;
    watch.shown = [this](QMessageBox *box) {
        m_boxTexts << box->text();
        tap(SDL_CONTROLLER_BUTTON_A);
    };
    qApp->installEventFilter(&watch);

    if (fire) {
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        QCOMPARE(m_play->scene(), 2);
        walkToAndClick(QStringLiteral("cp2")); // papers and small things
        QCOMPARE(m_play->scene(), 8);
        walkToAndClick(QStringLiteral("cp2")); // the matches
        use(6);
        walkToAndClick(QStringLiteral("picture"));
        QCOMPARE(m_play->exits(), QList<int>{0});
        QCOMPARE(m_boxTexts.last(), QStringLiteral("終了します"));
    } else {
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        walkToAndClick(QStringLiteral("cp2"));
        QCOMPARE(m_play->scene(), 4);
        walkToAndClick(QStringLiteral("cp1")); // the memo pad
        QVERIFY(m_play->button("memo")->isEnabled());
        walkToAndClick(QStringLiteral("cp5")); // the safe key
        QCOMPARE(m_boxTexts, QStringList{QStringLiteral("どうやらカギを発見した")});
        // Going back on the picture is nothing, and never the end.
        tap(SDL_CONTROLLER_BUTTON_B);
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        QCOMPARE(m_play->scene(), 3);
        walkTo(QStringLiteral("cp1"));
        doubleTap(SDL_CONTROLLER_BUTTON_A);
        QCOMPARE(m_play->scene(), 9);
        use(9);
        walkToAndClick(QStringLiteral("cp5")); // the keyhole
        walkToAndClick(QStringLiteral("cp3"));
        dial(68);
        walkToAndClick(QStringLiteral("cp2"));
        dial(29);
        walkToAndClick(QStringLiteral("cp4"));
        QCOMPARE(m_play->scene(), finalScene);
        walkTo(QStringLiteral("picture"));
        doubleTap(SDL_CONTROLLER_BUTTON_A);
        QVERIFY(m_play->message().startsWith(QStringLiteral("あっ！！あった！")));
        // The memo pad, its findings and the ending in it, saved as the pad closes it.
        tap(SDL_CONTROLLER_BUTTON_X);
        QVERIFY(m_play->window().memoWindow()->isVisible());
        tap(SDL_CONTROLLER_BUTTON_X);
        QVERIFY(!m_play->window().memoWindow()->isVisible());
        QFile memo(m_play->folder().path(QStringLiteral("kolvamemo.txt")));
        QVERIFY(memo.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(memo.readAll()).contains(QStringLiteral("クリアおめでとうございます。")));
        QVERIFY(m_play->exits().isEmpty());
    }
    qApp->removeEventFilter(&watch);
    QCOMPARE(keys.mouse, 0);
}

namespace {

enum class Place { Picture, NumberBox, Belongings, MemoPad, Help, Menu, Box };

} // namespace

// Each button does in each place what its key does there, and nothing where
// its key would do nothing.
void GamePadTest::eachButtonPressesItsKeyInEachPlace_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<bool>("fullscreen");

    const auto row = [](const char *name, Place place, const char *button, const QStringList &changed,
                        bool fullscreen = false) {
        QTest::newRow(name) << place << QString::fromLatin1(button) << changed << fullscreen;
    };
    // The picture of the first view, with the memo pad found and the keys on
    // its first spot.
    row("picture: the cross walks", Place::Picture, "Right", {"-focus picm", "+focus cp4"});
    row("picture: back is the first spot", Place::Picture, "Left", {"-focus picm", "+focus picture"});
    row("picture: A clicks", Place::Picture, "A", {"-scene 1", "+scene 5"});
    row("picture: B is nothing", Place::Picture, "B", {});
    row("picture: RB looks around", Place::Picture, "RB", {"-scene 1", "+scene 2"});
    row("picture: Y, the belongings", Place::Picture, "Y", {"-focus picm", "+focus Command1", "+up doguu"});
    row("picture: X, the memo pad", Place::Picture, "X", {"-focus picm", "+focus Text1", "+up memocyo"});
    row("picture: Start, the menu on its first entry", Place::Picture, "Start", {"+menu on captionsAction"});
    row("picture: Back, the help", Place::Picture, "Back", {"-focus picm", "+focus helpText", "+up help"});
    row("picture: LB, a hint", Place::Picture, "LB", {"+hinted"});
    // The left dial asking, with its 0 in the box.
    row("number box: up counts one on", Place::NumberBox, "Up", {"-number 0", "+number 1"});
    row("number box: down stops at 0", Place::NumberBox, "Down", {});
    row("number box: right counts ten on", Place::NumberBox, "Right", {"-number 0", "+number 10"});
    row("number box: A is O.K.", Place::NumberBox, "A", {});
    row("number box: B goes back to the dial", Place::NumberBox, "B", {"-focus inputed", "+focus cp3"});
    row("number box: RB still looks around", Place::NumberBox, "RB", {"-scene 9", "+scene 1", "-number 0",
                                                                      "-focus inputed", "+focus cp1"});
    // The belongings with the key and the matches, on the first.
    row("belongings: down walks the things", Place::Belongings, "Down", {"-focus Image6", "+focus Image9"});
    row("belongings: right goes on to the buttons", Place::Belongings, "Right", {"-focus Image6", "+focus Image9"});
    row("belongings: A picks", Place::Belongings, "A", {"+holding 6"});
    row("belongings: B is 戻る", Place::Belongings, "B", {"-focus Image6", "+focus picm", "-up doguu"});
    row("belongings: Y again closes them", Place::Belongings, "Y", {"-focus Image6", "+focus picm", "-up doguu"});
    row("belongings: X is nothing", Place::Belongings, "X", {});
    // In fullscreen, where Escape would only leave it, as on a handheld.
    row("belongings in fullscreen: B is 戻る", Place::Belongings, "B", {"-focus Image6", "+focus picm", "-up doguu"},
        true);
    // The memo pad, its caret at its start.
    row("memo pad: A types nothing", Place::MemoPad, "A", {});
    row("memo pad: B closes it", Place::MemoPad, "B", {"-focus Text1", "+focus picm", "-up memocyo"});
    row("memo pad: X again closes it", Place::MemoPad, "X", {"-focus Text1", "+focus picm", "-up memocyo"});
    row("memo pad: Y is nothing", Place::MemoPad, "Y", {});
    row("memo pad in fullscreen: B closes it", Place::MemoPad, "B", {"-focus Text1", "+focus picm", "-up memocyo"},
        true);
    // The help.
    row("help: B closes it", Place::Help, "B", {"-focus helpText", "+focus picm", "-up help"});
    row("help: Back again closes it", Place::Help, "Back", {"-focus helpText", "+focus picm", "-up help"});
    row("help: RB is nothing", Place::Help, "RB", {});
    row("help in fullscreen: B closes it", Place::Help, "B", {"-focus helpText", "+focus picm", "-up help"}, true);
    // The settings menu opened by its key.
    row("menu: down walks the entries", Place::Menu, "Down", {"-menu on captionsAction", "+menu on languageMenu",
                                                              "-focus picm", "+focus settingsMenu"});
    row("menu: A switches", Place::Menu, "A", {"-menu on captionsAction", "+captions"});
    row("menu: B closes it", Place::Menu, "B", {"-menu on captionsAction"});
    row("menu: Start again closes it", Place::Menu, "Start", {"-menu on captionsAction"});
    row("menu: Y is nothing", Place::Menu, "Y", {});
    // A box asking yes or no, on yes.
    row("box: A answers", Place::Box, "A", {"-focus yes", "+focus picm", "-up box"});
    row("box: B says no", Place::Box, "B", {"-focus yes", "+focus picm", "-up box"});
    row("box: the cross walks its buttons", Place::Box, "Right", {"-focus yes", "+focus no"});
    row("box: X is nothing", Place::Box, "X", {});
}

void GamePadTest::eachButtonPressesItsKeyInEachPlace()
{
    QFETCH(Place, place);
    QFETCH(QString, button);
    QFETCH(QStringList, changed);
    QFETCH(bool, fullscreen);

    MainWindow &window = m_play->window();
    if (fullscreen)
        m_play->view().setFullScreen(true);
    Game &game = m_play->game();
    std::unique_ptr<QMessageBox> box;
    int answered = -1;
    switch (place) {
    case Place::Picture:
        tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
        game.controls().memoFound = true;
        game.changed();
        break;
    case Place::NumberBox:
        game.walkInto(9);
        game.changed();
        walkToAndClick(QStringLiteral("cp3"));
        break;
    case Place::Belongings:
        game.inventory().reveal(slotOf(Item::Matches));
        game.inventory().reveal(slotOf(Item::SafeKey));
        tap(SDL_CONTROLLER_BUTTON_Y);
        break;
    case Place::MemoPad:
        game.controls().memoFound = true;
        game.changed();
        tap(SDL_CONTROLLER_BUTTON_X);
        break;
    case Place::Help:
        tap(SDL_CONTROLLER_BUTTON_BACK);
        break;
    case Place::Menu:
        tap(SDL_CONTROLLER_BUTTON_START);
        break;
    case Place::Box:
        box = std::make_unique<ZoomedBox>(QMessageBox::Question, QStringLiteral("kolvane"), QStringLiteral("?"),
                                          QMessageBox::Yes | QMessageBox::No, &window);
        box->button(QMessageBox::Yes)->setObjectName(QStringLiteral("yes"));
        box->button(QMessageBox::No)->setObjectName(QStringLiteral("no"));
        connect(box.get(), &QDialog::finished, this, [&answered](int result) { answered = result; });
        box->open();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->button(QMessageBox::Yes)->setFocus();
        break;
    }
    const QString memoBefore = window.memoWindow()->findChild<QPlainTextEdit *>()->toPlainText();
    round();
    const QStringList before = facts(*m_play);
    tap(button);
    const QStringList after = changes(before, facts(*m_play));
    changed.sort();
    QVERIFY2(after == changed, qPrintable(after.join(u", ")));

    // Where a key leaves no mark on what is seen.
    if (place == Place::NumberBox && button == u"A")
        QCOMPARE(game.state().dialleft, 0);
    if (place == Place::MemoPad)
        QCOMPARE(window.memoWindow()->findChild<QPlainTextEdit *>()->toPlainText(), memoBefore);
    if (place == Place::Box && button != u"X" && button != u"Right")
        QCOMPARE(answered, int(button == u"A" ? QMessageBox::Yes : QMessageBox::No));
    if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        menu->hide();
    QVERIFY(m_play->exits().isEmpty());
}

// A pad plugged in mid-game works at once; one pulled out with its buttons
// down, in the number box, lets go of all it held and leaves the box, the
// keyboard and the mouse as they were.
void GamePadTest::aPadComesAndGoesMidGameAndLeavesNothingHeld()
{
    m_pad->unplug();
    round();
    QCOMPARE(pads().count(), 0);
    Game &game = m_play->game();
    game.walkInto(9);
    game.changed();

    VirtualPad pad;
    plugIn();
    QCOMPARE(pads().count(), 1);

    for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != u"cp3"; ++i)
        tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &pad);
    tap(SDL_CONTROLLER_BUTTON_A, &pad);
    auto *box = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QCOMPARE(QApplication::focusWidget(), box);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP, &pad);
    QCOMPARE(box->text(), u"1"_qs);

    // Held as it goes: the cross, the trigger and A.
    KeyCount keys;
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    round();
    round(ButtonFilter::steadyMs + 5);
    QCOMPARE(box->text(), u"2"_qs);
    pad.unplug();
    round();
    round(5000);
    QCOMPARE(pads().count(), 0);
    QCOMPARE(box->text(), u"2"_qs);
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!m_play->window().pictureArea().revealed());
    QCOMPARE(keys.presses.value(Qt::Key_Up), 1);

    // The keyboard and the mouse as before.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), u"3"_qs);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(game.state().dialleft, 3);
    QTest::keyPress(&m_play->window(), Qt::Key_H);
    QVERIFY(m_play->window().pictureArea().revealed());
    QTest::keyRelease(&m_play->window(), Qt::Key_H);
    QVERIFY(!m_play->window().pictureArea().revealed());
    m_play->lookAround();
    QCOMPARE(m_play->scene(), 1);
}

// Two pads at once, each with its own buttons held or not; the help names
// the buttons of the pad the player used last.
void GamePadTest::twoPadsDriveTheGameAndTheHelpNamesTheOneInHand()
{
    VirtualPad other(VirtualPad::PlayStation5);
    plugIn();
    QCOMPARE(pads().count(), 2);
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);

    KeyCount keys;
    // One pad holds the trigger while the other walks and clicks.
    m_pad->set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    round();
    QVERIFY(m_play->window().pictureArea().revealed());
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &other);
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, m_pad.get());
    QCOMPARE(keys.presses.value(Qt::Key_Right), 2);
    QVERIFY(m_play->window().pictureArea().revealed());
    m_pad->set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, VirtualPad::triggerUp);
    round();
    QVERIFY(!m_play->window().pictureArea().revealed());
    QCOMPARE(pads().family(), PadFamily::Xbox);

    // A on one pad and A on the other are no double click.
    const int scene = m_play->scene();
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &other);
    QCOMPARE(m_play->scene(), scene + 1);
    QCOMPARE(pads().family(), PadFamily::PlayStation5);

    tap(SDL_CONTROLLER_BUTTON_BACK, &other);
    auto *help = m_play->assembly().help().window()->findChild<QTextEdit *>(QStringLiteral("helpText"));
    QVERIFY(help->isVisible());
    const QString text = help->toPlainText();
    for (const char *name : {"×", "○", "△", "□", "R1", "L2, R2"})
        QVERIFY2(text.contains(QString::fromUtf8(name)), name);
    QVERIFY(!text.contains(u"RB"_qs));
    tap(SDL_CONTROLLER_BUTTON_BACK, &other);
    QVERIFY(!help->isVisible());
}

// A pad that sends nonsense: it neither hangs the game nor moves it on its
// own. A stick held over as the pad comes does nothing until it is back in
// the middle; one that sticks later presses its way a bounded number of
// times; a button that flickers presses nothing, however fast, and one that
// bounces presses once.
void GamePadTest::aBrokenPadNeverMovesTheGameOnItsOwn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("rights");

    QTest::newRow("a stick over from the start") << "stuck from the start" << 0;
    QTest::newRow("a trigger down from the start") << "trigger from the start" << 0;
    QTest::newRow("a stick stuck at one end") << "stuck later" << 1 + Repeater::mostRepeats;
    QTest::newRow("a stick that drifts") << "drift" << 0;
    QTest::newRow("a button flickering thousands of times a second") << "flicker" << 0;
    QTest::newRow("a contact that bounces") << "bounce" << 1;
}

void GamePadTest::aBrokenPadNeverMovesTheGameOnItsOwn()
{
    QFETCH(QString, fault);
    QFETCH(int, rights);

    m_pad.reset();
    round();
    m_play->lookAround();
    KeyCount keys;
    const QStringList before = facts(*m_play);
    VirtualPad pad(VirtualPad::Xbox, [&fault](SDL_Joystick *joystick) {
        if (fault == u"stuck from the start")
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
        if (fault == u"trigger from the start")
            SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    });
    plugIn();
    QCOMPARE(pads().count(), 1);

    if (fault == u"stuck later")
        pad.set(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    for (int i = 0; i < 100; ++i) {
        if (fault == u"drift")
            pad.set(SDL_CONTROLLER_AXIS_LEFTX, i % 2 ? StickFilter::over - 1 : StickFilter::back - 1);
        if (fault == u"flicker") {
            // Far more changes than a round can take in, every one read.
            for (int j = 0; j < 2 * GamePads::mostEventsARound; ++j) {
                pad.set(SDL_CONTROLLER_BUTTON_A, j % 2 == 0);
                SDL_JoystickUpdate();
            }
        }
        round(100);
    }
    if (fault == u"bounce") {
        for (int j = 0; j < 5; ++j) {
            pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, j % 2 == 0);
            round(2);
        }
        round(ButtonFilter::steadyMs + 5);
        pad.set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        round(1000);
    }
    QCOMPARE(keys.presses.value(Qt::Key_Right), rights);
    QCOMPARE(keys.presses.value(Qt::Key_Return), 0);
    QCOMPARE(keys.presses.value(Qt::Key_H), 0);
    if (rights == 0)
        QCOMPARE(facts(*m_play), before);

    // Back in the middle, or still at last, the pad is as good as new.
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, VirtualPad::triggerUp);
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
    round(ButtonFilter::quietMs);
    round(ButtonFilter::quietMs);
    const int scene = m_play->scene();
    tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &pad);
    QCOMPARE(m_play->scene(), scene + 1);
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    round();
    pad.set(SDL_CONTROLLER_AXIS_LEFTX, 0);
    round();
    QCOMPARE(keys.presses.value(Qt::Key_Right), rights + 1);
}

// With no SDL to load, one without game controllers, or one whose
// controllers will not start, the game says so in one line and plays on by
// the keys and the mouse.
void GamePadTest::withoutSdlTheGameSaysSoOnceAndPlaysOn_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("why");

    QTest::newRow("no SDL") << u"/nonexistent/libSDL2-2.0.so.0"_qs << u"cannot open"_qs;
    QTest::newRow("a library that is no SDL") << u"libm.so.6"_qs << u"has no SDL_SetHint"_qs;
    QTest::newRow("controllers that will not start") << QStringLiteral(KOLVANE_FAKE_SDL) << u"did not start"_qs;
}

void GamePadTest::withoutSdlTheGameSaysSoOnceAndPlaysOn()
{
    QFETCH(QString, library);
    QFETCH(QString, why);

    m_pad.reset();
    delete m_play;
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
    g_said.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepSaid);
    const bool started = pads().start(library);
    qInstallMessageHandler(before);
    QVERIFY(!started);
    QVERIFY(!pads().isRunning());
    QCOMPARE(g_said.size(), 1);
    QVERIFY2(g_said.first().startsWith(u"kolvane: no game pads (") && g_said.first().contains(why), qPrintable(g_said.first()));
    pads().poll();

    m_play->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_play->window()));
    QTest::keyClick(&m_play->window(), Qt::Key_F2);
    QCOMPARE(m_play->scene(), 1);
    m_play->click(2);
    QCOMPARE(m_play->scene(), 4);
}

QTEST_MAIN(GamePadTest)
#include "tst_gamepad.moc"
