/*
 * Gives one constexpr record for each scene from 0 to 13: its picture file, its layout kind, the
 * scene whose spots it keeps, five hotspot places in twips, five spot names and a description of
 * the picture, all as untranslated source texts. Lookups index the table directly by scene number
 * and translate on each call in the "Spots" or "Scenes" context. Compile-time checks tie the table
 * to sceneCount, scene order, the range of views, the origins of kept spots, non-empty
 * descriptions and the opened safe's layout, so a row edited out of line stops the build.
 */
#include "rules/scenes.h"

#include <QCoreApplication>

namespace {

// Keeps the rows in the left, top, width, height order that QRect takes; the same rectangles stand
// row for row in the layouts tables for scenes 1 to 12.
constexpr QRect at(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

// An empty place leaves that hotspot where the previous scene put it; the from column names which
// scene that is.
constexpr std::optional<QRect> stays = std::nullopt;

// One record per scene, in scene order. Places are in twips inside `picm`,
// as the room was drawn; names are what each spot shows, in the words the
// game uses for it, "？" where the game itself does not say.
constexpr auto table = std::to_array<Scene>({
    // scene, picture, how its spots are placed, the scene whose spots it keeps
    //  cp1 ... cp5 places
    //  cp1 ... cp5 names
    //  what the picture shows, and for a view which way the player faces
    // the start, before the first Look around
    {0, nullptr, Layout::Start, 0,
     {at(120, 120, 495, 495), at(720, 120, 495, 495), at(1320, 120, 495, 495), at(1920, 120, 495, 495), at(2520, 120, 495, 495)},
     {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")},
     QT_TRANSLATE_NOOP("Scenes", "まだ何も見えない。部屋は暗いままだ。")},
    // the room seen from three sides
    {1, "pic1.rle", Layout::View, 0,
     {at(720, 360, 1200, 600),   at(2500, 1500, 1300, 730), at(840, 1800, 850, 500),   at(840, 960, 730, 850),    at(600, 2520, 3850, 1100)},
     {QT_TRANSLATE_NOOP("Spots", "オーディオ"), QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "雑誌"), QT_TRANSLATE_NOOP("Spots", "ヒント"), QT_TRANSLATE_NOOP("Spots", "プリント")},
     QT_TRANSLATE_NOOP("Scenes", "窓のある壁の方を向いている。左の棚にオーディオとぬいぐるみと本、右に窓と低い戸棚があり、床には紙が何枚も散らばっている。")},
    {2, "pic2.rle", Layout::View, 0,
     {at(1900, 360, 2200, 850),  at(720, 2800, 2300, 730),  at(1700, 0, 100, 2400),    at(2760, 1300, 1450, 1000), at(4400, 480, 370, 500)},
     {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "机"), QT_TRANSLATE_NOOP("Spots", "オーディオ")},
     QT_TRANSLATE_NOOP("Scenes", "机のある壁の方を向いている。左に時計とポスター、中ほどに電気スタンド、その右の本棚の下に机があり、床に紙が散らばっている。右の端にオーディオの棚が見える。")},
    {3, "pic3.rle", Layout::View, 0,
     {at(3850, 2160, 370, 600),  at(2880, 2000, 850, 1000), at(1560, 600, 1200, 2050), at(240, 0, 1330, 3500),    at(480, 2760, 255, 135)},
     {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "反射式ストーブ"), QT_TRANSLATE_NOOP("Spots", "服"), QT_TRANSLATE_NOOP("Spots", "縦長のタンス"), QT_TRANSLATE_NOOP("Spots", "？")},
     QT_TRANSLATE_NOOP("Scenes", "ドアのある壁の方を向いている。左に縦長のタンス、その右に服が掛けてあり、ベッドのそばに反射式ストーブと小さな金庫がある。右の奥にドアがある。")},
    // memo pad, CDs and tapes
    {4, "pic4.rle", Layout::Scene, 0,
     {at(3600, 840, 740, 1450),  at(720, 1560, 850, 1450),  at(2500, 1450, 500, 850),  at(1300, 2640, 730, 370),  at(600, 720, 375, 255)},
     {QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "シングルＣＤ"), QT_TRANSLATE_NOOP("Spots", "カセットテープ"), QT_TRANSLATE_NOOP("Spots", "ビデオテープ"), QT_TRANSLATE_NOOP("Spots", "カギ")},
     QT_TRANSLATE_NOOP("Scenes", "低い戸棚の上。ＣＤとカセットテープとビデオテープが並び、右にメモ帳、左の奥に小さなカギがある。")},
    // the audio set
    {5, "pic5.rle", Layout::Scene, 0,
     {at(2880, 600, 1100, 1215), at(1680, 600, 1000, 1215), at(120, 2280, 4455, 1000), at(1680, 240, 2175, 375),  at(1800, 720, 600, 200)},
     {QT_TRANSLATE_NOOP("Spots", "ミュージック"), QT_TRANSLATE_NOOP("Spots", "カセット"), QT_TRANSLATE_NOOP("Spots", "アルバムＣＤ"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "テープデッキ")},
     QT_TRANSLATE_NOOP("Scenes", "オーディオの前。二つのスピーカーのあいだにチューナーとカセットデッキとＣＤプレーヤーがあり、下の段にはアルバムＣＤがぎっしり並んでいる。")},
    // the bookshelf corner
    {6, "pic8.rle", Layout::Scene, 0,
     {at(240, 240, 1210, 1210),  at(240, 2640, 370, 970),   at(1440, 1200, 250, 500),  at(3120, 600, 1570, 1330), at(3000, 2640, 495, 495)},
     {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "電話の子機"), QT_TRANSLATE_NOOP("Spots", "トマトジュースの缶"), QT_TRANSLATE_NOOP("Spots", "ワープロ"), QT_TRANSLATE_NOOP("Spots", "鉛筆")},
     QT_TRANSLATE_NOOP("Scenes", "本棚の角。左に戸棚と本棚、その横にトマトジュースの缶、床に電話の子機があり、右の机にはワープロ、その下に鉛筆が落ちている。")},
    // the desk
    {7, "pic9.rle", Layout::Scene, 0,
     {at(1080, 1560, 1100, 370), at(3480, 720, 1100, 370),  at(3240, 1920, 610, 370),  at(3120, 2400, 850, 500),  at(3240, 1680, 255, 135)},
     {QT_TRANSLATE_NOOP("Spots", "ノート"), QT_TRANSLATE_NOOP("Spots", "引き出し"), QT_TRANSLATE_NOOP("Spots", "中学自習室"), QT_TRANSLATE_NOOP("Spots", "入っている物"), QT_TRANSLATE_NOOP("Spots", "カギ")},
     QT_TRANSLATE_NOOP("Scenes", "机の上。左に電気スタンドとペン立てとノート、右に三段の引き出しがあり、真ん中の段にはカギ穴がある。その前に小さなカギとカードと小箱、手前に白い紙が一枚ある。")},
    // papers and small things
    {8, "pic12.rle", Layout::Scene, 0,
     {at(1680, 1080, 255, 375),  at(840, 960, 375, 375),    at(2640, 2160, 495, 255),  at(2520, 2400, 855, 495),  at(4080, 720, 255, 255)},
     {QT_TRANSLATE_NOOP("Spots", "１０円"), QT_TRANSLATE_NOOP("Spots", "マッチ"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "乾いたあと"), QT_TRANSLATE_NOOP("Spots", "変な物")},
     QT_TRANSLATE_NOOP("Scenes", "床に散らばった紙のクローズアップ。紙の上にマッチ箱と１０円玉、右上に変な物、下の方にしみのついた紙がある。")},
    // the safe
    {9, "pic14.rle", Layout::Scene, 0,
     {at(840, 360, 3250, 2530),  at(3000, 2160, 500, 375),  at(1320, 1680, 375, 375),  at(2160, 600, 1100, 610),  at(2160, 2160, 255, 255)},
     {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜右＞"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜左＞"), QT_TRANSLATE_NOOP("Spots", "取っ手"), QT_TRANSLATE_NOOP("Spots", "カギ穴")},
     QT_TRANSLATE_NOOP("Scenes", "金庫の前。緑の金庫の左と右にダイヤル、そのあいだにカギ穴、上に取っ手がある。")},
    // the word processor
    {10, "pic11.rle", Layout::Scene, 0,
     {at(3480, 240, 855, 375),   at(3720, 600, 255, 1335),  at(3360, 1680, 255, 255),  at(4080, 720, 255, 1100),  at(1080, 1680, 375, 255)},
     {QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "電源"), QT_TRANSLATE_NOOP("Spots", "フロッピードライブ"), QT_TRANSLATE_NOOP("Spots", "LOAD")},
     QT_TRANSLATE_NOOP("Scenes", "ワープロの前。大きな画面とキーボード、右に電源とフロッピードライブがあり、その上に紙が一枚貼ってある。")},
    // the tape deck
    {11, "pic6.rle", Layout::Scene, 5,
     {at(600, 600, 1095, 1215),  at(1680, 600, 975, 1215),  at(2640, 600, 975, 1215),  at(3600, 600, 975, 1215),  stays},
     {QT_TRANSLATE_NOOP("Spots", "停止ボタン"), QT_TRANSLATE_NOOP("Spots", "早送り"), QT_TRANSLATE_NOOP("Spots", "巻き戻し"), QT_TRANSLATE_NOOP("Spots", "再生"), QT_TRANSLATE_NOOP("Spots", "？")},
     QT_TRANSLATE_NOOP("Scenes", "テープデッキのクローズアップ。停止、早送り、巻き戻し、再生の四つのボタンが並び、その下にカセットが入っている。")},
    // the opened drawer
    {12, "pic10.rle", Layout::Scene, 0,
     {at(1800, 480, 1815, 855),  at(1680, 2040, 1575, 1215), at(1920, 1560, 1335, 375), at(3840, 720, 735, 975),   at(360, 960, 1455, 975)},
     {QT_TRANSLATE_NOOP("Spots", "説明書"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "平成２年のメモ帳"), QT_TRANSLATE_NOOP("Spots", "合成写真")},
     QT_TRANSLATE_NOOP("Scenes", "開けた引き出しの中。左に写真、奥に夜の家の絵の説明書、黒い小物、手前にフロッピー、右に「1990」と書かれたメモ帳がある。")},
    // the opened safe
    {13, "pic15.rle", Layout::None, 9,
     {stays, stays, stays, stays, stays},
     {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")},
     QT_TRANSLATE_NOOP("Scenes", "金庫のふたが開いている。")},
});

