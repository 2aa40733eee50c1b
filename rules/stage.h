#pragma once

#include <QString>

// The rules name their sounds; the sound layer knows the files.
enum class Sound : quint8 { Effect, Tape, Voice };

// What happens on the windows at one moment, as the rules ask for it: texts,
// boxes, sounds, pictures, the end. What lasts (the scene, what is shown and
// enabled, the entry prompt's text) is not sent here; it lives in the game's
// model, and the windows show it when the game says it changed.
//
// GameAssembly implements this for the player; tests implement it with a
// recorder. Every call returns only when the player has answered, so an
// action reads top to bottom.
class Stage
{
public:
    virtual ~Stage() = default;

    virtual void say(const QString &text) = 0;            // the message line
    virtual void box(const QString &text) = 0;            // modal, OK only
    virtual bool confirmQuit() = 0;                       // modal, Yes or No
    virtual void beep() = 0;
    virtual void end() = 0;                               // the fire: at once, nothing saved
    virtual void saveAndEnd() = 0;                        // the player's way out: the memo is kept first
    virtual void showPicture(const QString &file) = 0;    // into the picture area; fatal when unreadable
    virtual void loadScreen(const QString &file) = 0;     // the word processor's screen; fatal when unreadable
    virtual void play(Sound sound) = 0;                   // returns at once
};
