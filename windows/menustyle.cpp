/*
 * Measures each non-separator menu entry as wide as the style will draw it, adding what the drawn
 * check column has over the measured one; all game menus share one instance, owned by the
 * application.
 */
#include "windows/menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QStyleOptionMenuItem>

MenuStyle::MenuStyle() = default;

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                  const QWidget *widget) const
{
    QSize measured = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator)
        return measured;
    // The check column is drawn four fifths of the row high, and measured
    // as the widest icon or 21 pixels.
    const int drawn = int(measured.height() * 0.79);
    const int counted = qMax(item->maxIconWidth, 21);
    // With a row 40 pixels high and no icons, drawn is 31 and counted 21, so the entry grows by
    // 10; it never shrinks.
    measured.rwidth() += qMax(0, drawn - counted);
    return measured;
}

void MenuStyle::use(QMenu *menu)
{
    static MenuStyle *const style = [] {
        auto *made = new MenuStyle;
        made->setParent(qApp);
        return made;
    }();
    menu->setStyle(style);
}
