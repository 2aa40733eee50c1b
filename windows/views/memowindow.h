#pragma once

#include "windows/views/companionwindow.h"

class MemoPad;
class MemoEditor;
class QPushButton;

// `memocyo`: the player's notebook over the memo pad's text. It is made once,
// at the first touch, and only ever hidden; the pad's text is what the
// player last left in it, plus whatever the game noted since.
class MemoWindow final : public CompanionWindow
{
    Q_OBJECT

public:
    explicit MemoWindow(MemoPad &pad, QWidget *parent = nullptr);

    // Saves what the pad holds, and what is typed in it while it is up,
    // asking Retry or Cancel on failure when `ask`.
    void saveBeforeEnd(bool ask = true);

protected:
    void aboutToShow() override;
    void focusFirst() override;
    void retranslate() override;
    void leave() override { closePad(); }

private:
    void closePad();
    bool askRetry();

    MemoPad &m_pad;
    MemoEditor *m_text = nullptr;
    QPushButton *m_close = nullptr;
    quint64 m_shown = 0;   // the pad's revision that the editor holds
};
