#include "windows/desktop/onegame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <fcntl.h>
#include <pwd.h>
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
        OtherPlayer,   // another player's, which this one cannot read
        InTheWay,      // a folder with things in it
        Unwritable,    // the folder cannot be changed
    };
    Kind kind = Nothing;
    QString who;  // the other computer or player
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

// What a lock file says about the game that holds it: its process id, the
// file name of its program, the host's name, the machine's id and the boot's
// id, one a line, each line ended by a newline. QLockFile wrote this layout,
// which earlier versions of the game used, so their locks are read here and
// they read ours. Locks older than Qt 5.10 stop after the host's name.
struct Holder
{
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machine;
    QByteArray boot;

    static Holder ofThisGame()
    {
        return {QCoreApplication::applicationPid(), QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                QSysInfo::machineHostName(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()};
    }

    static std::optional<Holder> read(const QByteArray &bytes)
    {
        const QList<QByteArray> lines = bytes.split('\n');
        bool ok = false;
        const qint64 pid = lines[0].toLongLong(&ok);
        if (lines.size() < 4 || pid <= 0 || !ok)
            return std::nullopt;
        return Holder{pid, QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2]), lines[3], lines.value(4)};
    }

    QByteArray bytes() const
    {
        return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n' + machine + '\n'
               + boot + '\n';
    }
};

bool isThisMachine(const Holder &holder)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!holder.machine.isEmpty() && !machine.isEmpty())
        return holder.machine == machine;
    return holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
}

// Where the file system has no flock(), the holder's process id is all there
// is to go by: a process of that number and program, since the machine last
// started.
bool runsHere(const Holder &holder)
{
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (!holder.boot.isEmpty() && !boot.isEmpty() && holder.boot != boot)
        return false;
    const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(holder.pid)).symLinkTarget();
    return !program.isEmpty() && QFileInfo(program).fileName() == holder.program;
}

QString ownerOf(const QByteArray &name)
{
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0)
        return {};
    const struct passwd *owner = ::getpwuid(st.st_uid);
    return owner ? QFile::decodeName(owner->pw_name) : QString::number(st.st_uid);
}

bool isSameFile(int fd, const QByteArray &name)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino
           && opened.st_dev == named.st_dev;
}

