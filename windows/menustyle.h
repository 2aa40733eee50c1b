#pragma once

#include <QProxyStyle>

class QMenu;

// The desktop's style for the game's menus, with room for each entry's text
// at every zoom: the style widens the check column with the row's height when
// it draws an entry, but not when it measures one, and a zoomed entry would
// lose the middle of its text.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

    // Gives `menu` the one such style of the program.
    static void use(QMenu *menu);

private:
    MenuStyle();
};
