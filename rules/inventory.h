#pragma once

#include "rules/items.h"

#include <QString>

#include <array>

// The belongings: which slots are owned and which item is armed. The
// inventory window only displays this.
class Inventory
{
public:
    bool owns(int slot) const;
    // Shows the slot; true only the first time, when the game greets the find.
    bool reveal(int slot);

    // 0 for none, otherwise the slot last selected; outlives every showing of
    // the window.
    qint16 selitem() const { return m_selitem; }
    void setSelitem(qint16 slot) { m_selitem = slot; }

    void select(int slot);   // a click on a shown slot
    void examine();
    void back();

    // What the window shows under the slots; kept between showings, and
    // shown in the language of the moment.
    int pictureSlot() const { return m_pictureSlot; }
    QString label() const;

private:
    std::array<bool, itemCount> m_owned{};
    qint16 m_selitem = 0;
    int m_pictureSlot = 0;
    const char *m_label = nullptr;
};
