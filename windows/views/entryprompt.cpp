#include "windows/views/entryprompt.h"

#include <QCoreApplication>

QString entryprompt::boxName(Inmode mode)
{
    switch (mode) {
    case Inmode::FileNumber:
        return QCoreApplication::translate("EntryPrompt", "ファイル番号");
    case Inmode::LeftDial:
        return QCoreApplication::translate("EntryPrompt", "左のダイヤル");
    case Inmode::RightDial:
        return QCoreApplication::translate("EntryPrompt", "右のダイヤル");
    case Inmode::None:
        break;
    }
    return QCoreApplication::translate("EntryPrompt", "番号");
}

QString entryprompt::dialReading(const GameState &state)
{
    switch (state.inmode) {
    case Inmode::LeftDial:
        return QCoreApplication::translate("EntryPrompt", "左のダイヤル：%1").arg(state.dialleft);
    case Inmode::RightDial:
        return QCoreApplication::translate("EntryPrompt", "右のダイヤル：%1").arg(state.dialright);
    case Inmode::FileNumber:
    case Inmode::None:
        break;
    }
    return {};
}
