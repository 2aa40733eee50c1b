#pragma once

#include "windows/gameassembly.h"
#include "windows/views/mainwindow.h"
#include "boxes.h"
#include "playfolder.h"

#include <QList>
#include <QPoint>

class Language;
class QLabel;
class QPushButton;
class ViewControl;

// The real main window, offscreen, in a play folder of its own and with
// settings of its own, clicked where a player would click. Ending the game is written down instead of done, and
// while `boxes` lives every message box is answered, so no test can stall.
class GameWindow
{
public:
    // Boxes are answered with OK unless a test answers its own.
    enum class Boxes { Answered, LeftToTheTest };
    explicit GameWindow(Boxes boxes = Boxes::Answered);
    ~GameWindow();
    GameWindow(const GameWindow &) = delete;
    GameWindow &operator=(const GameWindow &) = delete;

    // The program's one language, which the games of a test share.
    static Language &language();

    GameAssembly &assembly() const { return *m_assembly; }
    MainWindow &window() const { return m_assembly->window(); }
    ViewControl &view() const { return m_assembly->view(); }
    Game &game() const { return m_assembly->game(); }
    PlayFolder &folder() { return m_folder; }
    BoxAnswerer &boxes() { return *m_boxes; } // only while they are answered
    const QList<int> &exits() const { return m_exits; }
    bool exposed() const { return m_exposed; }

    // Children of the main window, or of another of the game's windows.
    QPushButton *button(const char *name) const;
    static QPushButton *button(QWidget *window, const char *name);
    QWidget *picm() const;
    QString message() const;
    int scene() const { return m_assembly->game().state().scene; }

    void press(const char *name);      // a button of the main window
    void lookAround() { press("seeing"); }

    // Places inside the picture area: a hotspot's centre as the game has
    // placed it now, or a point in twips.
    QPoint spot(int k) const;
    static QPoint pixel(QPoint twips);
    void clickAt(QPoint pixel);
    // What a real double click delivers: press, release, double click, release.
    void doubleClickAt(QPoint pixel);
    // A point where a click meets the picture area's child of that name
    // ("cp1" ... "cp5", "cps", "picture"), at 1x.
    QPoint pointOn(const QString &name) const;
    void click(int k) { clickAt(spot(k)); }
    void doubleClick(int k) { doubleClickAt(spot(k)); }

    // Belongings, the slot, Use.
    void arm(int slot);
    // Types into the entry prompt and presses Ｏ．Ｋ．
    void enter(const QString &text);
    // Opens the memo pad, closes it with its button, and reads the file.
    QString savedMemo();

private:
    PlayFolder m_folder;
    QList<int> m_exits;
    GameAssembly *m_assembly = nullptr;
    BoxAnswerer *m_boxes = nullptr;
    bool m_exposed = false;
};
