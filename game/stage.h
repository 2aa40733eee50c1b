#pragma once

#include <QSize>
#include <QString>

// What the rules need from the windows. The main window implements it for the
// player; tests implement it with a recorder. Every call returns only when the
// player has answered, so an action reads top to bottom.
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
    virtual QSize loadScreen(const QString &file) = 0;    // the word processor's screen; its size in pixels
    virtual void play(const QString &file) = 0;           // returns at once
    virtual void memoAdd(const QString &paragraph) = 0;
    virtual void setEntryText(const QString &text) = 0;
};
