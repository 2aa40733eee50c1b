#pragma once

#include "game/actions.h"
#include "game/stage.h"
#include "game/state.h"
#include "inventory/inventory.h"

#include <QPoint>

#include <optional>

// What lies under a point of the picture area.
struct Hit
{
    enum Kind : quint8 { Spot, Screen, Picture } kind = Picture;
    Hotspot spot = Hotspot::Cp1;

    friend bool operator==(const Hit &, const Hit &) = default;
};

// The rules of the room. Every entry point is one click of the player; it
// runs to the end before the next click is taken.
class Game
{
public:
    explicit Game(Stage &stage);

    // Main window commands.
    void lookAround();
    void quit();

    // The picture area's clicks, by pixel inside `picm`.
    void clickAt(QPoint pixel);
    void doubleClickAt(QPoint pixel);

    // What a click or double click does once it is known what it met.
    void clickHotspot(Hotspot spot);
    void doubleClickHotspot(Hotspot spot);
    void clickPicture();
    void doubleClickPicture();
    void enterOk(const QString &text);

    // Inventory window commands.
    void selectItem(int slot);
    void examineItem();
    void useItem();
    void backFromItems();

    Hit hitAt(QPoint pixel) const;

    // The steps actions are made of; puzzles call them directly.
    void run(const Step &step);
    void enterScene(int scene, const char *picture);
    void finditem(int slot, const QString &text);
    void note(const QString &paragraph, const QString &announce);
    void playsnd();
    void placescene();
    void placeview();

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    Controls &controls() { return m_controls; }
    const Controls &controls() const { return m_controls; }
    Inventory &inventory() { return m_inventory; }
    const Inventory &inventory() const { return m_inventory; }
    Stage &stage() { return m_stage; }

    qint16 selitem() const { return m_inventory.selitem(); }
    void setSelitem(qint16 slot) { m_inventory.setSelitem(slot); }

private:
    bool runAction(Hotspot spot, Click click);
    void dispatch(const Hit &hit, Click click);

    Stage &m_stage;
    GameState m_state;
    Controls m_controls;
    Inventory m_inventory;
    std::optional<Hit> m_pressed; // what the last click met, owed the double click that may follow
};

// The screen places of the word processor's screen inside `picm`.
inline constexpr QPoint cpsPlace{600, 300};

// Dial values as the entry prompt takes them; nothing when the text is not a
// 16-bit whole number.
std::optional<qint16> parseDial(const QString &text);
