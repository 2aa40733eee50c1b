#pragma once

// The memos kolvane-bench opens in the memo pad, which kolvane-memobench
// makes of them. Each is what the file holds, one line repeated to the size;
// the pad takes up to 16 MB.

#include <QByteArray>
#include <QList>
#include <QString>

namespace bench {

struct Memo
{
    const char *name;
    QByteArray line;
    int size;

    QByteArray bytes() const { return line.repeated(size / line.size()); }
};

inline QList<Memo> memos()
{
    // A pasted address or a stray blob: Qt lays out a paragraph whole, and
    // one with nowhere to break once took minutes.
    return {
        {"10 MB of short lines", QByteArray(90, 'x') + "\r\n", 10 * 1024 * 1024},
        {"256 KB on one line without a space", QByteArray("abcdefghij"), 256 * 1024},
        {"10 MB on one line without a space", QByteArray("abcdefghij"), 10 * 1024 * 1024},
        {"10 MB in one paragraph of words", QByteArray("words of a note "), 10 * 1024 * 1024},
        {"10 MB of Japanese on one line", QStringLiteral("金庫の番号").toUtf8(), 10 * 1024 * 1024},
    };
}

// The one --quick opens: small enough to take a moment.
constexpr int quickMemo = 1;

// What is pasted into an empty pad: a megabyte with nowhere to break.
inline QString pastedBlob()
{
    return QStringLiteral("abcdefghij").repeated(100 * 1024);
}

} // namespace bench
