#include "windows/desktop/picturefile.h"
#include "base/diskfile.h"
#include "base/bmplayout.h"
#include "base/pictureplaces.h"
#include "base/twips.h"

#include <QBuffer>
#include <QCoreApplication>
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

// Why a picture cannot be shown, in the player's language: it goes into a box.
QString reason(const char *text)
{
    return QCoreApplication::translate("PictureFile", text);
}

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
                return reason(QT_TRANSLATE_NOOP("PictureFile", "連続した画素が絵の外にはみ出しています"));
            x += count;
        } else if (code == 0) {
            ++y;
            x = 0;
            if (y > height)
                return reason(QT_TRANSLATE_NOOP("PictureFile", "絵の行数より多くの行があります"));
        } else if (code == 1) {
            return {};
        } else if (code == 2) {
            if (!next(2))
                break;
            x += uchar(b[i]);
            y += uchar(b[i + 1]);
            i += 2;
            if (x > width || y >= height)
                return reason(QT_TRANSLATE_NOOP("PictureFile", "位置の飛び越しが絵の外に出ています"));
        } else {
            if (y >= height || x + code > width)
                return reason(QT_TRANSLATE_NOOP("PictureFile", "画素が絵の外にはみ出しています"));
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
    return reason(QT_TRANSLATE_NOOP("PictureFile", "絵の途中でファイルが終わっています"));
}

QString check(const QByteArray &b, Layout *layout)
{
    if (b.size() < fileHeaderSize + 4 || !b.startsWith("BM"))
        return reason(QT_TRANSLATE_NOOP("PictureFile", "BMP ファイルではありません"));
    const quint32 headerSize = at<quint32>(b, 14);
    const bool core = headerSize == coreHeaderSize;
    // Qt takes any other size for a core header and would read its fields
    // from the wrong places.
    if (!core && headerSize != infoHeaderSize && headerSize != os2HeaderSize && headerSize != v4HeaderSize
        && headerSize != v5HeaderSize)
        return reason(QT_TRANSLATE_NOOP("PictureFile", "ゲームの知らない種類のヘッダです"));
    if (b.size() < fileHeaderSize + qint64(headerSize))
        return reason(QT_TRANSLATE_NOOP("PictureFile", "ヘッダの途中でファイルが終わっています"));

    const qint32 width = core ? at<qint16>(b, 18) : at<qint32>(b, 18);
    const qint32 height = core ? at<qint16>(b, 20) : at<qint32>(b, 22);
    const int bits = core ? at<quint16>(b, 24) : at<quint16>(b, 28);
    const quint32 compression = core ? biRgb : at<quint32>(b, 30);
    const quint32 colours = core ? 0 : at<quint32>(b, 46);
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return reason(QT_TRANSLATE_NOOP("PictureFile", "ヘッダの示す大きさがありえない値です"));
    if (width > largestPicture.width() || qAbs(height) > largestPicture.height()) {
        return reason(QT_TRANSLATE_NOOP("PictureFile", "絵が %1 × %2 ピクセルあり、ゲームが表示する %3 × %4 ピクセルより大きいです"))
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
            return reason(QT_TRANSLATE_NOOP("PictureFile", "色の表がありえない大きさです"));
        tableSize = count * (core ? 3 : 4);
    } else if (compression == biBitfields && headerSize < v4HeaderSize) {
        tableSize = 3 * 4;
    }
    const qint64 tableEnd = fileHeaderSize + headerSize + tableSize;
    if (tableEnd > b.size())
        return reason(QT_TRANSLATE_NOOP("PictureFile", "色の表の途中でファイルが終わっています"));
    const quint32 dataOffset = at<quint32>(b, 10);
    if (dataOffset > b.size())
        return reason(QT_TRANSLATE_NOOP("PictureFile", "ヘッダがファイルの外を指しています"));
    if (dataOffset < tableEnd)
        return reason(QT_TRANSLATE_NOOP("PictureFile", "画素の始まりがヘッダか色の表の中を指しています"));

    layout->width = width;
    layout->height = qAbs(height);
    if (compression == biRle8 || compression == biRle4) {
        if ((compression == biRle8) != (bits == 8) || (compression == biRle4) != (bits == 4) || height < 0)
            return reason(QT_TRANSLATE_NOOP("PictureFile", "ヘッダの中身が食い違っています"));
        layout->runLength = true;
        return rleProblem(b, dataOffset, width, height, compression == biRle4);
    }
    if (compression == biRgb || compression == biBitfields) {
        const qint64 stride = ((qint64(width) * bits + 31) / 32) * 4;
        if (dataOffset + stride * qAbs(height) > b.size())
            return reason(QT_TRANSLATE_NOOP("PictureFile", "絵の途中でファイルが終わっています"));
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
        *error = reason(QT_TRANSLATE_NOOP("PictureFile", "Qt では読み取れませんでした"));
        return {};
    }
    return image;
}
