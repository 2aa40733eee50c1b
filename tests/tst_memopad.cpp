/*
 * Tests the memo pad's file handling without any window, using real files in the current
 * directory. Each test writes raw bytes under kolvamemo.txt. It then builds a MemoPad with a clock
 * function (nine or ten), whose time becomes the stamp added below the loaded text. Finally it
 * checks text(), the bytes save() leaves on disk and which entries remain in the folder. Failures
 * are made for real with fifos, links, folders, a file size limit and fork plus SIGKILL. init's
 * PlayFolder and cleanup's delete bracket every test.
 */
#include "rules/memopad.h"
#include "piperescue.h"
#include "playfolder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {


// The byte-order mark is written on purpose: the UTF-16 rows expect the pad to recognise the
// encoding from it.
QByteArray utf16(QStringView text, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

// What lies under a name, without reading it.
QString inPlace(const QString &name)
{
    // QFileInfo only stats the name and never opens it, so a fifo or /dev/zero is neither read nor
    // waited on; comparing this string before and after a save shows the entry was not touched.
    const QFileInfo info(name);
    return QStringLiteral("link %1, file %2, folder %3, %4 bytes, changed %5")
        .arg(info.symLinkTarget())
        .arg(info.isFile())
        .arg(info.isDir())
        .arg(info.size())
        .arg(info.lastModified().toString(Qt::ISODateWithMs));
}

// Spliced into otherwise UTF-8 files to make the rows these tests call mixed, and repeated to
// build a large non-UTF-8 memo.
const QByteArray shiftJisKolvane = QByteArray::fromHex("8352838b836f836c"); // コルバネ

} // namespace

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
    void aMemoNotAllUtf8IsKeptBesideItBeforeItIsFirstSavedOver_data();
    void aMemoNotAllUtf8IsKeptBesideItBeforeItIsFirstSavedOver();
    void findingsComeAfterTheStampOfTheFirstTouch();
    void aFindingStartsOnALineOfItsOwn_data();
    void aFindingStartsOnALineOfItsOwn();
    void closeRestartReopenGivesTheOldTextBackWithOneMoreEmptyLine();
    void unreadableBytesLoadAndAreWrittenBackAsShown();
    void aTenMegabyteMemoLoadsWhole();
    void aFailedWriteIsAskedAboutUntilCancelAndTheNextCloseSaves();
    void aWriteThatFailsHalfwayLeavesTheLastSavedMemo_data();
    void aWriteThatFailsHalfwayLeavesTheLastSavedMemo();
    void whatAKilledSaveLeftIsClearedAndNothingElse_data();
    void whatAKilledSaveLeftIsClearedAndNothingElse();
    void aMemoLeftInTheDataFolderNeverReachesATest();

private:
    // The two clocks give different stamps, so a second run's stamp can be told apart from the
    // first run's.
    static QTime nine() { return QTime(9, 5, 3); }
    static QTime ten() { return QTime(10, 0, 59); }
    static void write(const QString &file, const QByteArray &bytes);
    static QByteArray read(const QString &file);
    static QString killWhileSaving(const QByteArray &memo);
    static QStringList folder()
    {
        // Hidden and system entries are listed too, so a dot-named leftover or a fifo is counted;
        // sorting by name lets it be compared with a sorted list.
        return QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    PlayFolder *m_folder = nullptr;
};

