#include "windows/memowindow.h"

#include "windows/placement.h"
#include "rules/memopad.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// The pad keeps CR LF as the file does; the editor has blocks of its own.
QString toEditor(const QString &text)
{
    QString lines = text;
    return lines.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
}

QString fromEditor(const QPlainTextEdit *edit)
{
    // The raw text, not toPlainText(): that one turns no-break spaces into
    // plain ones, and the player's text must come back as typed.
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return MemoPad::withCrLf(text);
}

} // namespace

MemoWindow::MemoWindow(MemoPad &pad, QWidget *parent)
    : QWidget(parent)
    , m_pad(pad)
{
    setObjectName(QStringLiteral("memocyo"));
    makeGameWindow(this, QStringLiteral("メモ帳"), 1605, 1215, 6135, 5385);
    setWindowModality(Qt::ApplicationModal);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    placeAt(m_text, 240, 120, 5655, 4695);
    setGothic(m_text, 12);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the close button, as in any text box of the game.
    m_text->setTabChangesFocus(true);
    m_text->setPlainText(toEditor(m_pad.text()));
    m_text->moveCursor(QTextCursor::End);

    // Not a default button: Enter belongs to the text, and Escape to nobody.
    auto *close = new QPushButton(QStringLiteral("メモ帳を閉じる"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setAutoDefault(false);
    placeAt(close, 1440, 4920, 3375, 375);
    setTabOrder(m_text, close);
    connect(close, &QPushButton::clicked, this, &MemoWindow::closePad);
    rezoom(this);
}

void MemoWindow::showModal()
{
    // The game may have noted findings while the pad was hidden. They go in
    // without moving the player's caret or selection. While it is up, the
    // editor holds the player's newer text.
    if (isHidden() && m_pad.text() != fromEditor(m_text)) {
        const QTextCursor old = m_text->textCursor();
        const int anchor = old.anchor();
        const int position = old.position();
        m_text->setPlainText(toEditor(m_pad.text()));
        const int end = m_text->document()->characterCount() - 1;
        QTextCursor cursor(m_text->document());
        cursor.setPosition(qMin(anchor, end));
        cursor.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
    m_text->ensureCursorVisible();
}

void MemoWindow::closePad()
{
    // The pad is put away before the write; a failure is asked about over
    // the main window.
    hide();
    m_pad.setText(fromEditor(m_text));
    m_pad.save([this] { return askRetry(); });
}

bool MemoWindow::askRetry()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("日記帳"),
                    QStringLiteral("ファイルの書き込みに失敗しました"),
                    QMessageBox::Retry | QMessageBox::Cancel, parentWidget());
    return box.exec() == QMessageBox::Retry;
}

void MemoWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit frameClosed();
}
