#include "windows/views/linewrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// Kept on each paragraph, so that the others need not be looked at again.
enum RunState { Short = 0, Long = 1 };

bool hasLongRun(const QString &text)
{
    // The same line-breaking rules as the layout's.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - last > LineWrap::longestRun)
            return true;
        last = at;
    }
    return false;
}

} // namespace

LineWrap::LineWrap(QPlainTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
    , m_words(editor->wordWrapMode())
{
    // Told before the layout is, so a new mode is in place when it comes.
    connect(editor->document(), &QTextDocument::contentsChange, this, &LineWrap::changed);
}

void LineWrap::changed(int from, int removed, int added)
{
    Q_UNUSED(removed);
    QTextDocument *document = m_editor->document();
    const QTextBlock last = document->findBlock(from + added);
    bool found = false;
    for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
        const bool isLong = block.length() > longestRun && hasLongRun(block.text());
        block.setUserState(isLong ? Long : Short);
        found = found || isLong;
        if (block == last)
            break;
    }
    // A paragraph elsewhere may still hold one.
    if (!found && m_anywhere) {
        for (QTextBlock block = document->begin(); block.isValid() && !found; block = block.next())
            found = block.userState() == Long;
    }
    if (found != m_anywhere) {
        m_anywhere = found;
        m_editor->setWordWrapMode(found ? QTextOption::WrapAnywhere : m_words);
    }
}
