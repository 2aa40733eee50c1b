#pragma once

#include <QObject>
#include <QSet>

#include <functional>

struct pa_context;
struct pa_sink_input_info;
struct pa_threaded_mainloop;

// The game's volume, set on its own streams on the sound server, where the
// desktop's mixer shows it beside every other program. Qt Multimedia only
// scales the samples and leaves the stream at full volume; this talks to the
// server over a connection of its own.
class StreamVolume : public QObject
{
    Q_OBJECT

public:
    explicit StreamVolume(QObject *parent = nullptr);
    ~StreamVolume() override;

    // Sets every playback stream of this process to `level` on the mixer's
    // scale (1 is each sound's own loudness, 0.5 shows as 50 %), then calls
    // `done` on this object's thread with whether the server took it: false
    // when there is no server to talk to or no stream of ours on it.
    void set(double level, std::function<void(bool)> done);

private:
    struct Request;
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
};
