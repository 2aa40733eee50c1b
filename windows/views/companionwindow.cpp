#include "windows/views/companionwindow.h"

#include <QCloseEvent>

CompanionWindow::CompanionWindow(const QRect &twips, QWidget *parent)
    : ModalWindow(twips, parent)
{
}

void CompanionWindow::showModal()
{
    aboutToShow();
    bringUp();
    focusFirst();
}

void CompanionWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalWindow::changeEvent(event);
}

void CompanionWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit frameClosed();
}