// The rows run from scene 0 to 13, so this holds only while sceneCount is 14, and scene(number)
// can index without a search.
static_assert(table.size() == sceneCount, "one record for each scene");

constexpr bool numberedInOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Row i must carry number i, because scene(number) returns table[number] directly.
        if (table[i].number != int(i))
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "scene records stand in scene order");

constexpr bool viewsComeFirst()
{
    for (const Scene &s : table) {
        // Fails both ways: a View outside 1 to viewCount, or a scene in that range with another
        // layout; with rows 1 to 3 as views and row 4 a Scene, viewCount must be 3.
        if ((s.layout == Layout::View) != (s.number >= 1 && s.number <= viewCount))
            return false;
    }
    return true;
}
static_assert(viewsComeFirst(), "the views are scenes 1 to viewCount and no other");

// A scene that leaves a spot where it was names the scene it is entered
// from, so that what stands there is known; one that places all five names none.
constexpr bool keptSpotsHaveAnOrigin()
{
    for (const Scene &s : table) {
        bool placesAll = true;
        // An optional without a value counts as a kept place.
        for (const auto &place : s.places)
            placesAll = placesAll && place.has_value();
        // from must be nonzero exactly when some place is empty: scene 11 keeps cp5 from scene 5
        // and scene 13 keeps all five from scene 9, while every other row places all five and
        // names 0.
        if ((s.from != 0) == placesAll)
            return false;
    }
    return true;
}
static_assert(keptSpotsHaveAnOrigin(), "a scene names the scene it keeps spots of, and only then");
constexpr bool everySceneIsDescribed()
{
    for (const Scene &s : table) {
        // A null pointer and an empty string both fail; picture may be null, as for the start, but
        // the description may not.
        if (!s.description || !*s.description)
            return false;
    }
    return true;
}
static_assert(everySceneIsDescribed(), "a player who cannot see the picture is told what it shows");
// finalScene must index a row of layout None, and row 13 is the only such row.
static_assert(table[finalScene].layout == Layout::None, "the opened safe keeps the spots of the safe");

} // namespace

