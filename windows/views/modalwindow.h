#pragma once

#include "windows/zoom/zoomedwindow.h"

// A game window shown modally over the others without waiting: the
// belongings, the memo pad, and the windows read beside the game.
class ModalWindow : public ZoomedWindow
{
    Q_OBJECT

protected:
    ModalWindow(const QRect &twips, QWidget *parent);

    // Over the others and active; returns at once.
    void bringUp();
};
