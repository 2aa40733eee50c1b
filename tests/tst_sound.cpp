#include "sound/player.h"
#include "windows/gameassembly.h"
#include "windows/desktop/endsignals.h"
#include "windows/desktop/language.h"
#include "windows/views/mainwindow.h"
#include "windows/views/settingsmenu.h"
#include "monitor.h"
#include "playfolder.h"
#include "tools/lebytes.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <csignal>

// The real player, loaded from the sound module as the game loads it. Where
// the test run started a sound server of its own, every sound is recorded
// from its null sink and measured; with no server at all, the same suite
// checks that the game stays silent and quick.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First, while the module is not yet loaded in this process.
    void theFirstPlayLoadsTheModuleAndLosesNothing();

    void eachPlayComesOutWhole_data();
    void eachPlayComesOutWhole();
    void aPlayCutsOffTheSoundBeforeAndStartsFromItsBeginning();
    void theMixerShowsTheGamesName();
    void theVolumeReachesEverySoundAndTheMixer_data();
    void theVolumeReachesEverySoundAndTheMixer();
    void eachStepOfTheVolumeIsAnEvenStepToTheEar();
    void aChangeReachesTheSoundNowSoundingAndMuteCutsItOff();
    void mutedNothingPlaysAndTheGameCountsItUnheard();
    void theMenusVolumeIsRememberedAndApplied();

    void eachPlayReturnsAtOnce();
    void anUnplayableFileWarnsOnceAndTheGameGoesOn_data();
    void anUnplayableFileWarnsOnceAndTheGameGoesOn();
    void aWaveTheSoundCardTakesIsPlayed_data();
    void aWaveTheSoundCardTakesIsPlayed();
    void theNameIsLookedUpWhereTheGameStandsAtTheCall();
    void withoutASoundServerTheGameIsToldOnceAndStaysSilent();
    void withoutTheModuleTheGameIsSilent();
    void theVoiceIsCaptionedWhenAskedOrWhenItCannotBeHeard_data();
    void theVoiceIsCaptionedWhenAskedOrWhenItCannotBeHeard();
    void aSignalAfterASoundEndsTheGameAtOnceWithTheNotesSaved();

private:
    QString here(const QString &name) const { return QDir::current().absoluteFilePath(name); }
    int warningsAbout(const QString &what) const;
    // The audible length of a wave of the game, with the same measure as
    // the recording, played at `height` of its samples' own.
    static double audibleSeconds(const QString &file, double bridge, double height = 1);
    // This process's stream as the mixer lists it, once it matches `wanted`.
    static QString mixerShows(const QString &wanted);

    bool m_server = false;
    PlayFolder *m_folder = nullptr;
    SoundPlayer *m_player = nullptr;
};

// A recording test needs the server; its absence is a failure, and a reason
// to skip only where serverRequired() says so.
#define NEED_SERVER()                                                                                            \
    do {                                                                                                         \
        if (!m_server) {                                                                                         \
            QVERIFY2(!MonitorRecording::serverRequired(), "no sound server answers pactl, or parec is missing"); \
            QSKIP("no PulseAudio server answers pactl, or parec (pulseaudio-utils) is missing");                 \
        }                                                                                                        \
    } while (false)

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg)
        warnings << text;
    previousHandler(type, context, text);
}

QByteArray dataFile(const QString &name)
{
    QFile wave(QStringLiteral(KOLVANE_DATA_DIR "/") + name);
    return wave.open(QIODevice::ReadOnly) ? wave.readAll() : QByteArray();
}

// The game's waves are canonical: a 44-byte header, then the samples.
QByteArray patched32(QByteArray wave, int at, quint32 value)
{
    qToLittleEndian(value, wave.data() + at);
    return wave;
}

QByteArray patched16(QByteArray wave, int at, quint16 value)
{
    qToLittleEndian(value, wave.data() + at);
    return wave;
}

