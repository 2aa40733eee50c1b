#include "rules/actions.h"

#include "rules/prompts.h"
#include "rules/scenes.h"

#include <algorithm>

/* TRANSLATOR Game

Glossary, one form for each name in every language:
コルバネ Kolvane; ヒント太郎 Hint Taro; ヨルダサ Yorudasa; ＶＥＲＮＡＸ VERNAX;
ポルミナ Polmina; Ｑｕｏｒｖｅｌ Quorvel; ＦＭＮ FMN; 火駄理 火駄理 (hi-da-ri: "left"),
since a Japanese reader hears hidari, left, at a glance; メモ帳 the memo pad (its
button: Memo); 持ち物 Belongings; 見回す Look around; ワープロ the word processor;
フロッピー floppy, and フロッピーデスク the floppy desk: the slip is the game's own,
the real word desk (デスク) for disk (ディスク), and stays one.
The narrator calls the player "you" and writes findings "into the memo pad".
The clues must stay usable: every number keeps its digits ("222", 95236142,
the dial range 1 to 99); "222" is typed in plain digits in every language.
A player who reads no Japanese also needs what a Japanese player of the time
knew: Hint Taro's hints give the pager code (two digits a syllable, from
payphones) and the numbers 1 to 8, so that 95236142 reads roku hati, 68; file
"222" keeps its message in the first and last letters of its items.
*/

