#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QSoundEffect;

// Plays the game's wave files by bare name; never waits for them. Sound is
// decoration: a file that is missing or will not play, or a machine without
// speakers, costs one line on standard error and nothing else.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // Starts the file, looked up in the current directory as it is now, from
    // its beginning and cuts off whatever was sounding. Returns at once. A
    // file found unplayable is said once and then left silent for the run.
    void play(const QString &file);

    // What the player was last asked for, what is sounding now (empty when
    // nothing is) and whether a file turned out unplayable. The game reads
    // none of them; they are for whoever checks the sound by hand or in tests.
    QString lastRequested() const { return m_lastRequested; }
    QString sounding() const;
    bool hasFailed(const QString &file) const;

private:
    QSoundEffect *effectFor(const QString &path);
    void fail(const QString &path, const char *reason);

    // One effect per file: each keeps its decoded sample and its audio sink,
    // so a repeated sound starts without loading again.
    QHash<QString, QSoundEffect *> m_effects;
    QSet<QString> m_failed;
    QString m_lastRequested;
    bool m_deviceChecked = false;
};
