#include "windows/mainwindow.h"
#include "boxes.h"
#include "playfolder.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

// Broken or hostile picture files end the game with a clear box, never with
// a crash or a hang.
class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void aBrokenPictureEndsTheGameNamingTheFile_data();
    void aBrokenPictureEndsTheGameNamingTheFile();
};

namespace {

// A 4 x 2 picture, run-length coded, with the given pixel stream.
QByteArray rle(const QByteArray &stream, int bits = 8)
{
    const qint32 width = 4;
    const qint32 height = 2;
    QByteArray header(54, '\0');
    char *h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    const quint32 paletteSize = 2 * 4;
    qToLittleEndian<quint32>(54 + paletteSize + stream.size(), h + 2);
    qToLittleEndian<quint32>(54 + paletteSize, h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    qToLittleEndian<qint32>(height, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(bits, h + 28);
    qToLittleEndian<quint32>(bits == 8 ? 1 : 2, h + 30);
    qToLittleEndian<quint32>(stream.size(), h + 34);
    qToLittleEndian<quint32>(2, h + 46);
    const QByteArray palette("\0\0\0\0\xff\xff\xff\0", 8);
    return header + palette + stream;
}

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

} // namespace

void HostileFilesTest::aBrokenPictureEndsTheGameNamingTheFile_data()
{
    QFile real(QStringLiteral(KOLVANE_DATA_DIR "/pic1.rle"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();

    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    QTest::addColumn<bool>("loads");
    QTest::newRow("sound, 8-bit") << rle(bytes({4, 1, 0, 0, 2, 0, 2, 1, 0, 1})) << false << true;
    QTest::newRow("sound, 4-bit") << rle(bytes({4, 0x10, 0, 0, 0, 4, 0x01, 0x10, 0, 1}), 4) << false << true;
    QTest::newRow("zero size") << QByteArray() << false << false;
    QTest::newRow("a directory") << QByteArray() << true << false;
    QTest::newRow("truncated header") << good.left(30) << false << false;
    QTest::newRow("truncated pixels") << good.left(good.size() / 2) << false << false;
    QByteArray huge = good;
    qToLittleEndian<qint32>(1 << 20, huge.data() + 18);
    qToLittleEndian<qint32>(1 << 20, huge.data() + 22);
    QTest::newRow("header lies about the size") << huge << false << false;
    QByteArray offset = good;
    qToLittleEndian<quint32>(1u << 30, offset.data() + 10);
    QTest::newRow("pixels said to lie past the end") << offset << false << false;
    QTest::newRow("a run longer than the row") << rle(bytes({200, 1, 0, 0, 4, 0, 0, 1})) << false << false;
    QTest::newRow("more rows than the picture") << rle(bytes({4, 1, 0, 0, 4, 0, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1})) << false << false;
    QTest::newRow("a jump past the bottom") << rle(bytes({0, 2, 0, 9, 4, 1, 0, 1})) << false << false;
    QTest::newRow("literal pixels past the row") << rle(bytes({0, 6, 1, 1, 1, 1, 1, 1, 0, 0, 4, 0, 0, 1})) << false << false;
    QTest::newRow("no end of bitmap") << rle(bytes({4, 1, 0, 0})) << false << false;
    QByteArray word = rle(bytes({4, 1, 0, 0, 4, 0, 0, 1}));
    qToLittleEndian<quint16>(4, word.data() + 28);
    QTest::newRow("8-bit coding on 4-bit pixels") << word << false << false;
}

void HostileFilesTest::aBrokenPictureEndsTheGameNamingTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    QFETCH(bool, loads);
    PlayFolder folder;
    const QString path = folder.path(QStringLiteral("pic1.rle"));
    QFile::remove(path);
    if (directory) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QList<int> exits;
    MainWindow window([&](int status) { exits << status; });
    BoxAnswerer boxes;
    window.game().lookAround();
    if (loads) {
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(exits.isEmpty());
        return;
    }
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains(QStringLiteral("pic1.rle")));
    QCOMPARE(exits.size(), 1);
    QVERIFY(exits[0] != 0);
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
