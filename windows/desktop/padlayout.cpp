#include "windows/desktop/padlayout.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr QKeyCombination none{Qt::Key_unknown};
constexpr QKeyCombination up{Qt::Key_Up};
constexpr QKeyCombination down{Qt::Key_Down};
constexpr QKeyCombination left{Qt::Key_Left};
constexpr QKeyCombination right{Qt::Key_Right};
constexpr QKeyCombination pageUp{Qt::Key_PageUp};
constexpr QKeyCombination pageDown{Qt::Key_PageDown};
constexpr QKeyCombination tab{Qt::Key_Tab};
constexpr QKeyCombination backtab{Qt::ShiftModifier, Qt::Key_Backtab};
constexpr QKeyCombination enter{Qt::Key_Return};
constexpr QKeyCombination escape{Qt::Key_Escape};
constexpr QKeyCombination lookAround{Qt::Key_F2};
constexpr QKeyCombination belongings{Qt::Key_F3};
constexpr QKeyCombination memo{Qt::Key_F4};
constexpr QKeyCombination outlines{Qt::Key_H};
constexpr QKeyCombination menu{Qt::Key_F10};
constexpr QKeyCombination help{Qt::Key_F1};
constexpr QKeyCombination hint{Qt::Key_Question};

struct Row
{
    PadButton button;
    std::array<QKeyCombination, padPlaceCount> keys;
};

// The buttons a player reaches for without reading: the cross walks, the
// south button clicks, the east one goes back, the others open the three
// windows, the menu and the help; in a window a button opened, the same
// button closes it. The left shoulder asks for a hint, on the picture alone,
// where its key is not typed. The east button
// leaves the picture alone, where Escape would only take the game out of
// fullscreen, which no pad player means by going back. In the number box the
// cross counts: up and down by one, right and left by ten. In the belongings
// up and down walk the things as the arrows do, and right and left go on to
// the buttons as Tab does, for the arrows there walk only the things.
constexpr std::array rows{
    //   button                    Picture     NumberBox   Belongings  MemoPad     Reading     Menu        Box
    Row{PadButton::Up,            {up,         up,         up,         up,         up,         up,         up}},
    Row{PadButton::Down,          {down,       down,       down,       down,       down,       down,       down}},
    Row{PadButton::Left,          {left,       pageDown,   backtab,    pageUp,     pageUp,     left,       left}},
    Row{PadButton::Right,         {right,      pageUp,     tab,        pageDown,   pageDown,   right,      right}},
    Row{PadButton::South,         {enter,      enter,      enter,      none,       enter,      enter,      enter}},
    Row{PadButton::East,          {none,       escape,     escape,     escape,     escape,     escape,     escape}},
    Row{PadButton::West,          {memo,       memo,       none,       escape,     none,       none,       none}},
    Row{PadButton::North,         {belongings, belongings, escape,     none,       none,       none,       none}},
    Row{PadButton::LeftShoulder,  {hint,       none,       none,       none,       none,       none,       none}},
    Row{PadButton::RightShoulder, {lookAround, lookAround, none,       none,       none,       none,       none}},
    Row{PadButton::Trigger,       {outlines,   none,       none,       none,       none,       none,       none}},
    Row{PadButton::Back,          {help,       help,       none,       none,       escape,     none,       none}},
    Row{PadButton::Start,         {menu,       menu,       none,       none,       none,       escape,     none}},
};

constexpr bool eachButtonInItsRow()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].button != PadButton(i))
            return false;
    }
    return rows.size() == padButtonCount;
}
static_assert(eachButtonInItsRow(), "a row for each button, in the order of PadButton");

constexpr int familyCount = int(PadFamily::Nintendo) + 1;

struct NameRow
{
    PadButton button;
    std::array<const char *, familyCount> names;
};

// As printed on the pads, or as their makers name the buttons that carry a
// mark rather than a word; the directions are the cross and the stick on
// every pad. A Nintendo pad has A and B the other way round from the others:
// its south button is B.
constexpr std::array nameRows{
    //        button                    Xbox, Xbox 360, PlayStation 3, 4 and 5, Nintendo
    NameRow{PadButton::Up,            {"", "", "", "", "", ""}},
    NameRow{PadButton::Down,          {"", "", "", "", "", ""}},
    NameRow{PadButton::Left,          {"", "", "", "", "", ""}},
    NameRow{PadButton::Right,         {"", "", "", "", "", ""}},
    NameRow{PadButton::South,         {"A", "A", "×", "×", "×", "B"}},
    NameRow{PadButton::East,          {"B", "B", "○", "○", "○", "A"}},
    NameRow{PadButton::West,          {"X", "X", "□", "□", "□", "Y"}},
    NameRow{PadButton::North,         {"Y", "Y", "△", "△", "△", "X"}},
    NameRow{PadButton::LeftShoulder,  {"LB", "LB", "L1", "L1", "L1", "L"}},
    NameRow{PadButton::RightShoulder, {"RB", "RB", "R1", "R1", "R1", "R"}},
    NameRow{PadButton::Trigger,       {"LT, RT", "LT, RT", "L2, R2", "L2, R2", "L2, R2", "ZL, ZR"}},
    NameRow{PadButton::Back,          {QT_TRANSLATE_NOOP("GamePads", "ビュー"), "BACK", "SELECT", "SHARE",
                                       QT_TRANSLATE_NOOP("GamePads", "クリエイト"), "−"}},
    NameRow{PadButton::Start,         {QT_TRANSLATE_NOOP("GamePads", "メニュー"), "START", "START", "OPTIONS",
                                       QT_TRANSLATE_NOOP("GamePads", "オプション"), "+"}},
};
static_assert(nameRows.size() == padButtonCount);

} // namespace

std::optional<PadKey> padKey(PadPlace place, PadButton button)
{
    const QKeyCombination key = rows[std::size_t(button)].keys[std::size_t(place)];
    if (key == none)
        return std::nullopt;
    return PadKey{key, button == PadButton::South && place == PadPlace::Picture};
}

bool padRepeats(PadButton button)
{
    return button <= PadButton::Right;
}

QString padButtonName(PadFamily family, PadButton button)
{
    const char *name = nameRows[std::size_t(button)].names[std::size_t(family)];
    return *name ? QCoreApplication::translate("GamePads", name) : QString();
}
