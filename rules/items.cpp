#include "rules/items.h"

#include <array>

namespace {

constexpr std::array<Item, itemCount> items{{
    // slot  name shown on selection, description shown by Examine
    {1, u"カセットテープ",
        u"ごく普通のテープでかわったところはない。カセットテープなのだからやっぱり、何か録音されているだろうが、聞く物がなければ・・・・"}, // cassette tape
    {2, u"フロッピー",
        u"ワープロ用のフロッピーだ。この部屋にもワープロがあるようだからそれを使えばこの内容が・・・・"}, // floppy disk
    {3, u"えんぴつ",
        u"えんぴつ・・・・？まあ普通だったら何か言葉を書くための物だろう。"}, // pencil
    {4, u"なんじゃこりゃ",
        u"後ろにピンがあって、どうやら制服などにつける物らしいがいったいこれが何かに関係するのだろうか？"}, // pin badge
    {5, u"１０えん",
        u"らっきー！本物の１０円のようだ。（昭和５６年）もらっとこ"}, // 10-yen coin
    {6, u"マッチ箱",
        u"マッチ・・・・なかにちゃんとマッチ棒も入っている。使えそうだ。（家に火をつけないでね。）"}, // matchbox
    {7, u"かぎ",
        u"これはどうも机のカギらしい・・・。"}, // desk key
    {8, u"？",
        u"？ひみつ"}, // secret item
    {9, u"かぎ",
        u"何かとても重要そうなカギだ。"}, // safe key
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < itemCount; ++i) {
        if (items[i].slot != i + 1)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "item rows must stand in slot order");

} // namespace

const Item &item(int slot)
{
    Q_ASSERT(slot >= 1 && slot <= itemCount);
    return items[slot - 1];
}
