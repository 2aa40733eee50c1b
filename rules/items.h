#pragma once

#include <QString>

// The nine belongings, by the slot each stands in. `selitem` holds a slot
// number, 0 for none.
enum class Item : qint16 {
    None = 0,
    Cassette,
    Floppy,
    Pencil,
    Badge,
    Coin,
    Matches,
    DeskKey,
    Secret,
    SafeKey,
};

inline constexpr int itemCount = 9;
static_assert(int(Item::SafeKey) == itemCount, "every slot has an item");

constexpr qint16 slotOf(Item item)
{
    return qint16(item);
}

struct ItemInfo
{
    Item item;
    const char *name;
    const char *description;
    // For a screen reader, where the name alone would not tell the item from
    // another: what its picture shows. None where the name is enough.
    const char *looks = nullptr;
};

const ItemInfo &itemInfo(int slot); // 1 to 9
// As shown, in the player's language; marked like the game's texts (actions.h).
QString itemName(int slot);
QString itemDescription(int slot);
// The name a screen reader gives the slot: the name, or what tells it apart.
QString itemReadName(int slot);
