#pragma once

#include <QObject>
#include <QTextOption>

class QPlainTextEdit;

// Keeps the memo pad quick on a paragraph with nowhere to break, such as a
// pasted address or a stray blob of letters. Wrapping at words, Qt fills
// each line of such a paragraph by walking on to the next place it could
// break, which is the paragraph's end: a megabyte takes minutes. Wrapping
// anywhere walks one line at a time.
//
// So the pad wraps at words, as notes should be wrapped, except while one of
// its paragraphs holds a run longer than `longestRun` characters with no
// place to break; then it wraps anywhere. A run that long fills many lines
// at any zoom, so it is cut anywhere in both modes; only the words of the
// other paragraphs may then be cut at a line's end too. The pad shows no
// paragraph longer than that when it opens: this is for what is pasted.
class LineWrap : public QObject
{
    Q_OBJECT

public:
    static constexpr int longestRun = 4096;

    explicit LineWrap(QPlainTextEdit *editor);

    bool anywhere() const { return m_anywhere; }

private:
    void changed(int from, int removed, int added);

    QPlainTextEdit *m_editor;
    QTextOption::WrapMode m_words;
    bool m_anywhere = false;
};
