#include "windows/zoom/zoomedstyle.h"

#include "windows/zoom/focusframe.h"
#include "windows/zoom/placement.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <array>
#include <type_traits>
#include <variant>

namespace {

QFont shrunk(QFont font, int n)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() / n);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, font.pixelSize() / n));
    return font;
}

// A style option is copied by its own type: the types share no virtual
// destructor, so a copy can only be held as what it is.
using OptionCopy = std::variant<std::monostate, QStyleOptionMenuItem, QStyleOptionButton, QStyleOptionFrame,
                                QStyleOptionSlider>;

QStyleOption *held(OptionCopy &copy)
{
    return std::visit(
        [](auto &option) -> QStyleOption * {
            if constexpr (std::is_same_v<std::decay_t<decltype(option)>, std::monostate>)
                return nullptr;
            else
                return &option;
        },
        copy);
}

// The option as it would come at 1x, for the kinds the boxes, menus and
// windows size: text measured in the unzoomed font, widths taken back.
OptionCopy atOne(const QStyleOption *option, const QWidget *widget, int n)
{
    OptionCopy out;
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
        auto &copy = out.emplace<QStyleOptionMenuItem>(*item);
        copy.font = shrunk(item->font, n);
        copy.reservedShortcutWidth = item->reservedShortcutWidth / n;
        copy.maxIconWidth = item->maxIconWidth / n;
    } else if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
        auto &copy = out.emplace<QStyleOptionButton>(*button);
        copy.iconSize = button->iconSize / n;
    } else if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
        out.emplace<QStyleOptionFrame>(*frame);
    } else if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
        out.emplace<QStyleOptionSlider>(*slider);
    }
    if (QStyleOption *copy = held(out)) {
        copy->fontMetrics = QFontMetrics(shrunk(widget ? widget->font() : QApplication::font(), n));
        copy->rect = QRect(option->rect.topLeft() / n, option->rect.size() / n);
    }
    return out;
}

} // namespace

ZoomedStyle::ZoomedStyle(int n)
    : m_zoom(n)
{
}

ZoomedStyle *ZoomedStyle::at(int n)
{
    static std::array<QPointer<ZoomedStyle>, zoom::largest> made;
    n = qBound(1, n, zoom::largest);
    QPointer<ZoomedStyle> &style = made[n - 1];
    if (!style) {
        style = new ZoomedStyle(n);
        style->setParent(qApp);
    }
    return style;
}

void ZoomedStyle::dress(QWidget *widget)
{
    widget->setStyle(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->setStyle(this);
}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int at1 = QProxyStyle::pixelMetric(metric, option, widget);
    // A list's rows keep their words clear of the focus frame drawn inside
    // them; the style's own margin is narrower than the game's frame.
    if (metric == PM_FocusFrameHMargin && qobject_cast<const QAbstractItemView *>(widget))
        return qMax(at1 * m_zoom, marks::focusFrameWidth(m_zoom));
    // Negative values are not lengths but "ask the layout".
    return at1 <= 0 ? at1 : at1 * m_zoom;
}

int ZoomedStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption *option,
                               const QWidget *widget) const
{
    const int at1 = QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget);
    return at1 <= 0 ? at1 : at1 * m_zoom;
}

// Styles add fixed pixels and minimum widths of their own to what they are
// given, so the size is asked of the style at 1x and multiplied.
QSize ZoomedStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                    const QWidget *widget) const
{
    if (type == CT_ItemViewItem) {
        // Room above and below a row's words for the focus frame.
        const QSize row = QProxyStyle::sizeFromContents(type, option, contents, widget);
        return row.isValid() ? row + QSize(0, 2 * marks::focusFrameWidth(m_zoom)) : row;
    }
    if (m_zoom == 1)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    OptionCopy copy = atOne(option, widget, m_zoom);
    const QStyleOption *small = held(copy);
    if (!small)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    const QSize in((contents.width() + m_zoom - 1) / m_zoom, (contents.height() + m_zoom - 1) / m_zoom);
    const QSize out = unzoomed()->QProxyStyle::sizeFromContents(type, small, in, widget);
    return QSize(out.width() < 0 ? out.width() : out.width() * m_zoom,
                 out.height() < 0 ? out.height() : out.height() * m_zoom);
}

// The boxes' icons come in a few sizes only, and a larger one is never made
// up: they are drawn at 1x and shown in blocks, like the pictures.
QIcon ZoomedStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const QIcon at1 = QProxyStyle::standardIcon(icon, option, widget);
    if (m_zoom == 1 || icon < SP_MessageBoxInformation || icon > SP_MessageBoxQuestion || at1.isNull())
        return at1;
    const int side = baseStyle()->pixelMetric(PM_MessageBoxIconSize, option, widget);
    return QIcon(QPixmap::fromImage(zoom::pixels(at1.pixmap(QSize(side, side), 1.0).toImage(), m_zoom)));
}

