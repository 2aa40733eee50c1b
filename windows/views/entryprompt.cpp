#include "windows/views/entryprompt.h"

#include "rules/prompts.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("EntryPrompt", prompt->reading).arg(state.*prompt->field);
}
