#include "windows/zoom/placement.h"

#include "base/twips.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

QRect zoom::toScreen(const QRect &twips, int n)
{
    const QRect r = twips::toPixels(twips);
    return QRect(r.topLeft() * n, r.size() * n);
}

QFont zoom::font(QFont font, int n)
{
    if (n == 1)
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * n);
    else
        font.setPixelSize(font.pixelSize() * n);
    return font;
}

QImage zoom::pixels(const QImage &image, int n)
{
    if (n == 1 || image.isNull())
        return image;
    const QImage source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32);
    QImage out(source.width() * n, source.height() * n, source.format());
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *first = reinterpret_cast<QRgb *>(out.scanLine(y * n));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(first + x * n, n, in[x]);
        for (int k = 1; k < n; ++k)
            std::memcpy(out.scanLine(y * n + k), first, size_t(out.width()) * sizeof(QRgb));
    }
    return out;
}

int zoom::fitting(QSize area, qreal scale, QSize window, QMargins frame)
{
    if (scale <= 0 || window.isEmpty())
        return 1;
    const int width = int(std::floor(area.width() / scale)) - frame.left() - frame.right();
    const int height = int(std::floor(area.height() / scale)) - frame.top() - frame.bottom();
    return qBound(1, qMin(width / window.width(), height / window.height()), largest);
}

void ZoomedPicture::set(const QImage &picture)
{
    // An 8-bit picture is kept as it is, a quarter of the memory, and its
    // colours looked up as it is drawn; any other in the format the
    // window's own image has, so that drawing it is copying pixels.
    m_colours.clear();
    if (picture.format() == QImage::Format_Indexed8 && !picture.hasAlphaChannel()) {
        m_picture = picture;
        m_colours = picture.colorTable();
        // Pixels beyond the table are black, as Qt shows them.
        m_colours.resize(256, qRgb(0, 0, 0));
    } else {
        m_picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
    }
}

void ZoomedPicture::draw(QPainter &painter, QPoint at, int zoom, const QRegion &painted) const
{
    if (m_picture.isNull() || drawBlocks(painter, at, zoom, painted))
        return;
    // A whole-number scale without smoothing samples each screen pixel from
    // the picture pixel under its centre: exact blocks, as zoom::pixels() makes.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(at);
    painter.scale(zoom, zoom);
    painter.drawImage(0, 0, m_picture);
    painter.restore();
}

namespace {

template<int n, typename Colour>
void fillBlocksOf(QRgb *out, int from, int to, Colour colourAt)
{
    for (int column = from; column < to; ++column, out += n) {
        const QRgb colour = colourAt(column);
        for (int k = 0; k < n; ++k)
            out[k] = colour;
    }
}

// Columns `from` up to `to` of a picture row, each `n` pixels wide: a known
// width lets the compiler write each block without a loop.
template<typename Colour>
void fillBlocks(QRgb *out, int from, int to, int n, Colour colourAt)
{
    switch (n) {
    case 2: return fillBlocksOf<2>(out, from, to, colourAt);
    case 3: return fillBlocksOf<3>(out, from, to, colourAt);
    case 4: return fillBlocksOf<4>(out, from, to, colourAt);
    case 5: return fillBlocksOf<5>(out, from, to, colourAt);
    case 6: return fillBlocksOf<6>(out, from, to, colourAt);
    default:
        for (int column = from; column < to; ++column, out += n)
            std::fill_n(out, n, colourAt(column));
    }
}

} // namespace

// The painter samples a scaled picture pixel by pixel, which at 5x made
// turning a view cost several milliseconds, and converts an 8-bit picture
// whole every time it is drawn. Each block row is one fill per picture pixel
// and every further screen row of it one copy, so an opaque picture is
// written straight into the window's own image instead, inside the region
// the painter would have touched.
bool ZoomedPicture::drawBlocks(QPainter &painter, QPoint at, int zoom, const QRegion &painted) const
{
    QPaintEngine *engine = painter.paintEngine();
    const bool eightBit = !m_colours.isEmpty();
    if (!engine || engine->type() != QPaintEngine::Raster || (m_picture.format() != QImage::Format_RGB32 && !eightBit)
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0)
        return false;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto *target = static_cast<const QImage *>(device);
    if (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Only a plain move and a whole-number scale (a desktop's device
    // pixels) lie between the painter and the image.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || ratio != toDevice.m22() || ratio < 1 || ratio != std::floor(ratio)
        || toDevice.dx() != std::floor(toDevice.dx()) || toDevice.dy() != std::floor(toDevice.dy()))
        return false;
    const int scale = int(ratio) * zoom;
    const QPoint origin = toDevice.map(at);
    QRegion region = QRegion(QRect(origin, m_picture.size() * scale)) & target->rect() & toDevice.map(painted);
    if (painter.hasClipping())
        region &= toDevice.map(painter.clipRegion());

    // Written where the painter writes: the image is not detached from it.
    uchar *bits = const_cast<uchar *>(target->constBits());
    const qsizetype stride = target->bytesPerLine();
    const QRgb *colours = m_colours.constData();
    for (const QRect &r : region) {
        const QRgb *above = nullptr;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const int row = (y - origin.y()) / scale;
            if (above && (y - 1 - origin.y()) / scale == row) {
                std::memcpy(line + r.left(), above + r.left(), size_t(r.width()) * sizeof(QRgb));
            } else {
                const uchar *in = m_picture.constScanLine(row);
                const auto colourAt = [&](int column) {
                    return eightBit ? colours[in[column]] : reinterpret_cast<const QRgb *>(in)[column];
                };
                // Part blocks at the edges, whole ones between.
                const int first = (r.left() - origin.x()) / scale;
                const int last = (r.right() - origin.x()) / scale;
                const int wholeFrom = origin.x() + (first + 1) * scale;
                const int wholeTo = origin.x() + last * scale;
                std::fill(line + r.left(), line + std::min(wholeFrom, r.right() + 1), colourAt(first));
                if (last > first) {
                    fillBlocks(line + wholeFrom, first + 1, last, scale, colourAt);
                    std::fill(line + wholeTo, line + r.right() + 1, colourAt(last));
                }
            }
            above = line;
        }
    }
    return true;
}

QFont gothic(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    // In the pixels of a 96 dpi screen, as the layout around it is: a
    // desktop that asks for bigger text gets it through the zoom, which
    // grows the boxes with the text.
    font.setPixelSize(qRound(points * 96 / 72));
    font.setBold(bold);
    return font;
}
