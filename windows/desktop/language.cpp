#include "windows/desktop/language.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

bool offered(const QString &language)
{
    return language == u"ja" || language == u"en";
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

QString chooseLanguage(const QString &option, const QString &setting, const QStringList &uiLanguages)
{
    if (offered(option))
        return option;
    if (offered(setting))
        return setting;
    for (const QString &ui : uiLanguages) {
        const QString language = languageOf(ui);
        if (offered(language))
            return language;
        if (language == u"c" || language == u"posix")
            break;
    }
    return QStringLiteral("ja");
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
    if (language == u"en") {
        // Built into the program: a missing catalogue is a broken build.
        if (!m_game.load(QStringLiteral(":/i18n/kolvane_en.qm")))
            qFatal("kolvane: the English catalogue is missing from the program");
        QCoreApplication::installTranslator(&m_game);
        return;
    }
    // Japanese is what the game is written in; only Qt's buttons need a catalogue.
    if (m_qt.load(QStringLiteral("qtbase_ja"), qtCatalogues)) {
        QCoreApplication::installTranslator(&m_qt);
        return;
    }
    if (!m_told) {
        m_told = true;
        std::fprintf(stderr,
                     "kolvane: Qt's Japanese catalogue qtbase_ja.qm is not in %s, so boxes show English buttons "
                     "(Debian's qt6-translations-l10n has it)\n",
                     qPrintable(qtCatalogues));
    }
}
