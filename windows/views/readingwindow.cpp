/*
 * A modal reading window that is placed beside the main window at each open; Escape closes it, and
 * other keys go to the base handler.
 */
#include "windows/views/readingwindow.h"

#include <QKeyEvent>

ReadingWindow::ReadingWindow(const QString &name, const QRect &twips, ZoomedWindow &mainWindow)
    : ModalWindow(twips, &mainWindow)
    , m_main(mainWindow)
{
    setObjectName(name);
}

void ReadingWindow::open()
{
    placeBeside(m_main);
    bringUp();
}

void ReadingWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        ModalWindow::keyPressEvent(event);
}