// A wave of a steady square tone, `extra` written as chunks between the
// format and the data.
QByteArray squareWave(quint16 channels, quint16 bits, quint32 rate, double seconds, const QByteArray &extra = {})
{
    QByteArray samples;
    const int frames = int(rate * seconds);
    for (int i = 0; i < frames; ++i) {
        const bool high = (i * 440 / int(rate)) % 2;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                samples.append(char(high ? 0xc0 : 0x40));
            else
                put16(samples, quint16(high ? 8000 : -8000));
        }
    }
    QByteArray out("RIFF");
    put32(out, quint32(36 + extra.size() + samples.size()));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * bits / 8);
    put16(out, quint16(channels * bits / 8));
    put16(out, bits);
    out.append(extra);
    out.append("data");
    put32(out, quint32(samples.size()));
    out.append(samples);
    return out;
}

// "At once": far below the shortest sound, so a play that waits for its sound
// or for a device shows, with room for a sanitizer build on a busy machine.
constexpr qint64 atOnceNs = 150'000'000;

bool writeFile(const QString &name, const QByteArray &content)
{
    QFile out(name);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

} // namespace

void SoundTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("kolvane"));
    // Where the run gives this suite a server of its own, nothing else plays
    // into what it records, however many suites run beside it.
    const QByteArray recorded = qgetenv("KOLVANE_RECORDED_SOUND_SERVER");
    if (!recorded.isEmpty())
        qputenv("PULSE_SERVER", recorded);
    m_server = MonitorRecording::available();
    qInfo("sound server: %s", m_server ? "answering, every play is recorded" : "none, the game must stay silent");
}

void SoundTest::init()
{
    m_folder = new PlayFolder;
    warnings.clear();
    previousHandler = qInstallMessageHandler(keepWarnings);
    m_player = new SoundPlayer(QStringLiteral(KOLVANE_MODULE_DIR));
}

void SoundTest::cleanup()
{
    delete m_player;
    qInstallMessageHandler(previousHandler);
    delete m_folder;
}

int SoundTest::warningsAbout(const QString &what) const
{
    int count = 0;
    for (const QString &line : std::as_const(warnings)) {
        // Qt adds lines of its own; only the game's count.
        if (line.startsWith(QLatin1String("kolvane:")) && line.contains(what))
            ++count;
    }
    return count;
}

double SoundTest::audibleSeconds(const QString &file, double bridge, double height)
{
    QByteArray samples = dataFile(file).mid(44);
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        qToLittleEndian(qint16(std::lround(qFromLittleEndian<qint16>(samples.constData() + i) * height)), samples.data() + i);
    const QList<MonitorRecording::Run> runs = MonitorRecording::findRuns(samples, 22050, 0, bridge);
    return runs.isEmpty() ? 0 : runs.last().start + runs.last().length - runs.first().start;
}

void SoundTest::theFirstPlayLoadsTheModuleAndLosesNothing()
{
    MonitorRecording recording;
    QVERIFY(!m_server || recording.start());
    QVERIFY(!m_player->hasModule());

    // The first play loads Qt Multimedia and connects to the server; the
    // second is as every later one.
    QList<double> asked;
    QList<qint64> tookNs;
    for (int i = 0; i < 2; ++i) {
        asked << (m_server ? recording.mark() : 0);
        QElapsedTimer timer;
        timer.start();
        m_player->play(QStringLiteral("snd011.wav"));
        tookNs << timer.nsecsElapsed();
        if (m_server)
            recording.listen(800);
    }
    QVERIFY(m_player->hasModule());
    qInfo("first play %.1f ms, the next %.2f ms", tookNs[0] / 1e6, tookNs[1] / 1e6);
    QVERIFY2(tookNs[0] < 1'000'000'000, "the first play kept the game waiting");
    QVERIFY2(tookNs[1] < atOnceNs, "a later play kept the game waiting");
    if (!m_server)
        return;

    const double whole = audibleSeconds(QStringLiteral("snd011.wav"), 0.1);
    QList<double> delays;
    for (int i = 0; i < 2; ++i) {
        const QList<MonitorRecording::Run> runs = recording.runs(asked[i]);
        QVERIFY2(!runs.isEmpty(), qPrintable(QStringLiteral("play %1 was silent").arg(i + 1)));
        delays << runs.first().start - asked[i];
        QVERIFY2(runs.first().length >= 0.95 * whole,
                 qPrintable(QStringLiteral("play %1 came out %2 of %3 s").arg(i + 1).arg(runs.first().length).arg(whole)));
    }
    qInfo("sound heard %.0f ms after the first play was asked for, %.0f ms after the next", delays[0] * 1e3,
          delays[1] * 1e3);
    // Late by the cost of loading, and not more.
    QVERIFY(delays[0] <= delays[1] + tookNs[0] / 1e9 + 0.1);
}

void SoundTest::eachPlayComesOutWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("apartMs");
    QTest::addColumn<double>("bridge"); // the longest pause inside the sound

    QTest::newRow("effect") << "snd011.wav" << 1 << 800 << 0.1;
    QTest::newRow("tape") << "teipu.wav" << 1 << 1100 << 0.1;
    QTest::newRow("voice") << "koe.wav" << 1 << 2800 << 0.6;
    // Each of these once came out shorter than the one before, and then not
    // at all.
    QTest::newRow("tape thrice, a second apart") << "teipu.wav" << 3 << 1000 << 0.1;
    QTest::newRow("effect ten times in a row") << "snd011.wav" << 10 << 600 << 0.1;
    QTest::newRow("voice thrice") << "koe.wav" << 3 << 2800 << 0.6;
}

