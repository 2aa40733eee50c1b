#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <sys/types.h>

#include <ctime>
#include <optional>

// Scene pictures as readPicture() gives them, kept decoded, so that turning
// back to a view of the room does not decode its file again. The disk is
// still asked every time: a file that is no longer the very one decoded
// (rewritten, touched, replaced, moved away) is read again, with every check
// and every box of a first read.
class PictureCache
{
public:
    QImage read(const QString &file, QString *error);

private:
    // What tells one state of a regular file from any other.
    struct Stamp
    {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec modified;
        timespec changed;
        bool operator==(const Stamp &other) const;
    };
    static std::optional<Stamp> stampOf(const QString &file);

    struct Kept
    {
        QString file;
        Stamp stamp;
        QImage picture;
    };
    // The three views that Look around turns through and one close-up:
    // a few hundred kilobytes at most.
    static constexpr qsizetype largest = 4;
    QList<Kept> m_kept; // the most recently read first
};
