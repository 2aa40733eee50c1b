#pragma once

#include "rules/game.h"
#include "rules/stage.h"
#include "rules/memopad.h"
#include "sound/player.h"
#include "sound/sounds.h"
#include "windows/placement.h"
#include "windows/settings.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class Announcer;
class PictureArea;
class EndSignals;
class ItemsWindow;
class MemoWindow;
class History;
class Help;

// `sform`: the stage of the whole game. It forwards the player's clicks to
// the rules and shows what they changed; it decides nothing itself.
class MainWindow : public QWidget, public Stage
{
    Q_OBJECT

public:
    // How the program ends; tests pass their own to stay alive.
    using Exit = std::function<void(int status)>;

    explicit MainWindow(Exit exit = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    Game &game() { return m_game; }
    MemoPad &memoPad() { return m_memo; }
    ItemsWindow *itemsWindow();
    MemoWindow *memoWindow();
    History *history() const { return m_history; }
    Help *help() const { return m_help; }

    // Shows the game's lasting state: what is shown, enabled and open.
    void display();

    void say(const QString &text) override;
    void box(const QString &text) override;
    bool confirmQuit() override;
    void beep() override;
    void end() override;
    void saveAndEnd() override;
    // The desktop ends the game: at logout, or by a signal. The pad is saved
    // as on Quit, but no box is left waiting for a player who has gone.
    void endUnattended(int status);
    // From now on each of these signals ends the game so, with status 128
    // and its number.
    void endOn(EndSignals &source);
    void showPicture(const QString &file) override;
    QSize loadScreen(const QString &file) override;
    void play(Sound sound) override;

    // The player's settings, opened by a right click on the background or a
    // button (never on the picture, whose clicks belong to the game) or F10.
    QMenu *settingsMenu();
    SoundPlayer &soundPlayer() { return m_sound; }
    const Settings &settings() const { return m_settings; }

    // "ja", "en", or empty for the desktop's: remembered, and shown at once
    // in every window without touching the game.
    void setLanguage(const QString &choice);
    // The zoom out of fullscreen; the player's choice is remembered.
    void chooseZoom(int n);
    void setFullScreen(bool on);
    // The largest zoom at which the main window fits the screen's free area.
    int fittingZoom() const;
    // Held down, it outlines every spot that takes a click.
    static constexpr int revealKey = Qt::Key_H;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beginCommand();
    void lookAround();
    void belongings();
    void openMemo();
    void quit();
    void ok();
    void clickPicture(QPoint pixel);
    void doubleClickPicture(QPoint pixel);
    QPixmap loadOrDie(const QString &file);
    void savePad(bool ask);
    void retranslate();
    void makeViewActions();
    QList<QAction *> viewActions() const;
    void updateViewActions();
    void showZoom();
    void goFullScreen();
    void applySettings();
    void setSetting(bool Settings::*field, bool on);

    Exit m_exit;
    MemoPad m_memo;
    Game m_game;
    SoundPlayer m_sound;
    ZoomedPicture m_background;
    Settings m_settings;
    int m_zoom = 1;
    QPoint m_windowedAt; // where the window's inside stood out of fullscreen
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QAction *m_captionsAction = nullptr;
    bool m_startTextShown = true;
    bool m_numberAsked = false;
    // Ctrl+1 ... Ctrl+9, F11, and Escape to leave fullscreen; they work in
    // all three windows.
    std::array<QAction *, zoom::largest> m_zoomActions{};
    QAction *m_fullScreenAction = nullptr;
    QAction *m_leaveFullScreen = nullptr;
    bool m_revealHeld = false;

    QLabel *m_labmes = nullptr;
    Announcer *m_announcer = nullptr;
    QLabel *m_caption = nullptr;
    PictureArea *m_picm = nullptr;
    QPushButton *m_seeing = nullptr;
    QPushButton *m_motimono = nullptr;
    QPushButton *m_memoButton = nullptr;
    QPushButton *m_owari = nullptr;
    QLineEdit *m_inputed = nullptr;
    QPushButton *m_kimeru = nullptr;
    ItemsWindow *m_items = nullptr;
    MemoWindow *m_memoWindow = nullptr;
    History *m_history = nullptr;
    Help *m_help = nullptr;
};
