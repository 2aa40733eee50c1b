#include "rules/hints.h"

#include "rules/actions.h"
#include "rules/game.h"
#include "rules/scenes.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

/* TRANSLATOR Hints

The hints a player asks for with the ? key, each in three grades: a nudge
that names no answer, then a pointer to the place or the thing, then exactly
what to do. Each is shown after "Hint 1: ", so keep them short: the message
line holds two lines of English while the number box is up. Call things by the
names the game gives them (Belongings, Use, Back, Look around, Memo, O.K., the
tape deck, the word processor, LOAD) and keep every number's digits.
*/

namespace {

// The safe's close-up, where the treasure is.
constexpr int safeScene = 9;

constexpr Move lookAround() { return {Move::LookAround, cp1, Item::None, nullptr}; }
constexpr Move click(Hotspot spot) { return {Move::Click, spot, Item::None, nullptr}; }
constexpr Move doubleClick(Hotspot spot) { return {Move::DoubleClick, spot, Item::None, nullptr}; }
constexpr Move use(Item item) { return {Move::Use, cp1, item, nullptr}; }
constexpr Move enter(const char *digits) { return {Move::Enter, cp1, Item::None, digits}; }
constexpr Move putAway() { return {Move::PutAway, cp1, Item::None, nullptr}; }
constexpr Move doubleClickPicture() { return {Move::DoubleClickPicture, cp1, Item::None, nullptr}; }
constexpr Move openMemo() { return {Move::OpenMemo, cp1, Item::None, nullptr}; }
constexpr Move quitGame() { return {Move::Quit, cp1, Item::None, nullptr}; }

constexpr GoalRow goal(Goal id, bool (*done)(const Situation &), int scene, std::initializer_list<Move> moves,
                       const char *nudge, const char *pointer, const char *exact)
{
    GoalRow row{id, done, qint16(scene), {}, quint8(moves.size()), {nudge, pointer, exact}};
    int i = 0;
    for (const Move &m : moves)
        row.moves[i++] = m;
    return row;
}

// ---- When each goal is done -----------------------------------------------
// A goal is done once it is no longer needed: a clue is done once what it
// tells is known or already used, so a player who found the safe or set a dial
// by another way is not sent back for the clue to it.

bool matchesPutAway(const Situation &s) { return !s.armed(Item::Matches); }
// The safe opened before the memo pad was found: the ending cannot be written.
bool wayOnOpen(const Situation &s) { return s.state.scene != finalScene || s.controls.memoFound; }
bool lookedAround(const Situation &s) { return s.state.scene != 0; }
bool padFound(const Situation &s) { return s.controls.memoFound; }

bool safeFound(const Situation &s) { return s.learnt.seen(safeScene); }
bool fileRead(const Situation &s) { return s.learnt.fileLoaded || safeFound(s); }
bool floppyIn(const Situation &s) { return s.state.fdin != 0 || fileRead(s); }
bool floppyTaken(const Situation &s) { return s.owns(Item::Floppy) || floppyIn(s); }
bool drawerUnlocked(const Situation &s) { return s.state.drawerkey != 0 || floppyTaken(s); }
bool deskKeyTaken(const Situation &s) { return s.owns(Item::DeskKey) || drawerUnlocked(s); }

bool leftDialSet(const Situation &s) { return s.state.dialleft == leftDialOpens; }
bool paperHeated(const Situation &s) { return s.state.heated != 0 || leftDialSet(s); }
bool matchesTaken(const Situation &s) { return s.owns(Item::Matches) || paperHeated(s); }
bool paperRubbed(const Situation &s) { return s.state.rubbed != 0 || leftDialSet(s); }
bool pencilTaken(const Situation &s) { return s.owns(Item::Pencil) || paperRubbed(s); }

bool rightDialSet(const Situation &s) { return s.state.dialright == rightDialOpens; }
bool voiceHeard(const Situation &s) { return s.learnt.voiceHeard || rightDialSet(s); }
bool tapeIn(const Situation &s) { return s.state.tapepos > 0 || voiceHeard(s); }
bool cassetteTaken(const Situation &s) { return s.owns(Item::Cassette) || tapeIn(s); }

bool safeOpen(const Situation &s) { return s.state.scene == finalScene; }
bool keyholeOpen(const Situation &s) { return s.state.holekey != 0 || safeOpen(s); }
bool safeKeyTaken(const Situation &s) { return s.owns(Item::SafeKey) || keyholeOpen(s); }
bool ended(const Situation &s) { return s.learnt.ended; }
bool never(const Situation &) { return false; }

// Said at the safe from view 3, as a goal of its own and on the way there.
constexpr const char *toTheSafe = QT_TRANSLATE_NOOP("Hints", "ベッドのそばの小さな金庫をダブルクリックして下さい。");

// The goals in the order the room gives them up. The first two come before
// the rest when they apply; the last is what is left once the treasure is found.
constexpr std::array goals{
    // goal                      done when        where     what to do there
    //     nudge, pointer, exact
    goal(Goal::PutMatchesAway,   matchesPutAway,  anywhere, {putAway()},
         QT_TRANSLATE_NOOP("Hints", "火の出る物を手にしたままです。くれぐれも気をつけて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "マッチは、使う所が分かるまでしまっておきましょう。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」を開いて「戻る」を押し、マッチをしまって下さい。")),
    goal(Goal::NoWayOn,          wayOnOpen,       anywhere, {quitGame()},
         QT_TRANSLATE_NOOP("Hints", "このままでは、もう先へ進めないようです。"),
         QT_TRANSLATE_NOOP("Hints", "金庫を開ける前に、メモ帳を見つけておく必要がありました。"),
         QT_TRANSLATE_NOOP("Hints", "「終了」を押して、初めからやり直して下さい。")),
    goal(Goal::LookAround,       lookedAround,    anywhere, {lookAround()},
         QT_TRANSLATE_NOOP("Hints", "まずは、部屋の様子を見てみましょう。"),
         QT_TRANSLATE_NOOP("Hints", "右のボタンで、部屋を見回すことができます。"),
         QT_TRANSLATE_NOOP("Hints", "「見回す」を押して下さい。")),

    // The low cupboard: the pad, and what lies beside it.
    goal(Goal::MemoPad,          padFound,        4,        {click(cp1)},
         QT_TRANSLATE_NOOP("Hints", "分かったことを書き留める物があると便利です。"),
         QT_TRANSLATE_NOOP("Hints", "窓のそばの低い戸棚の上に、メモ帳があります。"),
         QT_TRANSLATE_NOOP("Hints", "戸棚の上の、右にあるメモ帳をクリックして下さい。")),
    goal(Goal::SafeKey,          safeKeyTaken,    4,        {click(cp5)},
         QT_TRANSLATE_NOOP("Hints", "まだ拾っていない、大事そうな小物があります。"),
         QT_TRANSLATE_NOOP("Hints", "窓のそばの低い戸棚の上、左の奥に小さなカギがあります。"),
         QT_TRANSLATE_NOOP("Hints", "戸棚の上の、左の奥の小さなカギをクリックして下さい。")),
    goal(Goal::Cassette,         cassetteTaken,   4,        {click(cp3)},
         QT_TRANSLATE_NOOP("Hints", "何かが録音されていそうな物を探してみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "窓のそばの低い戸棚の上に、カセットテープがあります。"),
         QT_TRANSLATE_NOOP("Hints", "戸棚の上のカセットテープをクリックして下さい。")),

    // Where the treasure is: the desk key, the drawer, the floppy and the word
    // processor, with the pencil under it.
    goal(Goal::DeskKey,          deskKeyTaken,    7,        {click(cp5)},
         QT_TRANSLATE_NOOP("Hints", "机の上を、小さな物までよく見てみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "机の上の、引き出しの前に小さなカギがあります。"),
         QT_TRANSLATE_NOOP("Hints", "引き出しの前の、小さなカギをクリックして下さい。")),
    goal(Goal::UnlockDrawer,     drawerUnlocked,  7,        {use(Item::DeskKey), click(cp2)},
         QT_TRANSLATE_NOOP("Hints", "開かない引き出しがありませんでしたか？"),
         QT_TRANSLATE_NOOP("Hints", "机で見つけたカギは、カギ穴のある引き出しに合いそうです。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」で頭の四角いかぎを選び、「使う」を押して引き出しをクリックして下さい。")),
    goal(Goal::Floppy,           floppyTaken,     12,       {click(cp2)},
         QT_TRANSLATE_NOOP("Hints", "開いた引き出しの中を、よく見てみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "引き出しの手前に、フロッピーがあります。"),
         QT_TRANSLATE_NOOP("Hints", "引き出しの中のフロッピーをクリックして下さい。")),
    goal(Goal::Pencil,           pencilTaken,     6,        {click(cp5)},
         QT_TRANSLATE_NOOP("Hints", "何かを書いたり、写し取ったりする物を探してみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "本棚の角の、ワープロの机の下に鉛筆が落ちています。"),
         QT_TRANSLATE_NOOP("Hints", "ワープロの下に落ちている鉛筆をクリックして下さい。")),
    goal(Goal::FloppyIn,         floppyIn,        10,       {use(Item::Floppy), click(cp4)},
         QT_TRANSLATE_NOOP("Hints", "持ち物の中に、この部屋の機械で読める物があります。"),
         QT_TRANSLATE_NOOP("Hints", "本棚の角のワープロに、フロッピードライブがあります。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」でフロッピーを選び、「使う」を押してドライブをクリックして下さい。")),
    goal(Goal::LoadFile,         fileRead,        10,       {click(cp3), click(cp5), enter("222")},
         QT_TRANSLATE_NOOP("Hints", "ワープロで、フロッピーの中身を読んでみましょう。"),
         QT_TRANSLATE_NOOP("Hints", "電源を入れてLOADを押すと、ファイル番号を聞かれます。番号は上の紙に。"),
         QT_TRANSLATE_NOOP("Hints", "電源を入れてLOADを押し、半角で222と入力してＯ．Ｋ．を押して下さい。")),
    goal(Goal::FindSafe,         safeFound,       3,        {doubleClick(cp1)},
         QT_TRANSLATE_NOOP("Hints", "ロードした文章の、言葉ごとの最初と最後の字を読んでみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "文章は「宝はベッドの後ろ」と読めます。ドアのある壁の方です。"),
         toTheSafe),

    // The left dial: what the pencil and a match bring out of the papers.
    goal(Goal::RubPaper,         paperRubbed,     8,        {use(Item::Pencil), click(cp3)},
         QT_TRANSLATE_NOOP("Hints", "床の紙には、書かれた言葉より多くのことが隠れているかもしれません。"),
         QT_TRANSLATE_NOOP("Hints", "床の紙の中に、なぜかでこぼこしている所があります。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」でえんぴつを選び、「使う」を押してでこぼこの紙をクリックして下さい。")),
    goal(Goal::Matches,          matchesTaken,    8,        {click(cp2)},
         QT_TRANSLATE_NOOP("Hints", "床の紙の上に、役に立ちそうな小物があります。"),
         QT_TRANSLATE_NOOP("Hints", "床の紙の上に、マッチ箱があります。"),
         QT_TRANSLATE_NOOP("Hints", "紙の上のマッチ箱をクリックして下さい。")),
    goal(Goal::HeatPaper,        paperHeated,     8,        {use(Item::Matches), click(cp4)},
         QT_TRANSLATE_NOOP("Hints", "紙に残った乾いたしみは、ただのしみではないかもしれません。"),
         QT_TRANSLATE_NOOP("Hints", "しみのある紙を火であぶると、何か浮き出るかもしれません。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」でマッチ箱を選び、「使う」を押してしみの付いた紙だけをクリックして下さい。")),
    goal(Goal::LeftDial,         leftDialSet,     safeScene, {click(cp3), enter("68")},
         QT_TRANSLATE_NOOP("Hints", "浮き出た文字と数字は、二つで一組のようです。"),
         QT_TRANSLATE_NOOP("Hints", "「火駄理」は左。数字はポケベルの打ち方で読むと、左のダイヤルの番号です。"),
         QT_TRANSLATE_NOOP("Hints", "金庫の左のダイヤルをクリックして、６８と入力しＯ．Ｋ．を押して下さい。")),

    // The right dial: the tape.
    goal(Goal::TapeIn,           tapeIn,          5,        {use(Item::Cassette), click(cp2)},
         QT_TRANSLATE_NOOP("Hints", "録音された物は、聞いてみなければ分かりません。"),
         QT_TRANSLATE_NOOP("Hints", "オーディオに、カセットを入れる所があります。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」でカセットテープを選び、「使う」を押してカセットの所をクリックして下さい。")),
    // Three presses reach the end from anywhere on the tape; more do no harm.
    goal(Goal::Listen,           voiceHeard,      11,       {click(cp2), click(cp2), click(cp2), click(cp4)},
         QT_TRANSLATE_NOOP("Hints", "テープの初めだけで、全部を聞いたことになるでしょうか？"),
         QT_TRANSLATE_NOOP("Hints", "テープデッキで早送りして、テープの最後まで聞いてみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "早送りを３回押してから、再生を押して下さい。早送りは押しすぎても平気です。")),
    goal(Goal::RightDial,        rightDialSet,    safeScene, {click(cp2), enter("29")},
         QT_TRANSLATE_NOOP("Hints", "テープの最後の声は、何と言っているのでしょう？"),
         QT_TRANSLATE_NOOP("Hints", "声は英語で、右のダイヤルの番号を言っています。"),
         QT_TRANSLATE_NOOP("Hints", "金庫の右のダイヤルをクリックして、２９と入力しＯ．Ｋ．を押して下さい。")),

    // The safe.
    goal(Goal::Keyhole,          keyholeOpen,     safeScene, {use(Item::SafeKey), click(cp5)},
         QT_TRANSLATE_NOOP("Hints", "金庫を開けるには、ダイヤルのほかにもう一つ要りそうです。"),
         QT_TRANSLATE_NOOP("Hints", "ダイヤルのあいだのカギ穴に合うカギを、もう持っています。"),
         QT_TRANSLATE_NOOP("Hints", "「持ち物」で頭の丸いかぎを選び、「使う」を押してカギ穴をクリックして下さい。")),
    goal(Goal::OpenSafe,         safeOpen,        safeScene, {click(cp4)},
         QT_TRANSLATE_NOOP("Hints", "準備はすっかり整ったようです。"),
         QT_TRANSLATE_NOOP("Hints", "金庫の取っ手を試してみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "金庫の上の取っ手をクリックして下さい。")),
    goal(Goal::Ending,           ended,           finalScene, {doubleClickPicture()},
         QT_TRANSLATE_NOOP("Hints", "開いた金庫を、もっとよく調べてみて下さい。"),
         QT_TRANSLATE_NOOP("Hints", "一度クリックするだけでは、足りないようです。"),
         QT_TRANSLATE_NOOP("Hints", "開いた金庫の絵をダブルクリックして下さい。")),
    goal(Goal::Finished,         never,           anywhere, {openMemo()},
         QT_TRANSLATE_NOOP("Hints", "お宝発見、おめでとうございます！"),
         QT_TRANSLATE_NOOP("Hints", "メモ帳に、最後の書き込みがあります。"),
         QT_TRANSLATE_NOOP("Hints", "「メモ帳」を押して、いちばん最後を読んで下さい。")),
};
static_assert(goals.size() == std::size_t(Goal::Finished) + 1, "one row for each goal");

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (std::size_t(goals[i].goal) != i || goals[i].moveCount == 0 || goals[i].moveCount > maxMoves)
            return false;
    }
    return true;
}
static_assert(inOrder(), "goal rows stand in the order of the enum, each with something to do");

// How a player walks into each close-up, in the words of the last grade;
// which spot and which click, the action table says.
struct Way
{
    qint16 to;
    qint16 from;
    const char *text;
};

constexpr std::array ways{
    // into from  what to do there
    Way{4,   1,   QT_TRANSLATE_NOOP("Hints", "右の低い戸棚の上をクリックして下さい。")},
    Way{5,   1,   QT_TRANSLATE_NOOP("Hints", "左の棚のオーディオをクリックして下さい。")},
    Way{5,   2,   QT_TRANSLATE_NOOP("Hints", "右の端に見えるオーディオをクリックして下さい。")},
    Way{6,   2,   QT_TRANSLATE_NOOP("Hints", "本棚をクリックして下さい。")},
    Way{7,   2,   QT_TRANSLATE_NOOP("Hints", "本棚の下の机をクリックして下さい。")},
    Way{8,   2,   QT_TRANSLATE_NOOP("Hints", "床に散らばった紙をクリックして下さい。")},
    Way{9,   3,   toTheSafe},
    Way{10,  6,   QT_TRANSLATE_NOOP("Hints", "ワープロをクリックして下さい。")},
    Way{11,  5,   QT_TRANSLATE_NOOP("Hints", "テープデッキをクリックして下さい。")},
    Way{12,  7,   QT_TRANSLATE_NOOP("Hints", "引き出しをクリックして開けて下さい。")},
};

// Look around, until the view a way starts from comes up.
constexpr std::array<const char *, viewCount> facing{
    QT_TRANSLATE_NOOP("Hints", "窓のある壁の方を向くまで、「見回す」を押して下さい。"),
    QT_TRANSLATE_NOOP("Hints", "机のある壁の方を向くまで、「見回す」を押して下さい。"),
    QT_TRANSLATE_NOOP("Hints", "ドアのある壁の方を向くまで、「見回す」を押して下さい。"),
};

constexpr bool everyCloseUpHasAWayFromAViewBeforeIt()
{
    for (int scene = viewCount + 1; scene < finalScene; ++scene) {
        const auto in = std::find_if(ways.begin(), ways.end(), [scene](const Way &w) { return w.to == scene; });
        if (in == ways.end() || in->from >= scene)
            return false;
    }
    return true;
}
static_assert(everyCloseUpHasAWayFromAViewBeforeIt(), "each close-up is walked into from a scene before it");

// The grades as the message line shows them, the goal's words in place of %1.
constexpr std::array<const char *, gradeCount> frames{
    QT_TRANSLATE_NOOP("Hints", "ヒント１：%1"),
    QT_TRANSLATE_NOOP("Hints", "ヒント２：%1"),
    QT_TRANSLATE_NOOP("Hints", "ヒント３：%1"),
};

// The click of the action table that walks the way.
Move walk(const Way &way)
{
    for (const Action &a : actionTable()) {
        if (a.scene == way.from && a.goesTo() == way.to)
            return a.click == Click::Double ? doubleClick(a.hotspot) : click(a.hotspot);
    }
    Q_UNREACHABLE();
}

// The next step toward the goal's scene: the spot that leads on from where the
// player stands, or Look around to the view the way starts from.
Advice wayTo(const GoalRow &due, const Situation &s)
{
    int at = due.scene;
    while (at > viewCount) {
        for (const Way &w : ways) {
            if (w.to == at && s.standsIn(w.from))
                return {&due, w.text, {walk(w)}, 1};
        }
        at = std::find_if(ways.begin(), ways.end(), [at](const Way &w) { return w.to == at; })->from;
    }
    return {&due, facing[at - 1], {lookAround()}, 1};
}

} // namespace

Situation Situation::of(const Game &game)
{
    return {game.state(), game.controls(), game.inventory(), game.learnt()};
}

std::span<const GoalRow> goalTable()
{
    return goals;
}

std::span<const char *const> wayTexts()
{
    static const auto texts = [] {
        std::array<const char *, ways.size() + facing.size()> all{};
        auto out = std::transform(ways.begin(), ways.end(), all.begin(), [](const Way &w) { return w.text; });
        std::copy(facing.begin(), facing.end(), out);
        return all;
    }();
    return texts;
}

std::span<const char *const> gradeFrames()
{
    return frames;
}

const GoalRow &dueGoal(const Situation &s)
{
    const GoalRow *due = std::find_if(goals.begin() + 1, goals.end(), [&s](const GoalRow &row) { return !row.done(s); });
    // Matches in hand set the room on fire at a click on the bare picture:
    // they are put away first, unless the goal due is to use them right here.
    const bool burningThePaperHere = due->goal == Goal::HeatPaper && s.standsIn(due->scene);
    if (!goals.front().done(s) && !burningThePaperHere)
        return goals.front();
    return *due;
}

Advice advise(const Situation &s)
{
    const GoalRow &due = dueGoal(s);
    if (due.scene == anywhere || s.standsIn(due.scene))
        return {&due, due.text(Grade::Exact), due.moves, due.moveCount};
    return wayTo(due, s);
}

QString Hints::ask(const Game &game)
{
    const Advice advice = advise(Situation::of(game));
    if (advice.goal != m_goal) {
        m_goal = advice.goal;
        m_grade = 0;
    }
    m_grade = std::min(m_grade + 1, gradeCount);
    const char *text = grade() == Grade::Exact ? advice.exact : advice.goal->text(grade());
    return QCoreApplication::translate("Hints", frames[m_grade - 1]).arg(QCoreApplication::translate("Hints", text));
}
