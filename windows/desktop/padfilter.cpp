/*
 * Turns raw pad readings into what the player means. ButtonFilter logs the times of raw changes to
 * debounce and to spot flicker, and it queues counted edges until takeEdges is called. The stick
 * and trigger filters hold a state between their `over` and `back` thresholds. Repeater turns a
 * held way into press, repeat and release steps.
 */
#include "windows/desktop/padfilter.h"

#include <cstdlib>
#include <utility>

ButtonFilter::ButtonFilter(bool downAtStart)
    : m_raw(downAtStart)
    , m_waitForUp(downAtStart)
{
}

// Reports equal to the current state are ignored. settle(at) runs first, so a press already held
// steadyMs counts before this release ends it. More than mostChanges changes within quietMs mark
// the button noisy.
void ButtonFilter::report(bool down, qint64 at)
{
    if (down == m_raw)
        return;
    // A press that held until now counted before it ended.
    settle(at);
    m_changes.append(at);
    m_changes.removeIf([at](qint64 change) { return change <= at - quietMs; });
    if (m_changes.size() > mostChanges)
        m_noisy = true;
    m_raw = down;
    m_since = at;
    if (!down)
        m_waitForUp = false;
    if (m_counted && (!down || m_noisy))
        count(false);
}

// With down reported at 100, settle(115) does nothing and settle(120) counts it. Callers must call
// this as time passes, since report() alone never counts a press.
void ButtonFilter::settle(qint64 now)
{
    if (m_noisy && now - m_since >= quietMs) {
        // Still at last; held down, it is a button that fell still there,
        // not a finger pressing it.
        m_noisy = false;
        m_changes.clear();
        m_waitForUp = m_raw;
    }
    if (m_raw && !m_counted && !m_waitForUp && !m_noisy && now - m_since >= steadyMs)
        count(true);
}

QList<ButtonFilter::Edge> ButtonFilter::takeEdges()
{
    return std::exchange(m_edges, {});
}

void ButtonFilter::count(bool down)
{
    m_counted = down;
    m_edges.append(down ? Pressed : Released);
}

StickFilter::StickFilter(int x, int y)
    : m_waitForCentre(std::abs(x) >= back || std::abs(y) >= back)
{
}

// While holding Right, x falling to 15000 keeps it and falling to 11000 drops it, and y reaching
// -21000 past x turns it Up. Flipping to the other side resets the way and picks anew in the same
// call; equal axes pick Up or Down.
std::optional<PadButton> StickFilter::read(int x, int y)
{
    const int across = std::abs(x);
    const int along = std::abs(y);
    if (m_waitForCentre) {
        m_waitForCentre = across >= back || along >= back;
        return std::nullopt;
    }
    const auto wayOf = [x, y](bool sideways) {
        if (sideways)
            return x < 0 ? PadButton::Left : PadButton::Right;
        return y < 0 ? PadButton::Up : PadButton::Down;
    };
    if (m_way) {
        const bool sideways = *m_way == PadButton::Left || *m_way == PadButton::Right;
        const int held = sideways ? across : along;
        const int other = sideways ? along : across;
        if (held < back || wayOf(sideways) != *m_way)
            m_way.reset();
        else if (other >= over && other > held)
            m_way = wayOf(!sideways);
    }
    if (!m_way && qMax(across, along) >= over)
        m_way = wayOf(across > along);
    return m_way;
}

TriggerFilter::TriggerFilter(int value)
    : m_waitForRelease(value >= back)
{
}

bool TriggerFilter::read(int value)
{
    if (m_waitForRelease) {
        m_waitForRelease = value >= back;
        return false;
    }
    if (m_held)
        m_held = value >= back;
    else
        m_held = value >= over;
    return m_held;
}

// A change of way gives the old way's Released, then the new way's Pressed. Repeats start 400 ms
// later, then come at least 110 ms apart, and stop after 40, which is at least 4690 ms in.
QList<Repeater::Step> Repeater::hold(std::optional<PadButton> way, qint64 now)
{
    QList<Step> steps;
    if (way != m_way) {
        if (m_way)
            steps.append({Released, *m_way});
        m_way = way;
        if (m_way)
            steps.append({Pressed, *m_way});
        m_next = now + delayMs;
        m_repeats = 0;
    } else if (m_way && now >= m_next && m_repeats < mostRepeats) {
        steps.append({Repeated, *m_way});
        ++m_repeats;
        // From now, not from when it was due: a late poll repeats once.
        m_next = now + everyMs;
    }
    return steps;
}