// The text the nine clock is expected to add: the time, a line end, then one empty line.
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
    // A failed check here only returns from this helper; QTest still records the failure against
    // the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray MemoPadTest::read(const QString &file)
{
    QFile f(file);
    // An open failure gives a marker rather than an empty array, so a missing file never equals an
    // expected empty memo.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void MemoPadTest::aMemoThatCannotBeReadStartsWithTheStampAlone_data()
{
    QTest::addColumn<QString>("memo");
    // There but not read whole: the player is told, and it is never saved over.
    QTest::addColumn<bool>("leftAlone");
    // A null string matches no branch below, so no entry is made at all.
    QTest::newRow("no file yet") << QString() << false;
    QTest::newRow("an empty file") << QStringLiteral("file") << false;
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << true;
    QTest::newRow("a link into a folder") << QStringLiteral("link to folder") << true;
    QTest::newRow("a pipe") << QStringLiteral("pipe") << true;
    QTest::newRow("a link to a pipe") << QStringLiteral("link to pipe") << true;
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero") << true;
    // The pad refuses anything past sizeLimit; resizing to one byte more creates the file without
    // writing its contents.
    QTest::newRow("larger than the pad takes") << QStringLiteral("huge") << true;
    QTest::newRow("write-only") << QStringLiteral("write-only") << true;
}

void MemoPadTest::aMemoThatCannotBeReadStartsWithTheStampAlone()
{
    QFETCH(QString, memo);
    QFETCH(bool, leftAlone);
    const QString name = QStringLiteral("kolvamemo.txt");
    if (memo == u"file") {
        write(name, {});
    } else if (memo == u"folder") {
        QVERIFY(QDir().mkdir(name));
    } else if (memo == u"link to folder") {
        QVERIFY(QDir().mkdir(QStringLiteral("notes")));
        QVERIFY(QFile::link(QStringLiteral("notes"), name));
    } else if (memo == u"pipe") {
        QCOMPARE(mkfifo(qPrintable(name), 0600), 0);
    } else if (memo == u"link to pipe") {
        QCOMPARE(mkfifo("pipe", 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), name));
    } else if (memo == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    } else if (memo == u"huge") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(MemoPad::sizeLimit + 1));
    } else if (memo == u"write-only") {
        // Permission bits do not stop root from reading, so this row could not fail to load.
        if (geteuid() == 0)
            QSKIP("root reads a write-only file");
        write(name, "old\r\n");
        QVERIFY(QFile::setPermissions(name, QFile::WriteOwner));
    }
    // Taken before the pad exists, to compare with the entry after the refused save.
    const QString before = inPlace(name);

    MemoPad pad(name, nine);
    // Constructing the pad must not read the file; only create() or a first add() does.
    QVERIFY(!pad.isCreated());
    // Watches the fifo path during create(): the memo itself in the pipe row, otherwise the 'pipe'
    // entry the link row makes. A true stop() means create() blocked on a fifo.
    PipeRescue rescue(memo == u"pipe" ? name : QStringLiteral("pipe"));
    pad.create();
    QVERIFY2(!rescue.stop(), "waited on a pipe");
    QCOMPARE(pad.text(), stamp);
    // A second create() neither reloads nor stamps again.
    pad.create();
    QCOMPARE(pad.text(), stamp);

    // takeNotice hands the notice over once and clears it, as the next line checks.
    const QString notice = pad.takeNotice();
    QCOMPARE(!notice.isEmpty(), leftAlone);
    QVERIFY(pad.takeNotice().isEmpty());
    if (leftAlone)
        QVERIFY2(notice.contains(name), qPrintable(notice));

    pad.add(QStringLiteral("発見"));
    int asked = 0;
    // The callback would refuse on its first call, so asked staying 0 shows save() never asked: it
    // succeeds at once for a loadable memo and gives up without trying for one left alone.
    QCOMPARE(pad.save([&asked] { return ++asked < 0; }), !leftAlone);
    QCOMPARE(asked, 0);
    if (leftAlone)
        QCOMPARE(inPlace(name), before);
}

