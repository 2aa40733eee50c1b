#pragma once

#include <QObject>

class QAction;
class QPushButton;
class ReadingWindow;
class QTextEdit;
class QWidget;
class ZoomedWindow;

// Help and About in one window: the buttons and keys, the settings menu,
// where the settings and the memo are kept, the version and the licences.
// F1 and the settings menu open it.
class Help : public QObject
{
    Q_OBJECT

public:
    explicit Help(ZoomedWindow &mainWindow);

    QAction *action() const { return m_action; }
    // Made when first opened.
    QWidget *window() const;
    void open();

    // Written out for the window and for the tests.
    static QString text();

    static constexpr int key = Qt::Key_F1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    ZoomedWindow &m_main;
    QAction *m_action = nullptr;
    ReadingWindow *m_window = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_aboutQt = nullptr;
    QPushButton *m_close = nullptr;
};