void SoundTest::eachPlayComesOutWhole()
{
    QFETCH(QString, file);
    QFETCH(int, plays);
    QFETCH(int, apartMs);
    QFETCH(double, bridge);
    NEED_SERVER();

    MonitorRecording recording;
    QVERIFY(recording.start());
    QList<double> asked;
    for (int i = 0; i < plays; ++i) {
        asked << recording.mark();
        m_player->play(file);
        recording.listen(apartMs);
    }
    asked << recording.mark() + 1e9;

    const double whole = audibleSeconds(file, bridge);
    const QList<MonitorRecording::Run> runs = recording.runs(asked.first(), bridge);
    QStringList heard;
    bool allWhole = true;
    for (int i = 0; i < plays; ++i) {
        // What began after this play was asked for and before the next.
        double first = -1, last = -1;
        for (const MonitorRecording::Run &run : runs) {
            if (run.start >= asked[i] && run.start < asked[i + 1]) {
                first = first < 0 ? run.start : first;
                last = run.start + run.length;
            }
        }
        const double length = first < 0 ? 0 : last - first;
        heard << QString::number(length, 'f', 3);
        allWhole = allWhole && length >= 0.95 * whole && length <= 1.05 * whole + 0.02;
    }
    QVERIFY2(allWhole, qPrintable(QStringLiteral("%1 is %2 s; the plays came out %3 s")
                                      .arg(file).arg(whole, 0, 'f', 3).arg(heard.join(QLatin1String(", ")))));
}

void SoundTest::aPlayCutsOffTheSoundBeforeAndStartsFromItsBeginning()
{
    NEED_SERVER();
    // The effect after a fifth of a second of silence, so that where it
    // starts can be told from where the voice it cuts off stops.
    const QByteArray effect = dataFile(QStringLiteral("snd011.wav"));
    QByteArray late = effect.left(44) + QByteArray(int(22050 * 0.2) * 2, '\0') + effect.mid(44);
    late = patched32(late, 40, quint32(late.size() - 44));
    QVERIFY(writeFile(QStringLiteral("late.wav"), late));

    MonitorRecording recording;
    QVERIFY(recording.start());
    const double start = recording.mark();
    m_player->play(QStringLiteral("koe.wav"));
    // Into the voice's second phrase, which goes on for another 0.7 s.
    recording.listen(1200);
    m_player->play(QStringLiteral("late.wav"));
    recording.listen(1200);

    const QList<MonitorRecording::Run> runs = recording.runs(start, 0.1);
    QVERIFY2(runs.size() >= 2, "the voice and the effect ran together");
    const double whole = audibleSeconds(QStringLiteral("snd011.wav"), 0.1);
    const MonitorRecording::Run heard = runs.last();
    QVERIFY2(heard.length >= 0.95 * whole && heard.length <= 1.05 * whole + 0.02,
             qPrintable(QStringLiteral("the effect came out %1 of %2 s").arg(heard.length).arg(whole)));
    // Nothing of the voice after its cut: it would have sounded over the
    // effect, or in the silence before it.
    const MonitorRecording::Run cut = runs[runs.size() - 2];
    QVERIFY2(heard.start - (cut.start + cut.length) >= 0.15,
             qPrintable(QStringLiteral("only %1 s between the voice and the effect").arg(heard.start - cut.start - cut.length)));
}

