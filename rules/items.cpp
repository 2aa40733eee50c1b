/*
 * A constexpr table of the nine items, in slot order, holding untranslated source texts. Lookups
 * index it by slot minus one and translate in the "Items" context on each call, so the language in
 * use applies. Two compile-time checks keep the rows in slot order and keep items that share a
 * name distinguishable by their looks text.
 */
#include "rules/items.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<ItemInfo, itemCount> items{{
    // item          name shown on selection, description shown by Examine
    {Item::Cassette, QT_TRANSLATE_NOOP("Items", "カセットテープ"),
        QT_TRANSLATE_NOOP("Items", "ごく普通のテープでかわったところはない。カセットテープなのだからやっぱり、何か録音されているだろうが、聞く物がなければ・・・・")}, // cassette tape
    {Item::Floppy, QT_TRANSLATE_NOOP("Items", "フロッピー"),
        QT_TRANSLATE_NOOP("Items", "ワープロ用のフロッピーだ。この部屋にもワープロがあるようだからそれを使えばこの内容が・・・・")}, // floppy disk
    {Item::Pencil, QT_TRANSLATE_NOOP("Items", "えんぴつ"),
        QT_TRANSLATE_NOOP("Items", "えんぴつ・・・・？まあ普通だったら何か言葉を書くための物だろう。")}, // pencil
    {Item::Badge, QT_TRANSLATE_NOOP("Items", "なんじゃこりゃ"),
        QT_TRANSLATE_NOOP("Items", "後ろにピンがあって、どうやら制服などにつける物らしいがいったいこれが何かに関係するのだろうか？")}, // pin badge
    {Item::Coin, QT_TRANSLATE_NOOP("Items", "１０えん"),
        QT_TRANSLATE_NOOP("Items", "らっきー！本物の１０円のようだ。（昭和５６年）もらっとこ")}, // 10-yen coin
    {Item::Matches, QT_TRANSLATE_NOOP("Items", "マッチ箱"),
        QT_TRANSLATE_NOOP("Items", "マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）")}, // matchbox
    {Item::DeskKey, QT_TRANSLATE_NOOP("Items", "かぎ"),
        QT_TRANSLATE_NOOP("Items", "これはどうも机のカギらしい・・・。"),
        QT_TRANSLATE_NOOP("Items", "頭の四角いかぎ")}, // desk key
    {Item::Secret, QT_TRANSLATE_NOOP("Items", "？"),
        QT_TRANSLATE_NOOP("Items", "？ひみつ")}, // secret item
    {Item::SafeKey, QT_TRANSLATE_NOOP("Items", "かぎ"),
        QT_TRANSLATE_NOOP("Items", "何かとても重要そうなカギだ。"),
        QT_TRANSLATE_NOOP("Items", "頭の丸いかぎ")}, // safe key
}};

// Row i must hold the item whose slot is i + 1, because itemInfo indexes by slot - 1; slot 9 reads
// items[8], which must be the safe key.
constexpr bool numberedInOrder()
{
    for (int i = 0; i < itemCount; ++i) {
        if (slotOf(items[i].item) != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "item rows must stand in slot order");

// Compares byte for byte, stopping at the first difference or at the end of a; both ending
// together means the strings are equal.
constexpr bool same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Heard by name only, two items of one name would be one item twice.
constexpr bool toldApart()
{
    for (int i = 0; i < itemCount; ++i) {
        for (int j = i + 1; j < itemCount; ++j) {
            // A shared name passes only if both rows carry looks: the desk key and the safe key
            // share one name, and each has its own looks text.
            if (same(items[i].name, items[j].name) && (!items[i].looks || !items[j].looks))
                return false;
        }
    }
    return true;
}
static_assert(toldApart(), "items of one name are told apart by their looks");

} // namespace

const ItemInfo &itemInfo(int slot)
{
    // The caller must pass 1 to itemCount; 0, meaning none, has no row.
    Q_ASSERT(slot >= 1 && slot <= itemCount);
    return items[slot - 1];
}

QString itemName(int slot)
{
    return QCoreApplication::translate("Items", itemInfo(slot).name);
}

QString itemReadName(int slot)
{
    const ItemInfo &info = itemInfo(slot);
    return QCoreApplication::translate("Items", info.looks ? info.looks : info.name);
}

QString itemDescription(int slot)
{
    return QCoreApplication::translate("Items", itemInfo(slot).description);
}
