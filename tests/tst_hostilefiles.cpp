#include "windows/gameassembly.h"
#include "windows/desktop/language.h"
#include "windows/views/mainwindow.h"
#include "windows/viewcontrol.h"
#include "windows/desktop/picturefile.h"
#include "boxes.h"
#include "piperescue.h"
#include "playfolder.h"

#include <QDir>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Broken or hostile picture files end the game with a clear box, never with
// a crash, a hang or a picture made up from stale memory. A settings file
// that makes no sense is worth one line on stderr and its defaults.
class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aBrokenPictureEndsTheGameNamingTheFile_data();
    void aBrokenPictureEndsTheGameNamingTheFile();
    void aPictureChangedSinceItWasShownIsReadAgain_data();
    void aPictureChangedSinceItWasShownIsReadAgain();
    void aSettingsFileThatMakesNoSenseGivesTheDefaults_data();
    void aSettingsFileThatMakesNoSenseGivesTheDefaults();
};

namespace {

// A picture `width` pixels wide, with the given colour table (or masks) and pixels.
QByteArray bitmap(int bits, quint32 compression, qint32 height, const QByteArray &table, const QByteArray &pixels,
                  qint32 width = 4)
{
    QByteArray header(54, '\0');
    char *h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(54 + table.size() + pixels.size(), h + 2);
    qToLittleEndian<quint32>(54 + table.size(), h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    qToLittleEndian<qint32>(height, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(bits, h + 28);
    qToLittleEndian<quint32>(compression, h + 30);
    qToLittleEndian<quint32>(pixels.size(), h + 34);
    qToLittleEndian<quint32>(bits <= 8 ? table.size() / 4 : 0, h + 46);
    return header + table + pixels;
}

const QByteArray blackAndWhite("\0\0\0\0\xff\xff\xff\0", 8);

// A `width` x `height` picture, run-length coded, with the given pixel stream.
QByteArray rle(const QByteArray &stream, int bits = 8, qint32 height = 2, qint32 width = 4)
{
    return bitmap(bits, bits == 8 ? 1 : 2, height, blackAndWhite, stream, width);
}

// The same 4 x 2 picture with the old 12-byte header: 16-bit sides, no
// compression, a full table of three-byte colours.
QByteArray core(const QByteArray &pixels)
{
    QByteArray out(26, '\0');
    char *h = out.data();
    h[0] = 'B';
    h[1] = 'M';
    const QByteArray table = QByteArray("\0\0\0\xff\xff\xff", 6) + QByteArray(254 * 3, '\0');
    qToLittleEndian<quint32>(26 + table.size() + pixels.size(), h + 2);
    qToLittleEndian<quint32>(26 + table.size(), h + 10);
    qToLittleEndian<quint32>(12, h + 14);
    qToLittleEndian<qint16>(4, h + 18);
    qToLittleEndian<qint16>(2, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint16>(8, h + 24);
    return out + table + pixels;
}

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

QList<QPoint> row(int y, std::initializer_list<int> xs = {0, 1, 2, 3})
{
    QList<QPoint> out;
    for (int x : xs)
        out << QPoint(x, y);
    return out;
}

// What the heap holds, or -1 where that cannot be told.
qint64 heapInUse()
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// Catches what is written to standard error while it lives.
class StandardErrorCatcher
{
public:
    StandardErrorCatcher()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        if (m_file.open())
            dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCatcher() { release(); }

    QByteArray release()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

void HostileFilesTest::initTestCase()
{
#ifdef __GLIBC__
    // Fresh memory is zero often enough to hide pixels nobody set; have glibc
    // fill it instead. Its per-thread cache skips the fill, which is why the
    // pictures that test this are too tall for the cache.
    mallopt(M_PERTURB, 0x5a);
#endif
}

void HostileFilesTest::aBrokenPictureEndsTheGameNamingTheFile_data()
{
    QFile real(QStringLiteral(KOLVANE_DATA_DIR "/pic1.rle"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();

    // `made`: what stands in the picture's place; `reason`: what the box
    // says is wrong, empty when the picture is shown; `lit`: the pixels of
    // colour 1 then, all others being colour 0.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QList<QPoint>>("lit");
    const QString file = QStringLiteral("file");
    const QString ends = QStringLiteral("the file ends before its picture does");

    QTest::newRow("sound, 8-bit") << file << rle(bytes({4, 1, 0, 0, 2, 0, 2, 1, 0, 1})) << QString()
                                  << row(1) + row(0, {2, 3});
    QTest::newRow("sound, 4-bit") << file << rle(bytes({4, 0x10, 0, 0, 0, 4, 0x01, 0x10, 0, 1}), 4) << QString()
                                  << row(1, {0, 2}) + row(0, {1, 2});
    QTest::newRow("every row but no end of bitmap") << file << rle(bytes({4, 1, 0, 0, 2, 0, 2, 1, 0, 0})) << QString()
                                                    << row(1) + row(0, {2, 3});
    QTest::newRow("old core header") << file << core(bytes({1, 1, 1, 1, 0, 1, 0, 1})) << QString()
                                     << row(1) + row(0, {1, 3});
    QTest::newRow("a row closed early, the rest is colour 0")
        << file << rle(bytes({2, 1, 0, 0, 4, 1, 0, 1}), 8, 241, 8) << QString() << row(240, {0, 1}) + row(239);
    QTest::newRow("the picture closed early, 4-bit") << file << rle(bytes({4, 0x11, 0, 1}), 4, 241, 8) << QString()
                                                     << row(240);
    QTest::newRow("a jump over pixels") << file << rle(bytes({1, 1, 0, 2, 2, 1, 1, 1, 0, 1}), 8, 241, 8)
                                        << QString() << row(240, {0}) + row(239, {3});
    // The picture area shows 321 x 241 pixels; nothing beyond them is ever seen.
    QTest::newRow("as large as the picture area") << file << rle(bytes({1, 1, 0, 1}), 8, 241, 321) << QString()
                                                  << row(240, {0});

    QTest::newRow("zero size") << file << QByteArray() << QStringLiteral("not a BMP file") << QList<QPoint>();
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray()
                              << QStringLiteral("it is not a regular file") << QList<QPoint>();
    QTest::newRow("a pipe") << QStringLiteral("pipe") << QByteArray() << QStringLiteral("it is not a regular file")
                            << QList<QPoint>();
    QTest::newRow("a link to a pipe") << QStringLiteral("link to pipe") << QByteArray()
                                      << QStringLiteral("it is not a regular file") << QList<QPoint>();
    QTest::newRow("a link to /dev/zero") << QStringLiteral("link to /dev/zero") << QByteArray()
                                         << QStringLiteral("it is not a regular file") << QList<QPoint>();
    QTest::newRow("truncated header") << file << good.left(30) << QStringLiteral("the file ends inside its header")
                                      << QList<QPoint>();
    QTest::newRow("truncated pixels") << file << good.left(good.size() / 2) << ends << QList<QPoint>();
    QByteArray huge = good;
    qToLittleEndian<qint32>(1 << 20, huge.data() + 18);
    qToLittleEndian<qint32>(1 << 20, huge.data() + 22);
    const QString larger = QStringLiteral("larger than the 321 x 241 pixels the game shows");
    QTest::newRow("header lies about the size") << file << huge << larger << QList<QPoint>();
    QTest::newRow("a pixel wider than the picture area") << file << rle(bytes({0, 1}), 8, 241, 322) << larger
                                                         << QList<QPoint>();
    QTest::newRow("a pixel taller than the picture area") << file << rle(bytes({0, 1}), 8, 242, 321) << larger
                                                          << QList<QPoint>();
    QTest::newRow("8192 x 8192 in a kilobyte") << file << rle(bytes({0, 1}), 8, 8192, 8192) << larger
                                               << QList<QPoint>();
    QTest::newRow("8192 x 8192 in a kilobyte, top down")
        << file << bitmap(8, 0, -8192, blackAndWhite, QByteArray(1000, '\0'), 8192) << larger << QList<QPoint>();
    QByteArray offset = good;
    qToLittleEndian<quint32>(1u << 30, offset.data() + 10);
    QTest::newRow("pixels said to lie past the end") << file << offset
                                                     << QStringLiteral("the header points outside the file")
                                                     << QList<QPoint>();
    QByteArray early = good;
    qToLittleEndian<quint32>(54, early.data() + 10);
    QTest::newRow("pixels said to start in the colour table")
        << file << early << QStringLiteral("the pixels are said to start inside the header or colour table")
        << QList<QPoint>();
    QByteArray unknown = good;
    qToLittleEndian<quint32>(56, unknown.data() + 14);
    QTest::newRow("a header of unknown size") << file << unknown
                                              << QStringLiteral("the header is of a kind the game does not know")
                                              << QList<QPoint>();
    QTest::newRow("bitfields without pixels") << file << bitmap(32, 3, 2, QByteArray(12, '\xff'), {}) << ends
                                              << QList<QPoint>();
    QTest::newRow("a run longer than the row") << file << rle(bytes({200, 1, 0, 0, 4, 0, 0, 1}))
                                               << QStringLiteral("a run goes past the picture") << QList<QPoint>();
    QTest::newRow("more rows than the picture") << file
                                                << rle(bytes({4, 1, 0, 0, 4, 0, 0, 0, 0, 0, 4, 1, 0, 1}))
                                                << QStringLiteral("more rows than the picture has") << QList<QPoint>();
    QTest::newRow("a jump past the bottom") << file << rle(bytes({0, 2, 0, 9, 4, 1, 0, 1}))
                                            << QStringLiteral("a jump goes past the picture") << QList<QPoint>();
    QTest::newRow("literal pixels past the row") << file << rle(bytes({0, 6, 1, 1, 1, 1, 1, 1, 0, 0, 4, 0, 0, 1}))
                                                 << QStringLiteral("pixels go past the picture") << QList<QPoint>();
    QTest::newRow("the file ends after the first row") << file << rle(bytes({4, 1, 0, 0})) << ends << QList<QPoint>();
    QByteArray word = rle(bytes({4, 1, 0, 0, 4, 0, 0, 1}));
    qToLittleEndian<quint16>(4, word.data() + 28);
    QTest::newRow("8-bit coding on 4-bit pixels") << file << word << QStringLiteral("the header contradicts itself")
                                                  << QList<QPoint>();
}

void HostileFilesTest::aBrokenPictureEndsTheGameNamingTheFile()
{
    QFETCH(QString, made);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(QList<QPoint>, lit);
    PlayFolder folder;
    const QString path = folder.path(QStringLiteral("pic1.rle"));
    QFile::remove(path);
    QString pipe;
    if (made.contains(u"pipe")) {
        pipe = made == u"pipe" ? path : folder.path(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }
    if (made == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (made == u"link to pipe") {
        QVERIFY(QFile::link(pipe, path));
    } else if (made == u"link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (made == u"file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::optional<PipeRescue> rescue;
    if (!pipe.isEmpty())
        rescue.emplace(pipe);

    QList<int> exits;
    // In English, where a reason that missed the catalogue would show in Japanese.
    Language language;
    language.use(QStringLiteral("en"));
    GameAssembly game(Settings::load(), language, [&](int status) { exits << status; });
    MainWindow &window = game.window();
    // At the largest zoom a picture would cost the most.
    game.view().chooseZoom(zoom::largest);
    BoxAnswerer boxes;
    const qint64 heapBefore = heapInUse();
    window.game().lookAround();
    if (rescue)
        QVERIFY2(!rescue->stop(), "the game waited in open() for a writer");
    if (reason.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(exits.isEmpty());
        // Shown, it keeps no copy at the zoom: a whole picture area is
        // 0.3 MB at 1x and 25 MB at 9x.
        window.findChild<QWidget *>(QStringLiteral("picm"))->grab();
        if (heapBefore >= 0) {
            const qint64 kept = heapInUse() - heapBefore;
            QVERIFY2(kept < 2 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes kept").arg(kept)));
        }
        QString problem;
        const QImage shown = readPicture(path, &problem);
        QCOMPARE(problem, QString());
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int expected = lit.contains(QPoint(x, y)) ? 1 : 0;
                if (shown.pixelIndex(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(shown.pixelIndex(x, y))));
            }
        }
        return;
    }
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].contains(QStringLiteral("pic1.rle")));
    QVERIFY2(boxes.texts[0].contains(reason), qPrintable(boxes.texts[0]));
    QCOMPARE(exits.size(), 1);
    QVERIFY(exits[0] != 0);
    // And in Japanese not a word of English, whatever the reason.
    language.use(QStringLiteral("ja"));
    QString japanese;
    QVERIFY(readPicture(path, &japanese).isNull());
    QVERIFY2(!japanese.contains(QRegularExpression(QStringLiteral("[a-z]{2}"))), qPrintable(japanese));
}

void HostileFilesTest::aPictureChangedSinceItWasShownIsReadAgain_data()
{
    // `made`: what stands in the place of pic1.rle once it has been shown,
    // the file written over with `content`, or something else; `sameTime`: its time of
    // change set back; `reason`: what the box says, empty when a picture is
    // shown; `shows`: the file whose picture the game shows then.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("sameTime");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("shows");
    const auto read = [](const char *name) {
        QFile file(QDir(QStringLiteral(KOLVANE_DATA_DIR)).filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray good = read("pic1.rle");
    QByteArray taller = good;
    qToLittleEndian<qint32>(242, taller.data() + 22);
    QTest::newRow("a broken one of the same size and time")
        << QStringLiteral("file") << taller << true << QStringLiteral("larger than the") << QString();
    QTest::newRow("another picture in its place")
        << QStringLiteral("file") << read("pic2.rle") << false << QString() << QStringLiteral("pic2.rle");
    QTest::newRow("written again unchanged") << QStringLiteral("file") << good << false << QString()
                                             << QStringLiteral("pic1.rle");
    QTest::newRow("removed") << QStringLiteral("nothing") << QByteArray() << false
                             << QStringLiteral("the file is missing") << QString();
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << QByteArray() << false
                                           << QStringLiteral("it is not a regular file") << QString();
}

// Turning back to a view shows the file as it is on disk then, not as it
// was when the view was last shown.
void HostileFilesTest::aPictureChangedSinceItWasShownIsReadAgain()
{
    QFETCH(QString, made);
    QFETCH(QByteArray, content);
    QFETCH(bool, sameTime);
    QFETCH(QString, reason);
    QFETCH(QString, shows);
    PlayFolder folder;
    QList<int> exits;
    Language language;
    language.use(QStringLiteral("en"));
    GameAssembly game(Settings::load(), language, [&](int status) { exits << status; });
    MainWindow &window = game.window();
    BoxAnswerer boxes;
    QWidget *picm = window.findChild<QWidget *>(QStringLiteral("picm"));
    QHash<QString, QImage> seen;
    for (int view = 0; view < 3; ++view) {
        window.game().lookAround();
        seen.insert(window.game().controls().picture, picm->grab().toImage());
    }
    QVERIFY(seen.contains(QStringLiteral("pic1.rle")) && seen.contains(QStringLiteral("pic2.rle")));

    const QString path = folder.path(QStringLiteral("pic1.rle"));
    struct stat before {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &before), 0);
    if (made != u"file")
        QVERIFY(QFile::remove(path));
    if (made == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (made == u"file") {
        // Written over in place: the same file, as far as its name and
        // number go.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();
        const timespec times[] = {before.st_atim, before.st_mtim};
        if (sameTime)
            QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    window.game().lookAround();
    QCOMPARE(window.game().controls().picture, QStringLiteral("pic1.rle"));
    if (reason.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(exits.isEmpty());
        QVERIFY(picm->grab().toImage() == seen.value(shows));
        return;
    }
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(reason), qPrintable(boxes.texts[0]));
    QCOMPARE(exits.size(), 1);
}

void HostileFilesTest::aSettingsFileThatMakesNoSenseGivesTheDefaults_data()
{
    // `made`: a file with `content`, or something else in its place;
    // `settings`: what the game starts with; `complains`: whether stderr
    // hears of it; `kept`: lines still there after the game saved a choice;
    // `saves`: whether that choice reaches the file at all.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("complains");
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<bool>("saves");
    const QString file = QStringLiteral("file");
    Settings two;
    two.zoom = 2;
    Settings everything = two;
    everything.fullscreen = everything.captions = everything.revealHotspots = everything.pointingCursor = true;
    everything.describeScenes = true;
    everything.language = QStringLiteral("en");
    everything.volume = 40;
    everything.muted = true;

    QTest::newRow("empty") << file << QByteArray() << Settings() << false << QByteArrayList() << true;
    QByteArray good("[General]\nzoom=2\nfullscreen=true\ncaptions=1\nrevealHotspots=TRUE\n"
                    "pointingCursor=true\nlanguage=en\nvolume=40\nmuted=true\ndescribeScenes=true\n");
    // A setting added later must be in this row too: its key in the file, and
    // a value other than its default in what the game reads. A flag is read
    // as every flag is, so one added later comes in by itself, set against
    // its default; a number or a word has a range of its own to be written here.
    const Settings defaults;
    for (const Setting &row : settingRows()) {
        if (row.flag && !good.contains('\n' + QByteArray(row.key) + '=')) {
            everything.*row.flag = !(defaults.*row.flag);
            good += QByteArray(row.key) + (everything.*row.flag ? "=true\n" : "=false\n");
        }
        QVERIFY2(good.contains('\n' + QByteArray(row.key) + '='), row.key);
        const bool chosen = row.flag     ? everything.*row.flag != defaults.*row.flag
                            : row.number ? everything.*row.number != defaults.*row.number
                                         : everything.*row.word != defaults.*row.word;
        QVERIFY2(chosen, row.key);
    }
    QTest::newRow("every setting good")
        << file
        << good
        << everything << false << QByteArrayList{"language=en", "volume=40", "muted=true"} << true;
    QTest::newRow("zoom a word") << file << QByteArray("[General]\nzoom=huge\n") << Settings() << true
                                 << QByteArrayList() << true;
    QTest::newRow("zoom 0") << file << QByteArray("[General]\nzoom=0\n") << Settings() << true << QByteArrayList()
                            << true;
    QTest::newRow("zoom negative") << file << QByteArray("[General]\nzoom=-2\n") << Settings() << true
                                   << QByteArrayList() << true;
    QTest::newRow("zoom past the last key") << file << QByteArray("[General]\nzoom=10\n") << Settings() << true
                                            << QByteArrayList() << true;
    QTest::newRow("zoom past 32 bits") << file << QByteArray("[General]\nzoom=4294967298\n") << Settings() << true
                                       << QByteArrayList() << true;
    // Qt's own reading would make whatever the stream declares: here room
    // for four billion values, 128 GB.
    QTest::newRow("zoom a serialised value")
        << file << QByteArray("[General]\nzoom=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xfe)\n") << Settings() << true
        << QByteArrayList() << true;
    QTest::newRow("fullscreen maybe") << file << QByteArray("[General]\nfullscreen=maybe\n") << Settings() << true
                                      << QByteArrayList() << true;
    QTest::newRow("an unknown language") << file << QByteArray("[General]\nlanguage=xx\n") << Settings() << true
                                         << QByteArrayList() << true;
    QTest::newRow("a list for a number") << file << QByteArray("[General]\nzoom=2, 3\n") << Settings() << true
                                         << QByteArrayList() << true;
    QTest::newRow("volume past 100") << file << QByteArray("[General]\nvolume=101\n") << Settings() << true
                                     << QByteArrayList() << true;
    QTest::newRow("volume negative") << file << QByteArray("[General]\nvolume=-1\n") << Settings() << true
                                     << QByteArrayList() << true;
    QTest::newRow("volume in decibels") << file << QByteArray("[General]\nvolume=-6dB\n") << Settings() << true
                                        << QByteArrayList() << true;
    QTest::newRow("muted maybe") << file << QByteArray("[General]\nmuted=maybe\n") << Settings() << true
                                 << QByteArrayList() << true;
    QTest::newRow("one bad value among good ones")
        << file << QByteArray("[General]\nzoom=2\nfullscreen=perhaps\n") << two << true << QByteArrayList()
        << true;
    QTest::newRow("binary") << file << QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe[=]\0zoom=\xff", 22) << Settings()
                            << true << QByteArrayList() << true;
    QTest::newRow("a comment, a key and a section of someone else's")
        << file << QByteArray("; mine\n[General]\nzoom=2\nbrightness=7\n[Elsewhere]\nkey=value\n") << two << false
        << QByteArrayList{"; mine", "brightness=7", "[Elsewhere]", "key=value"} << true;
    // What the game does not know goes back as it came, in whatever
    // encoding and with whatever line ends; only its own lines are its own.
    QTest::newRow("bytes that are not UTF-8 in what the game does not know")
        << file << QByteArray("; caf\xe9\n[General]\nzoom=2\nname=\xff\xfe\n[\xc4rger]\nkey=\xe9t\xe9\n") << two
        << false << QByteArrayList{"; caf\xe9", "name=\xff\xfe", "[\xc4rger]", "key=\xe9t\xe9"} << true;
    QTest::newRow("CR LF line ends")
        << file << QByteArray("; mine\r\n[General]\r\nzoom=2\r\nbrightness=7\r\n[Elsewhere]\r\nkey=value")
        << two << false << QByteArrayList{"; mine\r", "brightness=7\r", "[Elsewhere]\r", "key=value\r"} << true;
    // A file the game does not read whole is never written over, and
    // neither is one a save would take past what it reads.
    const QByteArray full = QByteArray("; mine\n[General]\nzoom=2\n").leftJustified(64 * 1024, ';');
    QTest::newRow("64 KB") << file << full << two << false << QByteArrayList() << false;
    QTest::newRow("a byte past 64 KB") << file << full + '\n' << Settings() << true << QByteArrayList() << false;
    QTest::newRow("larger than any settings") << file << QByteArray("[General]\nzoom=2\n").leftJustified(1 << 20, ';')
                                              << Settings() << true << QByteArrayList() << false;
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << Settings() << true << QByteArrayList()
                              << false;
    QTest::newRow("a pipe") << QStringLiteral("pipe") << QByteArray() << Settings() << true << QByteArrayList()
                            << false;
    QTest::newRow("a link to a pipe") << QStringLiteral("link to pipe") << QByteArray() << Settings() << true
                                      << QByteArrayList() << false;
}

void HostileFilesTest::aSettingsFileThatMakesNoSenseGivesTheDefaults()
{
    QFETCH(QString, made);
    QFETCH(QByteArray, content);
    QFETCH(Settings, settings);
    QFETCH(bool, complains);
    QFETCH(QByteArrayList, kept);
    QFETCH(bool, saves);
    PlayFolder folder;
    const QString path = folder.path(QStringLiteral("config/kolvane/kolvane.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString pipe = made == u"pipe" ? path : folder.path(QStringLiteral("pipe"));
    if (made.contains(u"pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (made == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (made == u"link to pipe") {
        QVERIFY(QFile::link(pipe, path));
    } else if (made == u"file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::optional<PipeRescue> rescue;
    if (made.contains(u"pipe"))
        rescue.emplace(pipe);

    StandardErrorCatcher catcher;
    QList<int> exits;
    Language language;
    GameAssembly game(Settings::load(), language, [&](int status) { exits << status; });
    const QByteArray said = catcher.release();
    if (rescue)
        QVERIFY2(!rescue->stop(), "the game waited in open() for a writer");

    QVERIFY(exits.isEmpty());
    QCOMPARE(game.settings(), settings);
    if (complains)
        QVERIFY2(said.startsWith("kolvane: ") && said.contains("kolvane.ini") && said.count('\n') == 1, said);
    else
        QCOMPARE(said, QByteArray());

    // A choice is kept in a file, and only in one the game reads whole:
    // anything else in its place is left as it is.
    game.view().chooseZoom(3);
    if (saves) {
        QCOMPARE(Settings::load().zoom, 3);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArrayList lines = file.readAll().split('\n');
        for (const QByteArray &line : kept)
            QVERIFY2(lines.contains(line), line.toPercentEncoding(" ;=[]").constData());
    } else if (made == u"file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == content);
    } else {
        QVERIFY(!QFileInfo(path).isFile());
    }
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
