#pragma once

#include "rules/inventory.h"
#include "rules/items.h"
#include "rules/state.h"
#include "rules/steps.h"

// The game as an action sees it while it runs: the record, what is shown and
// enabled, the belongings, and the steps. The puzzles beside the action
// table see the game through this and nothing else; the game is one.
class Acting
{
public:
    virtual void run(const Step &step) = 0;

    virtual GameState &state() = 0;
    virtual Controls &controls() = 0;
    virtual Learnt &learnt() = 0;
    virtual const Inventory &inventory() const = 0;
    virtual void setSelitem(qint16 slot) = 0;

    bool armed(Item item) const { return inventory().selitem() == slotOf(item); }

protected:
    ~Acting() = default;
};
