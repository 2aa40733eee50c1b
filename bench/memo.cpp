// kolvane-memobench: the memo pad's part of kolvane-bench. Given the number
// of one of the memos of memos.h, it writes that memo where the game keeps
// it, opens it in the pad as the game does, types ten keys at its end and
// takes the pad to 2x as a change of zoom does, timing each until the pad
// has painted; given --paste, it pastes a blob into an empty pad and types a
// key after it. Then it closes the pad with its button and checks that the
// file holds what was opened and typed, so that a pad that lost the memo or
// the keys cannot pass for a quick one. It reports on standard output, a
// figure a line, and ends with status 1, saying why, when it cannot.

#include "bench/child.h"
#include "bench/memos.h"
#include "rules/memopad.h"
#include "windows/views/memowindow.h"
#include "windows/zoom/desktopscale.h"
#include "windows/zoom/placement.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace bench;

const QString memoFile = QStringLiteral("kolvamemo.txt");
// The pad stamps the time it was opened; a fixed one tells what it saves.
const QByteArray stamp = "09:05:03\r\n\r\n";

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "kolvane-memobench: %s\n", why);
    std::exit(EXIT_FAILURE);
}

class Pad
{
public:
    Pad()
        : m_pad(memoFile, [] { return QTime(9, 5, 3); })
    {
    }

    // From reading the file to the pad's first frame.
    void open()
    {
        m_pad.create();
        m_window = std::make_unique<MemoWindow>(m_pad);
        m_window->showModal();
        const QDeadlineTimer deadline(60000);
        while (!(m_window->windowHandle() && m_window->windowHandle()->isExposed())) {
            if (deadline.hasExpired())
                fail("the pad was never shown");
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        paint();
    }

    // Typed at the end, each key shown before the next comes.
    void type(int keys)
    {
        editor()->moveCursor(QTextCursor::End);
        for (int i = 0; i < keys; ++i) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(editor(), &key);
            }
            editor()->viewport()->repaint();
        }
        QCoreApplication::processEvents();
    }

    void zoomTo(int zoom)
    {
        m_window->setZoom(zoom);
        paint();
    }

    int fontPixels() const { return QFontInfo(editor()->font()).pixelSize(); }

    void paste(const QString &text)
    {
        editor()->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(text);
        editor()->paste();
        editor()->viewport()->repaint();
        type(1);
    }

    // What the pad's button saves.
    QByteArray close()
    {
        m_window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QFile file(memoFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QPlainTextEdit *editor() const { return m_window->findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }

    void paint()
    {
        m_window->repaint();
        QCoreApplication::processEvents();
    }

    MemoPad m_pad;
    std::unique_ptr<MemoWindow> m_window;
};

void write(const QByteArray &memo)
{
    QFile file(memoFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(memo) != memo.size())
        fail("cannot write the memo");
}

// In the game the main window is up before the pad first opens: the fonts
// are read and Qt has painted once. An empty pad, opened and put away, does
// the same here, off the record.
void warmUp()
{
    write({});
    Pad pad;
    pad.open();
    pad.close();
}

qint64 timed(auto &&what)
{
    QElapsedTimer clock;
    clock.start();
    what();
    return clock.nsecsElapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    keepDesktopScaleWhole();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("kolvane"));
    app.setFont(gothic(9));

    const QStringList arguments = app.arguments().mid(1);
    bool isNumber = false;
    const int number = arguments.value(0).toInt(&isNumber);
    const bool paste = arguments == QStringList{QStringLiteral("--paste")};
    if (!paste && (arguments.size() != 1 || !isNumber || number < 0 || number >= memos().size()))
        fail(qPrintable(QStringLiteral("usage: kolvane-memobench 0-%1 | --paste").arg(memos().size() - 1)));

    warmUp();
    Pad pad;
    if (paste) {
        QFile::remove(memoFile);
        pad.open();
        const QString blob = pastedBlob();
        say("paste %lld\n", timed([&] { pad.paste(blob); }));
        if (pad.close() != stamp + blob.toUtf8() + "a\r\n")
            fail("the pad did not save what was pasted");
    } else {
        const QByteArray memo = memos()[number].bytes();
        write(memo);
        say("open %lld\n", timed([&] { pad.open(); }));
        say("keys %lld\n", timed([&] { pad.type(10); }));
        const int pixels = pad.fontPixels();
        say("zoom %lld\n", timed([&] { pad.zoomTo(2); }));
        if (pad.fontPixels() != 2 * pixels)
            fail("the pad did not take the new zoom");
        if (pad.close() != (memo.endsWith("\r\n") ? memo : memo + "\r\n") + stamp + "aaaaaaaaaa\r\n")
            fail("the pad did not save the memo and the keys");
    }
    say("peak %lld\nplatform %s\n", peakKiB(), qPrintable(QGuiApplication::platformName()));
    return EXIT_SUCCESS;
}