namespace {

constexpr Click click = Click::Single;
constexpr Click dblclick = Click::Double;

// ---- Exploration ---------------------------------------------------------

Next findMemoPad(Acting &g)
{
    if (g.controls().memoFound) {
        g.run(say(QT_TRANSLATE_NOOP("Game", "メモ帳はもうないことにしといて下さい。")));
        return Next::Finish;
    }
    g.controls().memoFound = true;
    g.run(sound());
    g.run(say(QT_TRANSLATE_NOOP("Game", "メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）")));
    return Next::Finish;
}

// ---- Hints and the tape ----------------------------------------------------

Next hints(Acting &g)
{
    g.run(say(QT_TRANSLATE_NOOP("Game", "暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）")));
    if (g.inventory().owns(slotOf(Item::Pencil)))
        g.run(say(QT_TRANSLATE_NOOP("Game", "お金とか使ってよくやらなかったかい、あれ（ヒント太郎より）")));
    if (g.state().tapepos > 0)
        g.run(say(QT_TRANSLATE_NOOP("Game", "英語はそのまま日本語に（ヒント太郎より）")));
    return Next::Finish;
}

Next tapeSlot(Acting &g)
{
    if (g.armed(Item::Cassette)) {
        g.run(box(QT_TRANSLATE_NOOP("Game", "カセットテープを入れた。")));
        g.run(say(QT_TRANSLATE_NOOP("Game", "カセットテープをいれまちた？")));
        g.setSelitem(0);
        g.state().tapepos = 1;
        return Next::LeaveAtOnce;
    }
    g.run(say(g.state().tapepos != 0 ? QT_TRANSLATE_NOOP("Game", "さっきテープを入れたところだ。") : QT_TRANSLATE_NOOP("Game", "こっちにはテープが入っていないようだ")));
    return Next::Finish;
}

// Winding makes its noise even against the end of the tape.
Next tapeWind(Acting &g, int by, const char *told)
{
    GameState &s = g.state();
    if (s.tapepos <= 0) {
        g.run(say(QT_TRANSLATE_NOOP("Game", "テープが入ってないと思いますが・・・。")));
        return Next::Finish;
    }
    s.tapepos = qint16(s.tapepos + by);
    g.run(sound(Sound::Tape));
    g.run(say(told));
    s.tapepos = std::clamp<qint16>(s.tapepos, 1, 4);
    return Next::Finish;
}

Next tapeForward(Acting &g)
{
    return tapeWind(g, +1, QT_TRANSLATE_NOOP("Game", "少し早送りしてみた。"));
}

Next tapeRewind(Acting &g)
{
    return tapeWind(g, -1, QT_TRANSLATE_NOOP("Game", "少し巻き戻してみた。"));
}

Next tapePlay(Acting &g)
{
    switch (g.state().tapepos) {
    case 1:
        g.run(say(QT_TRANSLATE_NOOP("Game", "「今晩は、今夜もＦＭＮ３５局を結んでお送りする・・・・」録音されたラジオ番組が流れてきた。")));
        break;
    case 2:
        g.run(say(QT_TRANSLATE_NOOP("Game", "「we wish your merry christmas ....♪♪」っていう歌が流れてきた。")));
        break;
    case 3:
        g.run(say(QT_TRANSLATE_NOOP("Game", "「ああ、マイクのテスト中・・・マイクのテスト中・・・」？？？意味不明？")));
        break;
    case 4:
        g.run(sound(Sound::Voice));
        g.run(say(QT_TRANSLATE_NOOP("Game", "????? ?? ????(English)")));
        g.learnt().voiceHeard = true;
        break;
    default:
        break;
    }
    return Next::Finish;
}

// ---- The desk and the papers ------------------------------------------------

Next deskDrawer(Acting &g)
{
    if (g.armed(Item::DeskKey)) {
        g.run(say(QT_TRANSLATE_NOOP("Game", "カギを使った")));
        g.run(box(QT_TRANSLATE_NOOP("Game", "カギを使った")));
        g.run(sound());
        g.setSelitem(0);
        g.state().drawerkey = 1;
        return Next::LeaveAtOnce;
    }
    if (g.state().drawerkey != 0) {
        g.run(say(QT_TRANSLATE_NOOP("Game", "引き出しが開いた。")));
        g.run(go(12));
        return Next::Finish;
    }
    g.run(say(QT_TRANSLATE_NOOP("Game", "カギがかかっていて開きそうもない")));
    return Next::Finish;
}

// Both papers hide a clue that one item brings out, once for good.
struct HiddenWriting
{
    Item item;
    qint16 GameState::*done;
    const char *revealed;
    const char *paragraph;
    const char *announce;
    const char *afterwards;
    const char *before;
};

Next bringOut(Acting &g, const HiddenWriting &w)
{
    if (g.armed(w.item)) {
        g.run(sound());
        g.run(say(w.revealed));
        g.setSelitem(0);
        g.state().*w.done = 1;
        g.run(note(w.paragraph, w.announce));
        return Next::LeaveAtOnce;
    }
    g.run(say(g.state().*w.done != 0 ? w.afterwards : w.before));
    return Next::Finish;
}

Next indentedPaper(Acting &g)
{
    return bringOut(g, {Item::Pencil, &GameState::rubbed,
                        QT_TRANSLATE_NOOP("Game", "「火駄理」と言う文字が浮き出てきた"), QT_TRANSLATE_NOOP("Game", "＞＞＞火駄理＜＜＜"), QT_TRANSLATE_NOOP("Game", "浮き出た文字をメモ帳の書き込みます"),
                        QT_TRANSLATE_NOOP("Game", "「火駄理」とよめる"), QT_TRANSLATE_NOOP("Game", "なぜかここだけ紙がでこぼこしている")});
}

Next stainedPaper(Acting &g)
{
    return bringOut(g, {Item::Matches, &GameState::heated,
                        QT_TRANSLATE_NOOP("Game", "「９５２３６１４２」と言う数字が浮き出てきた。"), QT_TRANSLATE_NOOP("Game", "＞＞＞９５２３６１４２＜＜＜"), QT_TRANSLATE_NOOP("Game", "浮き出た数字をメモ帳の書き込みます"),
                        QT_TRANSLATE_NOOP("Game", "「９５２３６１４２」と浮き出ている（どうもミカンのつゆを使ったらしい）"),
                        QT_TRANSLATE_NOOP("Game", "なにかの液体がついて乾いたあとがある")});
}

// ---- The word processor ------------------------------------------------------

Next floppyDrive(Acting &g)
{
    if (g.armed(Item::Floppy)) {
        g.run(box(QT_TRANSLATE_NOOP("Game", "フロッピーを入れた")));
        g.state().fdin = 1;
        g.setSelitem(0);
        return Next::LeaveAtOnce;
    }
    g.run(say(g.state().fdin != 0 ? QT_TRANSLATE_NOOP("Game", "フロッピーが入っている。") : QT_TRANSLATE_NOOP("Game", "フロッピードライブがある。今は何も入っていないようだ。")));
    return Next::Finish;
}

Next loadKey(Acting &g)
{
    if (g.state().fdin <= 0) {
        g.run(beep());
        g.run(say(QT_TRANSLATE_NOOP("Game", "LOAD/.....フロッピーデスクが入っていません")));
        return Next::Finish;
    }
    g.run(sound());
    g.run(prompt(Inmode::FileNumber));
    return Next::Finish;
}

// ---- The safe -----------------------------------------------------------------

Next openSafe(Acting &g)
{
    g.run(say(QT_TRANSLATE_NOOP("Game", "どうやら開きそうもない。（これをこのまま持ち帰るのはなし）")));
    const GameState &s = g.state();
    if (s.dialleft == leftDialOpens && s.dialright == rightDialOpens && s.holekey == 1) {
        g.run(sound());
        g.run(say(QT_TRANSLATE_NOOP("Game", "・・・やった！つ、ついに？？？な・・・・ない")));
        g.run(go(finalScene));
        g.controls().hotspotEnabled.fill(false);
        g.controls().seeingEnabled = false;
    }
    g.run(closePrompt());
    return Next::Finish;
}

Next keyhole(Acting &g)
{
    if (g.armed(Item::SafeKey)) {
        // The key stays armed: the keyhole takes it again on the next click.
        g.run(say(QT_TRANSLATE_NOOP("Game", "カギを使った")));
        g.run(sound());
        g.state().holekey = 1;
        return Next::LeaveAtOnce;
    }
    g.run(say(g.state().holekey != 0 ? QT_TRANSLATE_NOOP("Game", "どうやらこのカギは開いたようだ") : QT_TRANSLATE_NOOP("Game", "カギ穴がある")));
    g.run(closePrompt());
    return Next::Finish;
}

// One row per spot, click kind and scene, in the order the room is explored.
constexpr std::array actions{
    // spot click     scene  what happens
    act(cp1, click,    1,  {go(5)}),
    act(cp1, click,    2,  {go(6)}),
    puzzle(cp1, click, 4,  findMemoPad),
    act(cp1, click,    5,  {say(QT_TRANSLATE_NOOP("Game", "ミュージックが流れてきた"))}),
    act(cp1, click,    6,  {say(QT_TRANSLATE_NOOP("Game", "本棚に数冊本が並べられている")), note(QT_TRANSLATE_NOOP("Game", "「０の殺人」「８の殺人」「メビウスの殺人」「探偵映画」「人形はコタツで推理する」「人形は遠足で推理する」「人形は眠らない」「殺戮にいたる病」「腐蝕の街」「死に神になった少年」＠以上　ヨルダサ　「ショートショートの広場１．２．３」"), QT_TRANSLATE_NOOP("Game", "本をメモ帳書き込みました"))}),
    act(cp1, click,    7,  {say(QT_TRANSLATE_NOOP("Game", "ノート類がたくさんある"))}),
    act(cp1, click,    8,  {find(Item::Coin, QT_TRANSLATE_NOOP("Game", "１０円を発見した"))}),
    act(cp1, click,    9,  {say(QT_TRANSLATE_NOOP("Game", "どうもこれが、宝が入っている物らしい。")), closePrompt()}),
    act(cp1, click,    10, {say(QT_TRANSLATE_NOOP("Game", "「２２２」とだけ書いてある紙だ"))}),
    act(cp1, click,    11, {say(QT_TRANSLATE_NOOP("Game", "（実は無意味な停止ボタンです）"))}),
    act(cp1, click,    12, {say(QT_TRANSLATE_NOOP("Game", "かまいたちの夜の説明書がある。"))}),

    act(cp1, dblclick, 3,  {go(9)}),
    act(cp1, dblclick, 7,  {say(QT_TRANSLATE_NOOP("Game", "おっ！変な自作短編小説発見")), box(QT_TRANSLATE_NOOP("Game", "メモ帳に書き込みません"))}),

    act(cp2, click,    1,  {go(4)}),
    act(cp2, click,    2,  {go(8)}),
    act(cp2, click,    3,  {say(QT_TRANSLATE_NOOP("Game", "反射式ストーブがある"))}),
    act(cp2, click,    4,  {say(QT_TRANSLATE_NOOP("Game", "シングルＣＤがある。さあ、なんでしょう？"))}),
    puzzle(cp2, click, 5,  tapeSlot),
    act(cp2, click,    6,  {say(QT_TRANSLATE_NOOP("Game", "どこから見ても電話の子機にしか見えないが・・・・"))}),
    puzzle(cp2, click, 7,  deskDrawer, 12),
    act(cp2, click,    8,  {find(Item::Matches, QT_TRANSLATE_NOOP("Game", "マッチを手に入れた"))}),
    act(cp2, click,    9,  {prompt(Inmode::RightDial)}),
    act(cp2, click,    10, {say(QT_TRANSLATE_NOOP("Game", "フロッピーがここには一枚もないようだ。"))}),
    puzzle(cp2, click, 11, tapeForward),
    act(cp2, click,    12, {find(Item::Floppy, QT_TRANSLATE_NOOP("Game", "フロッピーデスクを発見！！"))}),

    act(cp3, click,    1,  {say(QT_TRANSLATE_NOOP("Game", "色々な雑誌が乱雑に置かれている"))}),
    act(cp3, click,    2,  {hidePicture(), say(QT_TRANSLATE_NOOP("Game", "うわ、何も見えなくなった。かわりに後ろが見えた。"))}),
    act(cp3, click,    3,  {say(QT_TRANSLATE_NOOP("Game", "服が掛かっている。とくに何もなさそうだ。"))}),
    act(cp3, click,    4,  {find(Item::Cassette, QT_TRANSLATE_NOOP("Game", "カセットテープを手に入れた"))}),
    act(cp3, click,    5,  {say(QT_TRANSLATE_NOOP("Game", "アルバムＣＤがある")), note(QT_TRANSLATE_NOOP("Game", "　＃ＣＲＯＳＳ　ＲＯＡＤ　＃ＫＥＥＰ　ＴＨＥ　ＦＡＴＨ ＃ＮＥＷ　ＪＥＲＳＥＹ　＃ＴＨＥＳＥ　ＤＡＹＳ　以上　ＶＥＲＮＡＸ　＃Ｄｅｓｔｉｎａｔｉｏｎ　Ａｎｙｗｈｅｒｅ／Ｑｕｏｒｖｅｌ　＃ＤＡＹＤＲＥＡＭ　＃ＡＬＬ　Ｉ　ＷＡＮＴ　ＦＯＲ　ＣＨＲＩＳＴＭＡＳ　ＩＳ　ＹＯＵ／以上　ポルミナ　＃ＮＯＷ５　　　　"), QT_TRANSLATE_NOOP("Game", "あるＣＤをメモります"))}),
    act(cp3, click,    6,  {say(QT_TRANSLATE_NOOP("Game", "トマトジュースの缶だ"))}),
    act(cp3, click,    7,  {say(QT_TRANSLATE_NOOP("Game", "ん？！何だこれは・・・「中学自習室　８６　1996/9/25」・・・まあろくなものはない"))}),
    puzzle(cp3, click, 8,  indentedPaper),
    act(cp3, click,    9,  {prompt(Inmode::LeftDial)}),
    act(cp3, click,    10, {lightScreen(), say(QT_TRANSLATE_NOOP("Game", "ワープロの電源が入った")), enable(cp5)}),
    puzzle(cp3, click, 11, tapeRewind),
    act(cp3, click,    12, {say(QT_TRANSLATE_NOOP("Game", "ドン！"))}),

    puzzle(cp4, click, 1,  hints),
    act(cp4, click,    2,  {go(7)}),
    act(cp4, click,    3,  {say(QT_TRANSLATE_NOOP("Game", "縦長のタンスだ"))}),
    act(cp4, click,    4,  {say(QT_TRANSLATE_NOOP("Game", "ビデオテープがある")), note(QT_TRANSLATE_NOOP("Game", "　＞３年くらい前に作った自作映画。ＢＧＭもはいっていて編集された物。　＞　"), QT_TRANSLATE_NOOP("Game", "ここにあるビデオを書き込みました"))}),
    act(cp4, click,    6,  {go(10), disable(cp5)}),
    act(cp4, click,    7,  {say(QT_TRANSLATE_NOOP("Game", "入っている物を調べよう。・・・・丸い蛍光灯、小説ロードス島戦日記、それいけココロジー４、小説・心理分析官、霊夢占い入門（夢の活用で新しい人生を？）、寄生獣６、墨汁？！"))}),
    puzzle(cp4, click, 8,  stainedPaper),
    puzzle(cp4, click, 9,  openSafe, finalScene),
    puzzle(cp4, click, 10, floppyDrive),
    puzzle(cp4, click, 11, tapePlay),
    act(cp4, click,    12, {say(QT_TRANSLATE_NOOP("Game", "平成２年のメモ帳だ。特に何も特別なことは・・・"))}),

    act(cp4, dblclick, 7,  {say(QT_TRANSLATE_NOOP("Game", "もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）"))}),

    act(cp5, click,    1,  {say(QT_TRANSLATE_NOOP("Game", "プリントなどが散らかっている。（撮影のためわざとです）"))}),
    act(cp5, click,    2,  {go(5)}),
    act(cp5, click,    3,  {say(QT_TRANSLATE_NOOP("Game", "よくここを見つけることができました。あなたには特別にあるいいものをプレゼントします。")), find(Item::Secret, QT_TRANSLATE_NOOP("Game", "???")), sound(), noteQuietly(QT_TRANSLATE_NOOP("Game", "☆☆☆1100000000011☆☆☆☆(ゲームには無関係）"))}),
    act(cp5, click,    4,  {find(Item::SafeKey, QT_TRANSLATE_NOOP("Game", "どうやらカギを発見した"))}),
    act(cp5, click,    5,  {go(11)}),
    act(cp5, click,    6,  {find(Item::Pencil, QT_TRANSLATE_NOOP("Game", "鉛筆を見つけた"))}),
    act(cp5, click,    7,  {find(Item::DeskKey, QT_TRANSLATE_NOOP("Game", "あっ、こんな所にカギが！"))}),
    act(cp5, click,    8,  {find(Item::Badge, QT_TRANSLATE_NOOP("Game", "変な物を見つけた ^,^"))}),
    puzzle(cp5, click, 9,  keyhole),
    puzzle(cp5, click, 10, loadKey),
    act(cp5, click,    12, {say(QT_TRANSLATE_NOOP("Game", "合成写真パート１"))}),
};
static_assert(actions.size() == 60, "every spot, click kind and scene that does something has one row");

constexpr bool oneRowEach()
{
    for (std::size_t i = 0; i < actions.size(); ++i) {
        for (std::size_t j = i + 1; j < actions.size(); ++j) {
            if (actions[i].hotspot == actions[j].hotspot && actions[i].click == actions[j].click
                && actions[i].scene == actions[j].scene)
                return false;
        }
    }
    return true;
}
static_assert(oneRowEach(), "a spot has at most one action per click kind and scene");

constexpr bool eachItemFoundOnce()
{
    for (int slot = 1; slot <= itemCount; ++slot) {
        int places = 0;
        for (const Action &a : actions) {
            for (int i = 0; i < a.stepCount; ++i)
                places += a.steps[i].op == Op::Find && a.steps[i].number == slot;
        }
        if (places != 1)
            return false;
    }
    return true;
}
static_assert(eachItemFoundOnce(), "every item lies at exactly one place");

// Look around shows the views; every other scene is entered from one seen before.
constexpr bool everySceneHasAWayIn()
{
    for (int scene = viewCount + 1; scene < sceneCount; ++scene) {
        bool entered = false;
        for (const Action &a : actions)
            entered = entered || (a.goesTo() == scene && a.scene < scene);
        if (!entered)
            return false;
    }
    return true;
}
static_assert(everySceneHasAWayIn(), "each scene beyond the views is entered from a scene before it");

// Only the first and the fourth spot know a double click; the first finishes
// it as it finishes a click.
constexpr std::array<SecondPress, hotspotCount> secondPresses{
    // cp1                         cp2                     cp3                     cp4                cp5
    SecondPress::ActsAndFinishes, SecondPress::Swallowed, SecondPress::Swallowed, SecondPress::Acts, SecondPress::Swallowed,
};

constexpr bool doubleClicksWhereTheSpotTakesThem()
{
    for (const Action &a : actions) {
        if (a.click == Click::Double && secondPresses[int(a.hotspot) - 1] == SecondPress::Swallowed)
            return false;
    }
    return true;
}
static_assert(doubleClicksWhereTheSpotTakesThem(), "a double-click row belongs to a spot that takes a double click");

} // namespace

