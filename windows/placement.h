#pragma once

#include <QFont>

// The proportional Japanese Gothic the game is set in.
QFont gothic(qreal points, bool bold = false);

// Places a child at its place in twips.
class QWidget;
void placeAt(QWidget *widget, int left, int top, int width, int height);

// The frame the game's three windows share: fixed size, a close button, no
// minimise or maximise, the program icon.
void makeGameWindow(QWidget *window, const QString &title, int left, int top, int width, int height);
