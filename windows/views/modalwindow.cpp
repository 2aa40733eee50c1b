/*
 * Modality is set once when the window is made; bringUp shows, raises and activates it without
 * blocking.
 */
#include "windows/views/modalwindow.h"

ModalWindow::ModalWindow(const QRect &twips, QWidget *parent)
    : ZoomedWindow(twips, parent)
{
    setWindowModality(Qt::ApplicationModal);
}

void ModalWindow::bringUp()
{
    show();
    raise();
    activateWindow();
}
