#pragma once

#include <QWidget>

class MemoPad;
class MemoEditor;
class QPushButton;

// `memocyo`: the player's notebook over the memo pad's text. It is made once,
// at the first touch, and only ever hidden; the pad's text is what the
// player last left in it, plus whatever the game noted since.
class MemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MemoWindow(MemoPad &pad, QWidget *parent = nullptr);

    // Shows the window modally without waiting for it to be closed.
    void showModal();
    // Saves what the pad holds, and what is typed in it while it is up,
    // asking Retry or Cancel on failure when `ask`.
    void saveBeforeEnd(bool ask = true);

signals:
    // The player closed the frame: the game ends.
    void frameClosed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void closePad();
    bool askRetry();
    void retranslate();

    MemoPad &m_pad;
    MemoEditor *m_text = nullptr;
    QPushButton *m_close = nullptr;
    quint64 m_shown = 0;   // the pad's revision that the editor holds
};