void MemoPadTest::theFileIsReadLineByLineWhateverItsLineEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("bare LF") << QByteArray("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("bare CR") << QByteArray("a\rb\r") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("no end on the last line") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb\r\n");
    // Traced: "\n" gives an empty line, "a\n" gives a, a lone "\r" gives an empty line, and "\r\n"
    // gives another, so CR followed by CR LF counts as two line ends, not one.
    QTest::newRow("empty lines of every kind")
        << QByteArray("\na\n\r\r\nb\r\n\r\n") << QStringLiteral("\r\na\r\n\r\n\r\nb\r\n\r\n");
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringLiteral("\r\n");
    QTest::newRow("UTF-8") << QByteArray("金庫\r\n🔑\r\n")
                           << QString::fromUtf8("金庫\r\n🔑\r\n");
    // The mark itself does not reach the text.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbf金庫\r\n") << QString::fromUtf8("金庫\r\n");
    // Written by the game on Japanese Windows: two of its characters have a
    // backslash for their second byte.
    QTest::newRow("Shift-JIS, mixed ends, no last end")
        << QByteArray::fromHex("8352838b836f836c82cc959489ae0d0a835c83748367955c8ea60a8be08cc9"
                               "82cd825182c20d8dc58ce382cc8d73")
        << QString::fromUtf8("コルバネの部屋\r\nソフト表示\r\n金庫は２つ\r\n最後の行\r\n");
    // One stray byte spoils its own line and no other.
    QTest::newRow("UTF-8 with one byte that is not")
        << QByteArray("前回のメモ\r\n金庫の番号は６８\r\ncaf\xe9\r\n")
        << QString::fromUtf8("前回のメモ\r\n金庫の番号は６８\r\ncaf\xef\xbf\xbd\r\n");
    // The encoding is chosen line by line, so the spliced line decodes on its own while its
    // neighbours stay UTF-8.
    QTest::newRow("UTF-8 with a Shift-JIS line added")
        << QByteArray("金庫\n") + shiftJisKolvane + "\n最後\n" << QString::fromUtf8("金庫\r\nコルバネ\r\n最後\r\n");
    QTest::newRow("UTF-16, little-endian, with its mark")
        << utf16(u"金庫\r\ncafé", QStringConverter::Utf16LE) << QString::fromUtf8("金庫\r\ncafé\r\n");
    QTest::newRow("UTF-16, big-endian, with its mark")
        << utf16(u"金庫\ncafé\n", QStringConverter::Utf16BE) << QString::fromUtf8("金庫\r\ncafé\r\n");
}

void MemoPadTest::theFileIsReadLineByLineWhateverItsLineEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, loaded);
    write(QStringLiteral("kolvamemo.txt"), file);

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    // The old text comes first, with the stamp after it.
    QCOMPARE(pad.text(), loaded + stamp);
}

void MemoPadTest::aMemoNotAllUtf8IsKeptBesideItBeforeItIsFirstSavedOver_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("keptBefore");   // from an earlier run
    QTest::addColumn<QByteArray>("keptAfter");    // empty: no copy

    const QByteArray mixed = QByteArray("金庫\r\n") + shiftJisKolvane + "\r\n";
    QTest::newRow("all UTF-8") << QByteArray("金庫\r\n") << QByteArray() << QByteArray();
    QTest::newRow("UTF-8 and Shift-JIS") << mixed << QByteArray() << mixed;
    QTest::newRow("UTF-16") << utf16(u"金庫", QStringConverter::Utf16LE) << QByteArray()
                            << utf16(u"金庫", QStringConverter::Utf16LE);
    // An .orig copy from an earlier run is never replaced; keptAfter expects it unchanged.
    QTest::newRow("a copy made before") << mixed << QByteArray("earlier") << QByteArray("earlier");
}

void MemoPadTest::aMemoNotAllUtf8IsKeptBesideItBeforeItIsFirstSavedOver()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, keptBefore);
    QFETCH(QByteArray, keptAfter);
    write(QStringLiteral("kolvamemo.txt"), file);
    if (!keptBefore.isEmpty())
        write(QStringLiteral("kolvamemo.txt.orig"), keptBefore);

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    // The copy's name is fixed at construction, before anything is read or saved.
    QCOMPARE(pad.keptPath(), QStringLiteral("kolvamemo.txt.orig"));
    pad.add(QStringLiteral("発見"));
    QVERIFY(pad.save());
    pad.setText(QStringLiteral("書き直し"));
    // A second save in the same run writes the new text with a closing line end and does not copy
    // again.
    QVERIFY(pad.save());
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), QByteArray("書き直し\r\n"));

    // The next run loads clean UTF-8 and makes no copy of its own.
    MemoPad next(QStringLiteral("kolvamemo.txt"), ten);
    // Loaded text that is all UTF-8 needs no copy, so this run's save leaves .orig missing or as
    // it found it.
    next.create();
    QVERIFY(next.save());
    if (keptAfter.isEmpty())
        QVERIFY(!QFile::exists(QStringLiteral("kolvamemo.txt.orig")));
    else
        QCOMPARE(read(QStringLiteral("kolvamemo.txt.orig")), keptAfter);
}

void MemoPadTest::findingsComeAfterTheStampOfTheFirstTouch()
{
    write(QStringLiteral("kolvamemo.txt"), "old\r\n");
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    // The game's first touch may be a finding: the file is read and stamped first.
    pad.add(QStringLiteral("机の上にメモ帳"));
    // Each finding has its LF ends turned into CR LF and is followed by one empty line.
    pad.add(QStringLiteral("二行の\n発見"));
    QCOMPARE(pad.text(), QStringLiteral("old\r\n") + stamp
                             + QStringLiteral("机の上にメモ帳\r\n\r\n二行の\r\n発見\r\n\r\n"));
    // add() changes only the text in memory; the file keeps its old bytes until save().
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), QByteArray("old\r\n"));
}

