#pragma once

#include <QByteArray>
#include <QString>

// A wave file as any sound card takes it without conversion: plain PCM,
// 8 or 16 bits, mono or stereo, 8,000 to 192,000 samples a second, and all
// of the data that the file announces.
struct Wave
{
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    QByteArray samples;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 durationMs() const;
};

// What came of reading a wave file: the wave, or why it was refused.
struct WaveRead
{
    Wave wave;
    QString refusal;   // empty when the wave can be played

    bool ok() const { return refusal.isEmpty(); }
};

// Reads the bytes of a whole wave file. Qt's own loaders take far more than a
// sound card can play (rates of a few hertz, 24-bit or 65,535-channel data,
// a data size beyond the end of the file) and then divide by zero, wait for
// ever or stay silent; this refuses all of that with a reason.
WaveRead readWave(const QByteArray &bytes);