SecondPress secondPress(Hotspot spot)
{
    return secondPresses[int(spot) - 1];
}

const Action *findAction(Hotspot hotspot, Click click, int scene)
{
    for (const Action &a : actions) {
        if (a.hotspot == hotspot && a.click == click && a.scene == scene)
            return &a;
    }
    return nullptr;
}

std::span<const Action> actionTable()
{
    return actions;
}

// ---- The picture area, the entry prompt and Use ------------------------------

void clickBarePicture(Acting &g)
{
    if (g.armed(Item::Matches)) {
        for (const char *t : {QT_TRANSLATE_NOOP("Game", "ちりちり・・・・"), QT_TRANSLATE_NOOP("Game", "火が引火したようだ"), QT_TRANSLATE_NOOP("Game", "火が大きくなっていく"), QT_TRANSLATE_NOOP("Game", "大変だ！！！！"),
                                  QT_TRANSLATE_NOOP("Game", "火事だ！！！！"), QT_TRANSLATE_NOOP("Game", "お宝が・・・・・"), QT_TRANSLATE_NOOP("Game", "終了します")})
            g.run(box(t));
        g.run(burn());
        return;
    }
    if (g.state().scene == finalScene)
        g.run(say(QT_TRANSLATE_NOOP("Game", "ん？何かありそうだよく調べてみよう")));
    g.run(beep());
}