void MemoPadTest::aFindingStartsOnALineOfItsOwn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("no line end") << QStringLiteral("my note 1") << QStringLiteral("my note 1\r\n");
    // A typed text that does not end in a line end gets one before the finding; a lone CR is
    // completed to CR LF, and an empty text stays empty.
    QTest::newRow("a line end") << QStringLiteral("my note 1\n") << QStringLiteral("my note 1\r\n");
    QTest::newRow("an empty line") << QStringLiteral("a\r\n\r\n") << QStringLiteral("a\r\n\r\n");
    QTest::newRow("a lone CR") << QStringLiteral("a\r") << QStringLiteral("a\r\n");
    QTest::newRow("nothing at all") << QString() << QString();
}

void MemoPadTest::aFindingStartsOnALineOfItsOwn()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    pad.setText(typed);
    pad.add(QStringLiteral("「０の殺人」"));
    QCOMPARE(pad.text(), after + QStringLiteral("「０の殺人」\r\n\r\n"));
}

void MemoPadTest::closeRestartReopenGivesTheOldTextBackWithOneMoreEmptyLine()
{
    MemoPad first(QStringLiteral("kolvamemo.txt"), nine);
    first.add(QStringLiteral("番号は 😀 と ①"));
    // What the player typed in the editor, which knows only LF.
    first.setText(first.text() + QStringLiteral("自分のメモ\n\n"));
    const QString saved = first.text();
    QVERIFY(first.save());
    // The file holds the text plus one more CR LF, in UTF-8, including characters outside the
    // Basic Multilingual Plane.
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), (saved + QStringLiteral("\r\n")).toUtf8());

    MemoPad second(QStringLiteral("kolvamemo.txt"), ten);
    second.create();
    // Reloading gives back the saved text, the extra line end from the save, and then the new
    // run's stamp.
    QCOMPARE(second.text(), saved + QStringLiteral("\r\n10:00:59\r\n\r\n"));
}

void MemoPadTest::unreadableBytesLoadAndAreWrittenBackAsShown()
{
    // Neither UTF-8 nor Shift-JIS, with NULs in it.
    write(QStringLiteral("kolvamemo.txt"), QByteArray("a\0b\xff\x80\r\nc\x82", 9));
    MemoPad first(QStringLiteral("kolvamemo.txt"), nine);
    first.create();
    // A view of length three is needed because the literal contains a NUL.
    QVERIFY(first.text().startsWith(QStringView(u"a\0b", 3)));
    QVERIFY(first.text().endsWith(stamp));
    QVERIFY(first.save());

    MemoPad second(QStringLiteral("kolvamemo.txt"), nine);
    second.create();
    // What was shown is written back, not the original bytes, so a second load equals the first
    // text plus the save's line end and a stamp.
    QCOMPARE(second.text(), first.text() + QStringLiteral("\r\n") + stamp);
}

void MemoPadTest::aTenMegabyteMemoLoadsWhole()
{
    QByteArray line = QByteArray::fromHex("8352838b836f836c82cc959489ae"); // Shift-JIS
    line += QByteArray(80, 'x') + "\n";
    QByteArray file;
    // The loop stops at the first whole line at or past 10 MiB, so every line is complete.
    while (file.size() < 10 * 1024 * 1024)
        file += line;
    write(QStringLiteral("kolvamemo.txt"), file);

    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    const qsizetype lines = file.count('\n');
    // Each LF is loaded as CR LF, which is why a line end counts two; the whole file must load
    // with nothing cut off.
    QCOMPARE(pad.text().size(), lines * (7 + 80 + 2) + stamp.size());
}

