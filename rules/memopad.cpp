#include "rules/memopad.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QLatin1StringView crLf("\r\n");

// Memo files from before the move to UTF-8 were written in the Japanese
// Windows code page; anything that is not valid UTF-8 is taken to be one.
QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder shiftJis("Shift_JIS", QStringConverter::Flag::Stateless);
    if (!shiftJis.isValid())
        return text;
    return shiftJis.decode(bytes);
}

} // namespace

MemoPad::MemoPad(const QString &path, Clock clock)
    : m_path(path)
    , m_clock(clock ? std::move(clock) : Clock(&QTime::currentTime))
{
}

void MemoPad::create()
{
    if (m_created)
        return;
    m_created = true;
    m_text = load() + m_clock().toString(QStringLiteral("HH:mm:ss")) + crLf + crLf;
}

QString MemoPad::load() const
{
    // A memo that cannot be read is a memo not written yet.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = withCrLf(decode(file.readAll()));
    // Every line the file holds ends with CR LF in the pad, the last one too.
    if (!text.isEmpty() && !text.endsWith(crLf))
        text += crLf;
    return text;
}

void MemoPad::add(const QString &paragraph)
{
    create();
    m_text += withCrLf(paragraph) + crLf + crLf;
}

void MemoPad::setText(const QString &text)
{
    m_text = withCrLf(text);
}

bool MemoPad::save(const RetryQuestion &retry)
{
    while (!writeOnce()) {
        if (!retry || !retry())
            return false;
    }
    return true;
}

bool MemoPad::writeOnce() const
{
    QSaveFile file(m_path);
    // A full disk shows only as a short write, with no error set; and a
    // buffered write that comes up short when flushed goes unnoticed, so that
    // commit() would put the cut memo in place of the whole one. Unbuffered,
    // the count tells. Not committing drops the temporary file and leaves the
    // last saved memo as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = (m_text + crLf).toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

QString MemoPad::withCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += crLf;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += crLf;
        } else {
            out += c;
        }
    }
    return out;
}
