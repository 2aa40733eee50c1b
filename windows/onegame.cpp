#include "windows/onegame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>

#include <cstdio>

bool claimPlayFolder(QLockFile &lock)
{
    // A game is played for hours: only a holder that no longer runs makes the
    // lock stale, never its age.
    lock.setStaleLockTime(0);
    if (lock.tryLock() || lock.error() != QLockFile::LockFailedError)
        return true;

    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());
    std::fprintf(stderr, "kolvane: the game is already running in %s\n", qPrintable(folder));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("kolvane"),
                    QCoreApplication::translate("OneGame", "コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。"),
                    QMessageBox::Ok);
    box.exec();
    return false;
}
