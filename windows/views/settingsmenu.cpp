#include "windows/views/settingsmenu.h"

#include "windows/views/choiceaccess.h"
#include "windows/desktop/language.h"
#include "windows/desktop/settings.h"
#include "windows/viewcontrol.h"
#include "windows/views/volumemenu.h"

#include <QActionGroup>
#include <QEvent>
#include <QLocale>

SettingsMenu::SettingsMenu(Settings &settings, Language &language, ViewControl &view, SoundPlayer &sound,
                           const QList<QAction *> &readings, QWidget *parent)
    : QMenu(parent)
    , m_settings(settings)
    , m_language(language)
    , m_view(view)
{
    setObjectName(QStringLiteral("settingsMenu"));
    installChoiceAccess();
    m_captions = toggle("captionsAction", &Settings::captions);

    m_languages = addMenu(QString());
    m_languages->setObjectName(QStringLiteral("languageMenu"));
    m_languages->setAttribute(Qt::WA_WindowPropagation);
    auto *group = new QActionGroup(m_languages);
    for (const char *choice : {"", "ja", "en"}) {
        QAction *action = m_languages->addAction(QString());
        action->setData(QString::fromLatin1(choice));
        action->setCheckable(true);
        action->setChecked(m_settings.language == QLatin1String(choice));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { setLanguage(action->data().toString()); });
    }
    addSeparator();
    for (QAction *action : m_view.zoomActions())
        addAction(action);
    addSeparator();
    addAction(m_view.fullScreenAction());
    // The window may have gone to another screen since it was made.
    connect(this, &QMenu::aboutToShow, &m_view, &ViewControl::updateActions);
    addSeparator();
    m_reveal = toggle("revealHotspots", &Settings::revealHotspots);
    m_pointing = toggle("pointingCursor", &Settings::pointingCursor);
    m_describe = toggle("describeScenes", &Settings::describeScenes);
    addSeparator();
    auto *volume = new VolumeMenu(m_settings, sound, this);
    volume->setAttribute(Qt::WA_WindowPropagation);
    addMenu(volume);
    addActions(readings);
    retranslate();
}

QAction *SettingsMenu::toggle(const char *name, bool Settings::*field)
{
    QAction *action = addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(m_settings.*field);
    connect(action, &QAction::toggled, this, [this, field](bool on) {
        m_settings.*field = on;
        m_settings.save();
        emit shownChanged();
    });
    return action;
}

void SettingsMenu::setLanguage(const QString &choice)
{
    m_settings.language = choice;
    m_settings.save();
    m_language.use(chooseLanguage(QString(), choice, QLocale::system().uiLanguages()));
    for (QAction *action : m_languages->actions())
        action->setChecked(action->data().toString() == choice);
}

void SettingsMenu::retranslate()
{
    m_captions->setText(tr("字幕を表示"));
    // A player who cannot read the language shown still finds the way out.
    m_languages->setTitle(tr("言語 (Language)"));
    const QList<QAction *> choices = m_languages->actions();
    choices.at(0)->setText(tr("デスクトップに合わせる"));
    choices.at(1)->setText(tr("日本語"));
    choices.at(2)->setText(tr("English"));
    for (int n = 1; n <= zoom::largest; ++n)
        m_view.zoomActions()[n - 1]->setText(tr("%1倍で表示").arg(n));
    m_view.fullScreenAction()->setText(tr("全画面表示"));
    m_reveal->setText(tr("クリックできる所をいつも表示（Ｈキーを押している間も表示）"));
    m_pointing->setText(tr("クリックできる所で指の形のカーソル"));
    m_describe->setText(tr("絵の説明を絵の上に表示"));
}

void SettingsMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
