#pragma once

#include <QMenu>

class Language;
class SoundPlayer;
class ViewControl;
struct Settings;

// The player's settings: captions, the language, the zoom and fullscreen,
// the hotspot outlines and the pointing hand, the volume. Each choice is kept
// as it is made. None changes the game; they change how it is shown and
// heard. Below them, the windows the player reads in, such as the help.
class SettingsMenu : public QMenu
{
    Q_OBJECT

public:
    SettingsMenu(Settings &settings, Language &language, ViewControl &view, SoundPlayer &sound,
                 const QList<QAction *> &readings, QWidget *parent);

    // "ja", "en", or empty for the desktop's: remembered, and shown at once
    // in every window without touching the game.
    void setLanguage(const QString &choice);

signals:
    // The outlines or the pointing hand were switched.
    void shownChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QAction *toggle(const char *name, bool Settings::*field);
    void retranslate();

    Settings &m_settings;
    Language &m_language;
    ViewControl &m_view;
    QAction *m_captions = nullptr;
    QMenu *m_languages = nullptr;
    QAction *m_reveal = nullptr;
    QAction *m_pointing = nullptr;
    QAction *m_describe = nullptr;
};
