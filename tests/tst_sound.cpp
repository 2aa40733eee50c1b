#include "sound/player.h"
#include "playfolder.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>

// The real player on whatever audio this machine has; on a build machine that
// is usually none at all.
class SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachPlayReturnsAtOnceAndCutsOffTheSoundBefore();
    void aSoundPlayedAgainStartsAfreshWithoutPilingUp();
    void anUnplayableFileWarnsOnceAndTheGameGoesOn_data();
    void anUnplayableFileWarnsOnceAndTheGameGoesOn();
    void theNameIsLookedUpWhereTheGameStandsAtTheCall();
    void aMachineWithoutSpeakersIsToldOnce();

private:
    QString here(const QString &name) const { return QDir::current().absoluteFilePath(name); }
    int warningsAbout(const QString &what) const;

    PlayFolder *m_folder = nullptr;
    SoundPlayer *m_player = nullptr;
};

namespace {

QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void keepWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg)
        warnings << text;
    previousHandler(type, context, text);
}

} // namespace

void SoundTest::init()
{
    m_folder = new PlayFolder;
    warnings.clear();
    previousHandler = qInstallMessageHandler(keepWarnings);
    m_player = new SoundPlayer;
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

void SoundTest::eachPlayReturnsAtOnceAndCutsOffTheSoundBefore()
{
    // The first call pays for starting the audio system; it must not wait either.
    const QStringList order{"snd011.wav", "teipu.wav", "koe.wav", "missing.wav", "snd011.wav", "koe.wav"};
    qint64 slowestNs = 0;
    for (const QString &file : order) {
        QElapsedTimer timer;
        timer.start();
        m_player->play(file);
        slowestNs = qMax(slowestNs, timer.nsecsElapsed());
        QCOMPARE(m_player->lastRequested(), file);
        QCOMPARE(m_player->sounding(), file == QLatin1String("missing.wav") ? QString() : here(file));
        QTest::qWait(20);
    }
    QVERIFY2(slowestNs < 50'000'000, qPrintable(QStringLiteral("slowest play took %1 ms").arg(slowestNs / 1e6)));
}

void SoundTest::aSoundPlayedAgainStartsAfreshWithoutPilingUp()
{
    m_player->play(QStringLiteral("snd011.wav"));
    const auto *effect = m_player->findChild<QSoundEffect *>();
    QTRY_VERIFY(effect->status() != QSoundEffect::Loading);
    // Hammered like a player clicking the tape deck again and again.
    for (int i = 0; i < 30; ++i) {
        m_player->play(i % 3 ? QStringLiteral("snd011.wav") : QStringLiteral("teipu.wav"));
        QCOMPARE(m_player->sounding(), here(i % 3 ? QStringLiteral("snd011.wav") : QStringLiteral("teipu.wav")));
    }
    QTest::qWait(50);
    const QList<QSoundEffect *> effects = m_player->findChildren<QSoundEffect *>();
    QCOMPARE(effects.size(), 2);
    QCOMPARE(int(std::count_if(effects.begin(), effects.end(), [](QSoundEffect *e) { return e->isPlaying(); })), 1);
    QCOMPARE(m_player->sounding(), here(QStringLiteral("snd011.wav")));
}

void SoundTest::anUnplayableFileWarnsOnceAndTheGameGoesOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: no such file; "dir": a folder
    QTest::addColumn<QString>("reason");

    QFile wave(QStringLiteral(KOLVANE_DATA_DIR "/snd011.wav"));
    QVERIFY(wave.open(QIODevice::ReadOnly));
    const QByteArray whole = wave.readAll();
    QVERIFY(whole.size() > 1000);

    const QString notWave = QStringLiteral("not a complete PCM wave file");
    QTest::newRow("missing") << "nothere.wav" << QByteArray() << "no such file";
    QTest::newRow("a folder") << "folder.wav" << QByteArray("dir") << "not a readable file";
    QTest::newRow("empty") << "empty.wav" << QByteArray("") << notWave;
    QTest::newRow("text") << "text.wav" << QByteArray("RIFF but nothing after it") << notWave;
    // Cut short, these once kept Qt loading for ever.
    QTest::newRow("header only") << "header.wav" << whole.left(44) << notWave;
    QTest::newRow("data cut short") << "short.wav" << whole.chopped(2) << notWave;
}

void SoundTest::anUnplayableFileWarnsOnceAndTheGameGoesOn()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (content == "dir") {
        QVERIFY(QDir().mkdir(file));
    } else if (!content.isNull()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    m_player->play(QStringLiteral("koe.wav"));
    for (int i = 0; i < 3; ++i) {
        m_player->play(file);
        QVERIFY(m_player->hasFailed(file));
        QVERIFY(m_player->sounding().isEmpty());
    }
    QCOMPARE(warningsAbout(here(file)), 1);
    QVERIFY(warnings.filter(here(file)).constFirst().contains(reason));

    m_player->play(QStringLiteral("koe.wav"));
    QCOMPARE(m_player->sounding(), here(QStringLiteral("koe.wav")));
    QVERIFY(!m_player->hasFailed(QStringLiteral("koe.wav")));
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
    QCOMPARE(m_player->sounding(), QDir(playFolder).absoluteFilePath(QStringLiteral("snd011.wav")));
}

void SoundTest::aMachineWithoutSpeakersIsToldOnce()
{
    for (const char *file : {"snd011.wav", "teipu.wav", "snd011.wav", "koe.wav"})
        m_player->play(QLatin1String(file));
    QTest::qWait(50);
    QCOMPARE(warningsAbout(QStringLiteral("no audio output device")),
             QMediaDevices::audioOutputs().isEmpty() ? 1 : 0);
}

QTEST_MAIN(SoundTest)
#include "tst_sound.moc"
