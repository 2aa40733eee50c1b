/*
 * Checks a BMP file's bytes for headers and pixel data that would lead a decoder outside the
 * picture or the file, and only then hands them to Qt's BMP reader. readPicture() is the path: it
 * refuses directories, unopenable files and anything over largestFile, reads the file whole and
 * runs bmpProblem() on the bytes. Only then does it decode those same bytes from a buffer.
 * bmpProblem() checks the fixed headers itself and passes run-length data to rleProblem(), which
 * replays the stream. Each failure comes back as a short reason in `error` and a null image.
 */
#include "windows/picturefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

// The two fixed BMP headers; a 40-byte info header is the smallest bmpProblem() accepts.
constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
// Values of the compression field; any other value passes the header checks without a look at its
// data.
constexpr quint32 biRgb = 0;
constexpr quint32 biRle8 = 1;
constexpr quint32 biRle4 = 2;
// Far beyond any picture of the game, well within what memory allows.
constexpr qint32 largestSide = 8192;
// The game's own pictures are a few tens of kilobytes.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Reads a little-endian value at a byte offset; the caller must already know that offset plus the
// value's size lies within b.
template<typename T>
T at(const QByteArray &b, int offset)
{
    return qFromLittleEndian<T>(b.constData() + offset);
}

// Walks a run-length stream as a decoder would and reports the first step
// that leaves the picture or the file.
QString rleProblem(const QByteArray &b, qint64 offset, qint32 width, qint32 height, bool fourBit)
{
    qint64 i = offset;
    qint32 x = 0;
    qint32 y = 0;
    auto next = [&](int count) { return i + count <= b.size(); };
    // Each step is two bytes. A nonzero count is a run of that many pixels on the current row; a
    // zero count makes the code an escape: 0 ends the row, 1 ends the picture, 2 jumps, and 3 or
    // more gives that many literal pixels.
    while (next(2)) {
        const int count = uchar(b[i]);
        const int code = uchar(b[i + 1]);
        i += 2;
        if (count > 0) {
            if (y >= height || x + count > width)
                return QStringLiteral("a run goes past the picture");
            x += count;
        } else if (code == 0) {
            ++y;
            x = 0;
            // y may reach height, one row end after the last row; any run that follows then fails
            // on y >= height.
            if (y > height)
                return QStringLiteral("more rows than the picture has");
        } else if (code == 1) {
            // The end-of-picture code is the only way out with no problem.
            return {};
        } else if (code == 2) {
            if (!next(2))
                break;
            x += uchar(b[i]);
            y += uchar(b[i + 1]);
            i += 2;
            // x may equal width, the point just past the row's last pixel.
            if (x > width || y >= height)
                return QStringLiteral("a jump goes past the picture");
        } else {
            if (y >= height || x + code > width)
                return QStringLiteral("pixels go past the picture");
            // Literal data is one byte per pixel at 8 bits, one per two pixels at 4, padded to
            // even: 3 pixels at 4 bits take 2 bytes, 5 at 8 bits take 6.
            const int length = fourBit ? (code + 1) / 2 : code;
            i += length + (length & 1);
            if (i > b.size())
                break;
            x += code;
        }
    }
    // Reached when the bytes run out before an end-of-picture code.
    return QStringLiteral("the file ends before its picture does");
}

// Only `format` is tried, whatever the data's first bytes look like.
QImage readImage(QIODevice *device, const char *format)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage readImage(const QString &file, const char *format)
{
    QFile f(file);
    return readImage(&f, format);
}

QString bmpProblem(const QByteArray &b)
{
    // At least both headers and the signature, before any field is read.
    if (b.size() < fileHeaderSize + infoHeaderSize || !b.startsWith("BM"))
        return QStringLiteral("not a BMP file");
    const quint32 dataOffset = at<quint32>(b, 10);
    const quint32 headerSize = at<quint32>(b, 14);
    const qint32 width = at<qint32>(b, 18);
    const qint32 height = at<qint32>(b, 22);
    const quint16 bits = at<quint16>(b, 28);
    const quint32 compression = at<quint32>(b, 30);
    // With a 40-byte info header, the pixel data must start at byte 54 or later, and within the
    // file.
    if (headerSize < infoHeaderSize || dataOffset < fileHeaderSize + headerSize || dataOffset > quint32(b.size()))
        return QStringLiteral("the header points outside the file");
    // A negative height marks rows stored top row first.
    if (width <= 0 || height == 0 || width > largestSide || height > largestSide || height < -largestSide)
        return QStringLiteral("the header gives an impossible size");
    if (compression == biRle8 || compression == biRle4) {
        if ((compression == biRle8) != (bits == 8) || (compression == biRle4) != (bits == 4) || height < 0)
            return QStringLiteral("the header contradicts itself");
        return rleProblem(b, dataOffset, width, height, compression == biRle4);
    }
    if (compression == biRgb) {
        // Rows pad to 32-bit words: 10 pixels at 24 bits are 240 bits, rounded to 256, so 32
        // bytes. Computed in 64 bits so stride times height cannot overflow.
        const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
        if (dataOffset + stride * qAbs(height) > b.size())
            return QStringLiteral("the file ends before its picture does");
    }
    return {};
}

QImage readPicture(const QString &file, QString *error)
{
    QFile f(file);
    if (QFileInfo(file).isDir() || !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("the file cannot be opened");
        return {};
    }
    if (f.size() > largestFile) {
        *error = QStringLiteral("the file is far too large");
        return {};
    }
    // Read after the size cap, so the decoder gets exactly the bytes that were checked.
    QByteArray bytes = f.readAll();
    *error = bmpProblem(bytes);
    if (!error->isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImage image = readImage(&buffer, "bmp");
    // The checks passed, yet decoding failed.
    if (image.isNull())
        *error = QStringLiteral("Qt could not decode it");
    return image;
}
