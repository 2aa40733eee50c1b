#include "windows/desktop/gamepads.h"

#include "windows/desktop/padfilter.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

// The types and names only: the library is loaded when the pads start.
#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <array>

// The part of SDL the game uses, looked up in the library once it is loaded.
struct PadLibrary
{
#define KOLVANE_SDL_FUNCTIONS(F)                                                                                      \
    F(SetHint) F(InitSubSystem) F(QuitSubSystem) F(GetError) F(GetTicks64) F(PollEvent) F(EventState) F(FlushEvents)    \
    F(IsGameController) F(GameControllerOpen) F(GameControllerClose) F(GameControllerGetJoystick)                      \
    F(JoystickInstanceID) F(GameControllerGetButton) F(GameControllerGetAxis) F(GameControllerGetType)
#define KOLVANE_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    KOLVANE_SDL_FUNCTIONS(KOLVANE_SDL_POINTER)
#undef KOLVANE_SDL_POINTER

    // Empty, or why the library will not do.
    QString load(const QString &file)
    {
        // Never closed: SDL may keep threads of its own while the game runs.
        void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return QString::fromLocal8Bit(dlerror());
#define KOLVANE_SDL_LOOKUP(name)                                                                                      \
    name = reinterpret_cast<decltype(name)>(dlsym(handle, "SDL_" #name));                                             \
    if (!name)                                                                                                         \
        return QStringLiteral("%1 has no SDL_%2").arg(file, QLatin1StringView(#name));
        KOLVANE_SDL_FUNCTIONS(KOLVANE_SDL_LOOKUP)
#undef KOLVANE_SDL_LOOKUP
        return {};
    }
#undef KOLVANE_SDL_FUNCTIONS
};

namespace {

// The buttons read as buttons; the triggers and the stick are read as axes.
constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, 12> buttonsRead{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
}};

std::optional<PadButton> padButton(int sdlButton)
{
    for (const auto &[sdl, button] : buttonsRead) {
        if (sdl == sdlButton)
            return button;
    }
    return std::nullopt;
}

PadFamily familyOf(SDL_GameControllerType type)
{
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
        return PadFamily::Xbox360;
    case SDL_CONTROLLER_TYPE_PS3:
        return PadFamily::PlayStation3;
    case SDL_CONTROLLER_TYPE_PS4:
        return PadFamily::PlayStation4;
    case SDL_CONTROLLER_TYPE_PS5:
        return PadFamily::PlayStation5;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return PadFamily::Nintendo;
    default:
        // Most others, the Steam Deck's among them, are laid out and named
        // as an Xbox pad is.
        return PadFamily::Xbox;
    }
}

QString textOf(QKeyCombination key)
{
    switch (key.key()) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_H:
        return QStringLiteral("h");
    default:
        return {};
    }
}

// Claims Escape for the widget it watches before Qt's shortcuts see it.
class ClaimEscape : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        event->accept();
        return true;
    }
};

