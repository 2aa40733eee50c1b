#pragma once

#include "windows/zoom/placement.h"
#include "windows/zoom/zoomedwindow.h"

#include <QList>

class Game;
class MemoPad;
struct Settings;
class QAction;
class QLineEdit;
class QPushButton;
class PictureArea;
class ItemsWindow;
class MemoWindow;
class MessageLine;
class NumberBox;

// `sform`: the window the game is played in. It lays out the picture, the
// message line and the buttons, forwards the player's clicks and keys to the
// rules and shows the state they leave; it decides nothing itself, and what
// the rules tell the player goes to its parts, not back through it. The
// belongings and the memo pad stand beside it and are made at the first touch.
class MainWindow : public ZoomedWindow
{
    Q_OBJECT

public:
    MainWindow(Game &game, MemoPad &memo, const Settings &settings, QWidget *parent = nullptr);
    ~MainWindow() override;

    Game &game() { return m_game; }
    MemoPad &memoPad() { return m_memo; }
    // Its parts that the rules' moments go to.
    MessageLine &messageLine() { return *m_line; }
    PictureArea &pictureArea() { return *m_picm; }
    ItemsWindow *itemsWindow();
    MemoWindow *memoWindow();
    // Keys that work in all three windows.
    void shareActions(const QList<QAction *> &actions);

    // Shows the game's lasting state: what is shown, enabled and open.
    void display();
    // What the window shows by the settings, as they are now; called after
    // each check mark of the settings menu is switched.
    void applySettings();

    // Held down, it outlines every spot that takes a click.
    static constexpr int revealKey = Qt::Key_H;
    // One key for each command button. None is a key that types anything,
    // so the number box and the memo pad keep every key they take.
    static constexpr QKeyCombination lookAroundKey{Qt::Key_F2};
    static constexpr QKeyCombination belongingsKey{Qt::Key_F3};
    static constexpr QKeyCombination memoKey{Qt::Key_F4};
    static constexpr QKeyCombination quitKey{Qt::ControlModifier, Qt::Key_Q};
    // Asks for a hint; the settings menu offers it as well.
    static constexpr QKeyCombination hintKey{Qt::Key_Question};
    QAction *hintAction() const { return m_hint; }

signals:
    // A right click on the background or a button, or F10: the settings;
    // by a key, the menu is walked by keys.
    void menuRequested(QPoint globalPos, bool byKey);
    // The frame of any of the three windows was closed.
    void closeRequested();
    // The hint key or the settings menu's choice.
    void hintRequested();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void zoomChanged() override;

private:
    // The companions made so far.
    QList<ZoomedWindow *> companions() const;
    QPushButton *commandButton(const char *name, int top);
    void lookAround();
    void belongings();
    void openMemo();
    void ok();
    void retranslate();
    void orderTabs();
    void setRevealHeld(bool held);
    void commandKey(QPushButton *button, QKeyCombination key);

    Game &m_game;
    MemoPad &m_memo;
    const Settings &m_settings;
    ZoomedPicture m_background;
    QList<QAction *> m_shared;
    bool m_numberAsked = false;
    bool m_revealHeld = false;
    bool m_promptSet = false;

    PictureArea *m_picm = nullptr;
    MessageLine *m_line = nullptr;
    QPushButton *m_seeing = nullptr;
    QPushButton *m_motimono = nullptr;
    QPushButton *m_memoButton = nullptr;
    QPushButton *m_owari = nullptr;
    NumberBox *m_inputed = nullptr;
    QPushButton *m_kimeru = nullptr;
    QAction *m_hint = nullptr;
    ItemsWindow *m_items = nullptr;
    MemoWindow *m_memoWindow = nullptr;
};
