/*
 * Holds what the companion windows share. showModal runs the refresh, raise and focus hooks in
 * that order. A language change calls retranslate, a plain Escape calls leave, and a close from
 * the frame is refused and reported through frameClosed.
 */
#include "windows/views/companionwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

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

void CompanionWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat())
        leave();
    else
        ZoomedWindow::keyPressEvent(event);
}

void CompanionWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit frameClosed();
}
