/*
 * Runs the game window on an offscreen 1920 x 1080 screen and checks that the picture and the text
 * keep whole-pixel sizes at the desktop's scale. main() writes a platform config file whose
 * logical dpi comes from KOLVANE_TEST_DPI, or 96 if it is unset. It then calls
 * keepDesktopScaleWhole() before QApplication exists, because the scale is fixed once the
 * application starts. wholeScaleFactors() is also tested directly on QT_SCALE_FACTOR-style
 * strings.
 */
#include "windows/zoom/desktopscale.h"
#include "windows/views/mainwindow.h"
#include "windows/desktop/picturefile.h"
#include "windows/zoom/placement.h"
#include "gamewindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <cmath>

// The game on a 1920 x 1080 screen whose desktop scales by 150 %, set the way
// the run says: QT_SCALE_FACTOR, or the screen's dpi (KOLVANE_TEST_DPI, as
// Xft.dpi sets it on a desktop), started as main() starts it.
class ScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPicturePixelIsAnEqualBlockAtTheLargestSizeThatFits();
    void theTextKeepsToTheBoxesLaidOutForIt();
    void factorsComeDownToWholeNumbers_data();
    void factorsComeDownToWholeNumbers();
};

void ScaleTest::everyPicturePixelIsAnEqualBlockAtTheLargestSizeThatFits()
{
    GameWindow play;
    QVERIFY(play.exposed());
    play.lookAround();
    QCOMPARE(play.game().controls().picture, QStringLiteral("pic1.rle"));
    QString problem;
    const QImage picture = readPicture(play.folder().path(QStringLiteral("pic1.rle")), &problem)
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!picture.isNull(), qPrintable(problem));

    const qreal scale = play.window().devicePixelRatioF();
    // A fractional ratio would make some picture pixels one screen pixel wider than others, so
    // only whole ratios are accepted.
    QVERIFY2(scale == std::floor(scale), qPrintable(QStringLiteral("the window is scaled by %1").arg(scale)));
    // 2 x 398 and the frame fit into 1080 screen pixels; 3 x 398 do not.
    const int block = play.window().zoom() * int(scale);
    QCOMPARE(block, 2);

    const QImage shown = play.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = play.picm()->geometry();
    // geometry() is in logical pixels; multiplying by the ratio gives the picture's place in the
    // grabbed image's device pixels.
    const QPoint origin = area.topLeft() * scale;
    QCOMPARE(area.size() * scale, picture.size() * block);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            for (int k = 0; k < block * block; ++k) {
                // k walks one block row by row: k % block is the column and k / block the row, so
                // with block 2, k = 3 is offset (1, 1).
                const QPoint at = origin + QPoint(x * block + k % block, y * block + k / block);
                if (shown.pixel(at) != picture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("picture pixel %1,%2 differs at screen pixel %3,%4")
                                         .arg(x).arg(y).arg(at.x()).arg(at.y())));
            }
        }
    }
}

void ScaleTest::theTextKeepsToTheBoxesLaidOutForIt()
{
    GameWindow play;
    // The message line is 15.75 points at 96 dpi, 21 pixels, in a line laid
    // out in those pixels: a desktop's larger dpi must not grow it alone.
    auto *labmes = play.window().findChild<QLabel *>(QStringLiteral("labmes"));
    QCOMPARE(QFontInfo(labmes->font()).pixelSize(), 21 * play.window().zoom());
    // The application font is set to gothic(9) in main(): 9 points at 96 dpi is 9 * 96 / 72 = 12
    // pixels, unchanged by a larger desktop dpi.
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), 12);
}

// Stands for an empty optional, so value_or lets a single column express both a result and a
// refusal.
const QByteArray leftOut("(left out)");

void ScaleTest::factorsComeDownToWholeNumbers_data()
{
    QTest::addColumn<QByteArray>("factors");
    QTest::addColumn<QByteArray>("whole");

    // Fractions round down to the whole number below, and anything under 1 becomes 1, as in the
    // 0.5 row.
    QTest::newRow("150 %") << QByteArray("1.5") << QByteArray("1");
    QTest::newRow("175 %") << QByteArray("1.75") << QByteArray("1");
    QTest::newRow("200 % stays") << QByteArray("2") << QByteArray("2");
    QTest::newRow("250 %") << QByteArray("2.5") << QByteArray("2");
    QTest::newRow("below 100 %") << QByteArray("0.5") << QByteArray("1");
    QTest::newRow("screens in order") << QByteArray("1.25;3") << QByteArray("1;3");
    // Lists keep their order and screen names; each factor is brought down on its own.
    QTest::newRow("screens by name") << QByteArray("eDP-1=1.5;HDMI-1=2") << QByteArray("eDP-1=1;HDMI-1=2");
    QTest::newRow("16 stays") << QByteArray("16") << QByteArray("16");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Left out whole: no screen has such a scale.
    QTest::newRow("not a number") << QByteArray("large") << leftOut;
    QTest::newRow("above 16") << QByteArray("16.5") << leftOut;
    // One bad factor refuses the whole list, rather than passing the good screen alone.
    QTest::newRow("one screen of two") << QByteArray("eDP-1=2;HDMI-1=nan") << leftOut;
}

void ScaleTest::factorsComeDownToWholeNumbers()
{
    QFETCH(QByteArray, factors);
    QFETCH(QByteArray, whole);
    QCOMPARE(wholeScaleFactors(factors).value_or(leftOut), whole);
}

int main(int argc, char *argv[])
{
    // The folder must outlive the QApplication, since the platform reads the file when the
    // application starts.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray dpi = qEnvironmentVariableIsSet("KOLVANE_TEST_DPI") ? qgetenv("KOLVANE_TEST_DPI") : "96";
    config.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                  "logicalDpi": )" + dpi + R"(, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    // Must come before QApplication, which fixes the scale factors when it is constructed.
    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    app.setFont(gothic(9));
    ScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale.moc"
