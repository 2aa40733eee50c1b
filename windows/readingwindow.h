#pragma once

#include <QWidget>

// A window the player reads in beside the game, such as the help: a game
// window at the game's zoom, modal like the others, that Escape or its frame
// only closes; it is not one of the three whose closing ends the game.
class ReadingWindow : public QWidget
{
public:
    // The place and size in twips, as for the game's own windows.
    ReadingWindow(const QString &name, const QRect &twips, QWidget *mainWindow);

    // Shows it at the game's zoom as it is now, beside the game.
    void open();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_main;
};
