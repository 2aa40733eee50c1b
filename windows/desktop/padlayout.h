#pragma once

#include <QKeyCombination>
#include <QString>

#include <optional>

// What a game pad's buttons do: each one is a key the game already takes, so
// a pad is a third way onto the keyboard's path and a screen reader hears
// from it exactly what it hears from the key. What a button does depends on
// where the keys go, so the layout is one table, a row for each button and a
// column for each place.

// The buttons by where they sit, whatever the pad prints on them: the
// directions come from the cross and the left stick alike, the trigger from
// either trigger, held.
enum class PadButton : quint8 {
    Up, Down, Left, Right,
    South, East, West, North,
    LeftShoulder, RightShoulder,
    Trigger,
    Back, Start,
};
inline constexpr int padButtonCount = int(PadButton::Start) + 1;

// Where the keys go.
enum class PadPlace : quint8 {
    Picture,     // the main window: the picture, or one of its buttons
    NumberBox,   // the number box the dials and LOAD ask in
    Belongings,
    MemoPad,     // typing is the keyboard's: the pad scrolls and closes
    Reading,     // the help and the message history
    Menu,        // the settings menu, or one of its submenus
    Box,         // a message box, or any other window
};
inline constexpr int padPlaceCount = int(PadPlace::Box) + 1;

struct PadKey
{
    QKeyCombination key;
    // Pressed again soon after, the button completes a double click of what
    // its first press clicked, as a mouse button does.
    bool doubles = false;
};

// The key a button presses in a place, or none.
std::optional<PadKey> padKey(PadPlace place, PadButton button);
// Whether a held button presses its key again and again, as a held key does.
bool padRepeats(PadButton button);

// The kinds of pads, by the names they give their buttons.
enum class PadFamily : quint8 { Xbox, Xbox360, PlayStation3, PlayStation4, PlayStation5, Nintendo };

// The button as it is printed on, or known on, a pad of the family, in the
// game's language; empty for the directions, which are the cross and the
// left stick on every pad.
QString padButtonName(PadFamily family, PadButton button);
