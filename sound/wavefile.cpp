/*
 * Reads a whole RIFF WAVE file held in memory into a Wave. It walks the chunks from offset 12 and
 * stops at the first data chunk that follows a format chunk. Any broken rule ends the read with an
 * empty wave and a reason in English. durationMs gives the play time from the frame count and the
 * rate.
 */
#include "sound/wavefile.h"

#include <QtEndian>

qint64 Wave::durationMs() const
{
    // Both guards keep a default Wave at 0 ms. For example, 176400 bytes of 16-bit stereo at 44100
    // samples a second is 4 bytes a frame, so 44100 frames and 1000 ms.
    const qint64 frames = bytesPerFrame() > 0 ? samples.size() / bytesPerFrame() : 0;
    return sampleRate > 0 ? frames * 1000 / sampleRate : 0;
}

namespace {

quint16 le16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 le32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

WaveRead refuse(const QString &why)
{
    return WaveRead{{}, why};
}

} // namespace

WaveRead readWave(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return refuse(QStringLiteral("not a RIFF WAVE file"));

    Wave wave;
    bool haveFormat = false;
    // The RIFF size is ignored: many writers get it wrong, and what counts is
    // whether the chunks are really there.
    qsizetype at = 12;
    const qsizetype end = bytes.size();
    // A chunk header needs 8 bytes, so a shorter fragment at the end ends the walk rather than
    // being read past.
    while (end - at >= 8) {
        const char *chunk = bytes.constData() + at;
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(chunk + 4);
        const qsizetype left = end - at - 8;
        if (id == "fmt ") {
            // `left` counts the bytes after this header, so a format chunk that claims more than
            // the file holds is refused before its fields are read.
            if (size < 16 || size > quint32(left))
                return refuse(QStringLiteral("its format chunk is cut short"));
            const quint16 tag = le16(chunk + 8);
            const quint16 channels = le16(chunk + 10);
            const quint32 rate = le32(chunk + 12);
            const quint16 blockAlign = le16(chunk + 20);
            const quint16 bits = le16(chunk + 22);
            if (tag != 1)
                return refuse(QStringLiteral("not plain PCM (format %1)").arg(tag));
            if (channels < 1 || channels > 2)
                return refuse(QStringLiteral("%1 channels, where only mono and stereo play").arg(channels));
            if (bits != 8 && bits != 16)
                return refuse(QStringLiteral("%1-bit samples, where only 8 and 16 bits play").arg(bits));
            if (rate < 8000 || rate > 192000)
                return refuse(QStringLiteral("%1 samples a second, where only 8000 to 192000 play").arg(rate));
            // A block must be exactly one frame, for example 4 bytes for 16-bit stereo, so that
            // frames split evenly.
            if (blockAlign != channels * bits / 8)
                return refuse(QStringLiteral("a block of %1 bytes for %2 channels of %3 bits").arg(blockAlign).arg(channels).arg(bits));
            wave.channels = channels;
            wave.bitsPerSample = bits;
            wave.sampleRate = int(rate);
            haveFormat = true;
        } else if (id == "data") {
            // A data chunk that comes before any format chunk is refused, even if a format chunk
            // follows later.
            if (!haveFormat)
                return refuse(QStringLiteral("no format before its data"));
            if (size == 0)
                return refuse(QStringLiteral("no sound data"));
            if (size > quint32(left))
                return refuse(QStringLiteral("its data is cut short: %1 bytes announced, %2 there").arg(size).arg(left));
            // bytesPerFrame is at least 1 here, because a format was accepted with one or more
            // channels and 8 or more bits. For example, 10 bytes of 4-byte frames is refused.
            if (size % quint32(wave.bytesPerFrame()) != 0)
                return refuse(QStringLiteral("its data ends inside a sample"));
            wave.samples = bytes.mid(at + 8, qsizetype(size));
            return WaveRead{wave, {}};
        }
        // Other chunks (lists, cues) are skipped, with the pad byte that
        // keeps chunks on even offsets.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // The chunks ran out without a data chunk that followed a format chunk.
    return refuse(haveFormat ? QStringLiteral("no sound data") : QStringLiteral("no format chunk"));
}