void doubleClickBarePicture(Acting &g)
{
    if (g.state().scene != finalScene || !g.controls().memoFound)
        return;
    g.run(sound());
    g.run(say(QT_TRANSLATE_NOOP("Game", "あっ！！あった！ついにお宝発見！と言うことにして下さい。詳しくはメモ帳を見て下さい。")));
    g.learnt().ended = true;
    g.run(noteQuietly(QT_TRANSLATE_NOOP("Game", "クリアおめでとうございます。こんな意味不明のゲームをクリアしたあなたはすごい！次のパスワードを付属したメールを作者に送りましょ・・・「muvorisk」じゃ(^^)")));
}

void confirmEntry(Acting &g, const QString &entry)
{
    const NumberPrompt *p = numberPrompt(g.state().inmode);
    if (!p)
        return;
    if (!p->field)
        p->confirm(g, entry);
    else if (const auto value = parseDial(entry))
        g.state().*p->field = *value;
}

void askWhereToUse(Acting &g)
{
    g.run(say(QT_TRANSLATE_NOOP("Game", "道具をどこに使いますか？（使いたい場所をクリックしてください）")));
}

namespace {

// The dial prompt asks in full-width characters, and a Japanese input method
// answers in them; digits and signs count as their ASCII forms.
char16_t narrow(QChar c)
{
    const char16_t u = c.unicode();
    const bool fullWidthDigit = u >= u'０' && u <= u'９';
    return fullWidthDigit || u == u'＋' || u == u'－' ? char16_t(u - (u'０' - u'0')) : u;
}

} // namespace

std::optional<qint16> parseDial(const QString &text)
{
    // Blanks around the number are forgiven and a sign is taken; anything
    // else leaves the dial as it was.
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (narrow(t[i]) == u'+' || narrow(t[i]) == u'-'))
        negative = narrow(t[i++]) == u'-';
    if (i == t.size())
        return std::nullopt;
    qint32 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = narrow(t[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}
