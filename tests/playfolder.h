#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// A fresh working folder holding the game's pictures and sounds, made the
// current directory for as long as it lives. The player's settings are kept
// in it too, so every test starts from none and leaves the real ones alone.
class PlayFolder
{
public:
    explicit PlayFolder(const QString &from = QStringLiteral(KOLVANE_DATA_DIR))
        : m_previous(QDir::currentPath())
    {
        QVERIFY(m_dir.isValid());
        const QDir data(from);
        // Only the game's own pictures and sounds: playing from a clone leaves
        // the player's memo in data/, and a test must start without it.
        for (const QString &name : data.entryList({QStringLiteral("*.rle"), QStringLiteral("*.wav")}, QDir::Files))
            QFile::copy(data.filePath(name), m_dir.filePath(name));
        QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("config")));
    }
    ~PlayFolder() { QDir::setCurrent(m_previous); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};
