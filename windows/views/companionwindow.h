#pragma once

#include "windows/views/modalwindow.h"

// The belongings and the memo pad: made at the first touch, shown modally
// over the main window without waiting, and only ever hidden. Closing one by
// its frame ends the game, which the main window does.
class CompanionWindow : public ModalWindow
{
    Q_OBJECT

public:
    // Shows the window over the others and returns at once.
    void showModal();

signals:
    void frameClosed();

protected:
    CompanionWindow(const QRect &twips, QWidget *parent);

    // Brings what the window shows up to date, just before it is shown.
    virtual void aboutToShow() {}
    // Puts the focus where the player starts, once the window is up.
    virtual void focusFirst() = 0;
    // Sets the window's own texts in the language of the moment.
    virtual void retranslate() = 0;

    // What Escape does: what the window's own button for leaving does.
    virtual void leave() = 0;

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
