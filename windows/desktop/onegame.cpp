#include "windows/desktop/onegame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands where the lock should be.
struct Found
{
    enum Kind : quint8 {
        Nothing,       // free to take
        Held,          // a running game holds it
        OtherMachine,  // names another computer, which may be playing
        InTheWay,      // a folder with things in it
        Unwritable,    // the folder cannot be changed
    };
    Kind kind = Nothing;
    QString host;
};

// What is left when removing the thing in the lock's place failed.
Found::Kind whenNotRemoved()
{
    return errno == EACCES || errno == EPERM || errno == EROFS ? Found::Unwritable : Found::InTheWay;
}

Found removed(int result)
{
    return {result == 0 || errno == ENOENT ? Found::Nothing : whenNotRemoved(), {}};
}

// QLockFile writes the holder's process id, program and host name, and
// since Qt 5.10 the machine's and the boot's ids, a line each.
struct Holder
{
    bool valid = false;
    QString host;
    QByteArray machine;
};

Holder holderOf(const QByteArray &bytes)
{
    Holder out;
    const QList<QByteArray> lines = bytes.split('\n');
    bool ok = false;
    if (lines.size() < 4 || lines[0].toLongLong(&ok) <= 0 || !ok)
        return out;
    out.valid = true;
    out.host = QString::fromUtf8(lines[2]);
    out.machine = lines[3];
    return out;
}

bool isThisMachine(const Holder &holder)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!holder.machine.isEmpty() && !machine.isEmpty())
        return holder.machine == machine;
    return holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
}

// A regular file. A running game keeps its lock locked with flock(), which
// tells a live holder on this machine from a lock that was left behind,
// whatever the file holds. One that was left is removed while it is locked
// here, as QLockFile does, so that no other game takes it over meanwhile.
Found lookAtFile(const QByteArray &name)
{
    // A game that has just made its lock may not have written it yet.
    constexpr int startingGameMs = 1000;
    constexpr int pauseMs = 100;
    for (int look = 0; look < 2 * startingGameMs / pauseMs; ++look) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Found{} : removed(::unlink(name.constData()));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            // Where flock() does not work, QLockFile's own look decides.
            return {held ? Found::Held : Found::Nothing, {}};
        }
        char buffer[4096];
        const ssize_t size = ::read(fd, buffer, sizeof buffer);
        const Holder holder = holderOf(QByteArray(buffer, qMax<ssize_t>(size, 0)));
        struct stat opened = {};
        struct stat named = {};
        const bool same = ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0
                          && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
        const bool young = QDateTime::fromSecsSinceEpoch(opened.st_mtim.tv_sec).msecsTo(QDateTime::currentDateTime())
                           < startingGameMs;
        Found found;
        bool again = !same;
        if (same && holder.valid && !isThisMachine(holder))
            found = {Found::OtherMachine, holder.host};
        else if (same && !holder.valid && young && look * pauseMs < startingGameMs)
            again = true;
        else if (same)
            found = removed(::unlink(name.constData()));
        ::close(fd);
        if (!again)
            return found;
        QThread::msleep(pauseMs);
    }
    return {Found::Held, {}};
}

Found lookAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return lookAtFile(name);
    // No game makes a link, a pipe or a folder, and opening a pipe would wait
    // for a writer for ever. An empty folder goes; one with things in it is
    // the player's.
    return removed(S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData()));
}

void tell(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("kolvane"), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

bool claimPlayFolder(QLockFile &lock)
{
    // A game is played for hours: only a holder that no longer runs makes the
    // lock stale, never its age.
    lock.setStaleLockTime(0);
    const QString file = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());

    Found found = lookAt(lock.fileName());
    if (found.kind == Found::Nothing) {
        if (lock.tryLock())
            return true;
        if (lock.error() == QLockFile::LockFailedError)
            found.kind = Found::Held;
        else
            found.kind = Found::Unwritable;
    }

    switch (found.kind) {
    case Found::Nothing:
        break;
    case Found::Held:
        std::fprintf(stderr, "kolvane: the game is already running in %s\n", qPrintable(folder));
        tell(QCoreApplication::translate("OneGame", "コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。"));
        return false;
    case Found::OtherMachine:
        std::fprintf(stderr, "kolvane: %s says the game is running on %s\n", qPrintable(file), qPrintable(found.host));
        tell(QCoreApplication::translate("OneGame",
                                         "このフォルダのコルバネは、別のコンピュータ「%1」で起動しているようです。\n"
                                         "そちらで起動していなければ、ファイル「%2」を削除してから起動し直して下さい。")
                 .arg(found.host, file));
        return false;
    case Found::InTheWay:
        std::fprintf(stderr, "kolvane: %s is in the way of the game's lock file\n", qPrintable(file));
        tell(QCoreApplication::translate("OneGame",
                                         "「%1」はコルバネのロックファイルではないため、起動できません。\n"
                                         "中を確かめてから削除し、起動し直して下さい。")
                 .arg(file));
        return false;
    case Found::Unwritable:
        // Without a lock two games could play here, but neither could save
        // over the other's notes: none can be saved at all.
        std::fprintf(stderr, "kolvane: cannot write in %s; the memo pad cannot be saved\n", qPrintable(folder));
        tell(QCoreApplication::translate("OneGame",
                                         "フォルダ「%1」に書き込めません。\n"
                                         "このまま遊べますが、メモ帳は保存できません。")
                 .arg(folder));
        return true;
    }
    return true;
}
