#include "windows/placement.h"

#include "windows/picturefile.h"
#include "rules/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

QFont gothic(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void placeAt(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips::toPixels(QRect(left, top, width, height)));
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
    QRect client = twips::toPixels(QRect(left, top, width, height));
    window->setFixedSize(client.size());
    // The given place may not fit a small screen; then the window goes where
    // it is seen whole.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        if (!avail.contains(client))
            client.moveTopLeft(avail.topLeft());
    }
    window->setGeometry(client);
}
