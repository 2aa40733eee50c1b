#include "rules/scenes.h"

#include <QCoreApplication>

namespace {

constexpr QRect at(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

constexpr std::optional<QRect> stays = std::nullopt;

// One record per scene, in scene order. Places are in twips inside `picm`,
// as the room was drawn; names are what each spot shows, in the words the
// game uses for it, "？" where the game itself does not say.
constexpr auto table = std::to_array<Scene>({
    // scene, picture, how its spots are placed, the scene whose spots it keeps
    //  cp1 ... cp5 places
    //  cp1 ... cp5 names
    // the start, before the first Look around
    {0, nullptr, Layout::Start, 0,
     {at(120, 120, 495, 495), at(720, 120, 495, 495), at(1320, 120, 495, 495), at(1920, 120, 495, 495), at(2520, 120, 495, 495)},
     {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")}},
    // the room seen from three sides
    {1, "pic1.rle", Layout::View, 0,
     {at(720, 360, 1200, 600),   at(2500, 1500, 1300, 730), at(840, 1800, 850, 500),   at(840, 960, 730, 850),    at(600, 2520, 3850, 1100)},
     {QT_TRANSLATE_NOOP("Spots", "オーディオ"), QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "雑誌"), QT_TRANSLATE_NOOP("Spots", "ヒント"), QT_TRANSLATE_NOOP("Spots", "プリント")}},
    {2, "pic2.rle", Layout::View, 0,
     {at(1900, 360, 2200, 850),  at(720, 2800, 2300, 730),  at(1700, 0, 100, 2400),    at(2760, 1300, 1450, 1000), at(4400, 480, 370, 500)},
     {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "机"), QT_TRANSLATE_NOOP("Spots", "オーディオ")}},
    {3, "pic3.rle", Layout::View, 0,
     {at(3850, 2160, 370, 600),  at(2880, 2000, 850, 1000), at(1560, 600, 1200, 2050), at(240, 0, 1330, 3500),    at(480, 2760, 255, 135)},
     {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "反射式ストーブ"), QT_TRANSLATE_NOOP("Spots", "服"), QT_TRANSLATE_NOOP("Spots", "縦長のタンス"), QT_TRANSLATE_NOOP("Spots", "？")}},
    // memo pad, CDs and tapes
    {4, "pic4.rle", Layout::Scene, 0,
     {at(3600, 840, 740, 1450),  at(720, 1560, 850, 1450),  at(2500, 1450, 500, 850),  at(1300, 2640, 730, 370),  at(600, 720, 375, 255)},
     {QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "シングルＣＤ"), QT_TRANSLATE_NOOP("Spots", "カセットテープ"), QT_TRANSLATE_NOOP("Spots", "ビデオテープ"), QT_TRANSLATE_NOOP("Spots", "カギ")}},
    // the audio set
    {5, "pic5.rle", Layout::Scene, 0,
     {at(2880, 600, 1100, 1215), at(1680, 600, 1000, 1215), at(120, 2280, 4455, 1000), at(1680, 240, 2175, 375),  at(1800, 720, 600, 200)},
     {QT_TRANSLATE_NOOP("Spots", "ミュージック"), QT_TRANSLATE_NOOP("Spots", "カセット"), QT_TRANSLATE_NOOP("Spots", "アルバムＣＤ"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "テープデッキ")}},
    // the bookshelf corner
    {6, "pic8.rle", Layout::Scene, 0,
     {at(240, 240, 1210, 1210),  at(240, 2640, 370, 970),   at(1440, 1200, 250, 500),  at(3120, 600, 1570, 1330), at(3000, 2640, 495, 495)},
     {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "電話の子機"), QT_TRANSLATE_NOOP("Spots", "トマトジュースの缶"), QT_TRANSLATE_NOOP("Spots", "ワープロ"), QT_TRANSLATE_NOOP("Spots", "鉛筆")}},
    // the desk
    {7, "pic9.rle", Layout::Scene, 0,
     {at(1080, 1560, 1100, 370), at(3480, 720, 1100, 370),  at(3240, 1920, 610, 370),  at(3120, 2400, 850, 500),  at(3240, 1680, 255, 135)},
     {QT_TRANSLATE_NOOP("Spots", "ノート"), QT_TRANSLATE_NOOP("Spots", "引き出し"), QT_TRANSLATE_NOOP("Spots", "中学自習室"), QT_TRANSLATE_NOOP("Spots", "入っている物"), QT_TRANSLATE_NOOP("Spots", "カギ")}},
    // papers and small things
    {8, "pic12.rle", Layout::Scene, 0,
     {at(1680, 1080, 255, 375),  at(840, 960, 375, 375),    at(2640, 2160, 495, 255),  at(2520, 2400, 855, 495),  at(4080, 720, 255, 255)},
     {QT_TRANSLATE_NOOP("Spots", "１０円"), QT_TRANSLATE_NOOP("Spots", "マッチ"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "乾いたあと"), QT_TRANSLATE_NOOP("Spots", "変な物")}},
    // the safe
    {9, "pic14.rle", Layout::Scene, 0,
     {at(840, 360, 3250, 2530),  at(3000, 2160, 500, 375),  at(1320, 1680, 375, 375),  at(2160, 600, 1100, 610),  at(2160, 2160, 255, 255)},
     {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜右＞"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜左＞"), QT_TRANSLATE_NOOP("Spots", "取っ手"), QT_TRANSLATE_NOOP("Spots", "カギ穴")}},
    // the word processor
    {10, "pic11.rle", Layout::Scene, 0,
     {at(3480, 240, 855, 375),   at(3720, 600, 255, 1335),  at(3360, 1680, 255, 255),  at(4080, 720, 255, 1100),  at(1080, 1680, 375, 255)},
     {QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "電源"), QT_TRANSLATE_NOOP("Spots", "フロッピードライブ"), QT_TRANSLATE_NOOP("Spots", "LOAD")}},
    // the tape deck
    {11, "pic6.rle", Layout::Scene, 5,
     {at(600, 600, 1095, 1215),  at(1680, 600, 975, 1215),  at(2640, 600, 975, 1215),  at(3600, 600, 975, 1215),  stays},
     {QT_TRANSLATE_NOOP("Spots", "停止ボタン"), QT_TRANSLATE_NOOP("Spots", "早送り"), QT_TRANSLATE_NOOP("Spots", "巻き戻し"), QT_TRANSLATE_NOOP("Spots", "再生"), QT_TRANSLATE_NOOP("Spots", "？")}},
    // the opened drawer
    {12, "pic10.rle", Layout::Scene, 0,
     {at(1800, 480, 1815, 855),  at(1680, 2040, 1575, 1215), at(1920, 1560, 1335, 375), at(3840, 720, 735, 975),   at(360, 960, 1455, 975)},
     {QT_TRANSLATE_NOOP("Spots", "説明書"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "平成２年のメモ帳"), QT_TRANSLATE_NOOP("Spots", "合成写真")}},
    // the opened safe
    {13, "pic15.rle", Layout::None, 9,
     {stays, stays, stays, stays, stays},
     {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")}},
});

static_assert(table.size() == sceneCount, "one record for each scene");

constexpr bool numberedInOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].number != int(i))
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "scene records stand in scene order");

constexpr bool viewsComeFirst()
{
    for (const Scene &s : table) {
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
        for (const auto &place : s.places)
            placesAll = placesAll && place.has_value();
        if ((s.from != 0) == placesAll)
            return false;
    }
    return true;
}
static_assert(keptSpotsHaveAnOrigin(), "a scene names the scene it keeps spots of, and only then");
static_assert(table[finalScene].layout == Layout::None, "the opened safe keeps the spots of the safe");

} // namespace

std::span<const Scene> scenes()
{
    return table;
}

const Scene &scene(int number)
{
    Q_ASSERT(number >= 0 && number < int(table.size()));
    return table[number];
}

QString spotName(int number, Hotspot spot)
{
    return QCoreApplication::translate("Spots", scene(number).names[int(spot) - 1]);
}

QString pictureName()
{
    static const char *const picture = QT_TRANSLATE_NOOP("Spots", "絵");
    return QCoreApplication::translate("Spots", picture);
}