// Where a key of the desktop would go now: a grab, an open menu, or the
// widget with the focus; nowhere while another program has the keyboard.
QWidget *keyReceiver()
{
    if (QWidget *grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

} // namespace

struct GamePads::Pad
{
    SDL_GameController *controller = nullptr;
    PadFamily family = PadFamily::Xbox;
    // Read from the round after it came: what SDL says of a pad in the round
    // it opens it is not always where it stands.
    int rounds = 0;
    std::array<ButtonFilter, padButtonCount> buttons;
    StickFilter stick;
    TriggerFilter leftTrigger;
    TriggerFilter rightTrigger;
    bool triggerHeld = false;
    Repeater ways;
};

GamePads::GamePads(QObject *parent)
    : QObject(parent)
{
}

GamePads::~GamePads()
{
    if (!m_sdl)
        return;
    for (const auto &[id, pad] : m_pads)
        m_sdl->GameControllerClose(pad->controller);
    m_sdl->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::setPlace(std::function<PadPlace()> place)
{
    m_place = std::move(place);
}

void GamePads::setPressAgain(std::function<bool()> pressAgain)
{
    m_pressAgain = std::move(pressAgain);
}

bool GamePads::start(const QString &library)
{
    if (m_sdl)
        return true;
    const QString file = library.isEmpty() ? QStringLiteral("libSDL2-2.0.so.0") : library;
    auto sdl = std::make_unique<PadLibrary>();
    QString trouble = sdl->load(file);
    if (trouble.isEmpty()) {
        // SIGINT and SIGTERM are the game's, which saves the memo pad on them.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The pads are read without a window of SDL's, which would otherwise
        // count as in the background and be told nothing.
        sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The buttons by where they sit: the south one clicks on every pad,
        // the Nintendo ones too, which print B on it.
        sdl->SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            trouble = QStringLiteral("SDL's game controllers did not start: %1").arg(QString::fromUtf8(sdl->GetError()));
    }
    if (!trouble.isEmpty()) {
        qWarning().noquote() << QStringLiteral("kolvane: no game pads (%1); the game goes on with the keyboard and "
                                               "the mouse")
                                    .arg(trouble);
        return false;
    }
    // The sticks and triggers are read as they stand at each round; their
    // motion would only fill the queue.
    for (const Uint32 type : {SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION,
                              SDL_CONTROLLERTOUCHPADUP, SDL_CONTROLLERSENSORUPDATE, SDL_JOYBALLMOTION,
                              SDL_JOYBATTERYUPDATED})
        sdl->EventState(type, SDL_IGNORE);
    m_sdl = std::move(sdl);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &GamePads::poll);
    keepPolling();
    return true;
}

void GamePads::keepPolling()
{
    const int every = m_pads.empty() ? idleMs : busyMs;
    if (!m_timer->isActive() || m_timer->interval() != every)
        m_timer->start(every);
}

void GamePads::passTime(qint64 ms)
{
    if (!m_stoppedClock)
        m_stoppedClock = m_sdl ? qint64(m_sdl->GetTicks64()) : 0;
    *m_stoppedClock += ms;
}

qint64 GamePads::now() const
{
    return m_stoppedClock ? *m_stoppedClock : qint64(m_sdl->GetTicks64());
}

void GamePads::poll()
{
    if (!m_sdl)
        return;
    const int before = count();
    read();
    const qint64 at = now();
    for (const auto &[id, pad] : m_pads)
        settle(id, *pad, at);
    // Often while a pad is there, now and then for one to come.
    if (count() != before)
        keepPolling();
    deliver();
}

void GamePads::read()
{
    const qint64 ticks = qint64(m_sdl->GetTicks64());
    // An event's time, from the low 32 bits SDL stamps it with.
    const auto timeOf = [this, ticks](Uint32 stamp) {
        return m_stoppedClock ? *m_stoppedClock : ticks - qint64(Uint32(Uint32(ticks) - stamp));
    };
    int events = 0;
    SDL_Event event;
    while (events < mostEventsARound && m_sdl->PollEvent(&event)) {
        ++events;
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto pad = m_pads.find(event.cbutton.which);
            const auto button = padButton(event.cbutton.button);
            if (pad != m_pads.end() && button)
                pad->second->buttons[std::size_t(*button)].report(event.cbutton.state == SDL_PRESSED,
                                                                  timeOf(event.cbutton.timestamp));
            break;
        }
        default:
            break;
        }
    }
    if (events < mostEventsARound)
        return;
    // A device that sends more than any pad can is heard no further this
    // round; where its buttons stand is read as the round settles.
    m_sdl->FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    m_sdl->FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
}

void GamePads::open(int deviceIndex)
{
    if (!m_sdl->IsGameController(deviceIndex))
        return;
    SDL_GameController *controller = m_sdl->GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const int id = m_sdl->JoystickInstanceID(m_sdl->GameControllerGetJoystick(controller));
    if (m_pads.contains(id)) {
        m_sdl->GameControllerClose(controller);
        return;
    }
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->family = familyOf(m_sdl->GameControllerGetType(controller));
    m_family = pad->family;
    m_pads.emplace(id, std::move(pad));
}

void GamePads::close(int id)
{
    const auto found = m_pads.find(id);
    if (found == m_pads.end())
        return;
    m_sdl->GameControllerClose(found->second->controller);
    m_pads.erase(found);
    // Whatever it held down comes up, and nothing else changes.
    const qint64 at = now();
    for (const auto &[held, key] : m_held) {
        if (held.first == id)
            m_presses.append({id, held.second, Press::Released, at});
    }
    m_clickedAt.remove(id);
}

