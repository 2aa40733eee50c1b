/*
 * Builds the spoken texts of the number prompt and steps the number in its box. The helpers look
 * up the current input mode through numberPrompt and translate the prompt's texts in the
 * EntryPrompt context. NumberBox turns the arrow and page keys into calls to stepped, and it keeps
 * Escape for itself.
 */
#include "windows/views/entryprompt.h"

#include "rules/actions.h"
#include "rules/prompts.h"

#include <QCoreApplication>
#include <QKeyEvent>

QString entryprompt::boxName(Inmode mode)
{
    if (const NumberPrompt *prompt = numberPrompt(mode))
        return QCoreApplication::translate("EntryPrompt", prompt->name);
    return QCoreApplication::translate("EntryPrompt", "番号");
}

QString entryprompt::dialReading(const GameState &state)
{
    const NumberPrompt *prompt = numberPrompt(state.inmode);
    if (!prompt || !prompt->reading)
        return {};
    // The prompt names the GameState member that its dial sets, through a pointer to member, and
    // that member's value fills the reading's %1.
    return QCoreApplication::translate("EntryPrompt", prompt->reading).arg(state.*prompt->field);
}

// For example "998" stepped by 10 is clamped to "999", and "5" stepped by -10 is clamped to "0".
QString entryprompt::stepped(const QString &text, int by)
{
    // Read as the dials read it, full-width digits too; written as the file
    // number is matched, in plain digits.
    return QString::number(qBound(0, int(parseDial(text).value_or(0)) + by, 999));
}

// Escape is the box's before it is fullscreen's.
bool NumberBox::event(QEvent *event)
{
    // ShortcutOverride arrives before the key press, and accepting it stops a window shortcut on
    // Escape from firing, so the press reaches keyPressEvent.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's arrows count as the others do.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    int by = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        by = 1;
        break;
    case Qt::Key_Down:
        by = -1;
        break;
    case Qt::Key_PageUp:
        by = 10;
        break;
    case Qt::Key_PageDown:
        by = -10;
        break;
    case Qt::Key_Escape:
        if (!plain)
            break;
        // The kept number is put back before left is emitted, so whoever handles the signal sees
        // that number and not the typed one.
        setText(m_kept);
        selectAll();
        emit left();
        return;
    default:
        break;
    }
    // Keys with modifiers, such as Shift with an arrow to select text, and every key other than
    // the four steppers keep the line edit's own handling.
    if (by == 0 || !plain)
        return QLineEdit::keyPressEvent(event);
    setText(entryprompt::stepped(text(), by));
    // With all the text selected, the next digit typed replaces the stepped number.
    selectAll();
}
