#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <array>

// What the entry prompt's OK stores.
enum class Inmode : qint16 { None = 0, FileNumber, LeftDial, RightDial };

// The game's own record. Fields are 16-bit like the dials they store, so a
// value typed into the safe wraps exactly as the game has always wrapped it.
struct GameState
{
    qint16 seecount = 0;    // Look around's count, 0 to 2: which view comes next
    qint16 scene = 0;       // 0 to 13, the scene shown
    Inmode inmode = Inmode::None;
    qint16 fdin = 0;        // 1 once the floppy is in the word processor
    qint16 rubbed = 0;      // 1 once the pencil has rubbed the paper
    qint16 drawerkey = 0;   // 1 once the desk drawer is unlocked
    qint16 tapepos = 0;     // the cassette in the deck: 0 none, else 1 to 4, how far it is wound
    qint16 heated = 0;      // 1 once a match has heated the stained paper
    qint16 dialleft = 0;    // the last number set on the safe's left dial
    qint16 dialright = 0;   // and on its right dial
    qint16 holekey = 0;     // 1 once the safe's keyhole is unlocked
};

enum class Hotspot : quint8 { Cp1 = 1, Cp2, Cp3, Cp4, Cp5 };
// The spots by the names the tables give them.
inline constexpr Hotspot cp1 = Hotspot::Cp1;
inline constexpr Hotspot cp2 = Hotspot::Cp2;
inline constexpr Hotspot cp3 = Hotspot::Cp3;
inline constexpr Hotspot cp4 = Hotspot::Cp4;
inline constexpr Hotspot cp5 = Hotspot::Cp5;

inline constexpr int hotspotCount = 5;

// What the player sees of the main window besides the record: which buttons
// and spots respond, what is shown. The rules change these; the main window
// only displays them.
struct Controls
{
    bool memoFound = false;     // the Memo button is enabled
    bool picmShown = true;      // false while looking behind
    bool promptShown = false;   // `inputed` and `kimeru`
    QString entryText;          // what the prompt was opened with
    bool cpsShown = false;      // the word processor's screen
    bool seeingEnabled = true;
    std::array<bool, hotspotCount> hotspotEnabled{true, true, true, true, true};
    std::array<QRect, hotspotCount> hotspots{}; // where the view places them, in twips inside `picm`
    QString picture;            // empty: the black picture area

    bool &enabled(Hotspot h) { return hotspotEnabled[int(h) - 1]; }
};

// What the player has met in this run that leaves no mark in the record: a
// clue heard or loaded sets no flag, yet the player knows it. The hints read
// it; no puzzle and no ending does.
struct Learnt
{
    bool fileLoaded = false;  // document "222" came up on the word processor
    bool voiceHeard = false;  // the voice at the very end of the tape was played
    bool ended = false;       // the ending was written into the memo pad
    quint16 scenesSeen = 0;   // bit N: scene N has been entered

    bool seen(int scene) const { return (scenesSeen >> scene) & 1u; }
};
