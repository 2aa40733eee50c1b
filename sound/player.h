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
    // True when the sound is being heard; false when it cannot be (no sound
    // module or device, or the file will not play).
    bool play(const QString &file);
    bool play(Sound sound) { return play(soundFile(sound)); }

    // What the player was last asked for, what is sounding now (empty when
    // nothing is) and whether a file turned out unplayable. The game reads
    // none of them; they are for whoever checks the sound by hand or in tests.
    QString lastRequested() const { return m_lastRequested; }
    QString sounding() const;
    bool hasFailed(const QString &file) const;
    // Whether the sound module has been loaded and works.
    bool hasModule() const { return m_output; }

    // The loudness of every sound from now on, the one sounding included, in
    // percent: each step of 10 is the same number of decibels, from each
    // sound's own loudness at 100 down to quiet but clearly heard at 10.
    // Muted or at 0, what sounds is cut off and nothing is heard: play() says
    // so, and loads no module for it.
    void setVolume(int percent, bool muted);
    int volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }

    static QString moduleBaseName() { return QStringLiteral("kolvane-sound"); }
    // Where the module is looked for; only before the first play.
    void setModuleFolder(const QString &folder) { m_moduleFolder = folder; }

    // How far below the sound's own loudness 10 % is.
    static constexpr double quietestDecibels = -30;
    // The height of the samples at `percent`, 1 at 100.
    static double height(int percent);
    // The same on the mixer's scale, which is cubic: its 10 % is 60 dB down,
    // silent in practice, and its top half changes little to the ear.
    static double mixerLevel(int percent);

private:
    SoundOutput *output();
    double level() const { return m_muted ? 0 : mixerLevel(m_volume); }

    QString m_moduleFolder;
    SoundOutput *m_output = nullptr;
    bool m_triedModule = false;
    QString m_lastRequested;
    int m_volume = 100;
    bool m_muted = false;
};