void MemoPadTest::aFailedWriteIsAskedAboutUntilCancelAndTheNextCloseSaves()
{
    // A folder put where the file should be after it was read: this fails
    // even for root.
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.add(QStringLiteral("発見"));
    const QString text = pad.text();
    // Made only after add() has read and stamped, so reading succeeded and only the write can
    // fail.
    QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    write(QStringLiteral("kolvamemo.txt/keep"), "kept");
    const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    int asked = 0;
    // The callback runs after each failed attempt and returns true twice, then false: three
    // failures, three asks.
    QVERIFY(!pad.save([&asked] { return ++asked < 3; }));
    QCOMPARE(asked, 3);
    QCOMPARE(pad.text(), text);
    // A failed save leaves no extra entry beside the folder.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QCOMPARE(read(QStringLiteral("kolvamemo.txt/keep")), QByteArray("kept"));

    QVERIFY(QDir(QStringLiteral("kolvamemo.txt")).removeRecursively());
    // With the folder gone, the first attempt succeeds and the callback is never called.
    QVERIFY(pad.save([] { return false; }));
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), (text + QStringLiteral("\r\n")).toUtf8());
}

void MemoPadTest::aWriteThatFailsHalfwayLeavesTheLastSavedMemo_data()
{
    // The file device buffers small writes and fails only when it flushes.
    QTest::addColumn<QByteArray>("memo");
    QTest::addColumn<int>("size");
    // Both sizes exceed the 4096-byte limit set below; the rows differ only in whether the write
    // buffer is flushed before or after it.
    QTest::newRow("smaller than the write buffer") << QByteArray("last saved\r\n") << 10000;
    QTest::newRow("larger than the write buffer") << QByteArray("last saved\r\n") << 100000;
    // The new memo would fit, but the copy of the old one does not: a memo
    // that cannot be kept is not saved over.
    QTest::newRow("the copy of a Shift-JIS memo")
        << QByteArray("last saved\r\n") + shiftJisKolvane.repeated(1000) << 10;
}

