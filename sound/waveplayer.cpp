#include "sound/waveplayer.h"

#include "base/diskfile.h"
#include "sound/streamvolume.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QMediaDevices>

namespace {

// The largest wave taken: over five minutes of the richest format accepted,
// far beyond any sound of the game.
constexpr qint64 largestWave = 256 * 1024 * 1024;

// The game as its main window names it, in the player's language.
QString gameName()
{
    return QCoreApplication::translate("MainWindow", "コルバネ");
}

// Qt 6.4 names every PulseAudio client "QtPulseAudio:<pid>" and offers no way
// to change it, so the volume mixer would list the game under that. libpulse
// reads properties for each new client from the environment; set before the
// first sound opens the connection, they give the stream the game's name and
// id. PipeWire's PulseAudio server honours them too. A player's own setting
// wins. No media role: the server keeps a volume set on a stream for all
// streams of its role, so the game's volume would become that of every other
// game; without one it is kept for the game's id alone.
void nameTheStreams()
{
    static bool named = false;
    if (named || qEnvironmentVariableIsSet("PULSE_PROP_OVERRIDE"))
        return;
    named = true;
    QString name = gameName();
    QString id = QCoreApplication::applicationName();
    // The property list is parsed as quoted words.
    for (QString *text : {&name, &id})
        text->remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    const QString properties = QStringLiteral("application.name='%1' application.id='%2' "
                                              "application.icon_name='%2'")
                                   .arg(name, id);
    qputenv("PULSE_PROP_OVERRIDE", properties.toUtf8());
}

QAudioFormat formatOf(const Wave &wave)
{
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// The mixer's scale is cubic, the samples' linear.
float sampleVolume(double level)
{
    return float(QAudio::convertVolume(level, QAudio::CubicVolumeScale, QAudio::LinearVolumeScale));
}

// Standard error speaks English, whatever the game's language.
QString logged(DiskRead::Status status)
{
    switch (status) {
    case DiskRead::Ok:
        break;
    case DiskRead::Missing:
        return QStringLiteral("the file is missing");
    case DiskRead::NotAFile:
        return QStringLiteral("it is not a regular file");
    case DiskRead::Unreadable:
        return QStringLiteral("the file cannot be read");
    case DiskRead::TooLarge:
        return QStringLiteral("the file is far too large");
    }
    return {};
}

} // namespace

WavePlayer::WavePlayer(QObject *parent)
    : QObject(parent)
{
    nameTheStreams();
    m_mixer = new StreamVolume(this);
}

WavePlayer::~WavePlayer()
{
    stop();
}

bool WavePlayer::play(const QString &path)
{
    // Whatever sounds is cut off first, even when the next file will not play.
    stop();
    if (m_level <= 0)
        return false;

    const Wave *wave = waveAt(path);
    if (!wave)
        return false;

    // On the game's own connection where there is a server, as a stream
    // named for the game; through Qt Multimedia, to say why not, where none.
    if (m_mixer->ready()) {
        if (!m_mixer->play(wave->samples, wave->sampleRate, wave->channels, wave->bitsPerSample, m_level,
                           gameName().toUtf8())) {
            if (!std::exchange(m_toldDeviceRefused, true))
                qWarning("kolvane: the sound server would not take the game's sound; the game goes on without sound");
            return false;
        }
        m_onServer = true;
        m_current = path;
        m_currentMs = wave->durationMs();
        m_started.start();
        return true;
    }

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!std::exchange(m_toldNoDevice, true))
            qWarning("kolvane: no audio output device; the game goes on without sound");
        return false;
    }

    m_feed = new QBuffer(this);
    m_feed->setData(wave->samples);
    m_feed->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, formatOf(*wave), this);
    m_sink->start(m_feed);
    // Held until its stream has the volume, so that no start comes out too loud.
    m_sink->suspend();
    if (m_sink->error() == QAudio::OpenError) {
        if (!std::exchange(m_toldDeviceRefused, true))
            qWarning().noquote() << QStringLiteral("kolvane: the audio device %1 would not open; the game goes on without sound")
                                        .arg(device.description());
        stop();
        return false;
    }
    m_current = path;
    m_currentMs = wave->durationMs();
    m_started.start();
    applyVolume([this] { m_sink->resume(); });
    return true;
}

void WavePlayer::setVolume(double level)
{
    m_level = qBound(0.0, level, 1.0);
    if (m_level <= 0)
        stop();
    else if (m_sink || m_onServer)
        applyVolume();
}

void WavePlayer::applyVolume(std::function<void()> then)
{
    const int play = m_plays;
    const double level = m_level;
    m_mixer->set(level, [this, play, level, then = std::move(then)](bool onTheStream) {
        if (play != m_plays || !m_sink)
            return;
        m_sink->setVolume(onTheStream ? 1.0f : sampleVolume(level));
        if (then)
            then();
    });
}

QString WavePlayer::sounding() const
{
    // The sink has handed all its samples to the server well before they
    // have sounded, so the clock says when the sound is over.
    if (m_onServer)
        return m_started.elapsed() > m_currentMs ? QString() : m_current;
    if (!m_sink || m_sink->state() == QAudio::StoppedState || m_started.elapsed() > m_currentMs)
        return {};
    return m_current;
}

bool WavePlayer::hasFailed(const QString &path) const
{
    return m_failed.contains(path);
}

const Wave *WavePlayer::waveAt(const QString &path)
{
    if (m_failed.contains(path))
        return nullptr;
    auto found = m_waves.constFind(path);
    if (found != m_waves.constEnd())
        return &found.value();
    const DiskRead file = readDiskFile(path, largestWave);
    if (!file.ok()) {
        fail(path, logged(file.status));
        return nullptr;
    }
    WaveRead read = readWave(file.bytes);
    if (!read.ok()) {
        fail(path, read.refusal);
        return nullptr;
    }
    return &m_waves.insert(path, std::move(read.wave)).value();
}

void WavePlayer::stop()
{
    ++m_plays;
    if (std::exchange(m_onServer, false))
        m_mixer->stop();
    if (m_sink) {
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_feed;
    m_feed = nullptr;
    m_current.clear();
}

void WavePlayer::fail(const QString &path, const QString &reason)
{
    m_failed.insert(path);
    qWarning().noquote() << QStringLiteral("kolvane: cannot play sound %1: %2; the game goes on without it").arg(path, reason);
}
