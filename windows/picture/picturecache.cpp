#include "windows/picture/picturecache.h"

#include "windows/desktop/picturefile.h"

#include <QFile>

#include <sys/stat.h>

namespace {

bool same(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool PictureCache::Stamp::operator==(const Stamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified)
           && same(changed, other.changed);
}

// Only a regular file has a state worth keeping; anything else goes to the
// reader, which refuses it.
std::optional<PictureCache::Stamp> PictureCache::stampOf(const QString &file)
{
    struct stat s {};
    if (::stat(QFile::encodeName(file).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    return Stamp{s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim};
}

QImage PictureCache::read(const QString &file, QString *error)
{
    // Taken before the read: a file changed while it is read is no longer
    // this one by the next look, and is read again then.
    const std::optional<Stamp> stamp = stampOf(file);
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].file != file)
            continue;
        if (stamp && m_kept[i].stamp == *stamp) {
            m_kept.move(i, 0);
            error->clear();
            return m_kept.first().picture;
        }
        m_kept.removeAt(i);
        break;
    }
    const QImage picture = readPicture(file, error);
    if (!picture.isNull() && stamp) {
        m_kept.prepend({file, *stamp, picture});
        if (m_kept.size() > largest)
            m_kept.removeLast();
    }
    return picture;
}
