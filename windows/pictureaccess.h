#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Makes the picture area a screen reader can walk: one child for each of its
// keyboard stops, named by what it shows, pressed like the keyboard presses
// it. Installed by the picture area itself.
QAccessibleInterface *pictureAccessFactory(const QString &className, QObject *object);
