#include "sound/waveplayer.h"

#include "rules/diskfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDebug>
#include <QGuiApplication>
#include <QMediaDevices>

namespace {

// The largest wave taken: over five minutes of the richest format accepted,
// far beyond any sound of the game.
constexpr qint64 largestWave = 256 * 1024 * 1024;

// Qt 6.4 names every PulseAudio client "QtPulseAudio:<pid>" and offers no way
// to change it, so the volume mixer would list the game under that. libpulse
// reads properties for each new client from the environment; set before the
// first sound opens the connection, they give the stream the game's name and
// the "game" role that desktops use to pick its volume and output. PipeWire's
// PulseAudio server honours them too. A player's own setting wins.
void nameTheStreams()
{
    static bool named = false;
    if (named || qEnvironmentVariableIsSet("PULSE_PROP_OVERRIDE"))
        return;
    named = true;
    QString name = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::applicationDisplayName()
            : QCoreApplication::applicationName();
    QString id = QCoreApplication::applicationName();
    // The property list is parsed as quoted words.
    for (QString *text : {&name, &id})
        text->remove(QLatin1Char('\'')).remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    const QString properties = QStringLiteral("application.name='%1' application.id='%2' "
                                              "application.icon_name='%2' media.role='game'")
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

} // namespace

WavePlayer::WavePlayer(QObject *parent)
    : QObject(parent)
{
    nameTheStreams();
}

WavePlayer::~WavePlayer()
{
    stop();
}

void WavePlayer::play(const QString &path)
{
    // Whatever sounds is cut off first, even when the next file will not play.
    stop();

    const Wave *wave = waveAt(path);
    if (!wave)
        return;

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!std::exchange(m_toldNoDevice, true))
            qWarning("kolvane: no audio output device; the game goes on without sound");
        return;
    }

    m_feed = new QBuffer(this);
    m_feed->setData(wave->samples);
    m_feed->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, formatOf(*wave), this);
    m_sink->start(m_feed);
    if (m_sink->error() == QAudio::OpenError) {
        if (!std::exchange(m_toldDeviceRefused, true))
            qWarning().noquote() << QStringLiteral("kolvane: the audio device %1 would not open; the game goes on without sound")
                                        .arg(device.description());
        stop();
        return;
    }
    m_current = path;
    m_currentMs = wave->durationMs();
    m_started.start();
}

QString WavePlayer::sounding() const
{
    // The sink has handed all its samples to the server well before they
    // have sounded, so the clock says when the sound is over.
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
        fail(path, describe(file.status));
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
