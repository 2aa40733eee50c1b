#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>

class QAction;
class QListWidget;
class QPushButton;
class ReadingWindow;
class ZoomedWindow;

// The back log: every text the message line and the game's boxes showed in
// this run, oldest first, as they were shown. Reading it changes nothing in
// the game.
class History : public QObject
{
    Q_OBJECT

public:
    // The history opens from its key on the main window and from the menu
    // through action().
    explicit History(ZoomedWindow &mainWindow);

    void add(const QString &text);
    // The message line's text before the game has said anything; it stands
    // first, and follows the language until the game speaks.
    void setOpening(const QString &text);
    const QStringList &texts() const { return m_texts; }

    QAction *action() const { return m_action; }
    // Made when first opened.
    QWidget *window() const;
    void open();

    static constexpr int key = Qt::Key_L;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    ZoomedWindow &m_main;
    QStringList m_texts;
    bool m_opening = false;
    QAction *m_action = nullptr;
    ReadingWindow *m_window = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_close = nullptr;
};
