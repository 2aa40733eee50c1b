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
    qint16 seecount = 0;
    qint16 scene = 0;
    Inmode inmode = Inmode::None;
    qint16 fdin = 0;
    qint16 rubbed = 0;
    qint16 drawerkey = 0;
    qint16 tapepos = 0;
    qint16 heated = 0;
    qint16 dialleft = 0;
    qint16 dialright = 0;
    qint16 holekey = 0;
};

enum class Hotspot : quint8 { Cp1 = 1, Cp2, Cp3, Cp4, Cp5 };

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
