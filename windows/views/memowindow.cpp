#include "windows/views/memowindow.h"

#include "windows/views/memoeditor.h"
#include "rules/memopad.h"
#include "windows/zoom/zoomedbox.h"
#include "windows/views/windowplaces.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

MemoWindow::MemoWindow(MemoPad &pad, QWidget *parent)
    : CompanionWindow(windowPlaces::memocyo, parent)
    , m_pad(pad)
{
    setObjectName(QStringLiteral("memocyo"));

    m_text = new MemoEditor(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    placeAt(m_text, 240, 120, 5655, 4695);
    setGothic(m_text, 12);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the close button, as in any text box of the game.
    m_text->setTabChangesFocus(true);
    m_text->setMemo(m_pad.text(), m_pad.caretAtCreation());
    m_shown = m_pad.revision();

    // Not a default button: Enter belongs to the text. Escape closes the pad
    // as this button does.
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setAutoDefault(false);
    placeAt(m_close, 1440, 4920, 3375, 375);
    setTabOrder(m_text, m_close);
    connect(m_close, &QPushButton::clicked, this, &MemoWindow::closePad);
    // Named, not dispatched: the window is not whole until its constructor returns.
    MemoWindow::retranslate();
}

// The notes are the player's, in whatever language each was written: only
// the window's own texts change.
void MemoWindow::retranslate()
{
    setWindowTitle(tr("メモ帳"));
    m_close->setText(tr("メモ帳を閉じる"));
}

void MemoWindow::aboutToShow()
{
    // The game may have noted findings while the pad was hidden. They go in
    // without moving the player's caret or selection. While it is up, the
    // editor holds the player's newer text.
    if (isHidden() && m_pad.revision() != m_shown) {
        const QTextCursor old = m_text->textCursor();
        const int anchor = old.anchor();
        const int position = old.position();
        m_text->setMemo(m_pad.text());
        const int end = m_text->document()->characterCount() - 1;
        QTextCursor cursor(m_text->document());
        cursor.setPosition(qMin(anchor, end));
        cursor.setPosition(qMin(position, end), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
        m_shown = m_pad.revision();
    }
}

void MemoWindow::focusFirst()
{
    m_text->setFocus();
    m_text->ensureCursorVisible();
}

void MemoWindow::closePad()
{
    // The pad is put away before the write; a failure is asked about over
    // the main window.
    hide();
    m_pad.setText(m_text->memo());
    m_shown = m_pad.revision();
    m_pad.save([this] { return askRetry(); });
}

void MemoWindow::saveBeforeEnd(bool ask)
{
    // Hidden, the pad has the newer text: findings go there, not here.
    if (isVisible())
        m_pad.setText(m_text->memo());
    if (ask)
        m_pad.save([this] { return askRetry(); });
    else
        m_pad.save();
}

bool MemoWindow::askRetry()
{
    // The file's whole path under the game's words, so that the player knows
    // which file and folder to look at.
    const QString text = tr("ファイルの書き込みに失敗しました") + QLatin1Char('\n')
        + QDir::toNativeSeparators(QFileInfo(m_pad.path()).absoluteFilePath());
    ZoomedBox box(QMessageBox::Warning, tr("日記帳"), text, QMessageBox::Retry | QMessageBox::Cancel, this,
                  parentWidget());
    return box.exec() == QMessageBox::Retry;
}

