#include "windows/views/memoeditor.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <utility>

namespace {

// On a block: it goes on the line of the block before, unless that one has
// the same mark. A line end typed inside such a block copies its format to
// both halves; the second half starts a line of its own, as typed.
const int continues = QTextFormat::UserProperty + 1;
// On a stand-in character: the character it shows.
const int standsFor = QTextFormat::UserProperty + 2;

bool needsStandIn(char16_t c)
{
    return c == QChar::ParagraphSeparator || c == 0xfdd0 || c == 0xfdd1;
}

QChar standIn(char16_t c)
{
    return c == QChar::ParagraphSeparator ? QChar(u'\u00b6') : QChar(QChar::ReplacementCharacter);
}

// Puts `text` in at the cursor as the player's: its line ends as line ends,
// and the characters the document keeps for itself as their stand-ins, so
// that they are saved as themselves.
void insertAsTyped(QTextCursor &cursor, QStringView text)
{
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(standsFor);
    for (qsizetype from = 0; from < text.size();) {
        const char16_t first = text[from].unicode();
        qsizetype end = from + 1;
        if (needsStandIn(first)) {
            // A run of the same character is marked at once.
            while (end < text.size() && text[end] == first)
                ++end;
            QTextCharFormat format = plain;
            format.setProperty(standsFor, int(first));
            cursor.insertText(QString(end - from, standIn(first)), format);
        } else {
            while (end < text.size() && !needsStandIn(text[end].unicode()))
                ++end;
            cursor.insertText(text.sliced(from, end - from).toString(), plain);
        }
        from = end;
    }
}

// Where a long paragraph is cut: at the last place within a piece where its
// lines may break, or at the piece's end when there is none in its second half.
QList<qsizetype> cuts(QStringView paragraph)
{
    QList<qsizetype> out;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    qsizetype start = 0;
    while (paragraph.size() - start > MemoEditor::piece) {
        const qsizetype end = start + MemoEditor::piece;
        // Looked for one place at a time: the finder's own search would walk
        // back to the start of a blob for every piece of it.
        qsizetype cut = end;
        for (breaks.setPosition(cut); !breaks.isAtBoundary() && cut > start + MemoEditor::piece / 2;)
            breaks.setPosition(--cut);
        if (!breaks.isAtBoundary())
            cut = paragraph[end].isLowSurrogate() ? end - 1 : end;
        out << cut;
        start = cut;
    }
    return out;
}

} // namespace

MemoEditor::MemoEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    new LineWrap(this);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MemoEditor::keepStandInsToThemselves);
}

