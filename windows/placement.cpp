#include "windows/placement.h"

#include "windows/picturefile.h"
#include "rules/twips.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace {

int currentZoom = 1;

// What placeAt(), setGothic() and showPixels() were given, kept on the widget
// so that rezoom() can lay it out again at any zoom.
const char twipsKey[] = "kolvaneTwips";
const char fontKey[] = "kolvaneFont";
const char pixelsKey[] = "kolvaneScreenPixels";
const char originKey[] = "kolvaneOrigin";

QFont zoomed(QFont font)
{
    if (currentZoom == 1)
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * currentZoom);
    else
        font.setPixelSize(font.pixelSize() * currentZoom);
    return font;
}

QPixmap zoomed(const QImage &image)
{
    return QPixmap::fromImage(zoom::pixels(image, currentZoom));
}

void place(QWidget *widget, const QRect &twips)
{
    const QWidget *parent = widget->parentWidget();
    widget->setGeometry(zoom::toScreen(twips).translated(parent ? originOf(parent) : QPoint()));
}

// A window that no longer fits where it stands goes where it is seen whole.
void keepOnScreen(QWidget *window, QRect client)
{
    if (const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        if (!avail.contains(client))
            client.moveTopLeft(avail.topLeft());
    }
    window->setGeometry(client);
}

} // namespace

int zoom::factor()
{
    return currentZoom;
}

void zoom::setFactor(int n)
{
    currentZoom = qBound(1, n, largest);
}

QRect zoom::toScreen(const QRect &twips)
{
    const QRect r = twips::toPixels(twips);
    return QRect(r.topLeft() * currentZoom, r.size() * currentZoom);
}

QPoint zoom::toPicture(QPoint screen)
{
    // Floored, not rounded: the whole n x n block belongs to its pixel.
    const auto down = [](int v) { return v >= 0 ? v / currentZoom : -((-v + currentZoom - 1) / currentZoom); };
    return QPoint(down(screen.x()), down(screen.y()));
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

void ZoomedPicture::draw(QPainter &painter, QPoint at) const
{
    if (m_picture.isNull())
        return;
    // A whole-number scale without smoothing samples each screen pixel from
    // the picture pixel under its centre: exact blocks, as zoom::pixels() makes.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(at);
    painter.scale(zoom::factor(), zoom::factor());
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

void placeAt(QWidget *widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    widget->setProperty(twipsKey, twips);
    place(widget, twips);
}

void setGothic(QWidget *widget, qreal points, bool bold)
{
    const QFont font = gothic(points, bold);
    widget->setProperty(fontKey, font);
    widget->setFont(zoomed(font));
}

void showPixels(QLabel *label, const QImage &picture)
{
    label->setProperty(pixelsKey, picture);
    label->setPixmap(picture.isNull() ? QPixmap() : zoomed(picture));
}

void makeGameWindow(QWidget *window, const QString &title, int left, int top, int width, int height)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    // The largest drawing, so docks and task switchers scale it down sharply;
    // decoded once for all three windows.
    static const QIcon icon(QPixmap::fromImage(readImage(QStringLiteral(":/icon256.png"), "png")));
    window->setWindowIcon(icon);
    const QRect twips(left, top, width, height);
    window->setProperty(twipsKey, twips);
    // The place is kept at 1x: a zoomed window grows from where the game
    // would put it, and moves only when it would not be seen whole.
    const QRect client(twips::toPixels(twips).topLeft(), zoom::toScreen(twips).size());
    window->setFixedSize(client.size());
    keepOnScreen(window, client);
}

void rezoom(QWidget *window)
{
    const QRect twips = window->property(twipsKey).toRect();
    const QSize size = zoom::toScreen(twips).size();
    QPoint origin;
    if (window->isFullScreen()) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        origin = QPoint((window->width() - size.width()) / 2, (window->height() - size.height()) / 2);
    } else {
        const bool resized = window->size() != size;
        window->setFixedSize(size);
        if (resized)
            keepOnScreen(window, QRect(window->geometry().topLeft(), size));
    }
    window->setProperty(originKey, origin);
    // The buttons' font is the application's, zoomed; at 1x they simply
    // follow the application again.
    if (currentZoom != 1)
        window->setFont(zoomed(QApplication::font()));
    else if (window->testAttribute(Qt::WA_SetFont))
        window->setFont(QFont());

    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QVariant place = child->property(twipsKey);
        if (place.isValid())
            ::place(child, place.toRect());
        // A new font lays a long memo out again, so only a changed one is set.
        const QVariant font = child->property(fontKey);
        if (font.isValid() && child->font() != zoomed(font.value<QFont>()))
            child->setFont(zoomed(font.value<QFont>()));
        if (auto *label = qobject_cast<QLabel *>(child)) {
            if (label->frameShape() == QFrame::Box)
                label->setLineWidth(currentZoom);
            const QVariant pixels = label->property(pixelsKey);
            if (pixels.isValid())
                showPixels(label, pixels.value<QImage>());
        }
    }
    window->update();
}

void placeWindow(QWidget *window, const QWidget *main)
{
    const QRect twips = window->property(twipsKey).toRect();
    QPoint at = twips::toPixels(twips).topLeft();
    if (main->isFullScreen()) {
        const QRect beside = main->property(twipsKey).toRect();
        at = main->mapToGlobal(originOf(main)) + zoom::toScreen(twips).topLeft() - zoom::toScreen(beside).topLeft();
    }
    keepOnScreen(window, QRect(at, window->size()));
}

QPoint originOf(const QWidget *window)
{
    return window->property(originKey).toPoint();
}
