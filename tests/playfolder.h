#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The settings folder, $XDG_CONFIG_HOME, set for as long as this lives.
class ConfigHome
{
public:
    explicit ConfigHome(const QString &path)
        : m_wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
        , m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    }
    ~ConfigHome()
    {
        if (m_wasSet)
            qputenv("XDG_CONFIG_HOME", m_previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ConfigHome(const ConfigHome &) = delete;
    ConfigHome &operator=(const ConfigHome &) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};

// A fresh working folder holding the game's pictures and sounds, made the
// current directory for as long as it lives. The player's settings are kept
// in it too, so every test starts from none and leaves the real ones alone.
class PlayFolder
{
public:
    explicit PlayFolder(const QString &from = QStringLiteral(KOLVANE_DATA_DIR))
        : m_previous(QDir::currentPath())
        , m_config(m_dir.filePath(QStringLiteral("config")))
    {
        QVERIFY(m_dir.isValid());
        const QDir data(from);
        // Only the game's own pictures and sounds: playing from a clone leaves
        // the player's memo in data/, and a test must start without it.
        for (const QString &name : data.entryList({QStringLiteral("*.rle"), QStringLiteral("*.wav")}, QDir::Files))
            QFile::copy(data.filePath(name), m_dir.filePath(name));
        QDir::setCurrent(m_dir.path());
    }
    ~PlayFolder() { QDir::setCurrent(m_previous); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QString m_previous;
    QTemporaryDir m_dir;
    ConfigHome m_config;
};
