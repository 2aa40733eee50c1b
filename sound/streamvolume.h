#pragma once

#include <QObject>
#include <QSet>

#include <functional>

struct pa_context;
struct pa_sink_input_info;
struct pa_stream;
struct pa_threaded_mainloop;

// The game's own connection to the sound server: it plays each sound as a
// stream named for the game, where the desktop's mixer shows it beside every
// other program, and sets the game's volume there. Qt Multimedia names its
// streams "QtmPulseStream-<pid>-<number>", with no way to say otherwise, and
// only scales the samples, leaving the stream at full volume.
class StreamVolume : public QObject
{
    Q_OBJECT

public:
    explicit StreamVolume(QObject *parent = nullptr);
    ~StreamVolume() override;

    // Whether the server is there to play on; the first time, it waits for
    // the connection to be made or refused.
    bool ready();
    // Plays the samples from their beginning as a stream called `name`, at
    // `level` on the mixer's scale from its first sample, and cuts off the
    // stream before. False when the server will not take it.
    bool play(const QByteArray &samples, int rate, int channels, int bits, double level, const QByteArray &name);
    // Cuts off what play() started, if anything.
    void stop();

    // Sets every playback stream of this process to `level` on the mixer's
    // scale (1 is each sound's own loudness, 0.5 shows as 50 %), then calls
    // `done` on this object's thread with whether the server took it: false
    // when there is no server to talk to or no stream of ours on it.
    void set(double level, std::function<void(bool)> done);

private:
    struct Request;
    struct Playing;
    static void writable(pa_stream *stream, size_t bytes, void *playing);
    void stopLocked();
    static void stateChanged(pa_context *context, void *self);
    static void listed(pa_context *context, const pa_sink_input_info *info, int eol, void *request);
    static void wasSet(pa_context *context, int success, void *request);
    // With the server's loop locked.
    void start(Request *request);
    void finish(Request *request, bool ok);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    // Requests made before the connection was ready, and all not yet finished.
    QList<Request *> m_waiting;
    QSet<Request *> m_open;
    Playing *m_playing = nullptr;
};