void GamePads::settle(int id, Pad &pad, qint64 at)
{
    const auto axis = [this, &pad](SDL_GameControllerAxis a) { return m_sdl->GameControllerGetAxis(pad.controller, a); };
    const auto isDown = [this, &pad](SDL_GameControllerButton b) {
        return m_sdl->GameControllerGetButton(pad.controller, b) != 0;
    };
    if (++pad.rounds == 1)
        return;
    if (pad.rounds == 2) {
        // What is held as the pad comes is a pad lying on its buttons, or
        // one that is stuck: it counts from when it is let go.
        for (const auto &[sdl, ours] : buttonsRead)
            pad.buttons[std::size_t(ours)] = ButtonFilter(isDown(sdl));
        pad.stick = StickFilter(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY));
        pad.leftTrigger = TriggerFilter(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        pad.rightTrigger = TriggerFilter(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        return;
    }
    // A change the events did not tell, when there were too many of them,
    // is where the button stands now.
    for (const auto &[sdl, ours] : buttonsRead)
        pad.buttons[std::size_t(ours)].report(isDown(sdl), at);

    const auto add = [this, id, &pad, at](PadButton button, Press::Edge edge) {
        m_presses.append({id, button, edge, at});
        // The names in the help are the buttons' of the pad in hand.
        if (edge == Press::Pressed)
            m_family = pad.family;
    };
    for (int b = 0; b < padButtonCount; ++b) {
        ButtonFilter &filter = pad.buttons[std::size_t(b)];
        filter.settle(at);
        const auto button = PadButton(b);
        for (const ButtonFilter::Edge edge : filter.takeEdges()) {
            // The cross goes through the repeat below, with the stick.
            if (!padRepeats(button))
                add(button, edge == ButtonFilter::Pressed ? Press::Pressed : Press::Released);
        }
    }

    std::optional<PadButton> way;
    for (const PadButton cross : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right}) {
        if (!way && pad.buttons[std::size_t(cross)].isDown())
            way = cross;
    }
    // Read whichever way is held, so the stick knows where it stands.
    const std::optional<PadButton> stick = pad.stick.read(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY));
    for (const Repeater::Step &step : pad.ways.hold(way ? way : stick, at)) {
        const auto edge = step.edge == Repeater::Pressed    ? Press::Pressed
                          : step.edge == Repeater::Repeated ? Press::Repeated
                                                            : Press::Released;
        add(step.way, edge);
    }

    const bool left = pad.leftTrigger.read(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    const bool right = pad.rightTrigger.read(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    if ((left || right) != pad.triggerHeld) {
        pad.triggerHeld = left || right;
        add(PadButton::Trigger, pad.triggerHeld ? Press::Pressed : Press::Released);
    }
}

// One at a time, each taken off the list before it goes: a key that opens a
// box waits there, and the rounds meanwhile deliver the presses after it.
void GamePads::deliver()
{
    while (!m_presses.isEmpty())
        deliver(m_presses.takeFirst());
}

void GamePads::deliver(const Press &press)
{
    const std::pair held(press.pad, press.button);
    const auto down = m_held.find(held);
    switch (press.edge) {
    case Press::Released:
        if (down != m_held.end()) {
            const QKeyCombination key = down->second;
            m_held.erase(down);
            sendKey(key, false, false);
        }
        return;
    case Press::Repeated:
        if (down != m_held.end())
            sendKey(down->second, true, true);
        return;
    case Press::Pressed:
        break;
    }
    const std::optional<PadKey> key = padKey(m_place ? m_place() : PadPlace::Box, press.button);
    if (press.button == PadButton::South) {
        const std::optional<qint64> clicked = m_clickedAt.contains(press.pad)
                                                  ? std::optional(m_clickedAt.take(press.pad))
                                                  : std::nullopt;
        if (key && key->doubles) {
            const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            if (clicked && press.at - *clicked <= interval && m_pressAgain && m_pressAgain())
                return;
            m_clickedAt.insert(press.pad, press.at);
        }
    }
    if (!key)
        return;
    m_held.insert_or_assign(held, key->key);
    sendKey(key->key, true, false);
}

void GamePads::sendKey(QKeyCombination key, bool down, bool repeat)
{
    const QPointer<QWidget> to = keyReceiver();
    if (!to)
        return;
    // Sent to the widget, a press is offered to Qt's shortcuts first, as a
    // press of the keyboard is.
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key.key(), key.keyboardModifiers(), textOf(key),
                    repeat);
    // But a pad's Escape goes back in the window it is pressed in: the
    // belongings, the memo pad or the help close in fullscreen too, where
    // the keyboard's would only leave fullscreen, which a pad never means.
    std::optional<ClaimEscape> claim;
    if (key == QKeyCombination(Qt::Key_Escape)) {
        claim.emplace();
        to->installEventFilter(&*claim);
    }
    QApplication::sendEvent(to, &event);
    if (claim && to)
        to->removeEventFilter(&*claim);
}
