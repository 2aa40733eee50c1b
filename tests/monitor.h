#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <cstring>

// Listens to what the sound server really plays: `parec` records the monitor
// of the default sink (the test run's null sink) as 16-bit mono at 44.1 kHz,
// and the test marks where in that recording each of its plays was asked for.
class MonitorRecording
{
public:
    static constexpr int rate = 44100;
    // About -40 dB: well under the game's sounds, well over silence, which on
    // a null sink is exactly zero.
    static constexpr int loud = 300;

    // A stretch of sound: where it starts and how long it lasts, in seconds
    // from the start of the recording.
    struct Run
    {
        double start = 0;
        double length = 0;
    };

    ~MonitorRecording()
    {
        if (m_parec.state() != QProcess::NotRunning) {
            m_parec.kill();
            m_parec.waitForFinished(2000);
        }
    }

    // Whether this machine can be listened to at all: parec is installed and a
    // server answers. The caller treats a no as a failure rather than a
    // reason to skip, but in a package build (a build machine has no sound
    // server) or where the run says so (KOLVANE_SOUND_SERVER_REQUIRED=0).
    static bool serverRequired()
    {
        const QByteArray required = qgetenv("KOLVANE_SOUND_SERVER_REQUIRED");
        if (!required.isEmpty())
            return required != "0";
        return qgetenv("KOLVANE_PACKAGE_BUILD") != "1";
    }
    static bool available()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            return false;
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        return pactl.waitForFinished(3000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
    }

    // Starts recording and returns once the first samples have come in, so a
    // play asked for after this is in the recording.
    bool start()
    {
        m_parec.start(QStringLiteral("parec"),
                      {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                       QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!m_parec.waitForStarted(3000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (m_bytes.isEmpty() && waited.elapsed() < 3000) {
            m_parec.waitForReadyRead(100);
            m_bytes += m_parec.readAllStandardOutput();
        }
        return !m_bytes.isEmpty();
    }

    // Where the recording stands now, in seconds.
    double mark()
    {
        m_bytes += m_parec.readAllStandardOutput();
        return double(m_bytes.size() / 2) / rate;
    }

    // Keeps recording for this long while the event loop runs, so the player
    // under test goes on working meanwhile.
    void listen(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QTest::qWait(10);
            m_bytes += m_parec.readAllStandardOutput();
        }
    }

    // The stretches of sound from `from` seconds on. Quiet spells shorter than
    // `bridge` seconds belong to the sound around them (the voice pauses for
    // half a second between its words).
    QList<Run> runs(double from = 0, double bridge = 0.1)
    {
        mark();
        return findRuns(m_bytes, rate, int(from * rate), bridge);
    }

    // The loudest sample from `from` to `to` seconds.
    int peak(double from, double to = 1e9)
    {
        mark();
        const qsizetype first = qMax<qsizetype>(qsizetype(from * rate), 0);
        const qsizetype last = qMin<qsizetype>(qsizetype(qMin(to, 1e6) * rate), m_bytes.size() / 2);
        int loudest = 0;
        for (qsizetype i = first; i < last; ++i) {
            qint16 sample;
            std::memcpy(&sample, m_bytes.constData() + 2 * i, 2);
            loudest = qMax(loudest, std::abs(int(sample)));
        }
        return loudest;
    }

    // The same for the samples of a 16-bit mono wave file, so that what came
    // out is compared with what the file holds at the same loudness.
    static QList<Run> findRuns(const QByteArray &pcm16, int sampleRate, int firstSample = 0, double bridge = 0.1)
    {
        QList<Run> found;
        const qsizetype count = pcm16.size() / 2;
        const qsizetype gap = qsizetype(bridge * sampleRate);
        qsizetype runStart = -1;
        qsizetype lastLoud = -1;
        for (qsizetype i = qMax<qsizetype>(firstSample, 0); i < count; ++i) {
            qint16 sample;
            std::memcpy(&sample, pcm16.constData() + 2 * i, 2);
            if (std::abs(int(sample)) < loud)
                continue;
            if (runStart >= 0 && i - lastLoud > gap) {
                found << Run{double(runStart) / sampleRate, double(lastLoud + 1 - runStart) / sampleRate};
                runStart = -1;
            }
            if (runStart < 0)
                runStart = i;
            lastLoud = i;
        }
        if (runStart >= 0)
            found << Run{double(runStart) / sampleRate, double(lastLoud + 1 - runStart) / sampleRate};
        return found;
    }

private:
    QProcess m_parec;
    QByteArray m_bytes;
};
