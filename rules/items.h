#pragma once

#include <QtGlobal>

inline constexpr int itemCount = 9;

struct Item
{
    qint16 slot;
    const char16_t *name;
    const char16_t *description;
};

const Item &item(int slot); // 1 to 9