void SoundTest::theMixerShowsTheGamesName()
{
    NEED_SERVER();
    m_player->play(QStringLiteral("koe.wav"));
    const QString stream = mixerShows(QStringLiteral("application.name"));
    // As the game's window is called, here in Japanese; the stream too, not
    // "QtmPulseStream-<pid>-<number>".
    QVERIFY2(stream.contains(QStringLiteral("application.name = \"コルバネ\"")), qPrintable(stream));
    QVERIFY2(stream.contains(QStringLiteral("media.name = \"コルバネ\"")), qPrintable(stream));
    QVERIFY2(stream.contains(QLatin1String("application.id = \"kolvane\"")), qPrintable(stream));
    QVERIFY(!stream.contains(QLatin1String("QtPulseAudio")));
    QVERIFY(!stream.contains(QLatin1String("QtmPulseStream")));
    // The server would keep the game's volume for every stream of a role,
    // other games' included.
    QVERIFY2(!stream.contains(QLatin1String("media.role")), qPrintable(stream));
}

QString SoundTest::mixerShows(const QString &wanted)
{
    const QString ours = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    QString stream;
    // The server has the stream, or the change, a moment after the call; a
    // bounded wait.
    for (int i = 0; i < 40; ++i) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(3000))
            return QStringLiteral("pactl did not answer");
        stream.clear();
        for (const QString &input : QString::fromUtf8(pactl.readAllStandardOutput()).split(QStringLiteral("Sink Input #"))) {
            if (input.contains(ours))
                stream = input;
        }
        if (stream.contains(QRegularExpression(wanted)))
            return stream;
        QTest::qWait(50);
    }
    return stream;
}

void SoundTest::theVolumeReachesEverySoundAndTheMixer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("apartMs");
    QTest::addColumn<int>("mixerPercent");
    QTest::addColumn<double>("decibels");  // under the sound's own loudness

    QTest::newRow("effect at 50 %") << "snd011.wav" << 50 << 800 << 53 << -16.7;
    QTest::newRow("tape at 70 %") << "teipu.wav" << 70 << 1100 << 68 << -10.0;
    QTest::newRow("voice at 30 %") << "koe.wav" << 30 << 2500 << 41 << -23.3;
}

// Each 10 % of the game's volume is 3.3 dB. The mixer's percent is on a
// cubic scale, so the same loudness shows there as a higher number.
void SoundTest::theVolumeReachesEverySoundAndTheMixer()
{
    QFETCH(QString, file);
    QFETCH(int, volume);
    QFETCH(int, apartMs);
    QFETCH(int, mixerPercent);
    QFETCH(double, decibels);
    NEED_SERVER();

    MonitorRecording recording;
    QVERIFY(recording.start());
    const double loud = recording.mark();
    QVERIFY(m_player->play(file));
    QVERIFY(!mixerShows(QStringLiteral("Volume:[^\n]*/ +100% /")).isEmpty());
    recording.listen(apartMs);

    m_player->setVolume(volume, false);
    const double quiet = recording.mark();
    QVERIFY(m_player->play(file));
    const QString stream = mixerShows(QStringLiteral("Volume:[^\n]*/ +%1% /").arg(mixerPercent));
    QVERIFY2(stream.contains(QRegularExpression(QStringLiteral("Volume:[^\n]*/ +%1% /").arg(mixerPercent))), qPrintable(stream));
    recording.listen(apartMs);

    // At the height the decibels mean, and whole: nothing lost while the
    // stream waited for its volume.
    const double ratio = double(recording.peak(quiet)) / recording.peak(loud, quiet);
    const double expected = std::pow(10.0, decibels / 20);
    QVERIFY2(std::abs(ratio - expected) <= 0.2 * expected,
             qPrintable(QStringLiteral("at %1 % the sound came out %2 as high, not %3").arg(volume).arg(ratio).arg(expected)));
    const double bridge = file == u"koe.wav" ? 0.6 : 0.1;
    const QList<MonitorRecording::Run> runs = recording.runs(quiet, bridge);
    QVERIFY(!runs.isEmpty());
    const double heard = runs.last().start + runs.last().length - runs.first().start;
    const double whole = audibleSeconds(file, bridge, expected);
    QVERIFY2(heard >= 0.95 * whole, qPrintable(QStringLiteral("%1 at %2 % came out %3 of %4 s").arg(file).arg(volume).arg(heard).arg(whole)));
}

