/*
 * Searches the corners' drawing tables in order, paints the first drawing matching the scene on a
 * black full-size picture, and ends the program through qFatal when none matches.
 */
#include "artscenes.h"

#include "artcorners.h"

namespace Art {

QImage drawScene(int scene)
{
    for (const std::span<const SceneDrawing> corner :
         {viewDrawings, audioDrawings, bookDrawings, deskDrawings, safeDrawings}) {
        for (const SceneDrawing &drawing : corner) {
            if (drawing.scene == scene) {
                const Spots spot(scene);
                return paint(pictureWidth, pictureHeight, Qt::black, [&](QPainter &p) { drawing.draw(p, spot); });
            }
        }
    }
    qFatal("scene %d has a picture file but no drawing", scene);
}

} // namespace Art
