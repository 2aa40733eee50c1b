/*
 * Reads a whole file into memory under a byte cap, refusing anything but a regular file, and gives
 * each outcome a translated reason. A path check comes first, then a non-blocking open and an
 * fstat on the descriptor, then a read in 64 KiB chunks.
 */
#include "base/diskfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DiskRead readDiskFile(const QString &path, qint64 limit)
{
    DiskRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = DiskRead::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = DiskRead::NotAFile;
        return result;
    }
    // Something could have put a pipe in its place since the look above:
    // opened without waiting, it is told apart before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file gone since the path check, or a chain of links too long to follow, counts as
        // Missing; any other failure to open counts as Unreadable.
        result.status = errno == ENOENT || errno == ELOOP ? DiskRead::Missing : DiskRead::Unreadable;
        return result;
    }
    struct stat st = {};
    // fstat checks the descriptor itself, so it judges the file actually opened, not whatever the
    // path names by now.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = DiskRead::NotAFile;
        return result;
    }
    QFile file;
    // AutoCloseHandle gives the descriptor to file, so only this failure closes it by hand; later
    // returns leave it to file.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.status = DiskRead::Unreadable;
        return result;
    }
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            result.status = DiskRead::Unreadable;
            return result;
        }
        if (n == 0)
            break;
        // With limit 100000, after one 65536-byte chunk a second full chunk makes 131072, which is
        // over: TooLarge, and nothing is kept. A file of exactly limit bytes passes.
        if (bytes.size() + n > limit) {
            result.status = DiskRead::TooLarge;
            return result;
        }
        bytes.append(chunk, n);
    }
    result.status = DiskRead::Ok;
    result.bytes = std::move(bytes);
    return result;
}

QString describe(DiskRead::Status status)
{
    const char *reason = nullptr;
    switch (status) {
    case DiskRead::Ok:
        return {};
    case DiskRead::Missing:
        reason = QT_TRANSLATE_NOOP("DiskFile", "ファイルがありません");
        break;
    case DiskRead::NotAFile:
        reason = QT_TRANSLATE_NOOP("DiskFile", "ふつうのファイルではありません");
        break;
    case DiskRead::Unreadable:
        reason = QT_TRANSLATE_NOOP("DiskFile", "ファイルを読み取れません");
        break;
    case DiskRead::TooLarge:
        reason = QT_TRANSLATE_NOOP("DiskFile", "ファイルが大きすぎます");
        break;
    }
    // QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens here, at run time.
    return reason ? QCoreApplication::translate("DiskFile", reason) : QString();
}
