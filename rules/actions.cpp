#include "rules/actions.h"

#include "rules/game.h"

#include <algorithm>

namespace {

constexpr Hotspot cp1 = Hotspot::Cp1;
constexpr Hotspot cp2 = Hotspot::Cp2;
constexpr Hotspot cp3 = Hotspot::Cp3;
constexpr Hotspot cp4 = Hotspot::Cp4;
constexpr Hotspot cp5 = Hotspot::Cp5;
constexpr Click click = Click::Single;
constexpr Click dblclick = Click::Double;

// Items by slot, where a place takes one.
constexpr qint16 cassette = 1;
constexpr qint16 floppy = 2;
constexpr qint16 pencil = 3;
constexpr qint16 matches = 6;
constexpr qint16 deskKey = 7;
constexpr qint16 safeKey = 9;

QString text(const char16_t *t)
{
    return QString::fromUtf16(t);
}

void tell(Game &g, const char16_t *t)
{
    g.stage().say(text(t));
}

void hidePrompt(Game &g)
{
    g.controls().promptShown = false;
}

void openPrompt(Game &g, const QString &entry, qint16 mode)
{
    g.stage().setEntryText(entry);
    g.controls().promptShown = true;
    g.state().inmode = mode;
}

// ---- Exploration ---------------------------------------------------------

bool findMemoPad(Game &g)
{
    if (g.controls().memoFound) {
        tell(g, u"メモ帳はもうないことにしといて下さい。");
        return true;
    }
    g.controls().memoFound = true;
    g.playsnd();
    tell(g, u"メモ帳を発見した。（右のコマンド中にある「メモ帳」が使えるようになりました）");
    return true;
}

bool lookBehind(Game &g)
{
    g.controls().picmShown = false;
    tell(g, u"うわ、何も見えなくなった。かわりに後ろが見えた。");
    return true;
}

bool secretSpot(Game &g)
{
    tell(g, u"よくここを見つけることができました。あなたには特別にあるいいものをプレゼントします。");
    g.finditem(8, text(u"???"));
    g.playsnd();
    if (g.controls().memoFound)
        g.stage().memoAdd(text(u"☆☆☆1100000000011☆☆☆☆(ゲームには無関係）"));
    return true;
}

bool enterWordProcessor(Game &g)
{
    g.stage().showPicture(QStringLiteral("pic11.rle"));
    g.controls().picture = QStringLiteral("pic11.rle");
    g.controls().enabled(cp5) = false;
    g.state().scene = 10;
    return true;
}

// ---- Hints and the tape ----------------------------------------------------

bool hints(Game &g)
{
    tell(g, u"暗号は綺麗にそろえるとわかりやすいよ（ヒント太郎より）");
    if (g.inventory().owns(pencil))
        tell(g, u"お金とか使ってよくやらなかったかい、あれ（ヒント太郎より）");
    if (g.state().tapepos > 0)
        tell(g, u"英語はそのまま日本語に（ヒント太郎より）");
    return true;
}

bool tapeSlot(Game &g)
{
    if (g.selitem() == cassette) {
        g.stage().box(text(u"カセットテープを入れた。"));
        tell(g, u"カセットテープをいれまちた？");
        g.setSelitem(0);
        g.state().tapepos = 1;
        return false;
    }
    tell(g, g.state().tapepos != 0 ? u"さっきテープを入れたところだ。" : u"こっちにはテープが入っていないようだ");
    return true;
}

bool tapeStop(Game &g)
{
    tell(g, u"（実は無意味な停止ボタンです）");
    return true;
}

// Winding makes its noise even against the end of the tape.
bool tapeWind(Game &g, int by, const char16_t *told)
{
    GameState &s = g.state();
    if (s.tapepos <= 0) {
        tell(g, u"テープが入ってないと思いますが・・・。");
        return true;
    }
    s.tapepos = qint16(s.tapepos + by);
    g.stage().play(QStringLiteral("teipu.wav"));
    tell(g, told);
    s.tapepos = std::clamp<qint16>(s.tapepos, 1, 4);
    return true;
}

bool tapeForward(Game &g)
{
    return tapeWind(g, +1, u"少し早送りしてみた。");
}

bool tapeRewind(Game &g)
{
    return tapeWind(g, -1, u"少し巻き戻してみた。");
}

bool tapePlay(Game &g)
{
    switch (g.state().tapepos) {
    case 1:
        tell(g, u"「今晩は、今夜もＦＭＮ３５局を結んでお送りする・・・・」録音されたラジオ番組が流れてきた。");
        break;
    case 2:
        tell(g, u"「we wish your merry christmas ....♪♪」っていう歌が流れてきた。");
        break;
    case 3:
        tell(g, u"「ああ、マイクのテスト中・・・マイクのテスト中・・・」？？？意味不明？");
        break;
    case 4:
        g.stage().play(QStringLiteral("koe.wav"));
        tell(g, u"????? ?? ????(English)");
        break;
    default:
        break;
    }
    return true;
}

// ---- The desk and the papers ------------------------------------------------

bool deskDrawer(Game &g)
{
    if (g.selitem() == deskKey) {
        tell(g, u"カギを使った");
        g.stage().box(text(u"カギを使った"));
        g.playsnd();
        g.setSelitem(0);
        g.state().drawerkey = 1;
        return false;
    }
    if (g.state().drawerkey != 0) {
        g.state().scene = 12;
        tell(g, u"引き出しが開いた。");
        g.stage().showPicture(QStringLiteral("pic10.rle"));
        g.controls().picture = QStringLiteral("pic10.rle");
        return true;
    }
    tell(g, u"カギがかかっていて開きそうもない");
    return true;
}

// Both papers hide a clue that one item brings out, once for good.
struct HiddenWriting
{
    qint16 item;
    qint16 GameState::*done;
    const char16_t *revealed;
    const char16_t *paragraph;
    const char16_t *announce;
    const char16_t *afterwards;
    const char16_t *before;
};

bool bringOut(Game &g, const HiddenWriting &w)
{
    if (g.selitem() == w.item) {
        g.playsnd();
        tell(g, w.revealed);
        g.setSelitem(0);
        g.state().*w.done = 1;
        g.note(text(w.paragraph), text(w.announce));
        return false;
    }
    tell(g, g.state().*w.done != 0 ? w.afterwards : w.before);
    return true;
}

bool indentedPaper(Game &g)
{
    return bringOut(g, {pencil, &GameState::rubbed,
                        u"「火駄理」と言う文字が浮き出てきた", u"＞＞＞火駄理＜＜＜", u"浮き出た文字をメモ帳の書き込みます",
                        u"「火駄理」とよめる", u"なぜかここだけ紙がでこぼこしている"});
}

bool stainedPaper(Game &g)
{
    return bringOut(g, {matches, &GameState::heated,
                        u"「９５２３６１４２」と言う数字が浮き出てきた。", u"＞＞＞９５２３６１４２＜＜＜", u"浮き出た数字をメモ帳の書き込みます",
                        u"「９５２３６１４２」と浮き出ている（どうもミカンのつゆを使ったらしい）",
                        u"なにかの液体がついて乾いたあとがある"});
}

// ---- The word processor ------------------------------------------------------

bool powerOn(Game &g)
{
    g.controls().cpsSize = g.stage().loadScreen(QStringLiteral("picword.rle"));
    g.controls().cpsShown = true;
    tell(g, u"ワープロの電源が入った");
    g.controls().enabled(cp5) = true;
    return true;
}

bool floppyDrive(Game &g)
{
    if (g.selitem() == floppy) {
        g.stage().box(text(u"フロッピーを入れた"));
        g.state().fdin = 1;
        g.setSelitem(0);
        return false;
    }
    tell(g, g.state().fdin != 0 ? u"フロッピーが入っている。" : u"フロッピードライブがある。今は何も入っていないようだ。");
    return true;
}

bool loadKey(Game &g)
{
    if (g.state().fdin <= 0) {
        g.stage().beep();
        tell(g, u"LOAD/.....フロッピーデスクが入っていません");
        return true;
    }
    g.playsnd();
    tell(g, u"『ＬＯＡＤ・・・・・ファイル番号を入力して下さい』（下の入力ボックスに半角数字３文字を入力する）");
    openPrompt(g, QString(), 1);
    return true;
}

// ---- The safe -----------------------------------------------------------------

bool safeBody(Game &g)
{
    tell(g, u"どうもこれが、宝が入っている物らしい。");
    hidePrompt(g);
    return true;
}

bool rightDial(Game &g)
{
    tell(g, u"ダイヤル番号を入力できます。＜右＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）");
    openPrompt(g, QString::number(g.state().dialright), 3);
    return true;
}

bool leftDial(Game &g)
{
    tell(g, u"ダイヤル番号を入力できます。＜左＞（１から９９のあいだ。入力したらＯ．ｋ．を押してください）");
    openPrompt(g, QString::number(g.state().dialleft), 2);
    return true;
}

bool openSafe(Game &g)
{
    tell(g, u"どうやら開きそうもない。（これをこのまま持ち帰るのはなし）");
    const GameState &s = g.state();
    if (s.dialleft == 68 && s.dialright == 29 && s.holekey == 1) {
        g.playsnd();
        tell(g, u"・・・やった！つ、ついに？？？な・・・・ない");
        g.enterScene(13, "pic15.rle");
        g.controls().hotspotEnabled.fill(false);
        g.controls().seeingEnabled = false;
    }
    hidePrompt(g);
    return true;
}

bool keyhole(Game &g)
{
    if (g.selitem() == safeKey) {
        // The key stays armed: the keyhole takes it again on the next click.
        tell(g, u"カギを使った");
        g.playsnd();
        g.state().holekey = 1;
        return false;
    }
    tell(g, g.state().holekey != 0 ? u"どうやらこのカギは開いたようだ" : u"カギ穴がある");
    hidePrompt(g);
    return true;
}

// One row per spot, click kind and scene, in the order the room is explored.
constexpr std::array actions{
    // spot click     scene  what happens
    act(cp1, click,    1,  {go(5, "pic5.rle")}),
    act(cp1, click,    2,  {go(6, "pic8.rle")}),
    puzzle(cp1, click, 4,  findMemoPad),
    act(cp1, click,    5,  {say(u"ミュージックが流れてきた")}),
    act(cp1, click,    6,  {say(u"本棚に数冊本が並べられている"), note(u"「０の殺人」「８の殺人」「メビウスの殺人」「探偵映画」「人形はコタツで推理する」「人形は遠足で推理する」「人形は眠らない」「殺戮にいたる病」「腐蝕の街」「死に神になった少年」＠以上　ヨルダサ　「ショートショートの広場１．２．３」", u"本をメモ帳書き込みました")}),
    act(cp1, click,    7,  {say(u"ノート類がたくさんある")}),
    act(cp1, click,    8,  {find(5, u"１０円を発見した")}),
    puzzle(cp1, click, 9,  safeBody),
    act(cp1, click,    10, {say(u"「２２２」とだけ書いてある紙だ")}),
    puzzle(cp1, click, 11, tapeStop),
    act(cp1, click,    12, {say(u"かまいたちの夜の説明書がある。")}),

    act(cp1, dblclick, 3,  {go(9, "pic14.rle")}),
    act(cp1, dblclick, 7,  {say(u"おっ！変な自作短編小説発見"), box(u"メモ帳に書き込みません")}),

    act(cp2, click,    1,  {go(4, "pic4.rle")}),
    act(cp2, click,    2,  {go(8, "pic12.rle")}),
    act(cp2, click,    3,  {say(u"反射式ストーブがある")}),
    act(cp2, click,    4,  {say(u"シングルＣＤがある。さあ、なんでしょう？")}),
    puzzle(cp2, click, 5,  tapeSlot),
    act(cp2, click,    6,  {say(u"どこから見ても電話の子機にしか見えないが・・・・")}),
    puzzle(cp2, click, 7,  deskDrawer),
    act(cp2, click,    8,  {find(6, u"マッチを手に入れた")}),
    puzzle(cp2, click, 9,  rightDial),
    act(cp2, click,    10, {say(u"フロッピーがここには一枚もないようだ。")}),
    puzzle(cp2, click, 11, tapeForward),
    act(cp2, click,    12, {find(2, u"フロッピーデスクを発見！！")}),

    act(cp3, click,    1,  {say(u"色々な雑誌が乱雑に置かれている")}),
    puzzle(cp3, click, 2,  lookBehind),
    act(cp3, click,    3,  {say(u"服が掛かっている。とくに何もなさそうだ。")}),
    act(cp3, click,    4,  {find(1, u"カセットテープを手に入れた")}),
    act(cp3, click,    5,  {say(u"アルバムＣＤがある"), note(u"　＃ＣＲＯＳＳ　ＲＯＡＤ　＃ＫＥＥＰ　ＴＨＥ　ＦＡＴＨ ＃ＮＥＷ　ＪＥＲＳＥＹ　＃ＴＨＥＳＥ　ＤＡＹＳ　以上　ＶＥＲＮＡＸ　＃Ｄｅｓｔｉｎａｔｉｏｎ　Ａｎｙｗｈｅｒｅ／Ｑｕｏｒｖｅｌ　＃ＤＡＹＤＲＥＡＭ　＃ＡＬＬ　Ｉ　ＷＡＮＴ　ＦＯＲ　ＣＨＲＩＳＴＭＡＳ　ＩＳ　ＹＯＵ／以上　ポルミナ　＃ＮＯＷ５　　　　", u"あるＣＤをメモります")}),
    act(cp3, click,    6,  {say(u"トマトジュースの缶だ")}),
    act(cp3, click,    7,  {say(u"ん？！何だこれは・・・「中学自習室　８６　1996/9/25」・・・まあろくなものはない")}),
    puzzle(cp3, click, 8,  indentedPaper),
    puzzle(cp3, click, 9,  leftDial),
    puzzle(cp3, click, 10, powerOn),
    puzzle(cp3, click, 11, tapeRewind),
    act(cp3, click,    12, {say(u"ドン！")}),

    puzzle(cp4, click, 1,  hints),
    act(cp4, click,    2,  {go(7, "pic9.rle")}),
    act(cp4, click,    3,  {say(u"縦長のタンスだ")}),
    act(cp4, click,    4,  {say(u"ビデオテープがある"), note(u"　＞３年くらい前に作った自作映画。ＢＧＭもはいっていて編集された物。　＞　", u"ここにあるビデオを書き込みました")}),
    puzzle(cp4, click, 6,  enterWordProcessor),
    act(cp4, click,    7,  {say(u"入っている物を調べよう。・・・・丸い蛍光灯、小説ロードス島戦日記、それいけココロジー４、小説・心理分析官、霊夢占い入門（夢の活用で新しい人生を？）、寄生獣６、墨汁？！")}),
    puzzle(cp4, click, 8,  stainedPaper),
    puzzle(cp4, click, 9,  openSafe),
    puzzle(cp4, click, 10, floppyDrive),
    puzzle(cp4, click, 11, tapePlay),
    act(cp4, click,    12, {say(u"平成２年のメモ帳だ。特に何も特別なことは・・・")}),

    act(cp4, dblclick, 7,  {say(u"もっと置くまで調べるか・・・・あっ！！！！ラブレター発見（中身は今のとこみれません）")}),

    act(cp5, click,    1,  {say(u"プリントなどが散らかっている。（撮影のためわざとです）")}),
    act(cp5, click,    2,  {go(5, "pic5.rle")}),
    puzzle(cp5, click, 3,  secretSpot),
    act(cp5, click,    4,  {find(9, u"どうやらカギを発見した")}),
    act(cp5, click,    5,  {go(11, "pic6.rle")}),
    act(cp5, click,    6,  {find(3, u"鉛筆を見つけた")}),
    act(cp5, click,    7,  {find(7, u"あっ、こんな所にカギが！")}),
    act(cp5, click,    8,  {find(4, u"変な物を見つけた ^,^")}),
    puzzle(cp5, click, 9,  keyhole),
    puzzle(cp5, click, 10, loadKey),
    act(cp5, click,    12, {say(u"合成写真パート１")}),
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

} // namespace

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
