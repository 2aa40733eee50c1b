#pragma once

#include "sound/sounds.h"

#include <QObject>
#include <QString>

class SoundOutput;

// Plays the game's wave files by bare name; never waits for them. Sound is
// decoration: a file that is missing or will not play, a machine without
// speakers or a sound module that is not there costs one line on standard
// error and nothing else.
//
// The playing itself is done by the sound module (kolvane-sound.so, beside the
// executable), loaded on the first play: Qt Multimedia and the sound server's
// client bring over twenty libraries that the game's start-up would otherwise
// wait for, and no sound is needed before the first click.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // The module is looked for in `moduleFolder`; by default the folder of
    // the running executable, which is where the build and the installation
    // both put it.
    explicit SoundPlayer(QObject *parent = nullptr);
    explicit SoundPlayer(const QString &moduleFolder, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Starts the file, looked up in the current directory as it is now, from
    // its beginning and cuts off whatever was sounding. Returns at once. A
    // file found unplayable is said once and then left silent for the run.
    void play(const QString &file);
    void play(Sound sound) { play(soundFile(sound)); }

    // What the player was last asked for, what is sounding now (empty when
    // nothing is) and whether a file turned out unplayable. The game reads
    // none of them; they are for whoever checks the sound by hand or in tests.
    QString lastRequested() const { return m_lastRequested; }
    QString sounding() const;
    bool hasFailed(const QString &file) const;
    // Whether the sound module has been loaded and works.
    bool hasModule() const { return m_output; }

    static QString moduleBaseName() { return QStringLiteral("kolvane-sound"); }

private:
    SoundOutput *output();

    QString m_moduleFolder;
    SoundOutput *m_output = nullptr;
    bool m_triedModule = false;
    QString m_lastRequested;
};
