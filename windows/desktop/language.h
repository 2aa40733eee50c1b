#pragma once

#include "windows/desktop/languages.h"

#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <span>

// The game plays in the language it was written in, Japanese, or in one of
// the others in `languages`. The first of these that names one of them wins: the --lang option, the
// player's setting, the desktop's languages in order (QLocale::uiLanguages()).
// The C locale, an empty list, or a list of languages the game does not have
// leaves the game as it was written, in Japanese.
QString chooseLanguage(const QString &option, const QString &setting, const QStringList &uiLanguages);

// The one of `codes` that a language of the desktop names, as
// QLocale::uiLanguages() has it ("pt-BR", "pt-Latn-BR", "ja_JP.UTF-8"): the
// language as spoken in that country first, else the language alone; empty
// when it names none of them.
QString codeNamedBy(const QString &uiLanguage, const QStringList &codes);

// Whether `code` is one of the game's languages.
bool isOffered(QStringView code);
// The codes, as "ja|en" or "ja or en".
QString languageCodes(QStringView between, QStringView beforeLast);
// The languages by name and code, as the --help lists them, in the game's
// language: "Japanese (ja) or English (en)".
QString languagesInWords(std::span<const LanguageRow> rows = languages);

// The language the game and Qt's own texts (the buttons of the boxes) are
// shown in. One for the program, made before the first text is shown.
class Language
{
public:
    Language() = default;
    ~Language();
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    // A code from `languages` from now on; every window is told to retranslate itself.
    // Qt's own catalogue for it is looked for in `qtCatalogues`; without it
    // the boxes keep Qt's English buttons, and stderr says so once.
    void use(const QString &language,
             const QString &qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

private:
    QTranslator m_game;
    QTranslator m_qt;
    bool m_told = false;
};