void MemoPadTest::aWriteThatFailsHalfwayLeavesTheLastSavedMemo()
{
    QFETCH(QByteArray, memo);
    QFETCH(int, size);
    // A file size limit makes the write itself fail part way, as a full disk
    // would, and it holds for root as well.
    write(QStringLiteral("kolvamemo.txt"), memo);
    MemoPad pad(QStringLiteral("kolvamemo.txt"), nine);
    pad.create();
    pad.setText(QString(size, u'x'));

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    int asked = 0;
    const bool saved = pad.save([&asked] { return ++asked < 2; });
    // Both are restored before any check, so a failed check cannot leave the limit in force for
    // later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QCOMPARE(asked, 2);
    QCOMPARE(read(QStringLiteral("kolvamemo.txt")), memo);
    // Neither a partial temporary file nor an .orig copy may survive the failed save.
    QCOMPARE(QDir().entryList({QStringLiteral("kolvamemo.txt*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("kolvamemo.txt")});
}

// A game killed by SIGKILL while it saves the memo, again and again until
// the kill leaves something beside it. Returns what it left, or why not.
QString MemoPadTest::killWhileSaving(const QByteArray &memo)
{
    const QString name = QStringLiteral("kolvamemo.txt");
    const QStringList before = folder();
    // Names that were not in the folder before the game started.
    const auto others = [&before] {
        QStringList found = folder();
        found.removeIf([&before](const QString &file) { return before.contains(file); });
        return found;
    };
    // 4 MiB of text keeps each save busy long enough for the poll below to catch one in progress.
    const QString saved = QString(4 * 1024 * 1024, u'x');
    for (int tries = 0; tries < 20; ++tries) {
        const pid_t game = fork();
        // The child saves up to 200 times and leaves through _exit, so none of the parent's Qt or
        // test cleanup runs twice.
        if (game == 0) {
            MemoPad pad(name, nine);
            pad.setText(saved);
            for (int i = 0; i < 200; ++i)
                pad.save();
            _exit(0);
        }
        if (game < 0)
            return QStringLiteral("(no fork)");
        bool ended = false;
        // Polls every 200 microseconds until a new entry appears or the child has finished.
        while (others().isEmpty() && !ended) {
            ended = waitpid(game, nullptr, WNOHANG) == game;
            QThread::usleep(200);
        }
        // Return strings starting with '(' are failures; the caller rejects any result that begins
        // with one.
        if (ended)
            return QStringLiteral("(saved and saved again without a file beside the memo)");
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        const QStringList left = others();
        // Killed between two saves, it left nothing: once more.
        if (left.isEmpty())
            continue;
        // The memo is whole, as it was or as the last save wrote it.
        const QByteArray now = read(name);
        // Whatever the kill interrupted, the memo must be whole: either the old bytes or the full
        // new text with its closing CR LF.
        if (now != memo && now != (saved + QStringLiteral("\r\n")).toUtf8())
            return QStringLiteral("(the memo was cut)");
        return left.size() == 1 ? left.first() : QStringLiteral("(more than one file left)");
    }
    return QStringLiteral("(never killed halfway)");
}

void MemoPadTest::whatAKilledSaveLeftIsClearedAndNothingElse_data()
{
    // `left`: what becomes of the file the killed save left; `kept`: the
    // player's files beside the memo, which must stay.
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("as it was") << QStringLiteral("file") << QStringList();
    QTest::newRow("the kept copy's, by its name") << QStringLiteral("kept copy's") << QStringList();
    QTest::newRow("a link in its place") << QStringLiteral("link") << QStringList();
    QTest::newRow("a folder in its place") << QStringLiteral("folder") << QStringList();
    // Names close to a leftover's, differing in case, prefix, suffix length or extra characters,
    // plus an .orig; clearUnfinishedSaves must keep every one.
    QTest::newRow("beside the player's files named alike")
        << QStringLiteral("file")
        << QStringList{QStringLiteral("kolvamemo.txt.backup"),        QStringLiteral("kolvamemo.txt.orig"),
                       QStringLiteral("kolvamemo.txt.saving-"),       QStringLiteral("kolvamemo.txt.saving-abcde"),
                       QStringLiteral("kolvamemo.txt.saving-abcdefg"), QStringLiteral("kolvamemo.txt.saving-abc.ef"),
                       QStringLiteral("Kolvamemo.txt.saving-abcdef"), QStringLiteral("notes.txt.saving-abcdef"),
                       QStringLiteral("kolvamemo.txt.saving-abcdef~")};
}

void MemoPadTest::whatAKilledSaveLeftIsClearedAndNothingElse()
{
    QFETCH(QString, left);
    QFETCH(QStringList, kept);
    const QString name = QStringLiteral("kolvamemo.txt");
    const QByteArray memo = "last saved\r\n";
    write(name, memo);
    const QStringList before = folder();
    const QString unfinished = killWhileSaving(memo);
    QVERIFY2(!unfinished.startsWith(u'('), qPrintable(unfinished));
    for (const QString &file : std::as_const(kept))
        write(file, "the player's");

    QStringList stays = before + kept;
    if (left == u"kept copy's") {
        // Inserts .orig right after the memo's name, keeping the leftover's suffix; the row
        // expects this file cleared too, since it is not added to stays.
        QVERIFY(QFile::rename(unfinished, name + QStringLiteral(".orig") + unfinished.sliced(name.size())));
    } else if (left == u"link") {
        QVERIFY(QFile::remove(unfinished));
        // A link to the memo under the leftover's name must survive, as must a folder under that
        // name.
        QVERIFY(QFile::link(name, unfinished));
        stays << unfinished;
    } else if (left == u"folder") {
        QVERIFY(QFile::remove(unfinished));
        QVERIFY(QDir().mkdir(unfinished));
        stays << unfinished;
    }

    // The next game to start in the folder.
    MemoPad next(name, ten);
    // Constructing the pad and clearing only; nothing is loaded or saved. In the plain file row
    // the leftover must be gone, because before was taken before the kill.
    next.clearUnfinishedSaves();
    stays.sort();
    QCOMPARE(folder(), stays);
    for (const QString &file : std::as_const(kept))
        QCOMPARE(read(file), QByteArray("the player's"));
}

// Playing from a clone writes the memo into data/; a test starts without it.
void MemoPadTest::aMemoLeftInTheDataFolderNeverReachesATest()
{
    QTemporaryDir played;
    QVERIFY(played.isValid());
    for (const char *name : {"pic1.rle", "koe.wav", "kolvamemo.txt", "notes.txt"})
        write(played.filePath(QLatin1String(name)), "x");
    PlayFolder folder(played.path());
    // Only the game's picture and sound files are carried into the test's folder; the played memo
    // and the player's other files are not.
    QCOMPARE(QDir::current().entryList(QDir::Files, QDir::Name), QStringList({"koe.wav", "pic1.rle"}));
}

QTEST_GUILESS_MAIN(MemoPadTest)
#include "tst_memopad.moc"
