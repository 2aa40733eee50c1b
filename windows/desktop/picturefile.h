#pragma once

#include <QImage>
#include <QString>

// Reads one of the game's own images with Qt's built-in reader for `format`
// ("bmp", "png"). Left to guess, Qt first loads every image plugin installed
// to ask whether it knows the format: on Debian nine of them, each with its
// decoding library, which cost the start-up several milliseconds and the
// process over a megabyte, for pictures Qt reads without any plugin.
QImage readImage(const QString &file, const char *format);

// Reads a scene picture. Qt's BMP reader forgives a run-length stream that
// overruns its picture or a file cut short and shows garbage instead; the
// game would rather say the file is broken, so the file is walked first.
// Pixels that a sound stream leaves out are colour 0, as on Windows.
// Only a regular file is read (a pipe would block, a device never end).
// On failure the image is null and `error` says why.
QImage readPicture(const QString &file, QString *error);

// The check alone, on the bytes of a BMP file; an empty text when sound.
QString bmpProblem(const QByteArray &bmp);