// The style at 1x, whose base style asks it, not this one, for the sizes of
// the parts it draws and measures.
const ZoomedStyle *ZoomedStyle::unzoomed()
{
    return at(1);
}

template<typename Draw>
QImage ZoomedStyle::blownUp(QSize size, Draw draw) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter small(&image);
        draw(&small);
    }
    return zoom::pixels(image, m_zoom);
}

// Some styles mark a focused button with no more than a tint of its edge.
void ZoomedStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        element == CE_MenuItem && item && m_zoom > 1) {
        drawMenuItem(*item, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && option->state & State_HasFocus)
        marks::focusFrame(*painter, subElementRect(SE_PushButtonFocusRect, option, widget), m_zoom);
}

// A check mark or a dot is drawn at a size of the style's own choosing
// inside its column, which comes out at no whole multiple of its 1x size.
// The item is drawn without it, and the mark drawn into the item at 1x,
// told from the rest by drawing the item once more without it, is shown in
// blocks.
void ZoomedStyle::drawMenuItem(const QStyleOptionMenuItem &item, QPainter *painter, const QWidget *widget) const
{
    QStyleOptionMenuItem bare(item);
    bare.checkType = QStyleOptionMenuItem::NotCheckable;
    // The words stand where they stand at 1x, n times as far in: the
    // desktop's style makes the column for the marks at least some pixels
    // of its own wide (Fusion 20), which the zoomed column must be n times.
    constexpr int narrowestColumn = 20;
    bare.maxIconWidth = qMax(item.maxIconWidth, m_zoom * narrowestColumn);
    QProxyStyle::drawControl(CE_MenuItem, &bare, painter, widget);
    if (item.checkType == QStyleOptionMenuItem::NotCheckable)
        return;
    OptionCopy copy = atOne(&item, widget, m_zoom);
    auto &small = std::get<QStyleOptionMenuItem>(copy);
    small.rect.moveTopLeft(QPoint(0, 0));
    QStyleOptionMenuItem smallBare(small);
    smallBare.checkType = QStyleOptionMenuItem::NotCheckable;
    const auto drawn = [&](const QStyleOptionMenuItem &option) {
        return blownUp(small.rect.size(),
                       [&](QPainter *p) { unzoomed()->QProxyStyle::drawControl(CE_MenuItem, &option, p, widget); });
    };
    QImage mark = drawn(small);
    const QImage without = drawn(smallBare);
    for (int y = 0; y < mark.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mark.scanLine(y));
        const auto *other = reinterpret_cast<const QRgb *>(without.constScanLine(y));
        for (int x = 0; x < mark.width(); ++x) {
            if (line[x] == other[x])
                line[x] = 0;
        }
    }
    painter->drawImage(item.rect.topLeft(), mark);
}

// Scroll bars draw their arrows at a size of their own: the whole bar is
// drawn at 1x and shown in blocks, arrows and all.
void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || m_zoom == 1) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider small(*bar);
    small.rect = QRect(QPoint(0, 0), (bar->rect.size() + QSize(m_zoom - 1, m_zoom - 1)) / m_zoom);
    small.fontMetrics = QFontMetrics(shrunk(widget ? widget->font() : QApplication::font(), m_zoom));
    const QImage shown = blownUp(small.rect.size(), [&](QPainter *p) {
        unzoomed()->QProxyStyle::drawComplexControl(control, &small, p, widget);
    });
    painter->save();
    painter->setClipRect(bar->rect, Qt::IntersectClip);
    painter->drawImage(bar->rect.topLeft(), shown);
    painter->restore();
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    // Arrows, such as a submenu's, come at a size of the style's choosing,
    // whatever room they are given: drawn at 1x, they are shown in blocks.
    if (element >= PE_IndicatorArrowDown && element <= PE_IndicatorArrowUp && m_zoom > 1) {
        const QSize size = option->rect.size() / m_zoom;
        if (!size.isEmpty()) {
            QStyleOption small(*option);
            small.rect = QRect(QPoint(0, 0), size);
            const QImage shown =
                blownUp(size, [&](QPainter *p) { unzoomed()->QProxyStyle::drawPrimitive(element, &small, p, widget); });
            painter->drawImage(option->rect.topLeft() + QPoint(option->rect.width() - shown.width(),
                                                               option->rect.height() - shown.height()) / 2,
                               shown);
            return;
        }
    }
    // Shown however the focus came, as on the desktop the game was made
    // for: the game itself moves it where the player acts next.
    if (element == PE_FrameFocusRect) {
        marks::focusFrame(*painter, option->rect, m_zoom);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
