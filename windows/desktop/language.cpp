#include "windows/desktop/language.h"

#include "windows/desktop/languages.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

const LanguageRow *rowOf(QStringView code)
{
    for (const LanguageRow &row : languages) {
        if (code == QLatin1StringView(row.code))
            return &row;
    }
    return nullptr;
}

// "ja-JP", "ja_JP.UTF-8", "en-Latn-US": the language is the first part.
// Looked for by hand: a first regular expression costs the start-up a
// millisecond of compiling.
QString languageOf(const QString &uiLanguage)
{
    const auto end = std::find_if(uiLanguage.cbegin(), uiLanguage.cend(), [](QChar c) {
        return c == u'-' || c == u'_' || c == u'.' || c == u'@';
    });
    return QStringView(uiLanguage.cbegin(), end).toString().toLower();
}

} // namespace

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

QString chooseLanguage(const QString &option, const QString &setting, const QStringList &uiLanguages)
{
    if (isOffered(option))
        return option;
    if (isOffered(setting))
        return setting;
    for (const QString &ui : uiLanguages) {
        const QString language = languageOf(ui);
        if (isOffered(language))
            return language;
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
    if (!m_told) {
        m_told = true;
        std::fprintf(stderr,
                     "kolvane: Qt's %s catalogue %s.qm is not in %s, so boxes show English buttons "
                     "(Debian's qt6-translations-l10n has it)\n",
                     row->inEnglish, qPrintable(qtCatalogue), qPrintable(qtCatalogues));
    }
}
