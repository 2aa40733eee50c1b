#pragma once

#include "windows/desktop/padlayout.h"

#include <QList>
#include <QtGlobal>

#include <optional>

// What a pad reports, turned into what its player means. A pad may be worn
// or broken: a contact that bounces, a button that flickers thousands of
// times a second, a stick that drifts or is stuck at one end. None of that
// may move the game on its own, and none of it may cost more than a few
// steps a poll. Times are in milliseconds on the pads' own clock.

// One button. A press counts once the button has stayed down a little while,
// so a bounce or a flicker is no press; it counts up again at once. A button
// that changes more often than a finger can press it is left alone until it
// has been still for a second, and one that is down when the pad comes, or
// when it falls still, counts only from its next press.
class ButtonFilter
{
public:
    enum Edge : quint8 { Pressed, Released };

    // Down as the pad came, or not.
    explicit ButtonFilter(bool downAtStart = false);

    // The pad says the button went down or up at `at`.
    void report(bool down, qint64 at);
    // Time has come to `now`: a press that has held long enough counts.
    void settle(qint64 now);
    // What the button did, as counted, since the last call.
    QList<Edge> takeEdges();
    bool isDown() const { return m_counted; }

    // How long a press must hold to count.
    static constexpr qint64 steadyMs = 20;
    // More changes than this in a second is no finger.
    static constexpr int mostChanges = 16;
    static constexpr qint64 quietMs = 1000;

private:
    void count(bool down);

    bool m_raw = false;
    qint64 m_since = 0;        // when it last changed
    bool m_counted = false;
    bool m_waitForUp = false;
    bool m_noisy = false;
    QList<qint64> m_changes;   // within the last second
    QList<Edge> m_edges;
};

// A stick as a direction: nothing until it leans well
// over, and it stays until it comes well back, so drift and a hand that
// wavers at the edge do nothing. A stick held over as the pad comes counts
// only once it has been back in the middle.
class StickFilter
{
public:
    // Where the stick stood as the pad came.
    explicit StickFilter(int x = 0, int y = 0);
    // The way it points, from where it stands now: Up, Down, Left, Right or
    // none. The axes go from -32768 to 32767, up negative.
    std::optional<PadButton> read(int x, int y);

    static constexpr int over = 20000;
    static constexpr int back = 12000;

private:
    bool m_waitForCentre;
    std::optional<PadButton> m_way;
};

// A trigger as a button: held once pressed over half way, let go once back
// under a quarter. One held as the pad comes counts from its next press.
class TriggerFilter
{
public:
    explicit TriggerFilter(int value = 0);
    // Its value now, from 0 to 32767.
    bool read(int value);

    static constexpr int over = 16384;
    static constexpr int back = 8192;

private:
    bool m_waitForRelease;
    bool m_held = false;
};

// A direction held: pressed at once, then again and again as a held key
// repeats, but never faster than the repeat, however late the polls come,
// and only so many times, so a stick stuck at one end stops after a few
// seconds.
class Repeater
{
public:
    enum Edge : quint8 { Pressed, Repeated, Released };
    struct Step
    {
        Edge edge;
        PadButton way;
    };

    // The way held now, if any, at `now`.
    QList<Step> hold(std::optional<PadButton> way, qint64 now);

    static constexpr qint64 delayMs = 400;
    static constexpr qint64 everyMs = 110;
    static constexpr int mostRepeats = 40;

private:
    std::optional<PadButton> m_way;
    qint64 m_next = 0;
    int m_repeats = 0;
};
