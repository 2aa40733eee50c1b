#pragma once

#include <QString>
#include <QTime>

#include <functional>

// The memo pad's text and its file. Nothing happens until the first touch:
// only then is the file read and the time of day stamped under it.
//
// The text always ends its lines with CR LF, as the file does, whatever
// line ends came in from the file, the game or the editor.
class MemoPad
{
public:
    using Clock = std::function<QTime()>;
    // Asked after every failed write; true means "try again".
    using RetryQuestion = std::function<bool()>;

    explicit MemoPad(const QString &path = QStringLiteral("kolvamemo.txt"), Clock clock = {});

    const QString &path() const { return m_path; }
    bool isCreated() const { return m_created; }
    void create();

    // Appends a paragraph without showing or saving anything.
    void add(const QString &paragraph);

    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // Writes the whole text and one more line end. The previous file stays
    // whole until the new one is complete. Returns whether the file was
    // written; on false the text is still here for the next try.
    bool save(const RetryQuestion &retry = {});

    // Any CR, LF or CR LF becomes CR LF.
    static QString withCrLf(QStringView text);

private:
    QString load() const;
    bool writeOnce() const;

    QString m_path;
    Clock m_clock;
    QString m_text;
    bool m_created = false;
};
