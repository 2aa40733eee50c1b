#pragma once

#include "rules/acting.h"
#include "rules/state.h"

#include <QString>

#include <span>

// What O.K. does on a prompt that stores no number.
using Confirm = void (*)(Acting &g, const QString &entry);

// One number the entry prompt asks for, in one record: the mode it sets,
// the field of the record it stands for, what the message line asks as it
// opens, and what a screen reader calls the box and reads back after O.K.
struct NumberPrompt
{
    Inmode mode;
    // The number the box opens with and O.K. sets; none for a prompt that
    // opens empty and stores nothing.
    qint16 GameState::*field;
    const char *ask;      // the message line, marked for translation as "Game"
    const char *name;     // the box's accessible name, marked as "EntryPrompt"
    const char *reading;  // read back after O.K., %1 the number; none where the game answers itself
    Confirm confirm;      // O.K. on a prompt without a field
};

std::span<const NumberPrompt> numberPrompts();
// None for Inmode::None.
const NumberPrompt *numberPrompt(Inmode mode);