// A regular file. A running game keeps its lock locked with flock(), which
// tells a live holder on this machine from a lock that was left behind,
// whatever the file holds and however old it is: a game is played for
// hours. One that was left is removed while it is locked here, so that no
// other game takes it over meanwhile.
Found lookAtFile(const QByteArray &name)
{
    // A game that has just made its lock may not have written it yet.
    constexpr int startingGameMs = 1000;
    constexpr int pauseMs = 100;
    for (int look = 0; look < 2 * startingGameMs / pauseMs; ++look) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        // Made by another player under a umask that keeps others out: what
        // cannot be read cannot be told from a running game's lock, and a
        // folder shared without the sticky bit would let it be removed.
        if (fd < 0 && errno == EACCES)
            return {Found::OtherPlayer, ownerOf(name)};
        if (fd < 0)
            return errno == ENOENT ? Found{} : removed(::unlink(name.constData()));
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (!locked && errno == EWOULDBLOCK) {
            ::close(fd);
            return {Found::Held, {}};
        }
        char buffer[4096];
        const ssize_t size = ::read(fd, buffer, sizeof buffer);
        const std::optional<Holder> holder = Holder::read(QByteArray(buffer, qMax<ssize_t>(size, 0)));
        const bool same = isSameFile(fd, name);
        struct stat opened = {};
        const bool young = ::fstat(fd, &opened) == 0
                           && QDateTime::currentMSecsSinceEpoch()
                                      - (opened.st_mtim.tv_sec * 1000 + opened.st_mtim.tv_nsec / 1000000)
                                  < startingGameMs;
        Found found;
        bool again = !same;
        if (same && holder && !isThisMachine(*holder))
            found = {Found::OtherMachine, holder->host};
        else if (same && !holder && young && look * pauseMs < startingGameMs)
            again = true;
        else if (same && !locked && holder && runsHere(*holder))
            found = {Found::Held, {}};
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

// Lets a test hold the game up where a loaded machine or a slow disk may,
// between making its lock and having it locked in its place, to show that
// no other game takes the lock meanwhile. Players never set it.
void holdUpForTests()
{
    if (const int ms = qEnvironmentVariableIntValue("KOLVANE_TEST_LOCK_DELAY_MS"); ms > 0)
        QThread::msleep(ulong(ms));
}

// The flock() is what keeps other games out; a full disk that leaves the
// file empty only keeps the holder from being named.
void writeHolder(int fd, const QByteArray &name)
{
    const QByteArray facts = Holder::ofThisGame().bytes();
    if (::write(fd, facts.constData(), size_t(facts.size())) != facts.size())
        std::fprintf(stderr, "kolvane: could not write %s\n", name.constData());
}

void tell(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("kolvane"), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

PlayFolderLock::PlayFolderLock(const QString &fileName)
    : m_fileName(QFileInfo(fileName).absoluteFilePath())
{
}

PlayFolderLock::~PlayFolderLock()
{
    unlock();
}

PlayFolderLock::Result PlayFolderLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Locked;
    const QByteArray name = QFile::encodeName(m_fileName);
    // Made without a name, locked and written, and only then put in its
    // place, where it cannot stand on anything: no other game ever finds it
    // there unlocked and takes it for one that was left behind, however long
    // this one is held up.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_fileName).absolutePath());
    int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::flock(fd, LOCK_EX | LOCK_NB);
        writeHolder(fd, name);
        holdUpForTests();
        const QByteArray made = "/proc/self/fd/" + QByteArray::number(fd);
        if (::linkat(AT_FDCWD, made.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            m_fd = fd;
            return Result::Locked;
        }
        const bool there = errno == EEXIST;
        ::close(fd);
        if (there)
            return Result::AlreadyThere;
    }

    // A file system that cannot (FAT, network shares) has it made in place,
    // and another game may look into it before it is locked.
    fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? Result::AlreadyThere : Result::CannotWrite;
    holdUpForTests();
    // Another game that is starting may be looking into it right now: it
    // lets go at once, as it finds it empty and new.
    for (int tries = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++tries) {
        if (tries == 50) {
            ::unlink(name.constData());
            ::close(fd);
            return Result::AlreadyThere;
        }
        QThread::msleep(10);
    }
    // Held up for longer than a starting game is waited for, it was taken
    // for one left behind and removed, and the game that did so plays.
    if (!isSameFile(fd, name)) {
        ::close(fd);
        return Result::AlreadyThere;
    }
    writeHolder(fd, name);
    m_fd = fd;
    return Result::Locked;
}

void PlayFolderLock::unlock()
{
    if (m_fd < 0)
        return;
    // Someone may have removed the file by hand, and another game made its
    // own in its place: that one is not ours to remove.
    const QByteArray name = QFile::encodeName(m_fileName);
    if (isSameFile(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

bool claimPlayFolder(PlayFolderLock &lock)
{
    const QString file = QDir::toNativeSeparators(lock.fileName());
    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());

    Found found = lookAt(lock.fileName());
    if (found.kind == Found::Nothing) {
        switch (lock.tryLock()) {
        case PlayFolderLock::Result::Locked:
            return true;
        case PlayFolderLock::Result::AlreadyThere:
            // Another game made it since we looked.
            found.kind = Found::Held;
            break;
        case PlayFolderLock::Result::CannotWrite:
            found.kind = Found::Unwritable;
            break;
        }
    }

    switch (found.kind) {
    case Found::Nothing:
        break;
    case Found::Held:
        std::fprintf(stderr, "kolvane: the game is already running in %s\n", qPrintable(folder));
        tell(QCoreApplication::translate("OneGame", "コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。"));
        return false;
    case Found::OtherMachine:
        std::fprintf(stderr, "kolvane: %s says the game is running on %s\n", qPrintable(file), qPrintable(found.who));
        tell(QCoreApplication::translate("OneGame",
                                         "このフォルダのコルバネは、別のコンピュータ「%1」で起動しているようです。\n"
                                         "そちらで起動していなければ、ファイル「%2」を削除してから起動し直して下さい。")
                 .arg(found.who, file));
        return false;
    case Found::OtherPlayer:
        std::fprintf(stderr, "kolvane: %s belongs to %s, whose game may be running in %s\n", qPrintable(file),
                     qPrintable(found.who), qPrintable(folder));
        tell(QCoreApplication::translate("OneGame",
                                         "このフォルダのコルバネは、別のユーザ「%1」が起動しているようです。\n"
                                         "起動していなければ、そのユーザにファイル「%2」を削除してもらってから"
                                         "起動し直して下さい。")
                 .arg(found.who, file));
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