// The voice at 100, 50 and 10 %: the loudness falls by the same number of
// decibels for every 10 % on the way down, and 10 % is quiet but plainly
// there, not the 60 dB down of the mixer's own scale.
void SoundTest::eachStepOfTheVolumeIsAnEvenStepToTheEar()
{
    NEED_SERVER();
    MonitorRecording recording;
    QVERIFY(recording.start());
    QMap<int, double> decibels;
    for (const int volume : {100, 50, 10}) {
        m_player->setVolume(volume, false);
        const double from = recording.mark();
        QVERIFY(m_player->play(QStringLiteral("koe.wav")));
        recording.listen(2300);
        const int peak = recording.peak(from);
        QVERIFY2(peak > 0, qPrintable(QStringLiteral("nothing came out at %1 %").arg(volume)));
        decibels[volume] = 20 * std::log10(peak / 32768.0);
    }
    const double upper = (decibels[100] - decibels[50]) / 5;
    const double lower = (decibels[50] - decibels[10]) / 4;
    const QString heard = QStringLiteral("peaks %1, %2, %3 dBFS at 100, 50, 10 %")
                              .arg(decibels[100], 0, 'f', 1).arg(decibels[50], 0, 'f', 1).arg(decibels[10], 0, 'f', 1);
    qInfo("%s", qPrintable(heard));
    QVERIFY2(std::abs(upper - lower) < 0.4, qPrintable(heard));
    QVERIFY2(std::abs(decibels[100] - decibels[10] - 30) < 2, qPrintable(heard));
}

void SoundTest::aChangeReachesTheSoundNowSoundingAndMuteCutsItOff()
{
    NEED_SERVER();
    MonitorRecording recording;
    QVERIFY(recording.start());
    const double start = recording.mark();
    QVERIFY(m_player->play(QStringLiteral("koe.wav")));
    recording.listen(500);
    const double changed = recording.mark();
    m_player->setVolume(20, false);
    QVERIFY(!mixerShows(QStringLiteral("Volume:[^\n]*/ +36% /")).isEmpty());
    recording.listen(600);
    const double muted = recording.mark();
    m_player->setVolume(20, true);
    QCOMPARE(m_player->sounding(), QString());
    recording.listen(800);

    // A little after each change, for what the server had taken before it.
    // At 20 % the samples come out 26.7 dB down, at a 22nd of their height.
    const double before = recording.peak(start, changed);
    const double after = recording.peak(changed + 0.2, muted);
    QVERIFY2(after > 0.035 * before && after < 0.06 * before,
             qPrintable(QStringLiteral("%1 before, %2 after").arg(before).arg(after)));
    QCOMPARE(recording.peak(muted + 0.2), 0);
    // Waits until no stream of ours is left.
    QVERIFY2(mixerShows(QStringLiteral("^$")).isEmpty(), "the stream is still there when muted");
}

void SoundTest::mutedNothingPlaysAndTheGameCountsItUnheard()
{
    // Before the first sound: not even the module is loaded for it.
    m_player->setVolume(80, true);
    MonitorRecording recording;
    QVERIFY(!m_server || recording.start());
    for (const Sound sound : {Sound::Effect, Sound::Tape, Sound::Voice})
        QVERIFY(!m_player->play(sound));
    QVERIFY(!m_player->hasModule());
    QCOMPARE(m_player->lastRequested(), QStringLiteral("koe.wav"));
    QVERIFY(m_player->sounding().isEmpty());
    if (m_server) {
        recording.listen(500);
        QCOMPARE(recording.peak(0), 0);
    }
    // Unmuted, at the volume chosen before.
    m_player->setVolume(80, false);
    QCOMPARE(m_player->play(Sound::Effect), m_server);
}

