#pragma once

#include <QWidget>

class MemoPad;
class QPlainTextEdit;

// `memocyo`: the player's notebook over the memo pad's text.
class MemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MemoWindow(MemoPad &pad, QWidget *parent = nullptr);

    void showModal();

signals:
    void frameClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void closePad();

    MemoPad &m_pad;
    QPlainTextEdit *m_text = nullptr;
};
