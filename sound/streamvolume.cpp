/*
 * Talks to a PulseAudio server through a threaded main loop that the constructor starts. Every use
 * of the context is made while holding the loop's lock, and the callbacks run on the loop's
 * thread. play feeds raw samples to a single stream, one at a time, from the writable callback.
 * set changes the volume of every sink input that belongs to this process through a Request: start
 * lists the sink inputs, listed asks for one volume change per stream, wasSet counts the answers,
 * and finish queues the result onto this object's thread. Requests made while the server is still
 * connecting wait in m_waiting until stateChanged; m_open holds every request that is not yet
 * answered.
 */
#include "sound/streamvolume.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <pulse/pulseaudio.h>

#include <cmath>

// A Request is answered only when the listing has ended and setting has dropped to 0. The answer
// is true only if nothing failed and at least one stream was found.
struct StreamVolume::Request
{
    StreamVolume *owner = nullptr;
    pa_volume_t volume = PA_VOLUME_NORM;
    std::function<void(bool)> done;
    int setting = 0;     // volume changes asked for and not yet answered
    int streams = 0;     // streams of ours found
    bool listed = false;
    bool failed = false;
};

// Owned through m_playing and freed by stopLocked. written is how many bytes of samples have
// reached the server so far.
struct StreamVolume::Playing
{
    pa_stream *stream = nullptr;
    QByteArray samples;
    qsizetype written = 0;
};

namespace {

// Every stream of this process is one of the game's sounds.
const QByteArray ourPid = QByteArray::number(QCoreApplication::applicationPid());

pa_volume_t volumeOf(double level)
{
    return pa_volume_t(std::lround(qBound(0.0, level, 1.0) * PA_VOLUME_NORM));
}

} // namespace

StreamVolume::StreamVolume(QObject *parent)
    : QObject(parent)
{
    // Each early return leaves the later members null; set and ready check m_context before using
    // the server.
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "kolvane");
    if (!m_context)
        return;
    // The callback is set before connecting, so no change of state is missed.
    pa_context_set_state_callback(m_context, &StreamVolume::stateChanged, this);
    // The server Qt Multimedia found, by the same rules; none is ever started.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return;
    pa_threaded_mainloop_start(m_loop);
}

StreamVolume::~StreamVolume()
{
    if (m_loop) {
        pa_threaded_mainloop_lock(m_loop);
        stopLocked();
        if (m_context) {
            // The callback is cleared before disconnecting, so stateChanged cannot reach an object
            // that is being destroyed.
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }
    // Requests still open here are freed, and their done callbacks never run.
    qDeleteAll(m_open);
}

void StreamVolume::set(double level, std::function<void(bool)> done)
{
    auto *request = new Request;
    request->owner = this;
    request->volume = volumeOf(level);
    request->done = std::move(done);
    // The request goes into m_open before finish is called, because finish removes it from there.
    if (!m_context) {
        m_open.insert(request);
        finish(request, false);
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    m_open.insert(request);
    const pa_context_state_t state = pa_context_get_state(m_context);
    // A ready server starts the listing now; a server still connecting queues the request; a
    // failed or ended connection answers false.
    if (state == PA_CONTEXT_READY)
        start(request);
    else if (PA_CONTEXT_IS_GOOD(state))
        m_waiting << request;
    else
        finish(request, false);
    pa_threaded_mainloop_unlock(m_loop);
}

// Blocks the calling thread until the context is ready or fails, waking each time stateChanged
// signals the loop.
bool StreamVolume::ready()
{
    if (!m_context)
        return false;
    pa_threaded_mainloop_lock(m_loop);
    pa_context_state_t state = pa_context_get_state(m_context);
    while (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state)) {
        pa_threaded_mainloop_wait(m_loop);
        state = pa_context_get_state(m_context);
    }
    pa_threaded_mainloop_unlock(m_loop);
    return state == PA_CONTEXT_READY;
}

bool StreamVolume::play(const QByteArray &samples, int rate, int channels, int bits, double level,
                        const QByteArray &name)
{
    if (!ready())
        return false;
    pa_threaded_mainloop_lock(m_loop);
    // Only one stream plays at a time, so a new sound cuts off the previous one.
    stopLocked();
    // 8 bits means unsigned samples; any other value of bits is read as 16-bit signed
    // little-endian.
    const pa_sample_spec format{bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, uint32_t(rate), uint8_t(channels)};
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, name.constData());
    pa_stream *stream = pa_stream_new_with_proplist(m_context, name.constData(), &format, nullptr, properties);
    pa_proplist_free(properties);
    bool ok = stream;
    if (stream) {
        // The Playing record is the callback's data, so stopLocked must clear the callback before
        // it deletes the record.
        m_playing = new Playing{stream, samples, 0};
        pa_stream_set_write_callback(stream, &StreamVolume::writable, m_playing);
        // At its volume from the first sample, so no start comes out too loud.
        pa_cvolume volume;
        pa_cvolume_set(&volume, format.channels, volumeOf(level));
        ok = pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, &volume, nullptr) == 0;
        if (!ok)
            stopLocked();
    }
    pa_threaded_mainloop_unlock(m_loop);
    return ok;
}

