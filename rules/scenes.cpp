#include "rules/scenes.h"

#include <array>

namespace {

// Scenes 1 to 3 are the room seen from three sides; 4 to 12 close-ups of its
// corners; 13 the opened safe.
constexpr std::array<SceneRow, sceneCount> scenes{{
    // scene  picture       layout
    {0,       nullptr,      Layout::Start},
    {1,       "pic1.rle",   Layout::View},
    {2,       "pic2.rle",   Layout::View},
    {3,       "pic3.rle",   Layout::View},
    {4,       "pic4.rle",   Layout::Scene},   // memo pad, CDs and tapes
    {5,       "pic5.rle",   Layout::Scene},   // the audio set
    {6,       "pic8.rle",   Layout::Scene},   // the bookshelf corner
    {7,       "pic9.rle",   Layout::Scene},   // the desk
    {8,       "pic12.rle",  Layout::Scene},   // papers and small things
    {9,       "pic14.rle",  Layout::Scene},   // the safe
    {10,      "pic11.rle",  Layout::Scene},   // the word processor
    {11,      "pic6.rle",   Layout::Scene},   // the tape deck
    {12,      "pic10.rle",  Layout::Scene},   // the opened drawer
    {13,      "pic15.rle",  Layout::None},    // the opened safe
}};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < sceneCount; ++i) {
        if (scenes[i].scene != i)
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "scene rows must stand in scene order");

} // namespace

const SceneRow &sceneRow(int scene)
{
    Q_ASSERT(scene >= 0 && scene < sceneCount);
    return scenes[scene];
}

const char *scenePicture(int scene)
{
    return sceneRow(scene).picture;
}
