/*
 * Keeps a compile-time table of short names for each scene's five spots, plus one name for the
 * bare picture, all marked with QT_TRANSLATE_NOOP in the "Spots" context so lupdate collects them.
 * Nothing is translated when the table is built; spotName and pictureName translate at call time
 * through QCoreApplication::translate in that same context. spotName picks the row by scene number
 * and the column by hotspot, so a static_assert holds the rows in scene order.
 */
#include "rules/spotnames.h"

#include "rules/scenes.h"

#include <QCoreApplication>

#include <array>

namespace {

// One row per scene; the scene number is only there so numberedInOrder can check each row's
// position when the code is compiled.
struct SpotNames
{
    qint16 scene;
    std::array<const char *, hotspotCount> names;
};

// What a spot shows in each scene, in the words the game uses for it; "？"
// where the game itself does not say. Scene 0 has only the start row and
// scene 13 none that can be clicked.
constexpr std::array<SpotNames, sceneCount> spotNames{{
    // scene cp1, cp2, cp3, cp4, cp5
    {0,  {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")}},
    {1,  {QT_TRANSLATE_NOOP("Spots", "オーディオ"), QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "雑誌"), QT_TRANSLATE_NOOP("Spots", "ヒント"), QT_TRANSLATE_NOOP("Spots", "プリント")}},
    {2,  {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "机"), QT_TRANSLATE_NOOP("Spots", "オーディオ")}},
    {3,  {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "反射式ストーブ"), QT_TRANSLATE_NOOP("Spots", "服"), QT_TRANSLATE_NOOP("Spots", "縦長のタンス"), QT_TRANSLATE_NOOP("Spots", "？")}},
    {4,  {QT_TRANSLATE_NOOP("Spots", "メモ帳"), QT_TRANSLATE_NOOP("Spots", "シングルＣＤ"), QT_TRANSLATE_NOOP("Spots", "カセットテープ"), QT_TRANSLATE_NOOP("Spots", "ビデオテープ"), QT_TRANSLATE_NOOP("Spots", "カギ")}},
    {5,  {QT_TRANSLATE_NOOP("Spots", "ミュージック"), QT_TRANSLATE_NOOP("Spots", "カセット"), QT_TRANSLATE_NOOP("Spots", "アルバムＣＤ"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "テープデッキ")}},
    {6,  {QT_TRANSLATE_NOOP("Spots", "本棚"), QT_TRANSLATE_NOOP("Spots", "電話の子機"), QT_TRANSLATE_NOOP("Spots", "トマトジュースの缶"), QT_TRANSLATE_NOOP("Spots", "ワープロ"), QT_TRANSLATE_NOOP("Spots", "鉛筆")}},
    {7,  {QT_TRANSLATE_NOOP("Spots", "ノート"), QT_TRANSLATE_NOOP("Spots", "引き出し"), QT_TRANSLATE_NOOP("Spots", "中学自習室"), QT_TRANSLATE_NOOP("Spots", "入っている物"), QT_TRANSLATE_NOOP("Spots", "カギ")}},
    {8,  {QT_TRANSLATE_NOOP("Spots", "１０円"), QT_TRANSLATE_NOOP("Spots", "マッチ"), QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "乾いたあと"), QT_TRANSLATE_NOOP("Spots", "変な物")}},
    {9,  {QT_TRANSLATE_NOOP("Spots", "宝が入っている物"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜右＞"), QT_TRANSLATE_NOOP("Spots", "ダイヤル＜左＞"), QT_TRANSLATE_NOOP("Spots", "取っ手"), QT_TRANSLATE_NOOP("Spots", "カギ穴")}},
    {10, {QT_TRANSLATE_NOOP("Spots", "紙"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "電源"), QT_TRANSLATE_NOOP("Spots", "フロッピードライブ"), QT_TRANSLATE_NOOP("Spots", "LOAD")}},
    {11, {QT_TRANSLATE_NOOP("Spots", "停止ボタン"), QT_TRANSLATE_NOOP("Spots", "早送り"), QT_TRANSLATE_NOOP("Spots", "巻き戻し"), QT_TRANSLATE_NOOP("Spots", "再生"), QT_TRANSLATE_NOOP("Spots", "？")}},
    {12, {QT_TRANSLATE_NOOP("Spots", "説明書"), QT_TRANSLATE_NOOP("Spots", "フロッピー"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "平成２年のメモ帳"), QT_TRANSLATE_NOOP("Spots", "合成写真")}},
    {13, {QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？"), QT_TRANSLATE_NOOP("Spots", "？")}},
}};

// Runs at compile time over every row and returns false at the first row whose number differs from
// its index, which fails the static_assert below. For example, if the rows for scenes 4 and 5 were
// swapped, spotNames[4].scene would be 5 and the build would stop.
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

// The scene must be 0 to sceneCount - 1, and the Q_ASSERT checks this only in debug builds.
// Hotspot values run from 1 to 5, so int(spot) - 1 gives columns 0 to 4. For example, scene 9 with
// cp2 reads spotNames[9].names[1].
QString spotName(int scene, Hotspot spot)
{
    Q_ASSERT(scene >= 0 && scene < sceneCount);
    // The context must match the one the literal was marked with. A text that has no translation
    // comes back as the literal itself.
    return QCoreApplication::translate("Spots", spotNames[scene].names[int(spot) - 1]);
}

QString pictureName()
{
    // The literal is marked in the same context so lupdate collects it. It is translated on every
    // call, so a change of language shows the next time it is asked for.
    static const char *const picture = QT_TRANSLATE_NOOP("Spots", "絵");
    return QCoreApplication::translate("Spots", picture);
}
