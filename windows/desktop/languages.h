#pragma once

#include <QtGlobal>

#include <array>

struct LanguageRow
{
    const char *code;       // as --lang, the settings file and the desktop name it
    const char *name;       // its own, in the settings menu, marked for translation
    const char *inJapanese; // in the --help, marked for translation like every text
    const char *inEnglish;  // in the messages on standard error
};

// The languages the game is played in: a row for each line of
// translations/languages.txt, which the build writes out. The first is the
// one the game is written in; every other has its catalogue, beside the list.
inline constexpr std::array languages{
#include "windows/desktop/languagerows.h"
};

// The language of Qt's own texts (the buttons of the boxes), which needs no
// catalogue of Qt's.
inline constexpr const char *qtsOwnLanguage = "en";
