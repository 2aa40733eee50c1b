#include "artscenes.h"

#include "artcorners.h"

#include <algorithm>
#include <iterator>

namespace Art {

namespace {

struct SceneDrawing
{
    int scene;
    void (*draw)(QPainter &p, const Spots &spot);
};

constexpr SceneDrawing drawings[] = {
    {1, viewOne},      {2, viewTwo},        {3, viewThree},
    {4, memoCorner},   {5, audioSet},       {11, tapeDeck},
    {6, bookCorner},   {10, wordProcessor},
    {7, desk},         {12, drawer},        {8, papers},
    {9, lockedBox},    {13, openedBox},
};

} // namespace

QImage drawScene(int scene)
{
    const auto row = std::find_if(std::cbegin(drawings), std::cend(drawings),
                                  [scene](const SceneDrawing &d) { return d.scene == scene; });
    if (row == std::cend(drawings))
        qFatal("scene %d has a picture file but no drawing", scene);
    const Spots spot(scene);
    return paint(pictureWidth, pictureHeight, Qt::black, [&](QPainter &p) { row->draw(p, spot); });
}

} // namespace Art
