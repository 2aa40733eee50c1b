#pragma once

#include "rules/state.h"

#include <QLineEdit>
#include <QString>

// What a screen reader says of the entry prompt, in the game's language: the
// number box is named after what it asks for, and O.K. on a dial reads back
// what the dial now stands at, so a player who cannot see the box knows it
// took (or did not: a number the dial does not take leaves it as it was).
namespace entryprompt {

QString boxName(Inmode mode);
// Empty for the file number, whose outcome the game says itself.
QString dialReading(const GameState &state);
// The number in the box counted on by `by`, within what three digits hold;
// a box that holds no number counts from 0.
QString stepped(const QString &text, int by);

} // namespace entryprompt

// `inputed`, the number box. Beside typing, the arrows up and down count its
// number on and back by one, Page Up and Page Down by ten, so the cross of a
// game pad sets it too; Escape puts back the number it held when it last
// asked or took O.K., and leaves it.
class NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // What Escape puts back.
    void keep(const QString &text) { m_kept = text; }

signals:
    // Escape: the player goes back to where they were before it asked.
    void left();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_kept;
};