void MemoEditor::setMemo(const QString &text, qsizetype caret)
{
    QString shown;
    shown.reserve(text.size());
    QList<int> pieceBlocks;
    QList<std::pair<int, char16_t>> standIns;
    qsizetype caretAt = -1;
    int block = 0;
    for (qsizetype lineStart = 0;;) {
        qsizetype lineEnd = text.indexOf(QLatin1StringView("\r\n"), lineStart);
        const bool last = lineEnd < 0;
        if (last)
            lineEnd = text.size();
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        const QList<qsizetype> ends = line.size() > piece ? cuts(line) : QList<qsizetype>();
        qsizetype from = 0;
        for (qsizetype i = 0; i <= ends.size(); ++i) {
            const qsizetype to = i < ends.size() ? ends[i] : line.size();
            if (i > 0) {
                shown += u'\n';
                pieceBlocks << ++block;
            }
            if (caretAt < 0 && caret >= lineStart + from && caret <= lineStart + to)
                caretAt = shown.size() + caret - lineStart - from;
            for (const QChar c : line.sliced(from, to - from)) {
                if (needsStandIn(c.unicode())) {
                    standIns.emplaceBack(int(shown.size()), c.unicode());
                    shown += standIn(c.unicode());
                } else {
                    shown += c;
                }
            }
            from = to;
        }
        if (last)
            break;
        shown += u'\n';
        ++block;
        lineStart = lineEnd + 2;
    }

    setPlainText(shown);
    m_marked = !pieceBlocks.isEmpty() || !standIns.isEmpty();
    if (m_marked) {
        // One edit for all the marks, so the layout hears of them once; and
        // none the player could undo.
        QTextDocument *doc = document();
        doc->setUndoRedoEnabled(false);
        QTextCursor edit(doc);
        edit.beginEditBlock();
        int mark = 0;
        for (const int number : std::as_const(pieceBlocks)) {
            QTextBlockFormat format;
            format.setProperty(continues, ++mark);
            QTextCursor(doc->findBlockByNumber(number)).mergeBlockFormat(format);
        }
        for (qsizetype i = 0; i < standIns.size();) {
            // A run of the same character is marked at once.
            qsizetype end = i + 1;
            while (end < standIns.size() && standIns[end].second == standIns[i].second
                   && standIns[end].first == standIns[end - 1].first + 1)
                ++end;
            QTextCursor run(doc);
            run.setPosition(standIns[i].first);
            run.setPosition(standIns[end - 1].first + 1, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setProperty(standsFor, int(standIns[i].second));
            run.mergeCharFormat(format);
            i = end;
        }
        edit.endEditBlock();
        doc->setUndoRedoEnabled(true);
    }
    if (caretAt >= 0) {
        QTextCursor cursor(document());
        cursor.setPosition(int(caretAt));
        setTextCursor(cursor);
    }
}

QString MemoEditor::memo() const
{
    if (!m_marked) {
        // The document holds no line end of its own: they are its blocks.
        // The raw text, unlike toPlainText(), keeps no-break spaces.
        QString text = document()->toRawText();
        return text.replace(QChar::ParagraphSeparator, QLatin1StringView("\r\n"));
    }
    return textBetween(0, document()->characterCount() - 1, QLatin1StringView("\r\n"));
}

QString MemoEditor::textBetween(int from, int to, QLatin1StringView lineEnd) const
{
    QString out;
    QTextBlock block = document()->findBlock(from);
    int previousMark = 0;
    for (bool first = true; block.isValid() && block.position() <= to; block = block.next(), first = false) {
        const int mark = block.blockFormat().intProperty(continues);
        if (!first && (mark == 0 || mark == previousMark))
            out += lineEnd;
        previousMark = mark;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(from, fragment.position());
            const int end = qMin(to, fragment.position() + fragment.length());
            if (start >= end)
                continue;
            QString part = fragment.text().sliced(start - fragment.position(), end - start);
            if (const int original = fragment.charFormat().intProperty(standsFor))
                part.replace(standIn(char16_t(original)), QChar(original));
            out += part;
        }
    }
    return out;
}

QMimeData *MemoEditor::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd(), QLatin1StringView("\n")));
    return data;
}

void MemoEditor::insertFromMimeData(const QMimeData *source)
{
    // Qt would make a line end of every character its document keeps for
    // itself, a copied stand-in among them.
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertAsTyped(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    keepStandInsToThemselves();
    ensureCursorVisible();
}

void MemoEditor::keyPressEvent(QKeyEvent *event)
{
    // Qt gives a new line the format of the block where the selection ends,
    // taken before the selection goes. Over a cut that is the piece after
    // it, and the line would pass for that piece's continuation of the line
    // before. With the selection taken out first, the line end splits the
    // block that is left, as it does at a caret, in the same step to undo.
    if (event->matches(QKeySequence::InsertParagraphSeparator) && textCursor().hasSelection() && !isReadOnly()) {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        QPlainTextEdit::keyPressEvent(event);
        cursor.endEditBlock();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// What is typed takes the format of the character before it; after a
// stand-in it would pass for one.
void MemoEditor::keepStandInsToThemselves()
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && cursor.charFormat().hasProperty(standsFor))
        setCurrentCharFormat(QTextCharFormat());
}
