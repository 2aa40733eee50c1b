/*
 * Produces the bytes of the game's three wave files. The chime and the tape are computed sample by
 * sample as doubles around -1 to 1; the voice is spoken by the espeak-ng program into a temporary
 * file, checked and read back. All three pass through wav, so they share one 44-byte header, and
 * the tape's noise comes from a fixed seed so every run writes the same bytes.
 */
#include "artsound.h"

#include "sound/sounds.h"
#include "lebytes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <QList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Art {

namespace {

// Samples are clamped to ±1 and scaled to ±32000. The header declares format 1 (PCM), one channel,
// sampleRate, byte rate sampleRate * 2 and block size 2; one second, 22050 samples, gives 44100
// data bytes and a RIFF size of 44136.
QByteArray wav(const QList<double> &samples)
{
    QByteArray pcm;
    for (double s : samples)
        put16(pcm, quint16(qint16(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
    QByteArray out("RIFF");
    put32(out, quint32(36 + pcm.size()));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, sampleRate);
    put32(out, sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, quint32(pcm.size()));
    out.append(pcm);
    return out;
}

// A tiny fixed-seed generator: the files must come out the same every run.
struct Lcg {
    quint32 state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        // The state wraps modulo 2^32; its top 24 bits are mapped to [-1, 1).
        return (state >> 8) / double(1u << 24) * 2.0 - 1.0;
    }
};

} // namespace

QByteArray chimeWav()
{
    // Two bell strikes a fourth apart, with inharmonic partials for the metal.
    const int n = int(sampleRate * 0.45);
    // 0.45 s truncates to 9922 samples; the second strike starts at sample 1984, its pitch 1760 /
    // 1318.5, about 4/3 of the first.
    QList<double> s(n, 0.0);
    const double pi2 = 2 * std::numbers::pi;
    struct Strike {
        double start;
        double freq;
    };
    for (const Strike st : {Strike{0.0, 1318.5}, Strike{0.09, 1760.0}}) {
        for (int i = int(st.start * sampleRate); i < n; ++i) {
            const double t = double(i) / sampleRate - st.start;
            // Rises linearly over 4 ms, then decays with exp(-9t); the 2.76 and 5.40 partials die
            // away faster.
            const double attack = std::min(1.0, t / 0.004);
            const double env = attack * std::exp(-t * 9.0);
            s[i] += 0.33 * env * (std::sin(pi2 * st.freq * t) + 0.4 * std::sin(pi2 * st.freq * 2.76 * t) * std::exp(-t * 14.0)
                                  + 0.2 * std::sin(pi2 * st.freq * 5.40 * t) * std::exp(-t * 25.0));
        }
    }
    // Fade the last few milliseconds so the file ends without a click.
    for (int i = n - 400; i < n; ++i)
        s[i] *= double(n - i) / 400;
    return wav(s);
}

QByteArray tapeWav()
{
    // Hiss through a one-pole filter for the tape, a motor hum whose pitch
    // climbs as the reel spins up, and a soft flutter on top.
    const int n = int(sampleRate * 0.8);
    QList<double> s(n, 0.0);
    Lcg rng{20240917u};
    double low = 0;
    double phase = 0;
    const double pi2 = 2 * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double env = std::min(1.0, t / 0.06) * std::min(1.0, (0.8 - t) / 0.12);
        // One-pole low-pass: low moves 18% of the way toward each new noise value.
        low += 0.18 * (rng.next() - low);
        const double freq = 180 + 260 * std::min(1.0, t / 0.5);
        // The pitch glides from 180 to 440 Hz over 0.5 s; accumulating phase keeps the wave
        // continuous while it changes.
        phase += pi2 * freq / sampleRate;
        const double motor = 0.5 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        const double flutter = 1.0 + 0.25 * std::sin(pi2 * 11 * t);
        s[i] = env * (0.55 * low * flutter + 0.22 * motor);
    }
    return wav(s);
}

QByteArray voiceWav(QString *error)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("cannot create a temporary folder for the voice");
        return {};
    }
    const QString file = dir.filePath(QStringLiteral("koe.wav"));
    QProcess espeak;
    // -w writes the speech to file instead of playing it.
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"), QStringLiteral("140"),
                  QStringLiteral("-p"), QStringLiteral("45"), QStringLiteral("-w"), file,
                  soundCaption(Sound::Voice)});
    if (!espeak.waitForStarted()) {
        *error = QStringLiteral("espeak-ng is needed to record koe.wav but could not be run "
                                "(install the espeak-ng package)");
        return {};
    }
    espeak.waitForFinished();
    QFile f(file);
    if (espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0 || !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("espeak-ng failed: %1").arg(QString::fromLocal8Bit(espeak.readAllStandardError()));
        return {};
    }
    const QByteArray raw = f.readAll();

    // Re-wrap the samples in the same plain header as the other two files,
    // after checking espeak gave the format the game's sounds share.
    int pos = 12;
    int rate = 0;
    int bits = 0;
    int channels = 0;
    QByteArray pcm;
    // Chunk walk from past the 12-byte RIFF header: each chunk is a 4-byte id, a little-endian
    // length and a body padded to an even size.
    while (pos + 8 <= raw.size()) {
        const QByteArray id = raw.mid(pos, 4);
        quint32 len = qFromLittleEndian<quint32>(raw.constData() + pos + 4);
        // Channels, rate and bits sit 10, 12 and 22 bytes into the fmt chunk; the bound check
        // keeps those reads inside raw.
        if (id == "fmt " && pos + 24 <= raw.size()) {
            channels = qFromLittleEndian<quint16>(raw.constData() + pos + 10);
            rate = int(qFromLittleEndian<quint32>(raw.constData() + pos + 12));
            bits = qFromLittleEndian<quint16>(raw.constData() + pos + 22);
        } else if (id == "data") {
            // A data length beyond the end of the file is cut to the bytes present.
            len = std::min<quint32>(len, quint32(raw.size() - pos - 8));
            pcm = raw.mid(pos + 8, int(len));
            break;
        }
        pos += 8 + int(len) + int(len % 2);
    }
    if (rate != sampleRate || bits != 16 || channels != 1 || pcm.isEmpty()) {
        *error = QStringLiteral("espeak-ng wrote an unexpected wave format (%1 Hz, %2 bit, %3 channels)")
                     .arg(rate).arg(bits).arg(channels);
        return {};
    }
    QList<double> samples;
    // Dividing by 32000 undoes wav's scaling, so values within ±32000 come back unchanged.
    for (int i = 0; i + 1 < pcm.size(); i += 2)
        samples << qFromLittleEndian<qint16>(pcm.constData() + i) / 32000.0;
    // Trim espeak's trailing silence, keeping a short tail.
    int last = int(samples.size()) - 1;
    // Keeps sampleRate / 10 (2205) samples from the last one louder than 0.002; an all-quiet
    // recording still keeps 2205 from index 0.
    while (last > 0 && std::abs(samples[last]) < 0.002)
        --last;
    samples.resize(std::min<qsizetype>(samples.size(), last + sampleRate / 10));
    return wav(samples);
}

} // namespace Art
