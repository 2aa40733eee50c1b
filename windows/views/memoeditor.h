#pragma once

#include "windows/views/linewrap.h"

#include <QPlainTextEdit>

// The memo pad's text box. It shows the pad's text and gives it back
// character for character, however long its lines and whatever characters
// they hold, where a plain QPlainTextEdit would not:
// - Qt lays a paragraph out whole, whenever any of it is shown or changed,
//   so a paragraph of megabytes held the pad for minutes. A paragraph longer
//   than `piece` characters is shown in pieces of its own, cut where its
//   lines may break; the cuts look like line ends and are gone again when
//   the text is read. A line end typed at a cut, or over a selection that
//   takes one in, is a line end of the memo.
// - Qt's document keeps U+2029 and U+FDD0/U+FDD1 for its own block and
//   frame breaks. They are shown as ¶ and � that carry the character they
//   stand for, and only those come back as it; copied and pasted, they are
//   that character again.
class MemoEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int piece = LineWrap::longestRun;

    explicit MemoEditor(QWidget *parent = nullptr);

    // `text` has CR LF line ends, as the pad keeps it. The caret goes to
    // `caret`, an offset into `text`, when one is given.
    void setMemo(const QString &text, qsizetype caret = -1);
    // With CR LF line ends.
    QString memo() const;

protected:
    // The text as the memo has it, so a copy is a copy of the notes.
    QMimeData *createMimeDataFromSelection() const override;
    // What is pasted or dropped comes in as the memo would have it.
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString textBetween(int from, int to, QLatin1StringView lineEnd) const;
    void keepStandInsToThemselves();

    bool m_marked = false;  // pieces or stand-ins were made
};
