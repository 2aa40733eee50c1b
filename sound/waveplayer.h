#pragma once

#include "sound/output.h"
#include "sound/wavefile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

class QAudioSink;
class QBuffer;
class StreamVolume;

// Plays wave files fed from the samples kept in memory: one stream per play
// on the game's own connection to the sound server, named for the game in the
// desktop's mixer; where no server answers, through a fresh QAudioSink, which
// tells why nothing is heard. Measured on PulseAudio, a QSoundEffect kept per file came
// out shorter at each play and then not at all, a fresh QSoundEffect per play
// lost the last tenth of a second every time, and QMediaPlayer needs a
// decoder back end that a desktop may lack and clipped the tail too; the sink
// fed by hand played every sound whole, every time.
class WavePlayer : public QObject, public SoundOutput
{
    Q_OBJECT

public:
    explicit WavePlayer(QObject *parent = nullptr);
    ~WavePlayer() override;

    bool play(const QString &path) override;
    QString sounding() const override;
    bool hasFailed(const QString &path) const override;
    void setVolume(double level) override;

private:
    const Wave *waveAt(const QString &path);
    void stop();
    void fail(const QString &path, const QString &reason);
    // Sets the volume of the sound now sounding, then runs `then`; on the
    // stream where the server takes it, in the samples where it does not.
    void applyVolume(std::function<void()> then = {});

    // Decoded once per file and path; a refused file stays refused for the
    // run, so its line on stderr comes once.
    QHash<QString, Wave> m_waves;
    QSet<QString> m_failed;

    QAudioSink *m_sink = nullptr;
    QBuffer *m_feed = nullptr;
    StreamVolume *m_mixer = nullptr;
    double m_level = 1;
    int m_plays = 0; // tells an answer about an earlier sound from one about this
    QString m_current;
    qint64 m_currentMs = 0;
    QElapsedTimer m_started;
    bool m_onServer = false; // playing on the game's own connection, not Qt's
    bool m_toldNoDevice = false;
    bool m_toldDeviceRefused = false;
};
