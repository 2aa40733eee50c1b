#pragma once

#include "rules/acting.h"
#include "rules/stage.h"
#include "rules/state.h"
#include "rules/steps.h"
#include "rules/inventory.h"
#include "rules/memopad.h"
#include "rules/scenes.h"

#include <QObject>

// The rules of the room. Every entry point is one click of the player; it
// runs to the end before the next click is taken. Passing moments go to the
// stage as they happen; what lasts is kept here, and `changed` tells the
// windows to show it again once the click is done.
class Game : public QObject, public Acting
{
    Q_OBJECT

public:
    Game(Stage &stage, MemoPad &memo, QObject *parent = nullptr);

    // Main window commands.
    void lookAround();
    void quit();

    // The picture area's clicks, on what they met: the view knows where the
    // spots stand and which lies on top, and says which one took the click.
    // The second press of a double click goes where the first went.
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

    // The steps actions are made of; puzzles run them too.
    void run(const Step &step) override;

    // Into a scene as a player walking in finds it: its picture shown and its
    // spots placed, those it keeps where the scene it is entered from put
    // them. Nothing else changes, the armed item neither. A game that starts
    // somewhere else than at the start, as a test's does, starts here.
    void walkInto(int scene);

    GameState &state() override { return m_state; }
    const GameState &state() const { return m_state; }
    Controls &controls() override { return m_controls; }
    const Controls &controls() const { return m_controls; }
    Learnt &learnt() override { return m_learnt; }
    const Learnt &learnt() const { return m_learnt; }
    Inventory &inventory() { return m_inventory; }
    const Inventory &inventory() const override { return m_inventory; }
    MemoPad &memo() { return m_memo; }

    qint16 selitem() const { return m_inventory.selitem(); }
    void setSelitem(qint16 slot) override { m_inventory.setSelitem(slot); }

signals:
    // The record, the controls or the belongings may show differently now.
    void changed();
    // The entry prompt was (re)filled; the player's own typing is replaced.
    void entryTextChanged(const QString &text);

private:
    Next runAction(Hotspot spot, Click click);
    void enterScene(int number);
    void enterWithSpots(int number);
    void finditem(int slot, const QString &text);
    void placescene();
    void placeview();
    // Moves the spots that have a place in `places`; the others stay.
    void place(const SpotPlaces &places);

    Stage &m_stage;
    MemoPad &m_memo;
    GameState m_state;
    Controls m_controls;
    Learnt m_learnt;
    Inventory m_inventory;
};

