#pragma once

#include <QMenu>
#include <QPointer>

class Language;
class SoundPlayer;
struct Settings;

// The player's settings: captions, the language, the zoom and fullscreen,
// the hotspot outlines and the pointing hand, the volume. Each choice is kept
// as it is made. None changes the game; they change how it is shown and
// heard. Below them, the hint, which tells without changing the game, and
// the windows the player reads in, such as the help.
class SettingsMenu : public QMenu
{
    Q_OBJECT

public:
    // The zooms, fullscreen and the hint are the windows' actions, with their
    // keys, shown here.
    SettingsMenu(Settings &settings, Language &language, const QList<QAction *> &zooms, QAction *fullScreen,
                 SoundPlayer &sound, QAction *hint, const QList<QAction *> &readings, QWidget *parent);

    // A code from `languages`, or empty for the desktop's: remembered, and
    // shown at once in every window without touching the game.
    void setLanguage(const QString &choice);
    // Opened by a key, the menu stands on its first entry, as a desktop's
    // menu does, and a screen reader says so.
    void focusFirst();

signals:
    // The outlines or the pointing hand were switched.
    void shownChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addToggles(int menu);
    void retranslate();

    Settings &m_settings;
    Language &m_language;
    QList<QAction *> m_zooms;
    QAction *m_fullScreen;
    QMenu *m_languages = nullptr;
    // The check marks the settings' own rows offer, each with its text.
    QList<std::pair<QAction *, const char *>> m_toggles;
    // Where the keys were as the menu opened.
    QPointer<QWidget> m_focusBefore;
};
