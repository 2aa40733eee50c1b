#include "rules/items.h"

#include <array>

namespace {

constexpr std::array<ItemInfo, itemCount> items{{
    // item          name shown on selection, description shown by Examine
    {Item::Cassette, u"カセットテープ",
        u"ごく普通のテープでかわったところはない。カセットテープなのだからやっぱり、何か録音されているだろうが、聞く物がなければ・・・・"}, // cassette tape
    {Item::Floppy, u"フロッピー",
        u"ワープロ用のフロッピーだ。この部屋にもワープロがあるようだからそれを使えばこの内容が・・・・"}, // floppy disk
    {Item::Pencil, u"えんぴつ",
        u"えんぴつ・・・・？まあ普通だったら何か言葉を書くための物だろう。"}, // pencil
    {Item::Badge, u"なんじゃこりゃ",
        u"後ろにピンがあって、どうやら制服などにつける物らしいがいったいこれが何かに関係するのだろうか？"}, // pin badge
    {Item::Coin, u"１０えん",
        u"らっきー！本物の１０円のようだ。（昭和５６年）もらっとこ"}, // 10-yen coin
    {Item::Matches, u"マッチ箱",
        u"マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）"}, // matchbox
    {Item::DeskKey, u"かぎ",
        u"これはどうも机のカギらしい・・・。"}, // desk key
    {Item::Secret, u"？",
        u"？ひみつ"}, // secret item
    {Item::SafeKey, u"かぎ",
        u"何かとても重要そうなカギだ。"}, // safe key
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
