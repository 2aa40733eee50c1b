#pragma once

#include <QByteArray>
#include <QString>

// What came of reading one of the game's files from disk.
struct DiskRead
{
    enum Status : quint8 {
        Ok,
        Missing,     // nothing by that name (or a link that leads nowhere)
        NotAFile,    // a folder, a pipe, a device or a socket
        Unreadable,  // there, but it will not open or read
        TooLarge,    // more bytes than the caller takes
    };

    Status status = Missing;
    QByteArray bytes;   // whole, only when Ok

    bool ok() const { return status == Ok; }
};

// Reads a whole file, following links, but only when it ends at a regular
// file: a pipe would block in open() for ever and a device may never end.
// The limit counts the bytes actually read, since a file can grow while it is
// read and /proc files report a size of 0.
DiskRead readDiskFile(const QString &path, qint64 limit);

// A short reason for a status other than Ok, in the player's language: it
// goes into a box.
QString describe(DiskRead::Status status);
