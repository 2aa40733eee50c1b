#pragma once

#include "rules/inventory.h"
#include "rules/items.h"
#include "rules/state.h"

#include <QString>

#include <array>
#include <span>

class Game;

// What the hints read of a game, and nothing more: the record, what is shown
// and enabled, the belongings and what the player has met.
struct Situation
{
    const GameState &state;
    const Controls &controls;
    const Inventory &inventory;
    const Learnt &learnt;

    static Situation of(const Game &game);
    bool owns(Item item) const { return inventory.owns(slotOf(item)); }
    bool armed(Item item) const { return inventory.selitem() == slotOf(item); }
    // Standing in the scene with its picture in sight, so that its spots
    // take clicks.
    bool standsIn(int scene) const { return state.scene == scene && controls.picmShown; }
};

// One thing the player does, as the last grade of a hint tells it.
struct Move
{
    enum Kind : quint8 {
        LookAround,
        Click,              // a spot
        DoubleClick,        // a spot
        Use,                // Belongings: pick the item, then Use
        Enter,              // the number box: type the entry, then O.K.
        PutAway,            // Belongings: Back
        DoubleClickPicture, // the bare picture
        OpenMemo,
        Quit,
    };
    Kind kind = LookAround;
    Hotspot spot = Hotspot::Cp1;
    Item item = Item::None;
    const char *entry = nullptr;
};

inline constexpr int maxMoves = 5;
// The scene of a goal done with the buttons, wherever the player stands.
inline constexpr int anywhere = -1;

enum class Goal : quint8 {
    PutMatchesAway,
    NoWayOn,
    LookAround,
    MemoPad,
    SafeKey,
    Cassette,
    DeskKey,
    UnlockDrawer,
    Floppy,
    Pencil,
    FloppyIn,
    LoadFile,
    FindSafe,
    RubPaper,
    Matches,
    HeatPaper,
    LeftDial,
    TapeIn,
    Listen,
    RightDial,
    Keyhole,
    OpenSafe,
    Ending,
    Finished,
};

enum class Grade : quint8 { Nudge = 1, Pointer, Exact };
inline constexpr int gradeCount = 3;

// One step of the way to the treasure: when it is done, where it is done,
// what exactly to do there, and what a hint says of it at each grade.
struct GoalRow
{
    Goal goal;
    bool (*done)(const Situation &);
    qint16 scene;                              // where the moves are made, or anywhere
    std::array<Move, maxMoves> moves;
    quint8 moveCount;
    std::array<const char *, gradeCount> texts; // nudge, pointer, exact; marked as "Hints"

    std::span<const Move> moveList() const { return {moves.data(), moveCount}; }
    const char *text(Grade grade) const { return texts[int(grade) - 1]; }
};

// In the order a player can reach them; the last is never done.
std::span<const GoalRow> goalTable();

// What the last grade says now: the goal's own words and moves where the
// player stands in its scene, else the next step of the way there.
struct Advice
{
    const GoalRow *goal;
    const char *exact;
    std::array<Move, maxMoves> moves;
    quint8 moveCount;

    std::span<const Move> moveList() const { return {moves.data(), moveCount}; }
};

// The first goal not done yet, unless the matches in hand come first.
const GoalRow &dueGoal(const Situation &s);
Advice advise(const Situation &s);

// The texts the way and the grades are told with, for the tests that lay
// every text out.
std::span<const char *const> wayTexts();
std::span<const char *const> gradeFrames();

// How far the player has asked about the goal due now. Asking reads the
// game and changes nothing in it; this count is the hints' own, never the
// game's, and lives as long as the run.
class Hints
{
public:
    // The text for the message line: the next grade on the goal due now, or
    // the first once the goal has changed since the last question.
    QString ask(const Game &game);
    Grade grade() const { return Grade(m_grade); }

private:
    const GoalRow *m_goal = nullptr;
    int m_grade = 0;
};
