#include "bmprle.h"
#include "lebytes.h"

#include "base/bmplayout.h"

#include <QtEndian>

#include <algorithm>

namespace BmpRle {

namespace {

using namespace bmp;

constexpr int maxRun = 255;
// 96 dpi, the resolution the game's twips are measured at.
constexpr int pixelsPerMetre = 3780;

void putByte(QByteArray &out, int v)
{
    out.append(char(quint8(v)));
}

// Length of the run that starts at `pos`. In RLE8 a run repeats one index; an
// RLE4 run repeats a pair of nibbles, so it also covers two alternating
// indices (a single colour being the pair a,a).
int runLength(const uchar *row, int width, int pos, int period)
{
    int n = 1;
    while (pos + n < width && n < maxRun && row[pos + n] == row[pos + (n % period)])
        ++n;
    return n;
}

// Runs shorter than this cost more as a repeat code than inside a literal.
int worthwhileRun(int period)
{
    return period == 1 ? 3 : 4;
}

void emitRun(QByteArray &out, const uchar *row, int pos, int count, int period)
{
    putByte(out, count);
    if (period == 1)
        putByte(out, row[pos]);
    else
        putByte(out, (row[pos] << 4) | (count > 1 ? row[pos + 1] : 0));
}

// Absolute mode: 00, count, the pixels, padded so the next code starts on a
// 16-bit boundary. Counts 1 and 2 would read as escape codes, so the caller
// never asks for fewer than three pixels.
void emitLiteral(QByteArray &out, const uchar *row, int pos, int count, int period)
{
    putByte(out, 0);
    putByte(out, count);
    int bytes = 0;
    if (period == 1) {
        out.append(reinterpret_cast<const char *>(row + pos), count);
        bytes = count;
    } else {
        for (int i = 0; i < count; i += 2) {
            const int hi = row[pos + i];
            const int lo = i + 1 < count ? row[pos + i + 1] : 0;
            putByte(out, (hi << 4) | lo);
            ++bytes;
        }
    }
    if (bytes % 2)
        putByte(out, 0);
}

QByteArray encodePixels(const QImage &image, int period)
{
    QByteArray out;
    const int width = image.width();
    const int threshold = worthwhileRun(period);
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar *row = image.constScanLine(y);
        int pos = 0;
        while (pos < width) {
            const int run = runLength(row, width, pos, period);
            if (run >= threshold) {
                emitRun(out, row, pos, run, period);
                pos += run;
                continue;
            }
            // Gather pixels up to the next run worth its own code.
            int end = pos + run;
            while (end < width && end - pos < maxRun
                   && runLength(row, width, end, period) < threshold) {
                end += runLength(row, width, end, period);
            }
            end = std::min(end, pos + maxRun);
            const int count = end - pos;
            if (count >= 3) {
                emitLiteral(out, row, pos, count, period);
            } else {
                for (int i = 0; i < count; ++i)
                    emitRun(out, row, pos + i, 1, period);
            }
            pos = end;
        }
        putByte(out, 0);
        putByte(out, 0);
    }
    putByte(out, 0);
    putByte(out, 1);
    return out;
}

bool pixelsWithinTable(const QImage &image)
{
    const int colours = image.colorCount();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        if (std::any_of(row, row + image.width(), [colours](uchar v) { return v >= colours; }))
            return false;
    }
    return true;
}

bool isEncodable(const QImage &image)
{
    return !image.isNull() && image.format() == QImage::Format_Indexed8
        && image.colorCount() > 0 && image.colorCount() <= 256 && pixelsWithinTable(image);
}

} // namespace

QByteArray encodeRle8Pixels(const QImage &indexed)
{
    return isEncodable(indexed) ? encodePixels(indexed, 1) : QByteArray();
}

QByteArray encodeRle4Pixels(const QImage &indexed)
{
    return isEncodable(indexed) && indexed.colorCount() <= 16 ? encodePixels(indexed, 2) : QByteArray();
}

QByteArray encode(const QImage &indexed, Depth depth)
{
    if (!isEncodable(indexed))
        return {};
    const int colours = indexed.colorCount();
    if (depth == Depth::Auto)
        depth = colours <= 16 ? Depth::FourBit : Depth::EightBit;
    if (depth == Depth::FourBit && colours > 16)
        return {};

    const bool four = depth == Depth::FourBit;
    const QByteArray pixels = encodePixels(indexed, four ? 2 : 1);
    const quint32 offBits = fileHeaderSize + infoHeaderSize + 4 * colours;

    QByteArray out;
    out.reserve(int(offBits) + pixels.size());
    out.append("BM", 2);
    put32(out, offBits + quint32(pixels.size()));
    put32(out, 0);
    put32(out, offBits);

    put32(out, infoHeaderSize);
    put32(out, quint32(indexed.width()));
    put32(out, quint32(indexed.height())); // positive: rows are stored bottom-up
    put16(out, 1);
    put16(out, four ? 4 : 8);
    put32(out, four ? biRle4 : biRle8);
    put32(out, quint32(pixels.size()));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, quint32(colours));
    put32(out, 0);

    for (const QRgb c : indexed.colorTable()) {
        putByte(out, qBlue(c));
        putByte(out, qGreen(c));
        putByte(out, qRed(c));
        putByte(out, 0);
    }
    out.append(pixels);
    return out;
}

} // namespace BmpRle
