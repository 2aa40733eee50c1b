#pragma once

#include "windows/zoom/placement.h"
#include "windows/zoom/zoomedwindow.h"

#include <QList>

class Game;
class MemoPad;
struct Settings;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class Announcer;
class PictureArea;
class ItemsWindow;
class MemoWindow;

// `sform`: the window the game is played in. It forwards the player's clicks
// to the rules and shows what they changed; it decides nothing itself. The
// belongings and the memo pad stand beside it and are made at the first touch.
class MainWindow : public ZoomedWindow
{
    Q_OBJECT

public:
    MainWindow(Game &game, MemoPad &memo, const Settings &settings, QWidget *parent = nullptr);
    ~MainWindow() override;

    Game &game() { return m_game; }
    MemoPad &memoPad() { return m_memo; }
    // Where the rules' pictures go.
    PictureArea &pictureArea() { return *m_picm; }
    ItemsWindow *itemsWindow();
    MemoWindow *memoWindow();
    // Keys that work in all three windows.
    void shareActions(const QList<QAction *> &actions);

    // Shows the game's lasting state: what is shown, enabled and open.
    void display();
    // The outlines and the pointing hand, as the settings have them now.
    void applySettings();

    // What the rules ask of the window, as it happens.
    void say(const QString &text);
    void box(const QString &text);
    bool confirmQuit();
    // What the voice says, until the next click.
    void showCaption(const QString &text);
    // What the message line shows now.
    QString message() const;

    // Held down, it outlines every spot that takes a click.
    static constexpr int revealKey = Qt::Key_H;
    // One key for each command button. None is a key that types anything,
    // so the number box and the memo pad keep every key they take.
    static constexpr QKeyCombination lookAroundKey{Qt::Key_F2};
    static constexpr QKeyCombination belongingsKey{Qt::Key_F3};
    static constexpr QKeyCombination memoKey{Qt::Key_F4};
    static constexpr QKeyCombination quitKey{Qt::ControlModifier, Qt::Key_Q};

signals:
    // A right click on the background or a button, or F10: the settings.
    void menuRequested(QPoint globalPos);
    // The frame of any of the three windows was closed.
    void closeRequested();
    // A text the game showed the player, on the message line or in a box.
    void shown(const QString &text);
    // The start text, in each language it is shown in until the game first
    // speaks.
    void startTextShown(const QString &text);
    // The mouse wheel turned up over the message line: the player looks back.
    void historyRequested();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void zoomChanged() override;

private:
    // The companions made so far.
    QList<ZoomedWindow *> companions() const;
    QPushButton *commandButton(const char *name, int top);
    void beginCommand();
    void lookAround();
    void belongings();
    void openMemo();
    void ok();
    void retranslate();
    void orderTabs();
    void setRevealHeld(bool held);
    void commandKey(QPushButton *button, QKeyCombination key);
    void describe(bool aloud);

    Game &m_game;
    MemoPad &m_memo;
    const Settings &m_settings;
    ZoomedPicture m_background;
    QList<QAction *> m_shared;
    bool m_startTextShown = true;
    bool m_numberAsked = false;
    bool m_revealHeld = false;
    bool m_promptSet = false;
    bool m_openingRead = false;
    int m_described = 0;  // the scene described last, or lookingBehind

    QLabel *m_labmes = nullptr;
    Announcer *m_announcer = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_description = nullptr;
    PictureArea *m_picm = nullptr;
    QPushButton *m_seeing = nullptr;
    QPushButton *m_motimono = nullptr;
    QPushButton *m_memoButton = nullptr;
    QPushButton *m_owari = nullptr;
    QLineEdit *m_inputed = nullptr;
    QPushButton *m_kimeru = nullptr;
    ItemsWindow *m_items = nullptr;
    MemoWindow *m_memoWindow = nullptr;
};
