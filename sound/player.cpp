/*
 * Plays sounds through a module that is loaded at most once, on the first play that is not silent.
 * QPluginLoader looks for the module in m_moduleFolder, and the output it creates is a child of
 * the player. The volume is kept as a percentage and a mute flag. level turns them into the
 * mixer's cubic scale through height and mixerLevel, and the value reaches the output whenever one
 * exists. File names are resolved against the current directory on each call.
 */
#include "sound/player.h"
#include "sound/output.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPluginLoader>

#include <cmath>

SoundPlayer::SoundPlayer(QObject *parent)
    : SoundPlayer(QCoreApplication::applicationDirPath(), parent)
{
}

SoundPlayer::SoundPlayer(const QString &moduleFolder, QObject *parent)
    : QObject(parent)
    , m_moduleFolder(moduleFolder)
{
}

// The output is a child of this object and goes with it. The module stays
// loaded until the process ends: Qt Multimedia keeps threads of its own that
// must not lose their code under them.
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::play(const QString &file)
{
    m_lastRequested = file;
    // A muted player, or one at 0 %, returns false before output() is called, so silence never
    // loads the module.
    if (level() <= 0)
        return false;
    SoundOutput *out = output();
    return out && out->play(QDir::current().absoluteFilePath(file));
}

QString SoundPlayer::sounding() const
{
    return m_output ? m_output->sounding() : QString();
}

bool SoundPlayer::hasFailed(const QString &file) const
{
    return m_output && m_output->hasFailed(QDir::current().absoluteFilePath(file));
}

void SoundPlayer::setVolume(int percent, bool muted)
{
    m_volume = qBound(0, percent, 100);
    m_muted = muted;
    if (m_output)
        m_output->setVolume(level());
}

SoundOutput *SoundPlayer::output()
{
    // The load is tried only once. After a failure this returns null on every later call, with no
    // new warning and no retry.
    if (m_triedModule)
        return m_output;
    m_triedModule = true;
    QPluginLoader loader(QDir(m_moduleFolder).filePath(moduleBaseName()));
    auto *module = qobject_cast<SoundModule *>(loader.instance());
    if (module) {
        m_output = module->createOutput(this);
        // A volume set before the module was loaded takes effect on the new output here.
        m_output->setVolume(level());
    } else
        qWarning().noquote() << QStringLiteral("kolvane: no sound module (%1); the game goes on without sound")
                                    .arg(loader.errorString());
    return m_output;
}

double SoundPlayer::height(int percent)
{
    if (percent <= 0)
        return 0;
    // The percentage maps linearly to decibels: 100 gives 0 dB and a height of 1, 55 gives -15 dB
    // and about 0.178, and 10 gives -30 dB and about 0.0316. Values above 100 count as 100.
    const double decibels = quietestDecibels * (100 - qMin(percent, 100)) / 90.0;
    return std::pow(10.0, decibels / 20);
}

double SoundPlayer::mixerLevel(int percent)
{
    // The cube root undoes the mixer's cubing: 10 % gives about 0.316, which the mixer cubes back
    // to about 0.0316.
    return std::cbrt(height(percent));
}
