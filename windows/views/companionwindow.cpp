#include "windows/views/companionwindow.h"

#include <QCloseEvent>

CompanionWindow::CompanionWindow(const QRect &twips, QWidget *parent)
    : ZoomedWindow(twips, parent)
{
    setWindowModality(Qt::ApplicationModal);
}

void CompanionWindow::showModal()
{
    aboutToShow();
    show();
    raise();
    activateWindow();
    focusFirst();
}

void CompanionWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ZoomedWindow::changeEvent(event);
}

void CompanionWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit frameClosed();
}
