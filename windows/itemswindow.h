/*
 * A window over the game's belongings: MainWindow makes it on first use, gives it the zoom and
 * fullscreen keys, and opens it through showModal; while it has the focus, the game pads steer it
 * as Belongings.
 */
#pragma once

#include "rules/items.h"

#include <QWidget>

#include <array>

class Game;
class QLabel;
class QPushButton;

// `doguu`: shows the belongings and passes the player's choices to the rules.
class ItemsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ItemsWindow(Game &game, QWidget *parent = nullptr);

    void showModal();
    void refresh();

signals:
    // MainWindow ends the game on this, saving the pad as Quit does.
    void frameClosed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus(int from, int by);
    void examine();
    void use();
    void back();
    void retranslate();

    // Held by reference, so the Game must outlive the window.
    Game &m_game;
    std::array<QLabel *, itemCount> m_slots{};
    QLabel *m_picmono = nullptr;
    QLabel *m_labmono = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_examine = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_back = nullptr;
};
