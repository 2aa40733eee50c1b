#pragma once

#include <QString>

// The player's choices, kept in their configuration folder
// ($XDG_CONFIG_HOME/kolvane/kolvane.ini) in the INI form QSettings writes.
// None of them changes the game itself; they change how it is shown and heard.
struct Settings
{
    int zoom = 0;                 // whole-number scale of all three windows; 0 until first chosen
    bool fullscreen = false;
    bool captions = false;        // show what the voice says
    bool revealHotspots = false;  // outline the enabled hotspots
    bool pointingCursor = false;  // a pointing hand over hotspots
    bool describeScenes = false;  // what each picture shows, written over it
    QString language;             // "ja", "en", or empty for the desktop's
    int volume = 100;             // percent of each sound's own loudness, on the mixer's scale
    bool muted = false;

    // A value that is missing or makes no sense is the default; one line on
    // standard error says which file was not understood. Only a regular file
    // is read, and one in place of anything else is never written.
    static Settings load();
    void save() const;
    // Where they are kept.
    static QString fileName();

    friend bool operator==(const Settings &, const Settings &) = default;
};
