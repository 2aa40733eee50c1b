#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QAction;
class QPushButton;
class QWidget;
class ReadingWindow;
class ZoomedWindow;

// Something the player reads beside the game, such as the help: a key and a
// menu choice that open it, and a window, made when first opened, that
// holds what is read above a Close button.
class Reading : public QObject
{
    Q_OBJECT

public:
    // The opening choice, for the menu; its key works on the main window.
    QAction *action() const { return m_action; }
    // Made when first opened.
    QWidget *window() const;
    void open();

protected:
    // `name` names the window, and with "Action" and "Close" after it the
    // choice and the button; the places are in twips.
    Reading(const QString &name, const QRect &twips, const QRect &closeTwips, int key, ZoomedWindow &mainWindow);

    // Makes what is read in the window and any buttons of its own, in the
    // order Tab takes them; the Close button follows them. The first has the
    // focus whenever the window opens.
    virtual QList<QWidget *> build(ReadingWindow &window) = 0;
    // Shows what there is to read now, in the window just opened.
    virtual void fill() = 0;
    // The choice's text, and the window's once it is made.
    virtual void retranslate() = 0;

    QPushButton *closeButton() const { return m_close; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZoomedWindow &m_main;
    const QString m_name;
    const QRect m_twips;
    const QRect m_closeTwips;
    QAction *m_action = nullptr;
    ReadingWindow *m_window = nullptr;
    QPushButton *m_close = nullptr;
    QWidget *m_first = nullptr;
};
