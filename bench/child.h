#pragma once

// What kolvane-bench and the probe it loads into its children share: the
// clock both sides read, what a process has loaded and how much memory it
// has held, and the statistics.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace bench {

// The clock of the whole machine, so that a time taken in a child can be
// set against the moment the parent started it.
inline qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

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

// How many distinct files the process has mapped whose path contains `part`
// and not `unless`, or -1 when that cannot be told.
inline qsizetype mappedFiles(const char *part, const char *unless = nullptr)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(part, path) >= 0 && !(unless && line.indexOf(unless, path) >= 0))
            files << line.mid(path);
    }
    return files.size();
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
    // Debian builds with -Werror=format-security, which refuses a format
    // without arguments.
    if constexpr (sizeof...(args) == 0)
        std::fputs(format, stdout);
    else
        std::printf(format, args...);
    std::fflush(stdout);
}

} // namespace bench
