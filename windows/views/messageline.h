#pragma once

#include <QObject>
#include <QString>

class Announcer;
class History;
class QLabel;
class QWidget;
class ZoomedWindow;
struct Settings;

// What the game tells the player, however it is told: the message line
// `labmes`, the boxes, the caption of what the voice says, the words for
// what the picture shows, a screen reader's share of each, and the history
// that keeps what the line and the boxes showed. The stage brings it what
// the rules tell; the main window, what the player's commands and the sight
// in front of them call for. It calls back neither.
class MessageLine : public QObject
{
    Q_OBJECT

public:
    // The widgets of the main window it speaks through; the window lays
    // them out.
    struct Widgets
    {
        QLabel *line = nullptr;        // `labmes`
        QLabel *caption = nullptr;     // over the bottom of the picture
        QLabel *description = nullptr; // over the top of the picture
        Announcer *announcer = nullptr;
        QWidget *picture = nullptr;    // what the description is of
    };

    // `scene` is the one in sight at the start: it is described, not told.
    MessageLine(ZoomedWindow &window, const Widgets &widgets, const Settings &settings, int scene);

    // What the rules tell the player, as it happens.
    void say(const QString &text);
    void box(const QString &text);
    bool confirmQuit();
    // What the voice says, until the player's next command.
    void showCaption(const QString &text);
    // The player starts a command: the voice of the last one is done.
    void newCommand();
    // For a screen reader alone.
    void announce(const QString &text);
    // What the player sees now, in words: the scene, or, while the picture
    // is hidden, what is behind it. A new sight is told aloud.
    void describe(int scene, bool pictureShown);
    // The description over the picture, as the settings have it now.
    void applySettings();

    History &history() { return *m_history; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showDescription(bool aloud);

    ZoomedWindow &m_window;
    const Settings &m_settings;
    QLabel *m_labmes;
    QLabel *m_caption;
    QLabel *m_description;
    Announcer *m_announcer;
    QWidget *m_picture;
    History *m_history; // the window's child
    bool m_startTextShown = true;
    bool m_openingRead = false;
    int m_described; // the scene described last, or lookingBehind
};
