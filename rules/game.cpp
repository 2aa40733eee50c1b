/*
 * Carries out the player's clicks against the room's rules. Each command except quit holds a
 * ChangeNotice, so `changed` is emitted once the command returns, early returns included. A
 * hotspot click looks up the action for the spot, the click and the current scene. It then hands
 * control to that action's puzzle function, or runs the action's steps in order through run. run
 * sends passing effects to the stage and memo and keeps lasting ones in the state, controls and
 * learnt records. Entering a scene only shows and records it; place moves the spots afterwards.
 */
#include "rules/game.h"

#include "rules/actions.h"
#include "rules/prompts.h"
#include "rules/scenes.h"

#include <QCoreApplication>

namespace {

// Tells the windows once a command is through, however it left.
class ChangeNotice
{
public:
    explicit ChangeNotice(Game *game) : m_game(game) {}
    // Emitting from the destructor covers every way out of the command, including a return for a
    // disabled spot.
    ~ChangeNotice() { emit m_game->changed(); }
    ChangeNotice(const ChangeNotice &) = delete;
    ChangeNotice &operator=(const ChangeNotice &) = delete;

private:
    Game *m_game;
};

} // namespace

Game::Game(Stage &stage, MemoPad &memo, QObject *parent)
    : QObject(parent)
    , m_stage(stage)
    , m_memo(memo)
{
    // Places scene 0's spots; their layout is not checked here.
    place(scene(0).places);
}

void Game::lookAround()
{
    const ChangeNotice notice(this);
    if (!m_controls.seeingEnabled)
        return;
    m_controls.picmShown = true;
    m_controls.promptShown = false;
    m_controls.enabled(Hotspot::Cp5) = true;
    m_controls.cpsShown = false;
    m_stage.say(QString());

    // Steps through views 1 to viewCount and wraps. With viewCount 3, a seecount of 2 becomes 3,
    // scene 3 is entered and seecount resets to 0, so the next press enters scene 1.
    ++m_state.seecount;
    enterScene(m_state.seecount);
    if (m_state.seecount == viewCount)
        m_state.seecount = 0;
    placeview();
}

void Game::quit()
{
    if (m_stage.confirmQuit())
        m_stage.saveAndEnd();
}

void Game::clickHotspot(Hotspot spot)
{
    const ChangeNotice notice(this);
    if (!m_controls.enabled(spot))
        return;
    // Spots are placed again and the armed item is cleared only when the action reports Finish. A
    // puzzle may return something else to keep the current layout.
    if (runAction(spot, Click::Single) == Next::Finish)
        placescene();
}

void Game::doubleClickHotspot(Hotspot spot)
{
    const ChangeNotice notice(this);
    if (!m_controls.enabled(spot))
        return;
    const SecondPress second = secondPress(spot);
    if (second == SecondPress::Swallowed)
        return;
    // The result is ignored here: secondPress alone decides whether the finishing step follows.
    runAction(spot, Click::Double);
    if (second == SecondPress::ActsAndFinishes)
        placescene();
}

Next Game::runAction(Hotspot spot, Click click)
{
    const Action *action = findAction(spot, click, m_state.scene);
    // A spot with no row for this scene still counts as finished, so the click resets the layout
    // and the armed item.
    if (!action)
        return Next::Finish;
    if (action->puzzle)
        return action->puzzle(*this);
    for (const Step &step : action->stepList())
        run(step);
    return Next::Finish;
}

void Game::clickPicture()
{
    const ChangeNotice notice(this);
    clickBarePicture(*this);
}

void Game::doubleClickPicture()
{
    const ChangeNotice notice(this);
    doubleClickBarePicture(*this);
}

void Game::enterOk(const QString &text)
{
    const ChangeNotice notice(this);
    confirmEntry(*this, text);
}

void Game::selectItem(int slot)
{
    const ChangeNotice notice(this);
    m_inventory.select(slot);
}

void Game::examineItem()
{
    const ChangeNotice notice(this);
    m_inventory.examine();
}

void Game::useItem()
{
    const ChangeNotice notice(this);
    askWhereToUse(*this);
}

void Game::backFromItems()
{
    const ChangeNotice notice(this);
    m_inventory.back();
}

void Game::run(const Step &step)
{
    const auto text = [&step] { return shown(step.text); };
    switch (step.op) {
    case Op::Say:
        m_stage.say(text());
        break;
    case Op::Box:
        m_stage.box(text());
        break;
    case Op::Go:
        enterScene(step.number);
        break;
    case Op::Find:
        finditem(step.number, text());
        break;
    case Op::Note:
        if (m_controls.memoFound) {
            m_stage.box(shown(step.box));
            m_memo.add(text());
        }
        break;
    case Op::NoteQuietly:
        if (m_controls.memoFound)
            m_memo.add(text());
        break;
    case Op::Sound:
        m_stage.play(Sound(step.number));
        break;
    case Op::Beep:
        m_stage.beep();
        break;
    case Op::Burn:
        m_stage.end();
        break;
    case Op::HidePicture:
        m_controls.picmShown = false;
        break;
    case Op::Enable:
        m_controls.enabled(Hotspot(step.number)) = true;
        break;
    case Op::Disable:
        m_controls.enabled(Hotspot(step.number)) = false;
        break;
    case Op::Screen:
        m_stage.loadScreen(QStringLiteral("picword.rle"));
        m_controls.cpsShown = true;
        break;
    case Op::Prompt: {
        const NumberPrompt &prompt = *numberPrompt(Inmode(step.number));
        m_stage.say(shown(prompt.ask));
        // The field is a pointer to a member of the state, so the prompt starts from the value
        // currently stored there. A prompt with no field starts empty.
        m_controls.entryText = prompt.field ? QString::number(m_state.*prompt.field) : QString();
        m_controls.promptShown = true;
        m_state.inmode = prompt.mode;
        emit entryTextChanged(m_controls.entryText);
        break;
    }
    case Op::ClosePrompt:
        m_controls.promptShown = false;
        break;
    }
}

void Game::enterScene(int number)
{
    const QString file = QString::fromLatin1(::scene(number).picture);
    m_stage.showPicture(file);
    m_controls.picture = file;
    m_state.scene = qint16(number);
    // Each scene number sets its own bit; scene 9, for example, sets 0x200.
    m_learnt.scenesSeen |= quint16(1u << number);
}

void Game::walkInto(int number)
{
    const ChangeNotice notice(this);
    enterWithSpots(number);
}

void Game::enterWithSpots(int number)
{
    const Scene &s = scene(number);
    if (s.from != 0)
        enterWithSpots(s.from);
    enterScene(number);
    place(s.places);
}

void Game::finditem(int slot, const QString &text)
{
    // An item already owned is found silently, so repeating the click shows no box twice.
    if (m_inventory.owns(slot))
        return;
    m_stage.box(text);
    m_inventory.reveal(slot);
}

void Game::placescene()
{
    if (const Scene &s = scene(m_state.scene); s.layout == Layout::Scene)
        place(s.places);
    // Every finishing click disarms the selected item, whatever the scene's layout.
    setSelitem(0);
}

void Game::placeview()
{
    if (const Scene &s = scene(m_state.scene); s.layout == Layout::View)
        place(s.places);
}

void Game::place(const SpotPlaces &places)
{
    for (int i = 0; i < hotspotCount; ++i) {
        // An empty entry leaves that spot where an earlier scene put it.
        if (places[i])
            m_controls.hotspots[i] = *places[i];
    }
}

QString shown(const char *text)
{
    // The context "Game" must match the one the texts were marked with, or translations are not
    // found.
    return QCoreApplication::translate("Game", text);
}
