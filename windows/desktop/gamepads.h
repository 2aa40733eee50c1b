#pragma once

#include "windows/desktop/padlayout.h"

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <optional>

class QTimer;
struct PadLibrary;

// The game pads, read through SDL's game controller layer: SDL knows the
// buttons of hundreds of pads by where they sit, and Steam and handhelds
// tell it of their own. Only its controller and event parts are started,
// with no window of its own and none of its signal handlers, and it is read
// on the game's own thread from a timer of the event loop: often while a pad
// is there, now and then for one to come.
//
// SDL is loaded when the pads start, from libSDL2-2.0.so.0, not linked: the
// game plays on without it, or without pads, with one line on stderr.
//
// Each button the player presses is a key of the layout (padlayout.h),
// pressed where the desktop's keys go: through Qt's shortcuts, then to the
// widget with the focus, as a key of the keyboard; only a pad's Escape is
// always the window's, never fullscreen's. Two pads drive the game side by
// side; a pad pulled out lets go of every key it held.
class GamePads : public QObject
{
    Q_OBJECT

public:
    explicit GamePads(QObject *parent = nullptr);
    ~GamePads() override;

    // Where the keys go now; the game tells.
    void setPlace(std::function<PadPlace()> place);
    // The clicking button pressed again soon, on the picture: the game makes
    // it the second click of a double click, and says whether there was a
    // click to complete.
    void setPressAgain(std::function<bool()> pressAgain);

    // Loads SDL from `library`, or the system's, and starts its controllers.
    // False, with one line on stderr saying why, when it cannot.
    bool start(const QString &library = QString());
    bool isRunning() const { return m_sdl != nullptr; }
    // How many pads are there.
    int count() const { return int(m_pads.size()); }
    // The kind of pad the player used or plugged in last, for the names of
    // its buttons; none before any.
    std::optional<PadFamily> family() const { return m_family; }

    // One round of reading, as the timer does it.
    void poll();
    // The pads' clock stops at the time of the call, and moves on only by
    // what is passed here: what a pad does is then stamped with the time of
    // the round that reads it. For tests, which cannot wait on the clock.
    void passTime(qint64 ms);

    static constexpr int busyMs = 16;
    static constexpr int idleMs = 250;
    // More than the pads of a whole family at once can send in a round.
    static constexpr int mostEventsARound = 4096;

private:
    struct Pad;
    struct Press
    {
        int pad;
        PadButton button;
        enum Edge : quint8 { Pressed, Repeated, Released } edge;
        qint64 at;
    };

    qint64 now() const;
    void read();
    void open(int deviceIndex);
    void close(int id);
    void settle(int id, Pad &pad, qint64 now);
    void deliver();
    void deliver(const Press &press);
    void sendKey(QKeyCombination key, bool down, bool repeat);
    void keepPolling();

    std::unique_ptr<PadLibrary> m_sdl;
    QTimer *m_timer = nullptr;
    std::map<int, std::unique_ptr<Pad>> m_pads; // by SDL's instance id
    std::optional<PadFamily> m_family;
    std::function<PadPlace()> m_place;
    std::function<bool()> m_pressAgain;
    std::optional<qint64> m_stoppedClock;
    // What each pad's buttons did, in order, each delivered in turn: a key
    // that opens a box waits in it, and the rounds in the meantime deliver
    // what follows.
    QList<Press> m_presses;
    // The key each held button pressed, let up however the place has changed
    // since; and when each pad's clicking button last clicked the picture.
    std::map<std::pair<int, PadButton>, QKeyCombination> m_held;
    QHash<int, qint64> m_clickedAt;
};