void SoundTest::eachPlayReturnsAtOnce()
{
    m_player->play(QStringLiteral("snd011.wav")); // the module is in by now
    const QStringList order{"snd011.wav", "teipu.wav", "koe.wav", "missing.wav", "snd011.wav", "koe.wav"};
    qint64 slowestNs = 0;
    for (const QString &file : order) {
        QElapsedTimer timer;
        timer.start();
        m_player->play(file);
        slowestNs = qMax(slowestNs, timer.nsecsElapsed());
        QCOMPARE(m_player->lastRequested(), file);
        const bool sounds = m_server && file != QLatin1String("missing.wav");
        QCOMPARE(m_player->sounding(), sounds ? here(file) : QString());
        QTest::qWait(20);
    }
    QVERIFY2(slowestNs < atOnceNs, qPrintable(QStringLiteral("slowest play took %1 ms").arg(slowestNs / 1e6)));
    // And the last one runs out by itself.
    QTRY_VERIFY_WITH_TIMEOUT(m_player->sounding().isEmpty(), 4000);
}

void SoundTest::anUnplayableFileWarnsOnceAndTheGameGoesOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: no such file; "dir": a folder
    QTest::addColumn<QString>("reason");

    const QByteArray whole = dataFile(QStringLiteral("snd011.wav"));
    QVERIFY(whole.size() > 1000);
    const quint32 dataSize = quint32(whole.size() - 44);

    const QString cutShort = QStringLiteral("its data is cut short");
    QTest::newRow("missing") << "nothere.wav" << QByteArray() << "the file is missing";
    QTest::newRow("a folder") << "folder.wav" << QByteArray("dir") << "it is not a regular file";
    QTest::newRow("empty") << "empty.wav" << QByteArray("") << "not a RIFF WAVE file";
    QTest::newRow("text") << "text.wav" << QByteArray("RIFF but nothing after it") << "not a RIFF WAVE file";
    QTest::newRow("header only") << "header.wav" << whole.left(44) << cutShort;
    QTest::newRow("data cut short") << "short.wav" << whole.chopped(2) << cutShort;
    QTest::newRow("format cut short") << "fmt.wav" << whole.left(30) << "format chunk is cut short";
    QTest::newRow("no data chunk") << "nodata.wav" << whole.left(36) << "no sound data";
    QTest::newRow("compressed") << "adpcm.wav" << patched16(whole, 20, 2) << "not plain PCM";

    // Found by fuzzing. Rates under 50 Hz divided by zero inside Qt; the
    // others loaded for ever, or said they were ready and stayed silent.
    const QString rate = QStringLiteral("samples a second");
    for (const quint32 hz : {0u, 1u, 40u, 7999u, 192001u, 0xffffffffu})
        QTest::addRow("rate %u", hz) << "rate.wav" << patched32(whole, 24, hz) << rate;
    QTest::newRow("data size 0x7fffffff") << "big.wav" << patched32(whole, 40, 0x7fffffff) << cutShort;
    QTest::newRow("data size 0xffffffff") << "big.wav" << patched32(whole, 40, 0xffffffff) << cutShort;
    for (const int byte : {41, 42, 43})
        QTest::addRow("bit flip in byte %d", byte) << "flip.wav" << patched32(whole, 40, dataSize ^ (0x80u << (8 * (byte - 40)))) << cutShort;
    QTest::newRow("odd byte count of 16-bit data")
        << "odd.wav" << patched32(whole.chopped(1), 40, dataSize - 1) << "ends inside a sample";
    QTest::newRow("data size 0") << "zero.wav" << patched32(whole.left(44), 40, 0) << "no sound data";
    QTest::newRow("65535 channels") << "many.wav" << patched16(whole, 22, 0xffff) << "channels";
    QTest::newRow("24-bit samples") << "deep.wav" << patched16(patched16(whole, 34, 24), 32, 3) << "24-bit";
    QTest::newRow("block size that does not fit") << "block.wav" << patched16(whole, 32, 4) << "a block of 4 bytes";
}

