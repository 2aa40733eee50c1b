#include "windows/views/mainwindow.h"
#include "windows/views/itemswindow.h"
#include "windows/desktop/endsignals.h"
#include "windows/views/memoeditor.h"
#include "windows/views/memowindow.h"
#include "rules/memopad.h"
#include "gamewindow.h"

#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <memory>
#include <vector>

// The memo window offscreen, typed into and closed as a player would.
class MemoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isMadeHiddenWithTheCaretAfterTheStamp();
    void theCloseButtonSavesWhatThePlayerTyped();
    void theEditorGivesBackTheTextItWasGiven_data();
    void theEditorGivesBackTheTextItWasGiven();
    void editingALongParagraphChangesOnlyWhatWasTyped_data();
    void editingALongParagraphChangesOnlyWhatWasTyped();
    void findingsNotedWhileHiddenAreShownWithoutMovingTheCaret();
    void aFailedWriteAsksRetryOrCancelInABox();
    void enterBreaksALineAndEscapeClosesAsTheButtonDoes();
    void theFrameCloseIsLeftToTheGame();
    void aLargeMemoOpensInPiecesAndSavesWholeWithWhatWasTyped_data();
    void aLargeMemoOpensInPiecesAndSavesWholeWithWhatWasTyped();
    void aBlobPastedIntoThePadWrapsAnywhereAndSavesWhole();
    void endingTheGameSavesThePadFirstButTheFireDoesNot_data();
    void endingTheGameSavesThePadFirstButTheFireDoesNot();
    void aFailedSaveOnTheWayOutAsksAndCancelStillEnds();
    void theDesktopEndingTheGameSavesThePadWithoutABox_data();
    void theDesktopEndingTheGameSavesThePadWithoutABox();
    void aMemoThatCannotBeReadIsExplainedOnceAndLeftAlone();

private:
    void open();
    void open(const QString &text);
    void type(const QString &text) { type(editor(), text); }
    static void type(QWidget *editor, const QString &text);
    void showPad();
    void closeWithButton();
    QPlainTextEdit *editor() const { return m_window->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    QPushButton *closeButton() const { return m_window->findChild<QPushButton *>(QStringLiteral("Command1")); }
    static QByteArray memoFile();

    PlayFolder *m_folder = nullptr;
    MemoPad *m_pad = nullptr;
    MemoWindow *m_window = nullptr;
};

const QString stamp = QStringLiteral("09:05:03\r\n\r\n");

void MemoWindowTest::init()
{
    m_folder = new PlayFolder;
    m_pad = new MemoPad(QStringLiteral("kolvamemo.txt"), [] { return QTime(9, 5, 3); });
}

void MemoWindowTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_pad;
    delete m_folder;
}

// The first touch, as the main window makes it.
void MemoWindowTest::open()
{
    m_pad->create();
    m_window = new MemoWindow(*m_pad);
}

// A text standing in for what the file and the stamp gave.
void MemoWindowTest::open(const QString &text)
{
    m_pad->create();
    m_pad->setText(text);
    m_window = new MemoWindow(*m_pad);
}

// Japanese comes in through the input method, not as key presses.
void MemoWindowTest::type(QWidget *editor, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(editor, &event);
}

