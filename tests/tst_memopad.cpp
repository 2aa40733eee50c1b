#include "memo/memopad.h"
#include "playfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// The memo pad and its file, without a window: what a run reads, what it
// stamps, what it writes, and what is left when writing fails.
class MemoPadTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aMemoThatCannotBeReadStartsWithTheStampAlone_data();
    void aMemoThatCannotBeReadStartsWithTheStampAlone();
    void theFileIsReadLineByLineWhateverItsLineEnds_data();
    void theFileIsReadLineByLineWhateverItsLineEnds();
    void findingsComeAfterTheStampOfTheFirstTouch();
    void closeRestartReopenGivesTheOldTextBackWithOneMoreEmptyLine();
    void unreadableBytesLoadAndAreWrittenBackAsShown();
    void aTenMegabyteMemoLoadsInAFewSeconds();
    void aFailedWriteIsAskedAboutUntilCancelAndTheNextCloseSaves();
    void aWriteThatFailsHalfwayLeavesTheLastSavedMemo_data();
    void aWriteThatFailsHalfwayLeavesTheLastSavedMemo();
    void aMemoLeftInTheDataFolderNeverReachesATest();

private:
    static QTime nine() { return QTime(9, 5, 3); }
    static QTime ten() { return QTime(10, 0, 59); }
    static void write(const QString &file, const QByteArray &bytes);
    static QByteArray read(const QString &file);

    PlayFolder *m_folder = nullptr;
};

const QString stamp = QStringLiteral("09:05:03\r\n\r\n");

void MemoPadTest::init()
{
    m_folder = new PlayFolder;
}

void MemoPadTest::cleanup()
{
    delete m_folder;
}

void MemoPadTest::write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray MemoPadTest::read(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void MemoPadTest::aMemoThatCannotBeReadStartsWithTheStampAlone_data()
{
    QTest::addColumn<QString>("memo");
    QTest::newRow("no file yet") << QString();
    QTest::newRow("an empty file") << QStringLiteral("file");
    QTest::newRow("a folder in its place") << QStringLiteral("folder");
}

void MemoPadTest::aMemoThatCannotBeReadStartsWithTheStampAlone()
{
    QFETCH(QString, memo);
    if (memo == u"file")
        write(QStringLiteral("kolvamemo.txt"), {});
    else if (memo == u"folder")
        QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    QVERIFY(!pad.isCreated());
    pad.create();
    QCOMPARE(pad.text(), stamp);
    pad.create();
    QCOMPARE(pad.text(), stamp);
}

void MemoPadTest::theFileIsReadLineByLineWhateverItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("bare CR") << QByteArray("a\rb\r") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("no end on the last line") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("empty lines of every kind")
        << QByteArray("\na\n\r\r\nb\r\n\r\n") << QStringLiteral("\r\na\r\n\r\n\r\nb\r\n\r\n");
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringLiteral("\r\n");
    QTest::newRow("UTF-8") << QByteArray("金庫\r\n🔑\r\n")
                           << QString::fromUtf8("金庫\r\n🔑\r\n");
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbf金庫\r\n") << QString::fromUtf8("金庫\r\n");
    // Written by the game on Japanese Windows: two of its characters have a
    // backslash for their second byte.
    QTest::newRow("Shift-JIS, mixed ends, no last end")
        << QByteArray::fromHex("8352838b836f836c82cc959489ae0d0a835c83748367955c8ea60a8be08cc9"
                               "82cd825182c20d8dc58ce382cc8d73")
        << QString::fromUtf8("コルバネの部屋\r\nソフト表示\r\n金庫は２つ\r\n最後の行\r\n");
}

void MemoPadTest::theFileIsReadLineByLineWhateverItsLineEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, loaded);
    write(QStringLiteral("kolvamemo.txt"), file);

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    QCOMPARE(pad.text(), loaded + stamp);
}

void MemoPadTest::findingsComeAfterTheStampOfTheFirstTouch()
{
    write(QStringLiteral("kolvamemo.txt"), "old\r\n");
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    // The game's first touch may be a finding: the file is read and stamped first.
    pad.add(QStringLiteral("机の上にメモ帳"));
    pad.add(QStringLiteral("二行の\n発見"));
    QCOMPARE(pad.text(), QStringLiteral("old\r\n") + stamp
                             + QStringLiteral("机の上にメモ帳\r\n\r\n二行の\r\n発見\r\n\r\n"));
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), QByteArray("old\r\n"));
}

