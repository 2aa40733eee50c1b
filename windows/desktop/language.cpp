/*
 * Picks the language the game is shown in and installs its translations. chooseLanguage tries the
 * option, then the setting, then each desktop language, which partsOf takes apart and codeNamedBy
 * matches against the codes of `languages`; anything that names none falls back to the first row.
 * Language::use then swaps in the game's catalogue and Qt's, and languagesInWords spells the list
 * out for the help.
 */
#include "windows/desktop/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Exact, case-sensitive match against each row's code; nullptr when none has it, so "JA" is not
// found where "ja" is.
const LanguageRow *rowOf(QStringView code)
{
    for (const LanguageRow &row : languages) {
        if (code == QLatin1StringView(row.code))
            return &row;
    }
    return nullptr;
}

QStringList offeredCodes()
{
    QStringList codes;
    for (const LanguageRow &row : languages)
        codes << QLatin1StringView(row.code);
    return codes;
}

// "ja-JP", "ja_JP.UTF-8", "en-Latn-US", "pt-BR": the language, perhaps a
// script, perhaps a country, perhaps an encoding or a variant. Taken apart by
// hand: a first regular expression costs the start-up a millisecond of
// compiling.
struct UiLanguage
{
    QString language; // lower case
    QString country;  // upper case, or empty
};

// Cuts at the first '.' or '@', then splits on '-' and '_': "ja_JP.UTF-8" gives ja and JP, and
// "en-Latn-US" gives en, skips Latn and takes US. Of several two-letter parts after the first, the
// last one wins.
UiLanguage partsOf(const QString &uiLanguage)
{
    const auto end = std::find_if(uiLanguage.cbegin(), uiLanguage.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    const QList<QStringView> parts = QStringView(uiLanguage.cbegin(), end).split(u'-');
    UiLanguage ui;
    for (const QStringView dashed : parts) {
        for (const QStringView part : dashed.split(u'_')) {
            if (ui.language.isEmpty())
                ui.language = part.toString().toLower();
            else if (part.size() == 2) // a script has four letters
                ui.country = part.toString().toUpper();
        }
    }
    return ui;
}

} // namespace

// Codes join language and country with '_': "pt-BR" against {ja, pt_BR} gives pt_BR, and against
// {ja, pt} gives pt. Matching is exact, so codes must have a lower-case language and an upper-case
// country.
QString codeNamedBy(const QString &uiLanguage, const QStringList &codes)
{
    const UiLanguage ui = partsOf(uiLanguage);
    const QString spokenThere = ui.language + u'_' + ui.country;
    if (!ui.country.isEmpty() && codes.contains(spokenThere))
        return spokenThere;
    if (codes.contains(ui.language))
        return ui.language;
    return {};
}

bool isOffered(QStringView code)
{
    return rowOf(code) != nullptr;
}

QString languageCodes(QStringView between, QStringView beforeLast)
{
    QString out;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i > 0)
            out += i + 1 == languages.size() ? beforeLast : between;
        out += QLatin1StringView(languages[i].code);
    }
    return out;
}

// Each row wraps what is built so far in a translatable pattern, and the last row uses the second
// pattern, so a translation can join them its own way. One row gives just "name (code)", and an
// empty span gives an empty string.
QString languagesInWords(std::span<const LanguageRow> rows)
{
    QString out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // In the --help's context, where a translator meets them.
        const QString named = QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("main", rows[i].inJapanese),
                                                            QLatin1StringView(rows[i].code));
        if (i == 0)
            out = named;
        else if (i + 1 < rows.size())
            out = QCoreApplication::translate("main", "%1、%2").arg(out, named);
        else
            out = QCoreApplication::translate("main", "%1 か%2").arg(out, named);
    }
    return out;
}

QString chooseLanguage(const QString &option, const QString &setting, const QStringList &uiLanguages)
{
    if (isOffered(option))
        return option;
    if (isOffered(setting))
        return setting;
    const QStringList codes = offeredCodes();
    for (const QString &ui : uiLanguages) {
        const QString code = codeNamedBy(ui, codes);
        if (!code.isEmpty())
            return code;
        const QString language = partsOf(ui).language;
        // A C or POSIX locale, "C.UTF-8" included, ends the search: desktop languages after it are
        // not tried, and the first row is chosen.
        if (language == u"c" || language == u"posix")
            break;
    }
    return QLatin1StringView(languages.front().code);
}

Language::~Language()
{
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_qt);
}

// Both translators are taken out first, so a later call replaces rather than adds. The first row
// is the written language and loads no catalogue, and an unknown code is treated as that row. Qt's
// catalogue is skipped when the passed code is Qt's own language.
void Language::use(const QString &language, const QString &qtCatalogues)
{
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_qt);
    const LanguageRow *row = rowOf(language);
    if (!row)
        row = &languages.front();
    if (row != &languages.front()) {
        // Built into the program: a missing catalogue is a broken build.
        if (!m_game.load(QStringLiteral(":/i18n/kolvane_%1.qm").arg(QLatin1StringView(row->code))))
            qFatal("kolvane: the %s catalogue is missing from the program", row->inEnglish);
        QCoreApplication::installTranslator(&m_game);
    }
    if (language == QLatin1StringView(qtsOwnLanguage))
        return;
    const QString qtCatalogue = QStringLiteral("qtbase_%1").arg(QLatin1StringView(row->code));
    if (m_qt.load(qtCatalogue, qtCatalogues)) {
        QCoreApplication::installTranslator(&m_qt);
        return;
    }
    // The warning is printed at most once for each Language object, however often use() fails to
    // find Qt's catalogue.
    if (!m_told) {
        m_told = true;
        std::fprintf(stderr,
                     "kolvane: Qt's %s catalogue %s.qm is not in %s, so boxes show English buttons "
                     "(Debian's qt6-translations-l10n has it)\n",
                     row->inEnglish, qPrintable(qtCatalogue), qPrintable(qtCatalogues));
    }
}
