/*
 * Tests an RLE encoder for indexed images. Each case builds a picture from a pattern and encodes
 * it with BmpRle::encode. It then checks the BMP header fields at fixed offsets and decodes the
 * pixel data twice: once with a strict local decoder and once with Qt's BMP reader, comparing
 * every pixel. Further cases check that a flat picture compresses to an exact byte count and that
 * images the encoder cannot store give an empty array.
 */
#include "bmprle.h"

#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

using Pattern = std::function<int(int x, int y)>;

// The colour table entries come from arithmetic on the index so that they differ from each other.
// Each pattern value is reduced modulo the colour count, so with 5 colours a pattern value of 7
// becomes index 2.
QImage makeIndexed(int width, int height, int colours, const Pattern &pattern)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb((i * 53) % 256, (i * 101 + 17) % 256, (i * 197 + 41) % 256);
    image.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint(pattern(x, y) % colours));
    return image;
}

// A decoder stricter than Qt's: it insists on exactly `width` pixels per row,
// absolute runs of at least three, word padding and the end-of-bitmap code,
// so a stream that Qt's lenient reader happens to survive still fails here.
QImage strictDecode(const QByteArray &pixels, int width, int height, bool four, QString *error)
{
    QImage out(width, height, QImage::Format_Indexed8);
    out.setColorCount(256);
    out.fill(0);
    const auto *p = reinterpret_cast<const uchar *>(pixels.constData());
    const int size = int(pixels.size());
    int i = 0;
    int x = 0;
    // BMP rows are stored bottom-up, so decoding starts at the last row and counts down.
    int y = height - 1;
    auto put = [&](int v) {
        // A pixel past the row's end or after the top row is refused here, so the caller can
        // report an overflow instead of writing out of range.
        if (x >= width || y < 0)
            return false;
        out.setPixel(x++, y, uint(v));
        return true;
    };
    // Codes are byte pairs, so a single leftover byte ends the loop and falls through to the
    // missing end-of-bitmap error.
    while (i + 1 < size) {
        const int a = p[i];
        const int b = p[i + 1];
        i += 2;
        if (a > 0) {
            for (int k = 0; k < a; ++k) {
                // In 4-bit mode the run byte holds two colours that alternate, high nibble first:
                // a=3 with b=0x5A gives 5, A, 5.
                const int v = four ? (k % 2 ? b & 15 : b >> 4) : b;
                if (!put(v)) {
                    *error = QStringLiteral("run overflows row %1").arg(y);
                    return {};
                }
            }
        } else if (b == 0) {
            // An end-of-line code is accepted only after exactly `width` pixels.
            if (x != width) {
                *error = QStringLiteral("row %1 has %2 pixels").arg(y).arg(x);
                return {};
            }
            x = 0;
            --y;
        } else if (b == 1) {
            // End-of-bitmap must follow the last row's end-of-line, which leaves y at -1, and must
            // be the final two bytes.
            if (y != -1 || i != size) {
                *error = QStringLiteral("end of bitmap too early or trailing bytes");
                return {};
            }
            return out;
        } else if (b == 2) {
            *error = QStringLiteral("unexpected delta code");
            return {};
        } else {
            // Absolute mode packs two 4-bit pixels per byte, so b=5 pixels take 3 bytes.
            const int bytes = four ? (b + 1) / 2 : b;
            if (i + bytes > size) {
                *error = QStringLiteral("literal past the end");
                return {};
            }
            for (int k = 0; k < b; ++k) {
                const int v = four ? (k % 2 ? p[i + k / 2] & 15 : p[i + k / 2] >> 4) : p[i + k];
                if (!put(v)) {
                    *error = QStringLiteral("literal overflows row %1").arg(y);
                    return {};
                }
            }
            // Absolute data is padded to a 16-bit boundary: 3 bytes are followed by 1 pad byte, so
            // i advances by 4.
            i += bytes + (bytes % 2);
        }
    }
    *error = QStringLiteral("no end-of-bitmap code");
    return {};
}

