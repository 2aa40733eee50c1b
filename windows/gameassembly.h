#pragma once

#include "rules/game.h"
#include "rules/hints.h"
#include "rules/memopad.h"
#include "rules/stage.h"
#include "sound/player.h"
#include "windows/desktop/padlayout.h"
#include "windows/desktop/settings.h"
#include "windows/viewcontrol.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class EndSignals;
class GamePads;
class Help;
class History;
class Language;
class MainWindow;
class MessageLine;
class SettingsMenu;

// The game put together: the memo pad, the rules, the sound and the
// player's settings, with the main window that shows them, the zoom, the
// settings menu and the help. It is the stage the rules play on and hands
// each moment to the part of the window it is for (what is told to the
// message line, a picture to the picture area) or to the sound, and it ends
// the game, however it is asked to.
class GameAssembly : public QObject, public Stage
{
    Q_OBJECT

public:
    // How the program ends; tests pass their own to stay alive.
    using Exit = std::function<void(int status)>;

    GameAssembly(const Settings &settings, Language &language, Exit exit = {},
                 ViewControl::Opening opening = ViewControl::Opening::AsSaved);
    ~GameAssembly() override;
    GameAssembly(const GameAssembly &) = delete;
    GameAssembly &operator=(const GameAssembly &) = delete;

    MainWindow &window() { return *m_window; }
    Game &game() { return m_game; }
    MemoPad &memoPad() { return m_memo; }
    SoundPlayer &soundPlayer() { return m_sound; }
    ViewControl &view() { return *m_view; }
    const Settings &settings() const { return m_settings; }
    // Made at the first right click or F10.
    SettingsMenu *settingsMenu();
    MessageLine &messageLine();
    History &history();
    Help &help() { return *m_help; }
    // The game pads, which press the game's own keys; not read until started.
    GamePads &pads() { return *m_pads; }
    // Starts them, from `library` or the system's SDL, once the window has
    // put out its first frame: the game's start waits for nothing of theirs.
    void startPadsAfterFirstFrame(const QString &library = QString());
    // Where a pad's keys would go now.
    PadPlace padPlace() const;

    // The next grade of the hint, on the message line. The hint key and the
    // settings menu ask here, and so may anything else that asks for one;
    // it changes nothing in the game.
    void hint();

    void say(const QString &text) override;
    void box(const QString &text) override;
    bool confirmQuit() override;
    void beep() override;
    void end() override;
    void saveAndEnd() override;
    void showPicture(const QString &file) override;
    void loadScreen(const QString &file) override;
    void play(Sound sound) override;

    // The desktop ends the game: at logout, by a signal, or by taking the
    // display away. The pad is saved as on Quit, but no box is left waiting
    // for a player who has gone; once the fire has begun, nothing is saved.
    void endUnattended(int status);
    // From now on each of these signals ends the game so, with status 128
    // and its number, and the loss of the display with status 1.
    void endOn(EndSignals &source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void savePad(bool ask);
    // Saves the pad, asking about a failed save, and ends.
    void endSaving(int status);

    Settings m_settings;
    Language &m_language;
    Exit m_exit;
    MemoPad m_memo;
    Game m_game;
    Hints m_hints;
    SoundPlayer m_sound;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ViewControl> m_view;
    SettingsMenu *m_menu = nullptr; // the window's child
    Help *m_help = nullptr;         // the window's child
    GamePads *m_pads = nullptr;     // a child
    std::optional<QString> m_padsAfterFrame; // the library to start them from
    bool m_ending = false;          // by the fire, which saves nothing
};
