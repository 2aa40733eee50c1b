#include "windows/desktop/picturefile.h"
#include "rules/diskfile.h"
#include "base/bmplayout.h"
#include "base/pictureplaces.h"
#include "base/twips.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace {

using namespace bmp;

// Pictures are drawn unscaled at the top left of the picture area, so no
// pixel beyond it is ever seen; a header that asks for more is refused
// before anything is made of that size.
constexpr QSize largestPicture = twips::toPixels(places::picm).size();
// The largest picture the area shows is 0.3 MB even at 32 bits a pixel; the
// game's own are a few kilobytes.
constexpr qint64 largestFile = 1024 * 1024;

template<typename T>
T at(const QByteArray &b, qint64 offset)
{
    return qFromLittleEndian<T>(b.constData() + offset);
}

// What the check learnt that the reader needs.
struct Layout
{
    qint32 width = 0;
    qint32 height = 0;
    bool runLength = false;
};

// Walks a run-length stream as a decoder would and reports the first step
// that leaves the picture or the file. Ending a row or the whole picture
// early and jumping ahead are all legal: the pixels passed over keep the
// background, colour 0.
QString rleProblem(const QByteArray &b, qint64 offset, qint32 width, qint32 height, bool fourBit)
{
    qint64 i = offset;
    qint32 x = 0;
    qint32 y = 0;
    auto next = [&](int count) { return i + count <= b.size(); };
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
            if (y > height)
                return QStringLiteral("more rows than the picture has");
        } else if (code == 1) {
            return {};
        } else if (code == 2) {
            if (!next(2))
                break;
            x += uchar(b[i]);
            y += uchar(b[i + 1]);
            i += 2;
            if (x > width || y >= height)
                return QStringLiteral("a jump goes past the picture");
        } else {
            if (y >= height || x + code > width)
                return QStringLiteral("pixels go past the picture");
            const int length = fourBit ? (code + 1) / 2 : code;
            i += length + (length & 1);
            if (i > b.size())
                break;
            x += code;
        }
    }
    // Some writers close the last row and leave out the end-of-bitmap code;
    // every pixel has been given by then, so nothing is missing.
    if (y == height)
        return {};
    return QStringLiteral("the file ends before its picture does");
}

QString check(const QByteArray &b, Layout *layout)
{
    if (b.size() < fileHeaderSize + 4 || !b.startsWith("BM"))
        return QStringLiteral("not a BMP file");
    const quint32 headerSize = at<quint32>(b, 14);
    const bool core = headerSize == coreHeaderSize;
    // Qt takes any other size for a core header and would read its fields
    // from the wrong places.
    if (!core && headerSize != infoHeaderSize && headerSize != os2HeaderSize && headerSize != v4HeaderSize
        && headerSize != v5HeaderSize)
        return QStringLiteral("the header is of a kind the game does not know");
    if (b.size() < fileHeaderSize + qint64(headerSize))
        return QStringLiteral("the file ends inside its header");

    const qint32 width = core ? at<qint16>(b, 18) : at<qint32>(b, 18);
    const qint32 height = core ? at<qint16>(b, 20) : at<qint32>(b, 22);
    const int bits = core ? at<quint16>(b, 24) : at<quint16>(b, 28);
    const quint32 compression = core ? biRgb : at<quint32>(b, 30);
    const quint32 colours = core ? 0 : at<quint32>(b, 46);
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return QStringLiteral("the header gives an impossible size");
    if (width > largestPicture.width() || qAbs(height) > largestPicture.height()) {
        return QStringLiteral("the picture is %1 x %2 pixels, larger than the %3 x %4 pixels the game shows")
            .arg(width)
            .arg(qAbs(height))
            .arg(largestPicture.width())
            .arg(largestPicture.height());
    }

    // Between the header and the pixels: the colour table, or the masks of a
    // bitfields picture. Qt reads the pixels from after them whatever the
    // header says, so pixels said to start earlier would be read elsewhere.
    qint64 tableSize = 0;
    if (bits <= 8) {
        const qint64 count = colours ? colours : qint64(1) << bits;
        if (count > 256)
            return QStringLiteral("the colour table is impossibly large");
        tableSize = count * (core ? 3 : 4);
    } else if (compression == biBitfields && headerSize < v4HeaderSize) {
        tableSize = 3 * 4;
    }
    const qint64 tableEnd = fileHeaderSize + headerSize + tableSize;
    if (tableEnd > b.size())
        return QStringLiteral("the file ends inside its colour table");
    const quint32 dataOffset = at<quint32>(b, 10);
    if (dataOffset > b.size())
        return QStringLiteral("the header points outside the file");
    if (dataOffset < tableEnd)
        return QStringLiteral("the pixels are said to start inside the header or colour table");

    layout->width = width;
    layout->height = qAbs(height);
    if (compression == biRle8 || compression == biRle4) {
        if ((compression == biRle8) != (bits == 8) || (compression == biRle4) != (bits == 4) || height < 0)
            return QStringLiteral("the header contradicts itself");
        layout->runLength = true;
        return rleProblem(b, dataOffset, width, height, compression == biRle4);
    }
    if (compression == biRgb || compression == biBitfields) {
        const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
        if (dataOffset + stride * qAbs(height) > b.size())
            return QStringLiteral("the file ends before its picture does");
    }
    return {};
}

bool readImage(QIODevice *device, const char *format, QImage *image)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read(image);
}

} // namespace

QImage readImage(const QString &file, const char *format)
{
    QFile f(file);
    QImage image;
    readImage(&f, format, &image);
    return image;
}

QString bmpProblem(const QByteArray &bmp)
{
    Layout layout;
    return check(bmp, &layout);
}

QImage readPicture(const QString &file, QString *error)
{
    DiskRead read = readDiskFile(file, largestFile);
    if (!read.ok()) {
        *error = describe(read.status);
        return {};
    }
    Layout layout;
    *error = check(read.bytes, &layout);
    if (!error->isEmpty())
        return {};
    // Qt leaves the pixels that a run-length stream passes over as the
    // allocator left them. Given an image of the size and format it is about
    // to make, it decodes into that instead, so the background is colour 0.
    QImage image;
    if (layout.runLength) {
        image = QImage(layout.width, layout.height, QImage::Format_Indexed8);
        image.fill(0);
    }
    QBuffer buffer(&read.bytes);
    if (!readImage(&buffer, "bmp", &image) || image.isNull()) {
        *error = QStringLiteral("Qt could not decode it");
        return {};
    }
    return image;
}