void SoundTest::anUnplayableFileWarnsOnceAndTheGameGoesOn()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (content == "dir")
        QVERIFY(QDir().mkdir(file));
    else if (!content.isNull())
        QVERIFY(writeFile(file, content));

    m_player->play(QStringLiteral("koe.wav"));
    for (int i = 0; i < 3; ++i) {
        m_player->play(file);
        QVERIFY(m_player->hasFailed(file));
        QVERIFY(m_player->sounding().isEmpty());
    }
    QCOMPARE(warningsAbout(here(file)), 1);
    QVERIFY2(warnings.filter(here(file)).constFirst().contains(reason), qPrintable(warnings.filter(here(file)).constFirst()));

    // The next good sound is not held up by the bad one.
    m_player->play(QStringLiteral("koe.wav"));
    QVERIFY(!m_player->hasFailed(QStringLiteral("koe.wav")));
    QCOMPARE(m_player->sounding(), m_server ? here(QStringLiteral("koe.wav")) : QString());
}

void SoundTest::aWaveTheSoundCardTakesIsPlayed_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("8-bit stereo, 8000 Hz") << squareWave(2, 8, 8000, 0.3);
    QTest::newRow("16-bit mono, 192000 Hz") << squareWave(1, 16, 192000, 0.3);
    QTest::newRow("16-bit stereo, 44100 Hz") << squareWave(2, 16, 44100, 0.3);
    // A chunk of an odd size is padded to keep the data on an even offset.
    QByteArray list("LIST");
    put32(list, 5);
    list.append("INFOx\0", 6);
    QTest::newRow("a list chunk before the data") << squareWave(1, 16, 22050, 0.3, list);
}

void SoundTest::aWaveTheSoundCardTakesIsPlayed()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(QStringLiteral("fine.wav"), content));

    MonitorRecording recording;
    if (m_server)
        QVERIFY(recording.start());
    m_player->play(QStringLiteral("fine.wav"));
    QVERIFY(!m_player->hasFailed(QStringLiteral("fine.wav")));
    QCOMPARE(warningsAbout(QStringLiteral("fine.wav")), 0);
    if (!m_server)
        return;
    recording.listen(600);
    const QList<MonitorRecording::Run> runs = recording.runs();
    QCOMPARE(runs.size(), 1);
    QVERIFY2(runs.first().length >= 0.95 * 0.3, qPrintable(QString::number(runs.first().length)));
}

void SoundTest::theNameIsLookedUpWhereTheGameStandsAtTheCall()
{
    const QString playFolder = QDir::currentPath();
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    m_player->play(QStringLiteral("snd011.wav"));
    QVERIFY(m_player->hasFailed(QStringLiteral("snd011.wav")));
    QCOMPARE(warningsAbout(QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("snd011.wav"))), 1);

    QVERIFY(QDir::setCurrent(playFolder));
    QVERIFY(!m_player->hasFailed(QStringLiteral("snd011.wav")));
    m_player->play(QStringLiteral("snd011.wav"));
    QVERIFY(!m_player->hasFailed(QStringLiteral("snd011.wav")));
}

void SoundTest::withoutASoundServerTheGameIsToldOnceAndStaysSilent()
{
    for (const char *file : {"snd011.wav", "teipu.wav", "snd011.wav", "koe.wav"}) {
        m_player->play(QLatin1String(file));
        if (!m_server)
            QVERIFY(m_player->sounding().isEmpty());
    }
    QTest::qWait(50);
    QCOMPARE(warningsAbout(QStringLiteral("no audio output device")), m_server ? 0 : 1);
}

void SoundTest::withoutTheModuleTheGameIsSilent()
{
    QTemporaryDir empty;
    SoundPlayer player(empty.path());
    for (const Sound sound : {Sound::Effect, Sound::Tape, Sound::Voice})
        player.play(sound);
    QCOMPARE(player.lastRequested(), QStringLiteral("koe.wav"));
    QVERIFY(!player.hasModule());
    QVERIFY(player.sounding().isEmpty());
    QCOMPARE(warningsAbout(QStringLiteral("no sound module")), 1);
}

void SoundTest::theVoiceIsCaptionedWhenAskedOrWhenItCannotBeHeard_data()
{
    QTest::addColumn<bool>("captionsOn");
    QTest::addColumn<bool>("muted");
    QTest::newRow("captions off") << false << false;
    QTest::newRow("captions on") << true << false;
    QTest::newRow("captions off, muted") << false << true;
}

