#include "windows/views/readingwindow.h"

#include <QKeyEvent>

ReadingWindow::ReadingWindow(const QString &name, const QRect &twips, ZoomedWindow &mainWindow)
    : ModalWindow(twips, &mainWindow)
    , m_main(mainWindow)
{
    setObjectName(name);
}

// Modal, it is read and closed before the player can change the zoom again.
void ReadingWindow::open()
{
    setZoom(m_main.zoom());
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
