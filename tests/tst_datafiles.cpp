#include "windows/desktop/picturefile.h"
#include "rules/scenes.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

// The pictures the game reads at run time are the ones it needs.
class DataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyScenePictureLoadsRunLengthCompressed_data();
    void everyScenePictureLoadsRunLengthCompressed();
    void iconAtEveryThemeSize_data();
    void iconAtEveryThemeSize();
};

void DataFilesTest::everyScenePictureLoadsRunLengthCompressed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const Scene &scene : scenes()) {
        if (scene.picture)
            QTest::newRow(scene.picture) << QString::fromLatin1(scene.picture) << QSize(321, 241);
    }
    QTest::newRow("picword.rle") << QStringLiteral("picword.rle") << QSize(164, 115);
}

void DataFilesTest::everyScenePictureLoadsRunLengthCompressed()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFile f(QStringLiteral(KOLVANE_DATA_DIR "/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bmpProblem(bytes), QString());
    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    QCOMPARE(image.size(), size);
    // biCompression: 1 for 8-bit, 2 for 4-bit run-length coding.
    QVERIFY(bytes.size() > 34);
    const quint32 compression = qFromLittleEndian<quint32>(bytes.constData() + 30);
    QVERIFY2(compression == 1 || compression == 2, qPrintable(QString::number(compression)));
}

void DataFilesTest::iconAtEveryThemeSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("icon%1.png").arg(size))) << size;
}

// Desktops pick the icon file by its size; a wrong size or a square of
// opaque background would show as a blur or a block in the dock.
void DataFilesTest::iconAtEveryThemeSize()
{
    QFETCH(int, size);
    const QString file = QStringLiteral(KOLVANE_DATA_DIR "/../resources/icon%1.png").arg(size);
    QImage image;
    QVERIFY2(image.load(file, "PNG"), qPrintable(file));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
