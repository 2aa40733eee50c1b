#pragma once

#include <QString>

#include <span>

// The player's choices, kept in their configuration folder
// ($XDG_CONFIG_HOME/kolvane/kolvane.ini) in the INI form QSettings writes.
// None of them changes the game itself; they change how it is shown and heard.
// Each is a field here, with what it is until chosen, and one row of
// `settingRows()`, which gives its key and what it may be.
struct Settings
{
    int zoom = 0;                 // whole-number scale of all three windows; 0 until first chosen
    bool fullscreen = false;
    bool captions = false;        // show what the voice says
    bool revealHotspots = false;  // outline the enabled hotspots
    bool pointingCursor = false;  // a pointing hand over hotspots
    QString language;             // a code from `languages`, or empty for the desktop's
    int volume = 100;             // percent of each sound's own loudness, on the mixer's scale
    bool muted = false;
    bool describeScenes = false;  // what each picture shows, written over it

    // A value that is missing or makes no sense is the default; one line on
    // standard error says which file was not understood. Only a regular file
    // of up to 64 KB is read, and nothing else in its place is ever written
    // over: the choices then last for the run.
    static Settings load();
    // Keeps byte for byte what the file holds and the game does not know.
    void save() const;
    // Where they are kept.
    static QString fileName();

    friend bool operator==(const Settings &, const Settings &) = default;
};

// The menu's keys reach Ctrl+9; no screen sold today needs more.
inline constexpr int largestZoom = 9;

// One choice as the file keeps it and the settings menu shows it. The menu
// makes a flag's check mark from its row, and the help names it from there;
// the manual page's SETTINGS tells what it does, and tst_help holds its list
// to the menu.
struct Setting
{
    enum Type : quint8 { Flag, Number, Word };
    // Where the settings menu offers a flag as a check mark of its own.
    enum Menu : quint8 { NotInMenu, FirstInMenu, BesideTheOutlines };

    const char *key;
    Type type;
    bool Settings::*flag = nullptr;
    int Settings::*number = nullptr;
    QString Settings::*word = nullptr;
    int lowest = 0;                        // a number's range; one outside it is not written
    int highest = 0;
    bool (*takes)(QStringView) = nullptr;  // the words that make sense besides empty
    Menu menu = NotInMenu;
    const char *objectName = nullptr;      // the menu's check mark
    const char *text = nullptr;            // its text, marked for translation
    // What the help's sentence on the settings menu calls it, marked for
    // translation in "Help". With %1 it takes in the name of the row before
    // it, for two check marks said as one thing.
    const char *helpName = nullptr;
};

std::span<const Setting> settingRows();
