#pragma once

#include <QObject>
#include <QString>

// What the sound module offers the game. The module is loaded only when the
// first sound is asked for, so that starting the game does not wait for Qt
// Multimedia and the sound server; nothing outside the module may include a
// Multimedia header.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Starts the wave file at the absolute path from its beginning, cutting
    // off whatever was sounding. Returns at once: true when it is sounding,
    // false when it cannot be heard (no device, or the file was refused).
    virtual bool play(const QString &path) = 0;
    // The path now sounding, or empty.
    virtual QString sounding() const = 0;
    // Whether the file at the path was refused; it stays silent for the run.
    virtual bool hasFailed(const QString &path) const = 0;
    // The loudness of every sound from now on, the one sounding included, on
    // the mixer's scale: 1 is each sound's own loudness; 0 cuts off what
    // sounds and plays nothing.
    virtual void setVolume(double level) = 0;
};

// The module's root object: each player gets an output of its own, owned by
// the parent given, so no state outlives the player that made it.
class SoundModule
{
public:
    virtual ~SoundModule() = default;
    virtual SoundOutput *createOutput(QObject *parent) = 0;
};

#define SoundModule_iid "org.kolvane.SoundModule/3"
Q_DECLARE_INTERFACE(SoundModule, SoundModule_iid)