void MemoWindowTest::showPad()
{
    m_window->showModal();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void MemoWindowTest::closeWithButton()
{
    showPad();
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    QVERIFY(m_window->isHidden());
}

QByteArray MemoWindowTest::memoFile()
{
    QFile file(QStringLiteral("kolvamemo.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void MemoWindowTest::isMadeHiddenWithTheCaretAfterTheStamp()
{
    open();
    QVERIFY(m_window->isHidden());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("メモ帳"));
    QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(closeButton()->text(), QStringLiteral("メモ帳を閉じる"));
    QCOMPARE(QFontInfo(editor()->font()).pixelSize(), 16); // 12 points at 96 dpi
    QCOMPARE(editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(editor()->toPlainText(), QStringLiteral("09:05:03\n\n"));
    QCOMPARE(editor()->textCursor().position(), 10);

    // Tab leaves the text for the button, as the focus order has it.
    showPad();
    QCOMPARE(QApplication::focusWidget(), editor());
    QTest::keyClick(editor(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), closeButton());
}

void MemoWindowTest::theCloseButtonSavesWhatThePlayerTyped()
{
    open();
    showPad();
    type(QStringLiteral("金庫"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), QStringLiteral("x"));
    QTest::mouseClick(closeButton(), Qt::LeftButton);

    QVERIFY(m_window->isHidden());
    const QString typed = stamp + QStringLiteral("金庫\r\nx");
    QCOMPARE(m_pad->text(), typed);
    QCOMPARE(memoFile(), (typed + QStringLiteral("\r\n")).toUtf8());
}

void MemoWindowTest::theEditorGivesBackTheTextItWasGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing empty lines") << QStringLiteral("a\r\n\r\n\r\n");
    QTest::newRow("only line ends") << QStringLiteral("\r\n\r\n");
    QTest::newRow("a leading empty line, no last end") << QStringLiteral("\r\na");
    QTest::newRow("no-break space, tab, emoji, line separator")
        << QString::fromUtf16(u"a\u00a0b\tc 😀\u2028d\r\n");
    // Characters Qt's text document keeps for its own use, as block breaks
    // and frame marks.
    QTest::newRow("paragraph separator") << QString::fromUtf16(u"a\u2029b\r\n\u2029\u2029\r\n");
    QTest::newRow("U+FDD0 and U+FDD1") << QString::fromUtf16(u"\ufdd0a\ufdd1\ufdd1\u2029\ufdd0\r\n");
    QTest::newRow("object replacement, BOM, replacement character")
        << QString::fromUtf16(u"\ufffc\ufeff\ufffd\u00b6\r\n");
    // Paragraphs longer than the pad lays out at once.
    QTest::newRow("40000 letters without a space") << QString(40000, u'x') + QStringLiteral("\r\nend");
    QTest::newRow("a long paragraph of words and separators")
        << QString::fromUtf16(u"word \u2029\ufdd0 ").repeated(5000) + QStringLiteral("\r\n");
    QTest::newRow("emoji across every cut") << QString::fromUtf16(u"😀").repeated(20000);
}

void MemoWindowTest::theEditorGivesBackTheTextItWasGiven()
{
    QFETCH(QString, text);
    open(text);
    closeWithButton();
    QCOMPARE(m_pad->text(), text);
    QCOMPARE(memoFile(), (text + QStringLiteral("\r\n")).toUtf8());
}

void MemoWindowTest::editingALongParagraphChangesOnlyWhatWasTyped_data()
{
    // `at`: where the caret is put in the editor; `keys`: Enter, Backspace,
    // Ctrl+Z, Ctrl+C, Ctrl+V (as their control characters), Shift+Right (→),
    // or text typed; `memo`: what the pad then holds.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("memo");
    // Shown in three pieces: 4096 letters, a break, 4096, a break, 1808.
    const QString blob(10000, u'x');
    QTest::newRow("typed at the end") << blob << 10002 << QStringLiteral("yz") << blob + QStringLiteral("yz");
    QTest::newRow("a line end typed inside a piece")
        << blob << 6001 << QStringLiteral("\n") << QString(6000, u'x') + QStringLiteral("\r\n") + QString(4000, u'x');
    QTest::newRow("a line end typed where a piece starts")
        << blob << 4097 << QStringLiteral("\n") << QString(4096, u'x') + QStringLiteral("\r\n") + QString(5904, u'x');
    QTest::newRow("a line end typed where a piece ends")
        << blob << 4096 << QStringLiteral("\n") << QString(4096, u'x') + QStringLiteral("\r\n") + QString(5904, u'x');
    QTest::newRow("a line end typed at a piece and taken back with Backspace")
        << blob << 4097 << QStringLiteral("\n\b") << blob;
    QTest::newRow("a line end typed at a piece and undone") << blob << 4097 << QStringLiteral("\n\x1a") << blob;
    QTest::newRow("a letter taken out across a piece")
        << blob << 4096 << QStringLiteral("\b") << QString(9999, u'x');
    // A cut taken in by a selection stands for nothing: what replaces the
    // selection is all that is saved.
    QTest::newRow("a line end typed over a cut")
        << QString(4100, u'x') << 4096 << QStringLiteral("→\n")
        << QString(4096, u'x') + QStringLiteral("\r\n") + QString(4, u'x');
    const QString overTwoCuts(4200, u'→');
    QTest::newRow("a line end typed over letters and two cuts")
        << blob << 4000 << overTwoCuts + u'\n' << QString(4000, u'x') + QStringLiteral("\r\n") + QString(1802, u'x');
    QTest::newRow("a line end typed over two cuts and undone")
        << blob << 4000 << overTwoCuts + QStringLiteral("\n\x1a") << blob;
    // Copied, a stand-in is the character it stands for; pasted, it is that
    // character again, and the paste is one step to undo.
    QTest::newRow("stand-ins copied, pasted over themselves, twice more, once undone, a pilcrow typed")
        << QString::fromUtf16(u"a\u2029\ufdd0") << 1 << QString::fromUtf16(u"→→\x03\x16\x16\x16\x1a\u00b6")
        << QString::fromUtf16(u"a\u2029\ufdd0\u2029\ufdd0\u00b6");
    QTest::newRow("a pilcrow typed after a paragraph separator")
        << QString::fromUtf16(u"a\u2029") << 2 << QString::fromUtf16(u"\u00b6\ufffd")
        << QString::fromUtf16(u"a\u2029\u00b6\ufffd");
}

// Copied, the pad gives what it would save.
void MemoWindowTest::editingALongParagraphChangesOnlyWhatWasTyped()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(QString, keys);
    QFETCH(QString, memo);
    open(text);
    showPad();
    QTextCursor caret = editor()->textCursor();
    caret.setPosition(at);
    editor()->setTextCursor(caret);
    for (const QChar key : keys) {
        if (key == u'\n')
            QTest::keyClick(editor(), Qt::Key_Return);
        else if (key == u'\b')
            QTest::keyClick(editor(), Qt::Key_Backspace);
        else if (key == u'\x1a')
            QTest::keyClick(editor(), Qt::Key_Z, Qt::ControlModifier);
        else if (key == u'\x03')
            QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        else if (key == u'\x16')
            QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
        else if (key == u'→')
            QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
        else
            type(QString(key));
    }
    editor()->selectAll();
    editor()->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(memo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    closeWithButton();
    QCOMPARE(m_pad->text(), memo);
}

void MemoWindowTest::findingsNotedWhileHiddenAreShownWithoutMovingTheCaret()
{
    open();
    m_pad->add(QStringLiteral("一つ目"));
    m_window->showModal();
    QCOMPARE(editor()->toPlainText(), QStringLiteral("09:05:03\n\n一つ目\n\n"));
    QCOMPARE(editor()->textCursor().position(), 10);

    // The player selects the hours, closes, and the game notes another finding.
    QTextCursor hours(editor()->document());
    hours.setPosition(2, QTextCursor::KeepAnchor);
    editor()->setTextCursor(hours);
    closeWithButton();
    m_pad->add(QStringLiteral("二つ目"));
    m_window->showModal();
    QCOMPARE(editor()->toPlainText(), QStringLiteral("09:05:03\n\n一つ目\n\n二つ目\n\n"));
    QCOMPARE(editor()->textCursor().selectedText(), QStringLiteral("09"));
}

void MemoWindowTest::aFailedWriteAsksRetryOrCancelInABox()
{
    open();
    QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    showPad();
    QTest::keyClicks(editor(), QStringLiteral("typed"));

    // Retry the first box, cancel whichever comes next.
    BoxAnswerer boxes(QMessageBox::Retry);
    QTimer cancelNext;
    connect(&cancelNext, &QTimer::timeout, this, [&boxes] {
        if (!boxes.texts.isEmpty())
            boxes.setAnswer(QMessageBox::Cancel);
    });
    cancelNext.start(0);
    closeWithButton();

    QVERIFY(boxes.texts.size() >= 2);
    // It names the file, whole, so the player knows where to look.
    QCOMPARE(boxes.texts.first(), QStringLiteral("ファイルの書き込みに失敗しました\n")
                                      + QDir::current().absoluteFilePath(QStringLiteral("kolvamemo.txt")));
    QCOMPARE(boxes.titles.first(), QStringLiteral("日記帳"));
    QCOMPARE(boxes.icons.first(), QMessageBox::Warning);
    QVERIFY(QFileInfo(QStringLiteral("kolvamemo.txt")).isDir());
    QCOMPARE(m_pad->text(), stamp + QStringLiteral("typed"));

    // Nothing was left open: once the way is clear, the next close saves.
    QVERIFY(QDir().rmdir(QStringLiteral("kolvamemo.txt")));
    const qsizetype asked = boxes.texts.size();
    closeWithButton();
    QCOMPARE(boxes.texts.size(), asked);
    QCOMPARE(memoFile(), (stamp + QStringLiteral("typed\r\n")).toUtf8());
}

// Enter belongs to the text; Escape puts the pad away as its button does,
// saving, and never as the frame does.
void MemoWindowTest::enterBreaksALineAndEscapeClosesAsTheButtonDoes()
{
    open();
    QSignalSpy frameClosed(m_window, &MemoWindow::frameClosed);
    showPad();
    editor()->setFocus();
    type(QStringLiteral("typed"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(editor(), key);
    QVERIFY(m_window->isVisible());
    QCOMPARE(memoFile(), QByteArray("(no file)"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    QVERIFY(m_window->isHidden());
    QCOMPARE(frameClosed.count(), 0);
    QCOMPARE(memoFile(), (stamp + QStringLiteral("typed\r\n\r\n\r\n")).toUtf8());
}

// Whether the memo is saved on the way out is the main window's to decide.
void MemoWindowTest::theFrameCloseIsLeftToTheGame()
{
    open();
    QSignalSpy frameClosed(m_window, &MemoWindow::frameClosed);
    showPad();
    QTest::keyClicks(editor(), QStringLiteral("lost"));
    m_window->close();
    QCOMPARE(frameClosed.count(), 1);
    QCOMPARE(m_pad->text(), stamp);
    QCOMPARE(memoFile(), QByteArray("(no file)"));
}

// How long each step takes is kolvane-bench's to tell, over the same memos.
void MemoWindowTest::aLargeMemoOpensInPiecesAndSavesWholeWithWhatWasTyped_data()
{
    // What the file holds, repeated to the size; the pad takes up to 16 MB.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("size");
    QTest::newRow("10 MB of short lines") << QByteArray(90, 'x') + "\r\n" << 10 * 1024 * 1024;
    // A pasted address or a stray blob: Qt lays out a paragraph whole, and
    // one with nowhere to break took minutes.
    QTest::newRow("256 KB on one line without a space") << QByteArray("abcdefghij") << 256 * 1024;
    QTest::newRow("10 MB on one line without a space") << QByteArray("abcdefghij") << 10 * 1024 * 1024;
    QTest::newRow("10 MB in one paragraph of words") << QByteArray("words of a note ") << 10 * 1024 * 1024;
    QTest::newRow("10 MB of Japanese on one line") << QStringLiteral("金庫の番号").toUtf8() << 10 * 1024 * 1024;
}

void MemoWindowTest::aLargeMemoOpensInPiecesAndSavesWholeWithWhatWasTyped()
{
    QFETCH(QByteArray, line);
    QFETCH(int, size);
    const QByteArray memo = line.repeated(size / line.size());
    QFile file(QStringLiteral("kolvamemo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(memo);
    file.close();

    open();
    showPad();
    // Qt lays out a paragraph whole, however little of it is shown.
    int longest = 0;
    for (QTextBlock block = editor()->document()->begin(); block.isValid(); block = block.next())
        longest = qMax(longest, block.length() - 1);
    QVERIFY2(longest <= MemoEditor::piece, qPrintable(QStringLiteral("a paragraph of %1 characters").arg(longest)));

    // Typed at the end, each key is shown before the next comes.
    editor()->moveCursor(QTextCursor::End);
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(editor(), Qt::Key_A);
        editor()->viewport()->repaint();
    }

    // The whole memo laid out again in a new font.
    m_window->setZoom(2);
    editor()->viewport()->repaint();
    QCOMPARE(QFontInfo(editor()->font()).pixelSize(), 32);

    closeWithButton();
    const QByteArray saved = memoFile();
    const QByteArray expected = (memo.endsWith("\r\n") ? memo : memo + "\r\n") + stamp.toUtf8() + "aaaaaaaaaa\r\n";
    QVERIFY2(saved == expected, "the memo did not come back as it was");
}

// A paragraph with nowhere to break, filled to the next place it could
// break line after line, took minutes to lay out.
void MemoWindowTest::aBlobPastedIntoThePadWrapsAnywhereAndSavesWhole()
{
    open();
    showPad();
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghij").repeated(100 * 1024));
    editor()->paste();
    editor()->viewport()->repaint();
    QTest::keyClick(editor(), Qt::Key_A);
    editor()->viewport()->repaint();
    QCOMPARE(editor()->wordWrapMode(), QTextOption::WrapAnywhere);
    closeWithButton();
    QCOMPARE(m_pad->text(), stamp + QStringLiteral("abcdefghij").repeated(100 * 1024) + u'a');
}

// What Qt's X11 or Wayland platform says on finding its display gone, just
// before it ends the process itself. On X either Xlib or Qt's own reader may
// see it first, and both may say so, on the windows' thread. Qt's Wayland
// platform says it on its reading threads, each of which would end the
// process as soon as it has.
void loseTheDisplay(const QString &how)
{
    const QList<const char *> said = how.startsWith(u"x11")
        ? QList<const char *>{"The X11 connection broke: I/O error (code 1)",
                              "The X11 connection broke (error 1). Did the X11 server die?"}
        : QList<const char *>{"The Wayland connection broke. Did the Wayland compositor die?"};
    if (!how.endsWith(u"threads")) {
        for (const char *message : said) {
            QTest::ignoreMessage(QtWarningMsg, message);
            qWarning("%s", message);
        }
        return;
    }
    std::vector<std::unique_ptr<QThread>> readers;
    const auto joined = qScopeGuard([&readers] {
        for (auto &reader : readers)
            reader->wait();
    });
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg, said[0]);
        readers.emplace_back(QThread::create([&said] { qWarning("%s", said[0]); }));
    }
    for (auto &reader : readers)
        reader->start();
    // Each waits for the game to end before it would end the process.
    for (auto &reader : readers)
        QTRY_VERIFY_WITH_TIMEOUT(reader->isFinished(), 30000);
}

// The memo pad in the whole game: what Quit, the frames and the fire do with it.
class PlayedGame
{
public:
    PlayedGame()
    {
        window.game().controls().memoFound = true;
        window.display();
    }
    QPushButton *memoButton() { return window.findChild<QPushButton *>(QStringLiteral("memo")); }
    MemoWindow *pad() { return window.memoWindow(); }
    QPlainTextEdit *editor() { return pad()->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
    void closePad() { QTest::mouseClick(pad()->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton); }

    GameWindow play{GameWindow::Boxes::LeftToTheTest};
    MainWindow &window = play.window();
    const QList<int> &exits = play.exits();
};

void MemoWindowTest::endingTheGameSavesThePadFirstButTheFireDoesNot_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("touched");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<int>("status");

    // Each run saves "mine" with the pad's button, then the game notes one
    // more finding that only the way out can save. The file is given after
    // the stamp, which has the time of day.
    const QByteArray both = QStringLiteral("mine\r\n発見\r\n\r\n\r\n").toUtf8();
    QTest::newRow("Quit, Yes") << QStringLiteral("quit") << true << both << 0;
    QTest::newRow("the main window's frame") << QStringLiteral("main") << true << both << 0;
    QTest::newRow("the belongings window's frame") << QStringLiteral("items") << true << both << 0;
    QTest::newRow("the memo window's frame, with more typed in it")
        << QStringLiteral("memo") << true << QStringLiteral("mine\r\n発見\r\n\r\nまだ\r\n").toUtf8() << 0;
    QTest::newRow("a picture the game must refuse, after its box")
        << QStringLiteral("picture") << true << both << int(EXIT_FAILURE);
    QTest::newRow("the fire") << QStringLiteral("fire") << true << QByteArray("mine\r\n") << 0;
    // In the game the fire has ended the process by then.
    QTest::newRow("the fire, the display going as it burns")
        << QStringLiteral("fire, display lost") << true << QByteArray("mine\r\n") << 0;
    QTest::newRow("Quit, Yes, with the pad never touched")
        << QStringLiteral("quit") << false << QByteArray("(no file)") << 0;
}

void MemoWindowTest::endingTheGameSavesThePadFirstButTheFireDoesNot()
{
    QFETCH(QString, how);
    QFETCH(bool, touched);
    QFETCH(QByteArray, saved);
    QFETCH(int, status);
    BoxAnswerer boxes(QMessageBox::Yes);
    PlayedGame game;
    EndSignals endSignals;
    game.play.assembly().endOn(endSignals);
    if (touched) {
        QTest::mouseClick(game.memoButton(), Qt::LeftButton);
        QVERIFY(game.pad()->isVisible());
        type(game.editor(), QStringLiteral("mine"));
        game.closePad();
        game.window.memoPad().add(QStringLiteral("発見"));
    }

    if (how == u"quit") {
        QTest::mouseClick(game.window.findChild<QPushButton *>(QStringLiteral("owari")), Qt::LeftButton);
    } else if (how == u"main") {
        game.window.close();
    } else if (how == u"items") {
        QTest::mouseClick(game.window.findChild<QPushButton *>(QStringLiteral("motimono")), Qt::LeftButton);
        game.window.itemsWindow()->close();
    } else if (how == u"memo") {
        QTest::mouseClick(game.memoButton(), Qt::LeftButton);
        game.editor()->moveCursor(QTextCursor::End);
        type(game.editor(), QStringLiteral("まだ"));
        game.pad()->close();
    } else if (how == u"picture") {
        QFile broken(QStringLiteral("pic1.rle"));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();
        game.window.game().lookAround();
        QCOMPARE(boxes.texts.size(), 1);
    } else if (how.startsWith(u"fire")) {
        game.window.game().setSelitem(6);
        game.window.game().clickPicture();
        if (how.endsWith(u"display lost"))
            loseTheDisplay(QStringLiteral("x11"));
    }
    QCOMPARE(game.exits, QList<int>{status});
    const QByteArray file = memoFile();
    if (touched) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\r\n\r\n")).match(file).hasMatch(), file);
        QCOMPARE(file.mid(stamp.size()), saved);
    } else {
        QCOMPARE(file, saved);
    }
}

void MemoWindowTest::aFailedSaveOnTheWayOutAsksAndCancelStillEnds()
{
    BoxAnswerer boxes(QMessageBox::Cancel);
    PlayedGame game;
    game.window.memoPad().add(QStringLiteral("発見"));
    QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    game.window.close();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].startsWith(QStringLiteral("ファイルの書き込みに失敗しました\n")));
    QCOMPARE(game.exits, QList<int>{0});
    QVERIFY(QFileInfo(QStringLiteral("kolvamemo.txt")).isDir());
}

void MemoWindowTest::theDesktopEndingTheGameSavesThePadWithoutABox_data()
{
    // `status`: how the game ends, or -1 when it plays on.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("status");
    QTest::newRow("SIGTERM, as at logout") << QStringLiteral("signal") << false << 128 + SIGTERM;
    QTest::newRow("SIGHUP, as a closing terminal") << QStringLiteral("signal") << false << 128 + SIGHUP;
    QTest::newRow("SIGINT while the Quit box waits") << QStringLiteral("signal in a box") << false << 128 + SIGINT;
    QTest::newRow("SIGTERM, the save failing") << QStringLiteral("signal") << true << 128 + SIGTERM;
    QTest::newRow("the session asks to save before logout") << QStringLiteral("session asks") << false << -1;
    QTest::newRow("the session asks, the save failing") << QStringLiteral("session asks") << true << -1;
    QTest::newRow("the session ends the game") << QStringLiteral("session ends") << false << 0;
    QTest::newRow("the session ends the game, the save failing") << QStringLiteral("session ends") << true << 0;
    QTest::newRow("the event loop is left") << QStringLiteral("loop") << false << -1;
    QTest::newRow("the X server goes away") << QStringLiteral("x11") << false << int(EXIT_FAILURE);
    QTest::newRow("the Wayland compositor goes away") << QStringLiteral("wayland") << false << int(EXIT_FAILURE);
    QTest::newRow("the Wayland compositor goes away, told on Qt's threads")
        << QStringLiteral("wayland, on Qt's threads") << false << int(EXIT_FAILURE);
    QTest::newRow("the Wayland compositor goes away, the save failing")
        << QStringLiteral("wayland") << true << int(EXIT_FAILURE);
}

void MemoWindowTest::theDesktopEndingTheGameSavesThePadWithoutABox()
{
    QFETCH(QString, how);
    QFETCH(bool, fails);
    QFETCH(int, status);
    PlayedGame game;
    EndSignals endSignals;
    game.play.assembly().endOn(endSignals);
    QTest::mouseClick(game.memoButton(), Qt::LeftButton);
    type(game.editor(), QStringLiteral("mine"));
    game.closePad();
    game.window.memoPad().add(QStringLiteral("発見"));
    QTest::mouseClick(game.memoButton(), Qt::LeftButton);
    game.editor()->moveCursor(QTextCursor::End);
    type(game.editor(), QStringLiteral("まだ"));
    if (fails) {
        QVERIFY(QFile::remove(QStringLiteral("kolvamemo.txt")));
        QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    }

    QStringList boxes;
    if (how == u"signal in a box") {
        // The box is still up when the game ends; only then is it closed,
        // so that the test goes on.
        game.closePad();
        QTimer::singleShot(50, [] { std::raise(SIGINT); });
        QList<int> endedWhileUp;
        QTimer::singleShot(1000, [&] {
            endedWhileUp = game.exits;
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->reject();
        });
        QTest::mouseClick(game.window.findChild<QPushButton *>(QStringLiteral("owari")), Qt::LeftButton);
        QCOMPARE(endedWhileUp, QList<int>{status});
    } else {
        BoxAnswerer answerer(QMessageBox::Cancel);
        if (how == u"signal") {
            std::raise(status - 128);
            QTRY_COMPARE(game.exits.size(), 1);
        } else if (how == u"session asks") {
            auto *manager = qApp->findChild<QSessionManager *>();
            QVERIFY(manager);
            emit qApp->commitDataRequest(*manager);
        } else if (how == u"session ends") {
            // What the session's "die" comes as, and QGuiApplication::quit().
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else if (how == u"loop") {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        } else {
            loseTheDisplay(how);
        }
        boxes = answerer.texts;
    }
    QCOMPARE(boxes, QStringList());
    QCOMPARE(game.exits, status < 0 ? QList<int>() : QList<int>{status});
    if (fails) {
        QVERIFY(QFileInfo(QStringLiteral("kolvamemo.txt")).isDir());
    } else {
        const QByteArray file = memoFile();
        QCOMPARE(file.mid(stamp.size()), QStringLiteral("mine\r\n発見\r\n\r\nまだ\r\n").toUtf8());
    }
}

void MemoWindowTest::aMemoThatCannotBeReadIsExplainedOnceAndLeftAlone()
{
    BoxAnswerer boxes(QMessageBox::Yes);
    PlayedGame game;
    // A folder in its place, in the game's own play folder: unreadable even for root.
    QVERIFY(QDir().mkdir(QStringLiteral("kolvamemo.txt")));
    // A finding touches the pad first; the player hears of it when opening it.
    game.window.memoPad().add(QStringLiteral("発見"));
    QVERIFY(boxes.texts.isEmpty());
    QTest::mouseClick(game.memoButton(), Qt::LeftButton);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(QStringLiteral("kolvamemo.txt")), qPrintable(boxes.texts[0]));
    QCOMPARE(boxes.titles[0], QStringLiteral("kolvane"));
    QVERIFY(game.pad()->isVisible());
    QCOMPARE(game.editor()->toPlainText().mid(8), QStringLiteral("\n\n発見\n\n"));

    // Neither its button, nor opening it again, nor Quit says more or writes.
    game.closePad();
    QTest::mouseClick(game.memoButton(), Qt::LeftButton);
    game.closePad();
    QTest::mouseClick(game.window.findChild<QPushButton *>(QStringLiteral("owari")), Qt::LeftButton);
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts[1], QStringLiteral("本当に終了しますか？"));
    QCOMPARE(game.exits, QList<int>{0});
    QVERIFY(QFileInfo(QStringLiteral("kolvamemo.txt")).isDir());
    QVERIFY(QDir(QStringLiteral("kolvamemo.txt")).isEmpty());
}

QTEST_MAIN(MemoWindowTest)
#include "tst_memowindow.moc"
