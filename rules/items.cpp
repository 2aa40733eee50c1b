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
        QT_TRANSLATE_NOOP("Items", "これはどうも机のカギらしい・・・。")}, // desk key
    {Item::Secret, QT_TRANSLATE_NOOP("Items", "？"),
        QT_TRANSLATE_NOOP("Items", "？ひみつ")}, // secret item
    {Item::SafeKey, QT_TRANSLATE_NOOP("Items", "かぎ"),
        QT_TRANSLATE_NOOP("Items", "何かとても重要そうなカギだ。")}, // safe key
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < itemCount; ++i) {
        if (slotOf(items[i].item) != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "item rows must stand in slot order");

} // namespace

const ItemInfo &itemInfo(int slot)
{
    Q_ASSERT(slot >= 1 && slot <= itemCount);
    return items[slot - 1];
}

QString itemName(int slot)
{
    return QCoreApplication::translate("Items", itemInfo(slot).name);
}

QString itemDescription(int slot)
{
    return QCoreApplication::translate("Items", itemInfo(slot).description);
}
