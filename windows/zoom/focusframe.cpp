/*
 * Draws the marks as nested bands, one per colour, each as wide as the zoom and stepping inward
 * from the edge.
 */
#include "windows/zoom/focusframe.h"

#include <QColor>
#include <QPainter>

#include <initializer_list>

namespace {

// Bands from the edge inwards, each `zoom` pixels wide.
void bands(QPainter &painter, QRect r, int zoom, std::initializer_list<QColor> colours)
{
    for (const QColor &colour : colours) {
        // Each band is capped at half the rect's smaller side. For example, zoom 3 on a 4x10 rect
        // gives a band of 2, leaves a 0x6 rect, and stops there.
        const int across = qMin(zoom, qMin(r.width(), r.height()) / 2);
        if (across <= 0)
            return;
        painter.fillRect(r.left(), r.top(), r.width(), across, colour);
        // bottom() is inclusive, hence the +1 to start the band on the last `across` rows.
        painter.fillRect(r.left(), r.bottom() - across + 1, r.width(), across, colour);
        painter.fillRect(r.left(), r.top(), across, r.height(), colour);
        painter.fillRect(r.right() - across + 1, r.top(), across, r.height(), colour);
        r.adjust(across, across, -across, -across);
    }
}

} // namespace

void marks::focusFrame(QPainter &painter, const QRect &r, int zoom)
{
    bands(painter, r, zoom, {Qt::black, Qt::white, Qt::black});
}

void marks::outline(QPainter &painter, const QRect &r, int zoom)
{
    bands(painter, r, zoom, {Qt::black, Qt::yellow});
}
