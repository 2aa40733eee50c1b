#pragma once

#include <QMenu>

class QAction;
class SoundPlayer;
struct Settings;

// The settings menu's choice of volume, in steps of a tenth, and mute. The
// choice is remembered in the settings and applied to every sound at once,
// the one sounding included; muted, the game counts as unheard and shows its
// captions.
class VolumeMenu : public QMenu
{
    Q_OBJECT

public:
    VolumeMenu(Settings &settings, SoundPlayer &player, QWidget *parent = nullptr);

    // Puts the remembered choice into effect, before any menu is made.
    static void apply(const Settings &settings, SoundPlayer &player);

protected:
    void changeEvent(QEvent *event) override;

private:
    void choose(int volume, bool muted);
    void retranslate();

    Settings &m_settings;
    SoundPlayer &m_player;
    QAction *m_mute = nullptr;
    QList<QAction *> m_levels;
};