std::span<const Scene> scenes()
{
    // A span over the whole table, rows in scene order.
    return table;
}

const Scene &scene(int number)
{
    // Callers pass 0 to 13; this check runs only in debug builds.
    Q_ASSERT(number >= 0 && number < int(table.size()));
    return table[number];
}

QString spotName(int number, Hotspot spot)
{
    // int(spot) - 1 indexes the names, so a spot whose value is 1 reads names[0].
    return QCoreApplication::translate("Spots", scene(number).names[int(spot) - 1]);
}

QString sceneDescription(int number)
{
    // Translated on each call, so the text follows the language in use.
    return QCoreApplication::translate("Scenes", scene(number).description);
}

QString behindDescription()
{
    // No scene row holds this text; the static keeps only the source pointer, and translation
    // happens on each call, so a change of language shows at once.
    static const char *const behind =
        QT_TRANSLATE_NOOP("Scenes", "後ろを振り向いた。椅子に座った人の背中が見える。左に小さなテレビ、右にギターがある。");
    return QCoreApplication::translate("Scenes", behind);
}

QString pictureName()
{
    // The picture's own name sits in the Spots context with the spot names and is translated on
    // each call.
    static const char *const picture = QT_TRANSLATE_NOOP("Spots", "絵");
    return QCoreApplication::translate("Spots", picture);
}
