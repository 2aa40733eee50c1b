/*
 * Holds hotspot rectangles, in twips, for the three views and the nine close-ups in two constexpr
 * tables, each indexed by scene number minus its first scene. placementFor picks a table by the
 * layout column of the scene's row, and apply copies only the places a row has onto the controls,
 * so an unchanged spot keeps its earlier rectangle. startPlaces gives the five squares used before
 * the first Look around.
 */
#include "rules/layouts.h"

#include "rules/scenes.h"

namespace {

constexpr QRect at(int left, int top, int width, int height)
{
    return QRect(left, top, width, height);
}

// Only scene 11 uses this, for cp5, so entering it leaves cp5 where the scene before put it.
constexpr std::optional<QRect> unchanged = std::nullopt;

constexpr std::array<Placement, 3> views{{
    // scene  cp1                        cp2                        cp3                        cp4                        cp5
    {1, {at(720, 360, 1200, 600),   at(2500, 1500, 1300, 730), at(840, 1800, 850, 500),   at(840, 960, 730, 850),    at(600, 2520, 3850, 1100)}},
    {2, {at(1900, 360, 2200, 850),  at(720, 2800, 2300, 730),  at(1700, 0, 100, 2400),    at(2760, 1300, 1450, 1000), at(4400, 480, 370, 500)}},
    {3, {at(3850, 2160, 370, 600),  at(2880, 2000, 850, 1000), at(1560, 600, 1200, 2050), at(240, 0, 1330, 3500),    at(480, 2760, 255, 135)}},
}};

constexpr std::array<Placement, 9> closeUps{{
    // scene  cp1                        cp2                        cp3                        cp4                        cp5
    {4,  {at(3600, 840, 740, 1450),  at(720, 1560, 850, 1450),  at(2500, 1450, 500, 850),  at(1300, 2640, 730, 370),  at(600, 720, 375, 255)}},
    {5,  {at(2880, 600, 1100, 1215), at(1680, 600, 1000, 1215), at(120, 2280, 4455, 1000), at(1680, 240, 2175, 375),  at(1800, 720, 600, 200)}},
    {6,  {at(240, 240, 1210, 1210),  at(240, 2640, 370, 970),   at(1440, 1200, 250, 500),  at(3120, 600, 1570, 1330), at(3000, 2640, 495, 495)}},
    {7,  {at(1080, 1560, 1100, 370), at(3480, 720, 1100, 370),  at(3240, 1920, 610, 370),  at(3120, 2400, 850, 500),  at(3240, 1680, 255, 135)}},
    {8,  {at(1680, 1080, 255, 375),  at(840, 960, 375, 375),    at(2640, 2160, 495, 255),  at(2520, 2400, 855, 495),  at(4080, 720, 255, 255)}},
    {9,  {at(840, 360, 3250, 2530),  at(3000, 2160, 500, 375),  at(1320, 1680, 375, 375),  at(2160, 600, 1100, 610),  at(2160, 2160, 255, 255)}},
    {10, {at(3480, 240, 855, 375),   at(3720, 600, 255, 1335),  at(3360, 1680, 255, 255),  at(4080, 720, 255, 1100),  at(1080, 1680, 375, 255)}},
    {11, {at(600, 600, 1095, 1215),  at(1680, 600, 975, 1215),  at(2640, 600, 975, 1215),  at(3600, 600, 975, 1215),  unchanged}},
    {12, {at(1800, 480, 1815, 855),  at(1680, 2040, 1575, 1215), at(1920, 1560, 1335, 375), at(3840, 720, 735, 975),   at(360, 960, 1455, 975)}},
}};

// Row i must be scene first + i, because the lookups below subtract the first scene number to
// index; a row moved or dropped stops the build.
template<std::size_t N>
constexpr bool consecutive(const std::array<Placement, N> &rows, int first)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].scene != first + int(i))
            return false;
    }
    return true;
}
static_assert(consecutive(views, 1), "view rows are scenes 1 to 3 in order");
static_assert(consecutive(closeUps, 4), "close-up rows are scenes 4 to 12 in order");

} // namespace

const Placement *viewPlacement(int scene)
{
    // Scene 2 reads views[1]; scene 0 or 4 gets null, without indexing.
    return scene >= 1 && scene <= 3 ? &views[scene - 1] : nullptr;
}

const Placement *scenePlacement(int scene)
{
    // Scene 4 reads closeUps[0] and scene 12 reads closeUps[8], the last row.
    return scene >= 4 && scene <= 12 ? &closeUps[scene - 4] : nullptr;
}

const Placement *placementFor(int scene)
{
    switch (sceneRow(scene).layout) {
    case Layout::View:
        return viewPlacement(scene);
    case Layout::Scene:
        return scenePlacement(scene);
    case Layout::Start:
    case Layout::None:
        break;
    }
    return nullptr;
}

std::array<QRect, hotspotCount> startPlaces()
{
    // Five 495-twip squares along the top, each 600 twips to the right of the one before, starting
    // at 120; they equal the start scene's places in the scene table.
    return {at(120, 120, 495, 495), at(720, 120, 495, 495), at(1320, 120, 495, 495),
            at(1920, 120, 495, 495), at(2520, 120, 495, 495)};
}

void apply(const Placement &placement, Controls &controls)
{
    for (int i = 0; i < hotspotCount; ++i) {
        // An empty optional skips its index; scene 11's cp5 is the only empty place in either
        // table, so every other row writes all five spots.
        if (placement.spots[i])
            controls.hotspots[i] = *placement.spots[i];
    }
}
