/*
 * Builds the settings menu from the settings' toggle rows, a checkable language group, the
 * windows' zoom and fullscreen actions, a volume submenu, the hint and the readings. Each toggle
 * or language pick writes its setting and saves it at once. retranslate() sets every text, and
 * runs again on each LanguageChange. The focused widget is remembered as the menu opens and, when
 * a screen reader is active, announced again after the menu closes.
 */
#include "windows/views/settingsmenu.h"

#include "windows/views/choiceaccess.h"
#include "windows/desktop/language.h"
#include "windows/desktop/languages.h"
#include "windows/desktop/settings.h"
#include "windows/views/volumemenu.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>

SettingsMenu::SettingsMenu(Settings &settings, Language &language, const QList<QAction *> &zooms,
                           QAction *fullScreen, SoundPlayer &sound, QAction *hint, const QList<QAction *> &readings,
                           QWidget *parent)
    : QMenu(parent)
    , m_settings(settings)
    , m_language(language)
    , m_zooms(zooms)
    , m_fullScreen(fullScreen)
{
    setObjectName(QStringLiteral("settingsMenu"));
    installChoiceAccess();
    addToggles(Setting::FirstInMenu);

    m_languages = addMenu(QString());
    m_languages->setObjectName(QStringLiteral("languageMenu"));
    m_languages->setAttribute(Qt::WA_WindowPropagation);
    auto *group = new QActionGroup(m_languages);
    // The first choice is the empty code, for the desktop's language; the rest follow the order of
    // `languages`, which retranslate() relies on when it labels the choices by index.
    QStringList choices{QString()};
    for (const LanguageRow &row : languages)
        choices << QLatin1StringView(row.code);
    for (const QString &choice : choices) {
        QAction *action = m_languages->addAction(QString());
        action->setData(choice);
        action->setCheckable(true);
        // Only the stored choice starts checked, and the exclusive group keeps a single check from
        // then on.
        action->setChecked(m_settings.language == choice);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { setLanguage(action->data().toString()); });
    }
    addSeparator();
    addActions(m_zooms);
    addSeparator();
    addAction(m_fullScreen);
    addSeparator();
    addToggles(Setting::BesideTheOutlines);
    addSeparator();
    auto *volume = new VolumeMenu(m_settings, sound, this);
    volume->setAttribute(Qt::WA_WindowPropagation);
    addMenu(volume);
    addAction(hint);
    addActions(readings);
    retranslate();

    // The keys go back where they were as the menu closes, but the focus
    // never left there for the toolkit, which tells a screen reader
    // nothing, and it would stay in the closed menu: it is told again,
    // unless a choice took the keys elsewhere.
    connect(this, &QMenu::aboutToShow, this, [this] { m_focusBefore = QApplication::focusWidget(); });
    connect(this, &QMenu::aboutToHide, this, [this] {
        // Deferred by one pass of the event loop, so the check sees the focus after the menu has
        // closed.
        QTimer::singleShot(0, this, [this] {
            // Nothing is sent when no screen reader is active, when the remembered widget is gone,
            // or when the focus has moved elsewhere.
            if (!QAccessible::isActive() || !m_focusBefore || QApplication::focusWidget() != m_focusBefore)
                return;
            QAccessibleEvent back(m_focusBefore, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        });
    });
}

void SettingsMenu::addToggles(int menu)
{
    for (const Setting &row : settingRows()) {
        if (row.menu != menu)
            continue;
        QAction *action = addAction(QString());
        action->setObjectName(QLatin1StringView(row.objectName));
        action->setCheckable(true);
        action->setChecked(m_settings.*row.flag);
        // The member pointer is captured by value, so each action writes its own row's field.
        connect(action, &QAction::toggled, this, [this, field = row.flag](bool on) {
            m_settings.*field = on;
            m_settings.save();
            emit shownChanged();
        });
        // The untranslated text is kept so that retranslate() can look it up in the "SettingsMenu"
        // context.
        m_toggles.append({action, row.text});
    }
}

void SettingsMenu::setLanguage(const QString &choice)
{
    m_settings.language = choice;
    m_settings.save();
    m_language.use(chooseLanguage(QString(), choice, QLocale::system().uiLanguages()));
    // The checks are set here as well, because setLanguage can be called without any click in the
    // menu.
    for (QAction *action : m_languages->actions())
        action->setChecked(action->data().toString() == choice);
}

void SettingsMenu::focusFirst()
{
    for (QAction *action : actions()) {
        // Separators and hidden or disabled entries are skipped, so a menu opened by key stands on
        // a choice that can be taken; if there is none, nothing is made active.
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            setActiveAction(action);
            return;
        }
    }
}

void SettingsMenu::retranslate()
{
    // What a screen reader calls the menu as it opens.
    setAccessibleName(tr("設定メニュー"));
    for (const auto &[action, text] : std::as_const(m_toggles))
        action->setText(QCoreApplication::translate("SettingsMenu", text));
    // A player who cannot read the language shown still finds the way out.
    m_languages->setTitle(tr("言語 (Language)"));
    const QList<QAction *> choices = m_languages->actions();
    // Index 0 is the desktop choice added first in the constructor, and index i+1 matches
    // languages[i].
    choices.at(0)->setText(tr("デスクトップに合わせる"));
    for (std::size_t i = 0; i < languages.size(); ++i)
        choices.at(qsizetype(i) + 1)->setText(QCoreApplication::translate("SettingsMenu", languages[i].name));
    // Zoom actions are labelled by their position, so the list must run 1x, 2x and so on: the
    // third one reads 3.
    for (qsizetype n = 1; n <= m_zooms.size(); ++n)
        m_zooms[n - 1]->setText(tr("%1倍で表示").arg(n));
    m_fullScreen->setText(tr("全画面表示"));
}

void SettingsMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