void MemoPadTest::closeRestartReopenGivesTheOldTextBackWithOneMoreEmptyLine()
{
    MemoPad first(QStringLiteral("kolvamemo.txt"), nine);
    first.add(QStringLiteral("番号は 😀 と ①"));
    // What the player typed in the editor, which knows only LF.
    first.setText(first.text() + QStringLiteral("自分のメモ\n\n"));
    const QString saved = first.text();
    QVERIFY(first.save());
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), (saved + QStringLiteral("\r\n")).toUtf8());

    MemoPad second(QStringLiteral("kolvamemo.txt"), ten);
    second.create();
    QCOMPARE(second.text(), saved + QStringLiteral("\r\n10:00:59\r\n\r\n"));
}

void MemoPadTest::unreadableBytesLoadAndAreWrittenBackAsShown()
{
    // Neither UTF-8 nor Shift-JIS, with NULs in it.
    write(QStringLiteral("kolvamemo.txt"), QByteArray("a\0b\xff\x80\r\nc\x82", 9));
    MemoPad first(QStringLiteral("kolvamemo.txt"), nine);
    first.create();
    QVERIFY(first.text().startsWith(QStringView(u"a\0b", 3)));
    QVERIFY(first.text().endsWith(stamp));
    QVERIFY(first.save());

    MemoPad second(QStringLiteral("kolvamemo.txt"), nine);
    second.create();
    QCOMPARE(second.text(), first.text() + QStringLiteral("\r\n") + stamp);
}

void MemoPadTest::aTenMegabyteMemoLoadsInAFewSeconds()
{
    QByteArray line = QByteArray::fromHex("8352838b836f836c82cc959489ae"); // Shift-JIS
    line += QByteArray(80, 'x') + "\n";
    QByteArray file;
    while (file.size() < 10 * 1024 * 1024)
        file += line;
    write(QStringLiteral("kolvamemo.txt"), file);

    QElapsedTimer clock;
    clock.start();
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    const qsizetype lines = file.count('\n');
    QCOMPARE(pad.text().size(), lines * (7 + 80 + 2) + stamp.size());
}

void MemoPadTest::aFailedWriteIsAskedAboutUntilCancelAndTheNextCloseSaves()
{
    // A folder where the file should be: this fails even for root.
    QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    write(QStringLiteral("kolvamemo.txt/keep"), "kept");
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.add(QStringLiteral("発見"));
    const QString text = pad.text();
    int asked = 0;
    QVERIFY(!pad.save([&asked] { return ++asked < 3; }));
    QCOMPARE(asked, 3);
    QCOMPARE(pad.text(), text);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(read(QStringLiteral("kolvamemo.txt/keep")), QByteArray("kept"));

    QVERIFY(QDir(QStringLiteral("kolvamemo.txt")).removeRecursively());
    QVERIFY(pad.save([] { return false; }));
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), (text + QStringLiteral("\r\n")).toUtf8());
}

void MemoPadTest::aWriteThatFailsHalfwayLeavesTheLastSavedMemo_data()
{
    // The file device buffers small writes and fails only when it flushes.
    QTest::addColumn<int>("size");
    QTest::newRow("smaller than the write buffer") << 10000;
    QTest::newRow("larger than the write buffer") << 100000;
}

void MemoPadTest::aWriteThatFailsHalfwayLeavesTheLastSavedMemo()
{
    QFETCH(int, size);
    // A file size limit makes the write itself fail part way, as a full disk
    // would, and it holds for root as well.
    write(QStringLiteral("kolvamemo.txt"), "last saved\r\n");
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.setText(QString(size, u'x'));

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    int asked = 0;
    const bool saved = pad.save([&asked] { return ++asked < 2; });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(asked, 2);
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), QByteArray("last saved\r\n"));
    QCOMPARE(QDir().entryList({QStringLiteral("kolvamemo.txt*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kolvamemo.txt")});
}

// Playing from a clone writes the memo into data/; a test starts without it.
void MemoPadTest::aMemoLeftInTheDataFolderNeverReachesATest()
{
    QTemporaryDir played;
    QVERIFY(played.isValid());
    for (const char *name : {"pic1.rle", "koe.wav", "kolvamemo.txt", "notes.txt"})
        write(played.filePath(QLatin1String(name)), "x");
    PlayFolder folder(played.path());
    QCOMPARE(QDir::current().entryList(QDir::Files, QDir::Name), QStringList({"koe.wav", "pic1.rle"}));
}

QTEST_GUILESS_MAIN(MemoPadTest)
#include "tst_memopad.moc"
