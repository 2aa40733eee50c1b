/*
 * A modal notebook window over the memo pad's text. showModal copies the pad's current text into
 * the editor; the close button hides the window, hands the edited text back to the pad and saves
 * it. The frame's own close is refused and only reported through frameClosed, so that path leaves
 * the pad's text unchanged.
 */
#include "memo/memocyo.h"

#include "game/frame.h"
#include "memo/memopad.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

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
    m_text->setFont(gothic(12));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *close = new QPushButton(QStringLiteral("メモ帳を閉じる"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setAutoDefault(false);
    placeAt(close, 1440, 4920, 3375, 375);
    setTabOrder(m_text, close);
    connect(close, &QPushButton::clicked, this, &MemoWindow::closePad);
}

void MemoWindow::showModal()
{
    // Reloaded on every showing, so paragraphs added to the pad since the last closing appear.
    m_text->setPlainText(m_pad.text());
    show();
    raise();
    activateWindow();
}

void MemoWindow::closePad()
{
    hide();
    m_pad.setText(m_text->toPlainText());
    m_pad.save();
}

void MemoWindow::closeEvent(QCloseEvent *event)
{
    // Closing from the frame is ignored here; whoever listens to frameClosed decides what follows.
    event->ignore();
    emit frameClosed();
}
