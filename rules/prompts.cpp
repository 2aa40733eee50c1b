/*
 * The three number prompts as a constexpr table, found by mode with a linear search. Each dial
 * prompt names the GameState field that the box opens with and that O.K. sets, plus a reading; the
 * file prompt has no field and runs loadFile instead. A compile-time check keeps each mode unique
 * and not None, and gives each row exactly one of field and confirm.
 */
#include "rules/prompts.h"


#include <array>

namespace {

void loadFile(Acting &g, const QString &entry)
{
    // The file number is matched as typed: full-width digits are another file.
    if (entry == u"222") {
        g.run(say(QT_TRANSLATE_NOOP("Game", "何かの文章がロードされた")));
        g.learnt().fileLoaded = true;
        g.run(note(QT_TRANSLATE_NOOP("Game", "＃＃＃＃文章「２２２」の内容＃＃＃＃                 たこ焼き買う　辛いからし　ラッパの城　　　　　　　　　はるまげどん２　ベーシック　ツナマヨにクリ　　　　　　トマトのキャッツ　のろまなシャーク　"), QT_TRANSLATE_NOOP("Game", "この文をメモ帳に書き込みます")));
    }
}

constexpr std::array prompts{
    // mode, field, what the message line asks, the box's name, what O.K. reads back, what O.K. does without a field
    NumberPrompt{Inmode::FileNumber, nullptr,
                 QT_TRANSLATE_NOOP("Game", "『ＬＯＡＤ・・・・・ファイル番号を入力して下さい』（下の入力ボックスに半角数字３文字を入力する）"),
                 QT_TRANSLATE_NOOP("EntryPrompt", "ファイル番号"), nullptr, loadFile},
    NumberPrompt{Inmode::LeftDial, &GameState::dialleft,
                 QT_TRANSLATE_NOOP("Game", "ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）"),
                 QT_TRANSLATE_NOOP("EntryPrompt", "左のダイヤル"), QT_TRANSLATE_NOOP("EntryPrompt", "左のダイヤル：%1"), nullptr},
    NumberPrompt{Inmode::RightDial, &GameState::dialright,
                 QT_TRANSLATE_NOOP("Game", "ダイヤル番号を入力できます。＜右＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）"),
                 QT_TRANSLATE_NOOP("EntryPrompt", "右のダイヤル"), QT_TRANSLATE_NOOP("EntryPrompt", "右のダイヤル：%1"), nullptr},
};

constexpr bool eachModeOnce()
{
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        // A row with both a field and a confirm, or with neither, fails, as does one with
        // Inmode::None; numberPrompt therefore returns null for None.
        if (prompts[i].mode == Inmode::None || (prompts[i].field == nullptr) == (prompts[i].confirm == nullptr))
            return false;
        for (std::size_t j = i + 1; j < prompts.size(); ++j) {
            if (prompts[i].mode == prompts[j].mode)
                return false;
        }
    }
    return true;
}
static_assert(eachModeOnce(), "each mode has one prompt, which stores a number or does something else");

} // namespace

std::span<const NumberPrompt> numberPrompts()
{
    return prompts;
}

const NumberPrompt *numberPrompt(Inmode mode)
{
    for (const NumberPrompt &p : prompts) {
        if (p.mode == mode)
            return &p;
    }
    return nullptr;
}