void StreamVolume::stop()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    stopLocked();
    pa_threaded_mainloop_unlock(m_loop);
}

void StreamVolume::stopLocked()
{
    if (!m_playing)
        return;
    pa_stream_set_write_callback(m_playing->stream, nullptr, nullptr);
    pa_stream_disconnect(m_playing->stream);
    pa_stream_unref(m_playing->stream);
    // m_playing is set to null, so a second stop does nothing.
    delete std::exchange(m_playing, nullptr);
}

// On the server's thread: the samples go out as fast as the server takes
// them; after the last, a drain has the server play out what it holds, even
// less than it waits for before it starts.
void StreamVolume::writable(pa_stream *stream, size_t bytes, void *data)
{
    auto *playing = static_cast<Playing *>(data);
    const size_t left = size_t(playing->samples.size() - playing->written);
    const size_t now = qMin(bytes, left);
    // The write is capped at what the server asks for. If it fails, written stays the same and the
    // next callback sends the same bytes again.
    if (now > 0 && pa_stream_write(stream, playing->samples.constData() + playing->written, now, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        playing->written += qsizetype(now);
    // The callback is removed after the last byte, and the drain is not waited for.
    if (playing->written == playing->samples.size()) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation *drain = pa_stream_drain(stream, nullptr, nullptr))
            pa_operation_unref(drain);
    }
}

void StreamVolume::stateChanged(pa_context *context, void *self)
{
    auto *that = static_cast<StreamVolume *>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    // ready() may be waiting for the connection.
    pa_threaded_mainloop_signal(that->m_loop, 0);
    if (state != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
        return;
    // The list is emptied before the loop runs over it, so each request is either started or
    // answered exactly once.
    const QList<Request *> waiting = std::exchange(that->m_waiting, {});
    for (Request *request : waiting) {
        if (state == PA_CONTEXT_READY)
            that->start(request);
        else
            that->finish(request, false);
    }
}

void StreamVolume::start(Request *request)
{
    // listed is called once for each sink input and then once more with eol set.
    pa_operation *listing = pa_context_get_sink_input_info_list(m_context, &StreamVolume::listed, request);
    if (!listing) {
        finish(request, false);
        return;
    }
    pa_operation_unref(listing);
}

void StreamVolume::listed(pa_context *context, const pa_sink_input_info *info, int eol, void *data)
{
    auto *request = static_cast<Request *>(data);
    // A negative eol means the listing failed. If no changes are still outstanding, the answer is
    // given here; otherwise the last wasSet gives it.
    if (eol) {
        request->listed = true;
        request->failed = request->failed || eol < 0;
        if (request->setting == 0)
            request->owner->finish(request, !request->failed && request->streams > 0);
        return;
    }
    const char *pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    // Streams that belong to other processes are skipped.
    if (!pid || ourPid != pid)
        return;
    pa_cvolume volume;
    pa_cvolume_set(&volume, info->volume.channels, request->volume);
    pa_operation *setting = pa_context_set_sink_input_volume(context, info->index, &volume, &StreamVolume::wasSet, request);
    // A change that could not be sent marks the request as failed but is not counted, so it does
    // not hold back finish.
    if (!setting) {
        request->failed = true;
        return;
    }
    pa_operation_unref(setting);
    ++request->streams;
    ++request->setting;
}

void StreamVolume::wasSet(pa_context *, int success, void *data)
{
    auto *request = static_cast<Request *>(data);
    // For example, with two streams, setting reaches 2 during the listing. The eol call then
    // waits, and the second answer to come back finishes the request.
    --request->setting;
    request->failed = request->failed || !success;
    if (request->listed && request->setting == 0)
        request->owner->finish(request, !request->failed && request->streams > 0);
}

void StreamVolume::finish(Request *request, bool ok)
{
    m_open.remove(request);
    // Called on the server's thread; the answer belongs on ours, and is
    // dropped if this object is gone by then.
    QMetaObject::invokeMethod(this, [done = std::move(request->done), ok] { done(ok); }, Qt::QueuedConnection);
    delete request;
}
