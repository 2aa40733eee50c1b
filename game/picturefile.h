#pragma once

#include <QImage>
#include <QString>

// Reads a scene picture. Qt's BMP reader forgives a run-length stream that
// overruns its picture or stops short and shows garbage instead; the game
// would rather say the file is broken, so the stream is walked first.
// On failure the image is null and `error` says why.
QImage readPicture(const QString &file, QString *error);

// The check alone, on the bytes of a BMP file; an empty text when sound.
QString bmpProblem(const QByteArray &bmp);
