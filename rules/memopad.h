#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTime>

#include <functional>

// The memo pad's text and its file. Nothing happens until the first touch:
// only then is the file read and the time of day stamped under it.
//
// The text always ends its lines with CR LF, as the file does, whatever
// line ends came in from the file, the game or the editor.
//
// The file is the player's: one that is there but cannot be read whole (a
// folder, a pipe, a device, no permission, far too large) is left exactly as
// it is for the whole run, and the pad starts with the stamp alone.
class MemoPad : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<QTime()>;
    // Asked after every failed write; true means "try again".
    using RetryQuestion = std::function<bool()>;

    // Ten megabytes of notes still open at once; this is where the game
    // stops taking a file in rather than freeze over it.
    static constexpr qint64 sizeLimit = 16 * 1024 * 1024;

    explicit MemoPad(const QString &path = QStringLiteral("kolvamemo.txt"), Clock clock = {},
                     QObject *parent = nullptr);

    const QString &path() const { return m_path; }
    // Where the bytes of a memo that was not all UTF-8 are kept before it is
    // first saved over, so that a wrong guess at its encoding can be undone.
    QString keptPath() const { return m_path + QStringLiteral(".orig"); }
    bool isCreated() const { return m_created; }
    void create();

    // Why the old notes are not in the pad, in words for the player: given
    // once, empty after that and whenever they are.
    QString takeNotice();
    // For a play folder the game cannot write, which the player has been told
    // of at the start: closing the pad then saves nothing and asks nothing.
    void forgoSaving() { m_canSave = false; }

    // Appends a paragraph without showing or saving anything.
    void add(const QString &paragraph);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    // Where the caret stood when the pad was made: after the time stamp. The
    // game's findings go in behind it without moving it.
    qsizetype caretAtCreation() const { return m_caretAtCreation; }
    // Counts the changes of the text, so that a view can tell it is behind
    // without comparing megabytes.
    quint64 revision() const { return m_revision; }

    // Writes the whole text and one more line end. The previous file stays
    // whole until the new one is complete. Returns whether the file was
    // written; on false the text is still here for the next try. A pad that
    // cannot save returns false at once, without asking.
    bool save(const RetryQuestion &retry = {});

    // Removes what saves cut short by the end of a game left beside the
    // memo and its kept copy: only files under the very names such a save
    // writes, never a link or anything else. For a game that holds the play
    // folder, at its start, so that no save of another game is under way.
    void clearUnfinishedSaves();

    // Any CR, LF or CR LF becomes CR LF.
    static QString withCrLf(const QString &text);

signals:
    // A paragraph of the game's went in.
    void added(const QString &paragraph);

private:
    QString load();
    bool writeOnce();

    QString m_path;
    Clock m_clock;
    QString m_text;
    QString m_notice;
    QByteArray m_original;   // the file as read, until it is kept beside it
    quint64 m_revision = 0;
    qsizetype m_caretAtCreation = 0;
    bool m_created = false;
    bool m_canSave = true;
};
