#pragma once

#include "windows/views/modalwindow.h"

// A window the player reads in beside the game, such as the help: a game
// window at the game's zoom, modal like the others, that Escape or its frame
// only closes; it is not one of the three whose closing ends the game.
class ReadingWindow : public ModalWindow
{
    Q_OBJECT

public:
    // The place and size in twips, as for the game's own windows.
    ReadingWindow(const QString &name, const QRect &twips, ZoomedWindow &mainWindow);

    // Filled by whoever opens it, in twips and points at 1x.
    using ZoomedWindow::placeAt;
    using ZoomedWindow::setGothic;

    // Shows it beside the game. Once filled it follows the game's zoom.
    void open();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ZoomedWindow &m_main;
};
