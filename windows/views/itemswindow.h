#pragma once

#include "rules/items.h"
#include "windows/views/companionwindow.h"

#include <array>

class Game;
class Announcer;
class QLabel;
class QPushButton;

// `doguu`: shows the belongings and passes the player's choices to the rules.
class ItemsWindow final : public CompanionWindow
{
    Q_OBJECT

public:
    explicit ItemsWindow(Game &game, QWidget *parent = nullptr);

    void refresh();

signals:
    // An item is in hand, to be used where the player clicks next.
    void used();

protected:
    void aboutToShow() override;
    void focusFirst() override;
    void zoomChanged() override;
    void retranslate() override;
    void leave() override { back(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus(int from, int by);
    void choose(int slot);
    void examine();
    void use();
    void back();

    Game &m_game;
    std::array<QLabel *, itemCount> m_slots{};
    QLabel *m_picmono = nullptr;
    QLabel *m_labmono = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_examine = nullptr;
    QPushButton *m_use = nullptr;
    QPushButton *m_back = nullptr;
    Announcer *m_announcer = nullptr;
};
