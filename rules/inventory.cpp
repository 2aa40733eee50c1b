/*
 * Keeps the belongings: slot n is m_owned[n - 1], select arms only an owned slot and shows its
 * name, examine swaps in the armed slot's description, and back disarms without clearing the
 * picture or label.
 */
#include "rules/inventory.h"

#include <QCoreApplication>

namespace {

bool isSlot(int slot)
{
    return slot >= 1 && slot <= itemCount;
}

} // namespace

bool Inventory::owns(int slot) const
{
    return isSlot(slot) && m_owned[slot - 1];
}

bool Inventory::reveal(int slot)
{
    // Out-of-range or already owned gives false, so only the first find of a slot returns true.
    if (!isSlot(slot) || owns(slot))
        return false;
    m_owned[slot - 1] = true;
    return true;
}

void Inventory::select(int slot)
{
    if (!owns(slot))
        return;
    m_selitem = qint16(slot);
    m_pictureSlot = slot;
    m_label = itemInfo(slot).name;
}

void Inventory::examine()
{
    if (isSlot(m_selitem))
        m_label = itemInfo(m_selitem).description;
}

void Inventory::back()
{
    m_selitem = 0;
}

QString Inventory::label() const
{
    return m_label ? QCoreApplication::translate("Items", m_label) : QString();
}
