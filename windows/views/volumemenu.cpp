/*
 * Builds a mute check and ten exclusive levels from 100 down to 10. Any pick goes through
 * choose(), which stores and saves both fields, applies them to the player and refreshes the title
 * and the checks. retranslate() also runs on each LanguageChange.
 */
#include "windows/views/volumemenu.h"

#include "sound/player.h"
#include "windows/desktop/settings.h"

#include <QActionGroup>
#include <QEvent>

VolumeMenu::VolumeMenu(Settings &settings, SoundPlayer &player, QWidget *parent)
    : QMenu(parent)
    , m_settings(settings)
    , m_player(player)
{
    setObjectName(QStringLiteral("volumeMenu"));
    m_mute = addAction(QString());
    m_mute->setObjectName(QStringLiteral("mute"));
    m_mute->setCheckable(true);
    // Toggling mute keeps the current volume and changes only the muted flag.
    connect(m_mute, &QAction::toggled, this, [this](bool on) { choose(m_settings.volume, on); });
    addSeparator();
    auto *group = new QActionGroup(this);
    for (int volume = 100; volume >= 10; volume -= 10) {
        QAction *level = addAction(QString());
        level->setObjectName(QStringLiteral("volume%1").arg(volume));
        level->setCheckable(true);
        group->addAction(level);
        // Choosing a loudness is asking to hear it.
        connect(level, &QAction::triggered, this, [this, volume] { choose(volume, false); });
        m_levels << level;
    }
    retranslate();
}

void VolumeMenu::apply(const Settings &settings, SoundPlayer &player)
{
    player.setVolume(settings.volume, settings.muted);
}

void VolumeMenu::choose(int volume, bool muted)
{
    m_settings.volume = volume;
    m_settings.muted = muted;
    m_settings.save();
    apply(m_settings, m_player);
    retranslate();
}

void VolumeMenu::retranslate()
{
    // The title tells the volume without opening the menu.
    setTitle(m_settings.muted ? tr("音量：消音") : tr("音量：%1%").arg(m_settings.volume));
    // Blocks toggled while the check is set, so the refresh does not call choose() and save again.
    const QSignalBlocker quiet(m_mute);
    m_mute->setText(tr("音を消す"));
    m_mute->setChecked(m_settings.muted);
    for (QAction *level : std::as_const(m_levels)) {
        // The level is read back from the object name: "volume70" from index 6 gives 70.
        const int volume = level->objectName().mid(6).toInt();
        level->setText(QStringLiteral("%1%").arg(volume));
        level->setChecked(volume == m_settings.volume);
    }
}

void VolumeMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
