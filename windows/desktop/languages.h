#pragma once

#include <QtGlobal>

#include <array>

struct LanguageRow
{
    const char *code;     // as --lang, the settings file and the desktop name it
    const char *name;     // in the settings menu, marked for translation
    const char *inEnglish; // in the messages on standard error
};

// The languages the game is played in. The first is the one it is written
// in; every other has its catalogue, translations/kolvane_<code>.ts, which the
// build and the tests find by the codes in this table.
inline constexpr std::array languages{
    // code  name in the menu                                 in English
    LanguageRow{"ja", QT_TRANSLATE_NOOP("SettingsMenu", "日本語"), "Japanese"},
    LanguageRow{"en", QT_TRANSLATE_NOOP("SettingsMenu", "English"), "English"},
};

// The language of Qt's own texts (the buttons of the boxes), which needs no
// catalogue of Qt's.
inline constexpr const char *qtsOwnLanguage = "en";
