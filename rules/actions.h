#pragma once

#include "rules/acting.h"
#include "rules/steps.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

// The numbers the safe's dials open at.
inline constexpr qint16 leftDialOpens = 68;
inline constexpr qint16 rightDialOpens = 29;

// The few actions that branch are functions, beside the table.
using Puzzle = Next (*)(Acting &);

inline constexpr int maxSteps = 4;

struct Action
{
    Hotspot hotspot = Hotspot::Cp1;
    Click click = Click::Single;
    qint16 scene = 0;
    std::array<Step, maxSteps> steps{};
    quint8 stepCount = 0;
    Puzzle puzzle = nullptr;
    qint16 puzzleGoesTo = 0; // the scene a puzzle may enter, which its code hides

    std::span<const Step> stepList() const { return {steps.data(), stepCount}; }
    // The scene the row may enter; 0 for none.
    constexpr int goesTo() const
    {
        for (int i = 0; i < stepCount; ++i) {
            if (steps[i].op == Op::Go)
                return steps[i].number;
        }
        return puzzleGoesTo;
    }
};

constexpr Action act(Hotspot hotspot, Click click, int scene, std::initializer_list<Step> list)
{
    Action a{hotspot, click, qint16(scene), {}, quint8(list.size()), nullptr, 0};
    int i = 0;
    for (const Step &s : list)
        a.steps[i++] = s;
    return a;
}

constexpr Action puzzle(Hotspot hotspot, Click click, int scene, Puzzle run, int goesTo = 0)
{
    return {hotspot, click, qint16(scene), {}, 0, run, qint16(goesTo)};
}

const Action *findAction(Hotspot hotspot, Click click, int scene);

// What the second press of a double click does on a spot.
enum class SecondPress : quint8 {
    Swallowed,       // nothing: a hasty double click acts once
    Acts,            // the spot's double-click action, and no finishing step
    ActsAndFinishes, // the spot's double-click action, then the finishing step
};
SecondPress secondPress(Hotspot spot);
std::span<const Action> actionTable();

// The picture area outside every hotspot, the entry prompt's OK and the
// inventory's Use: they branch on the armed item, the scene or the prompt's
// mode, and their texts stand beside the table with all the others.
void clickBarePicture(Acting &g);
void doubleClickBarePicture(Acting &g);
void confirmEntry(Acting &g, const QString &text);
void askWhereToUse(Acting &g);

// Dial values as the entry prompt takes them; nothing when the text is not a
// 16-bit whole number.
std::optional<qint16> parseDial(const QString &text);
