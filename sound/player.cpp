#include "sound/player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QWaveDecoder>

// QSoundEffect rather than QMediaPlayer: it decodes the plain PCM waves
// itself and keeps them in memory, and its calls return in well under a
// millisecond. QMediaPlayer goes through GStreamer, which needs a wave plugin
// that a desktop may lack, and after a missing file its next play call was
// seen to block for a whole second.

namespace {

// Why the file cannot be played, or nothing when it can. A wave whose header
// or data is cut short would leave QSoundEffect loading for ever, and its
// destructor then waits on the loader thread without end; so every file goes
// through Qt's own wave parser first, which names the format only once the
// whole of the data is there.
const char *unplayable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return "no such file";
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return "not a readable file";
    QWaveDecoder decoder(&file);
    bool complete = false;
    QObject::connect(&decoder, &QWaveDecoder::formatKnown, [&complete] { complete = true; });
    decoder.open(QIODevice::ReadOnly);
    return complete ? nullptr : "not a complete PCM wave file";
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void SoundPlayer::play(const QString &file)
{
    m_lastRequested = file;
    if (!m_deviceChecked) {
        m_deviceChecked = true;
        if (QMediaDevices::audioOutputs().isEmpty())
            qWarning("kolvane: no audio output device; the game goes on without sound");
    }

    // Whatever sounds is closed before the next file is opened, so it is cut
    // off even when the next one cannot be played.
    for (QSoundEffect *effect : std::as_const(m_effects))
        effect->stop();

    const QString path = QDir::current().absoluteFilePath(file);
    QSoundEffect *effect = m_effects.value(path);
    if (!effect) {
        if (m_failed.contains(path))
            return;
        if (const char *reason = unplayable(path)) {
            fail(path, reason);
            return;
        }
        effect = effectFor(path);
    }
    // Play alone does not restart a sound still running: it stops the sink
    // and may leave the effect stopped. Stopped above, it starts afresh.
    effect->play();
}

QString SoundPlayer::sounding() const
{
    for (auto it = m_effects.cbegin(); it != m_effects.cend(); ++it) {
        if (it.value()->isPlaying())
            return it.key();
    }
    return {};
}

bool SoundPlayer::hasFailed(const QString &file) const
{
    return m_failed.contains(QDir::current().absoluteFilePath(file));
}

QSoundEffect *SoundPlayer::effectFor(const QString &path)
{
    auto *effect = new QSoundEffect(this);
    // Loading goes on in Qt's loader thread; should the file have changed
    // since it was checked, its failure only shows here, later.
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect, path] {
        if (effect->status() == QSoundEffect::Error)
            fail(path, "not a complete PCM wave file");
    });
    effect->setSource(QUrl::fromLocalFile(path));
    m_effects.insert(path, effect);
    return effect;
}

void SoundPlayer::fail(const QString &path, const char *reason)
{
    if (m_failed.contains(path))
        return;
    m_failed.insert(path);
    qWarning().noquote() << QStringLiteral("kolvane: cannot play sound %1: %2; the game goes on without it")
                                .arg(path, QLatin1String(reason));
}
