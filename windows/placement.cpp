#include "windows/placement.h"

#include "windows/twips.h"

#include <QPainter>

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

void ZoomedPicture::draw(QPainter &painter, QPoint at, int zoom) const
{
    if (m_picture.isNull())
        return;
    // A whole-number scale without smoothing samples each screen pixel from
    // the picture pixel under its centre: exact blocks, as zoom::pixels() makes.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(at);
    painter.scale(zoom, zoom);
    painter.drawPixmap(0, 0, m_picture);
    painter.restore();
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
