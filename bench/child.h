#pragma once

// What the two children of kolvane-bench share: the game child (kolvane-bench
// itself) and the bare window (kolvane-bare, linked against Qt Widgets
// alone). Each reports on standard output once its window is first painted.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace bench {

// Peak resident memory in KiB. VmHWM rather than getrusage(): ru_maxrss
// carries over the parent's peak through fork and exec, VmHWM belongs to this
// process image alone.
inline qint64 peakKiB()
{
    // A file of /proc tells no size, so it is read whole rather than by line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How many distinct files the process has mapped whose path contains `part`,
// or -1 when that cannot be told.
inline qsizetype mappedFiles(const char *part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(part, path) >= 0)
            files << line.mid(path);
    }
    return files.size();
}

// Image format plugins: the game's pictures are all BMP and PNG, which Qt
// reads without any; each plugin drags in a decoding library of its own.
inline qsizetype imagePlugins()
{
    return mappedFiles("/imageformats/");
}

// Shared objects: the sound stack alone is over twenty, and the game must not
// load it before its first sound.
inline qsizetype sharedLibraries()
{
    return mappedFiles(".so");
}

template<typename T>
T percentile(QList<T> values, int percent)
{
    if (values.isEmpty())
        return T{};
    const qsizetype k = (values.size() - 1) * percent / 100;
    std::nth_element(values.begin(), values.begin() + k, values.end());
    return values[k];
}

template<typename T>
T median(const QList<T> &values)
{
    return percentile(values, 50);
}

inline void say(const char *format, auto... args)
{
    std::printf(format, args...);
    std::fflush(stdout);
}

// Calls back once a window has been painted for the first time. The window's
// own paint event comes before its children's and before the flush to the
// screen, so the call waits until that whole round has gone back to the loop.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> then)
        : m_window(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && m_then)
            QTimer::singleShot(0, this, std::exchange(m_then, {}));
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
};

// What every child says at its first paint.
inline void reportFirstPaint()
{
    say("painted\n");
    say("platform %s\n", qPrintable(QGuiApplication::platformName()));
    say("peak %lld\n", peakKiB());
    say("plugins %lld\n", qlonglong(imagePlugins()));
    say("libraries %lld\n", qlonglong(sharedLibraries()));
}

} // namespace bench