// With the test run's server the voice is heard and its caption comes only
// when the player asked for it; muted or with no server it always comes.
void SoundTest::theVoiceIsCaptionedWhenAskedOrWhenItCannotBeHeard()
{
    QFETCH(bool, captionsOn);
    QFETCH(bool, muted);
    QTemporaryDir config;
    ConfigHome home(config.path());
    Language language;
    GameAssembly game(Settings::load(), language, [](int) {});
    MainWindow &window = game.window();
    game.soundPlayer().setModuleFolder(QStringLiteral(KOLVANE_MODULE_DIR));
    if (captionsOn)
        game.settingsMenu()->findChild<QAction *>(QStringLiteral("captionsAction"))->trigger();
    if (muted)
        game.settingsMenu()->findChild<QAction *>(QStringLiteral("mute"))->trigger();
    game.play(Sound::Voice);
    auto *caption = window.findChild<QLabel *>(QStringLiteral("caption"));
    QCOMPARE(!caption->isHidden(), captionsOn || muted || !m_server);
    if (!caption->isHidden())
        QCOMPARE(caption->text(), soundCaption(Sound::Voice));
}

// The settings menu's choice is kept, and the next game plays at it.
void SoundTest::theMenusVolumeIsRememberedAndApplied()
{
    QTemporaryDir config;
    ConfigHome home(config.path());
    Language language;
    {
        GameAssembly game(Settings::load(), language, [](int) {});
        QMenu *menu = game.settingsMenu()->findChild<QMenu *>(QStringLiteral("volumeMenu"));
        QVERIFY(menu);
        menu->findChild<QAction *>(QStringLiteral("volume30"))->trigger();
        QCOMPARE(game.soundPlayer().volume(), 30);
        menu->findChild<QAction *>(QStringLiteral("mute"))->trigger();
        QVERIFY(game.soundPlayer().isMuted());
        QVERIFY2(menu->title().contains(QStringLiteral("消音")), qPrintable(menu->title()));
        // A loudness chosen while muted is asked to be heard.
        menu->findChild<QAction *>(QStringLiteral("volume60"))->trigger();
        QVERIFY(!game.soundPlayer().isMuted());
        menu->findChild<QAction *>(QStringLiteral("mute"))->trigger();
    }
    GameAssembly next(Settings::load(), language, [](int) {});
    QCOMPARE(next.soundPlayer().volume(), 60);
    QVERIFY(next.soundPlayer().isMuted());
    QMenu *menu = next.settingsMenu()->findChild<QMenu *>(QStringLiteral("volumeMenu"));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("mute"))->isChecked());
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("volume60"))->isChecked());
}

// At logout the session sends SIGTERM and waits for the game: with a sound
// sounding, or one long over, the game ends as soon as without any.
void SoundTest::aSignalAfterASoundEndsTheGameAtOnceWithTheNotesSaved()
{
    QTemporaryDir config;
    ConfigHome home(config.path());
    Language language;
    QElapsedTimer sent;
    QList<qint64> endedAfterMs;
    GameAssembly game(Settings::load(), language, [&](int status) {
        QCOMPARE(status, 128 + SIGTERM);
        endedAfterMs << sent.elapsed();
    });
    game.soundPlayer().setModuleFolder(QStringLiteral(KOLVANE_MODULE_DIR));
    EndSignals endSignals;
    game.endOn(endSignals);
    game.memoPad().add(QStringLiteral("発見"));
    for (const int waitMs : {300, 2500}) {
        game.play(Sound::Voice);
        QTest::qWait(waitMs);
        sent.start();
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QTRY_COMPARE_WITH_TIMEOUT(endedAfterMs.size(), waitMs == 300 ? 1 : 2, 5000);
        QVERIFY2(endedAfterMs.constLast() < 200, qPrintable(QStringLiteral("ended %1 ms after the signal").arg(endedAfterMs.constLast())));
        QFile memo(QStringLiteral("kolvamemo.txt"));
        QVERIFY(memo.open(QIODevice::ReadOnly));
        QVERIFY(memo.readAll().contains("発見"));
    }
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
