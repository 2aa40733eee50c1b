/*
 * Builds a modal reading window from a place in twips, under the main window; open() zooms it to
 * the game's current zoom, places it beside the game and brings it forward, and Escape closes it.
 */
#include "windows/readingwindow.h"

#include "windows/placement.h"

#include <QKeyEvent>

ReadingWindow::ReadingWindow(const QString &name, const QRect &twips, QWidget *mainWindow)
    : QWidget(mainWindow)
    , m_main(mainWindow)
{
    setObjectName(name);
    makeGameWindow(this, QString(), twips.x(), twips.y(), twips.width(), twips.height());
    setWindowModality(Qt::ApplicationModal);
}

void ReadingWindow::open()
{
    rezoom(this);
    placeWindow(this, m_main);
    show();
    raise();
    activateWindow();
}

void ReadingWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
