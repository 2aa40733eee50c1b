#include "rules/spotnames.h"

#include "rules/scenes.h"

#include <array>

namespace {

struct SpotNames
{
    qint16 scene;
    std::array<const char16_t *, hotspotCount> names;
};

// What a spot shows in each scene, in the words the game uses for it; "？"
// where the game itself does not say. Scene 0 has only the start row and
// scene 13 none that can be clicked.
constexpr std::array<SpotNames, sceneCount> spotNames{{
    // scene cp1, cp2, cp3, cp4, cp5
    {0,  {u"？", u"？", u"？", u"？", u"？"}},
    {1,  {u"オーディオ", u"メモ帳", u"雑誌", u"ヒント", u"プリント"}},
    {2,  {u"本棚", u"紙", u"？", u"机", u"オーディオ"}},
    {3,  {u"宝が入っている物", u"反射式ストーブ", u"服", u"縦長のタンス", u"？"}},
    {4,  {u"メモ帳", u"シングルＣＤ", u"カセットテープ", u"ビデオテープ", u"カギ"}},
    {5,  {u"ミュージック", u"カセット", u"アルバムＣＤ", u"？", u"テープデッキ"}},
    {6,  {u"本棚", u"電話の子機", u"トマトジュースの缶", u"ワープロ", u"鉛筆"}},
    {7,  {u"ノート", u"引き出し", u"中学自習室", u"入っている物", u"カギ"}},
    {8,  {u"１０円", u"マッチ", u"紙", u"乾いたあと", u"変な物"}},
    {9,  {u"宝が入っている物", u"ダイヤル＜右＞", u"ダイヤル＜左＞", u"取っ手", u"カギ穴"}},
    {10, {u"紙", u"フロッピー", u"電源", u"フロッピードライブ", u"LOAD"}},
    {11, {u"停止ボタン", u"早送り", u"巻き戻し", u"再生", u"？"}},
    {12, {u"説明書", u"フロッピー", u"？", u"平成２年のメモ帳", u"合成写真"}},
    {13, {u"？", u"？", u"？", u"？", u"？"}},
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < sceneCount; ++i) {
        if (spotNames[i].scene != i)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "name rows must stand in scene order");

} // namespace

QString spotName(int scene, Hotspot spot)
{
    Q_ASSERT(scene >= 0 && scene < sceneCount);
    return QString::fromUtf16(spotNames[scene].names[int(spot) - 1]);
}

QString pictureName()
{
    return QStringLiteral("絵");
}