// BMP header fields are little-endian; the offsets used are those of the 14-byte file header and
// the 40-byte info header that follows it.
quint32 field32(const QByteArray &file, int offset)
{
    return qFromLittleEndian<quint32>(file.constData() + offset);
}

quint16 field16(const QByteArray &file, int offset)
{
    return qFromLittleEndian<quint16>(file.constData() + offset);
}

} // namespace

class TstBmpRle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripsThroughQtsReader_data();
    void roundTripsThroughQtsReader();
    void longRunsCompress();
    void rejectsImagesItCannotStore_data();
    void rejectsImagesItCannotStore();
};

void TstBmpRle::roundTripsThroughQtsReader_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("compression");

    const Pattern stripes = [](int x, int y) { return (x / 40 + y / 7) % 5; };
    // A multiplicative hash whose top 8 bits give values 0..255, so neighbouring pixels seldom
    // repeat and the encoder must use absolute mode.
    const Pattern noise = [](int x, int y) { return int((quint32(x * 7919 + y * 104729) * 2654435761u) >> 24); };
    const Pattern pairs = [](int x, int y) { return (x / 2 + y) % 3; };
    const Pattern checker = [](int x, int y) { return (x + y) % 2 ? 9 : 4; };
    // Runs of 1, 2 and 3 pixels in turn: the boundary between repeat codes
    // and absolute mode, and literals of odd length that need padding.
    const Pattern mixed = [](int x, int y) {
        const int r = (x + y) % 6;
        // r cycles 0..5 along each diagonal. r=0 gives a one-pixel run of 1, r=1..2 a two-pixel
        // run of 2, and r=3..5 three pixels of 3 or 4 that alternate by x parity.
        return r < 1 ? 1 : r < 3 ? 2 : 3 + (x % 2);
    };
    const int rle8 = int(BmpRle::Depth::EightBit);
    const int rle4 = int(BmpRle::Depth::FourBit);
    const int automatic = int(BmpRle::Depth::Auto);

    // The last column is the expected biCompression value: 1 for 8-bit and 2 for 4-bit run-length
    // coding.
    QTest::newRow("8-bit long runs over 255") << makeIndexed(700, 9, 200, stripes) << rle8 << 1;
    QTest::newRow("8-bit no runs, absolute mode") << makeIndexed(321, 13, 256, noise) << rle8 << 1;
    QTest::newRow("8-bit runs of two") << makeIndexed(37, 11, 50, pairs) << rle8 << 1;
    QTest::newRow("8-bit mixed short runs, odd width") << makeIndexed(163, 17, 20, mixed) << rle8 << 1;
    QTest::newRow("8-bit one pixel") << makeIndexed(1, 1, 2, stripes) << rle8 << 1;
    QTest::newRow("8-bit widths 2 and 3") << makeIndexed(3, 5, 30, noise) << rle8 << 1;
    QTest::newRow("4-bit long runs over 255") << makeIndexed(600, 7, 16, stripes) << rle4 << 2;
    QTest::newRow("4-bit no runs, absolute mode") << makeIndexed(123, 15, 16, noise) << rle4 << 2;
    QTest::newRow("4-bit alternating pairs") << makeIndexed(50, 50, 16, checker) << rle4 << 2;
    QTest::newRow("4-bit mixed short runs, odd width") << makeIndexed(165, 9, 16, mixed) << rle4 << 2;
    QTest::newRow("4-bit odd widths 1 and 5") << makeIndexed(5, 3, 7, noise) << rle4 << 2;
    QTest::newRow("4-bit width 1") << makeIndexed(1, 4, 3, noise) << rle4 << 2;
    // Automatic depth is expected to switch from 4-bit to 8-bit between 16 and 17 colours.
    QTest::newRow("auto picks 4-bit for 16 colours") << makeIndexed(77, 5, 16, mixed) << automatic << 2;
    QTest::newRow("auto picks 8-bit for 17 colours") << makeIndexed(77, 5, 17, mixed) << automatic << 1;
    QTest::newRow("8-bit forced for few colours") << makeIndexed(31, 8, 4, mixed) << rle8 << 1;
}

void TstBmpRle::roundTripsThroughQtsReader()
{
    QFETCH(QImage, image);
    QFETCH(int, depth);
    QFETCH(int, compression);

    const QByteArray file = BmpRle::encode(image, BmpRle::Depth(depth));
    QVERIFY(!file.isEmpty());

    QCOMPARE(file.left(2), QByteArray("BM"));
    QCOMPARE(field32(file, 2), quint32(file.size()));
    const quint32 offBits = field32(file, 10);
    // Pixel data follows 14 + 40 header bytes and 4 bytes per colour-table entry; 200 colours give
    // 854.
    QCOMPARE(offBits, quint32(14 + 40 + 4 * image.colorCount()));
    QCOMPARE(field32(file, 14), 40u);
    QCOMPARE(qint32(field32(file, 18)), image.width());
    QCOMPARE(qint32(field32(file, 22)), image.height());
    QCOMPARE(field16(file, 28), quint16(compression == 2 ? 4 : 8));
    QCOMPARE(field32(file, 30), quint32(compression));
    // The image-size field at offset 34 must equal the byte count from offBits to the end of the
    // file.
    QCOMPARE(field32(file, 34), quint32(file.size()) - offBits);
    QCOMPARE(field32(file, 46), quint32(image.colorCount()));

    QString error;
    // The strict decode runs first so that a stream Qt would tolerate still fails here, with a
    // message saying why.
    const QImage strict = strictDecode(file.mid(int(offBits)), image.width(), image.height(),
                                       compression == 2, &error);
    QVERIFY2(!strict.isNull(), qPrintable(error));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(strict.pixelIndex(x, y), image.pixelIndex(x, y));

    QImage decoded;
    QVERIFY(decoded.loadFromData(file, "BMP"));
    QCOMPARE(decoded.size(), image.size());
    // Comparing RGB values rather than indexes also checks the colour table that Qt read back.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(decoded.pixel(x, y), image.pixel(x, y));
}

void TstBmpRle::longRunsCompress()
{
    // Every row is one colour, changing every 30 rows. A run count is one byte, so 321 pixels need
    // two runs; the 2 bytes added in the expected size are the end-of-bitmap code.
    const QImage flat = makeIndexed(321, 241, 200, [](int, int y) { return y / 30; });
    const QByteArray file = BmpRle::encode(flat, BmpRle::Depth::EightBit);
    // Two codes for each row's 255 + 66 pixels, one end-of-line: 6 bytes a row.
    QCOMPARE(field32(file, 34), quint32(241 * 6 + 2));
}

void TstBmpRle::rejectsImagesItCannotStore_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("depth");

    // The pixel set to index 4 lies outside the table once it is cut to 3 colours.
    QImage outside = makeIndexed(4, 4, 5, [](int, int) { return 0; });
    outside.setPixel(2, 2, 4);
    outside.setColorCount(3);

    QTest::newRow("null image") << QImage() << int(BmpRle::Depth::Auto);
    QTest::newRow("not indexed") << QImage(8, 8, QImage::Format_RGB32) << int(BmpRle::Depth::EightBit);
    QTest::newRow("17 colours as 4-bit")
        << makeIndexed(8, 8, 17, [](int x, int) { return x; }) << int(BmpRle::Depth::FourBit);
    QTest::newRow("pixel outside the colour table") << outside << int(BmpRle::Depth::EightBit);
}

void TstBmpRle::rejectsImagesItCannotStore()
{
    QFETCH(QImage, image);
    QFETCH(int, depth);
    // The encoder signals each kind of rejection only by returning an empty array.
    QVERIFY(BmpRle::encode(image, BmpRle::Depth(depth)).isEmpty());
}

QTEST_GUILESS_MAIN(TstBmpRle)
#include "tst_bmprle.moc"
