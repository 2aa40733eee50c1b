/*
 * Puts a keyed action on the main window that opens a reading window. The window is built on the
 * first open from the widgets the subclass's build() returns, with a Close button after them.
 * Every open retranslates, shows and refills it. Language changes reaching the main window are
 * caught by the event filter and passed to retranslate().
 */
#include "windows/views/reading.h"

#include "windows/views/readingwindow.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>

Reading::Reading(const QString &name, const QRect &twips, const QRect &closeTwips, int key, ZoomedWindow &mainWindow)
    : QObject(&mainWindow)
    , m_main(mainWindow)
    , m_name(name)
    , m_twips(twips)
    , m_closeTwips(closeTwips)
{
    m_action = new QAction(this);
    m_action->setObjectName(name + QStringLiteral("Action"));
    m_action->setShortcut(key);
    connect(m_action, &QAction::triggered, this, &Reading::open);
    // Added to the main window so that its shortcut works while that window is active.
    mainWindow.addAction(m_action);
    mainWindow.installEventFilter(this);
}

QWidget *Reading::window() const
{
    return m_window;
}

void Reading::open()
{
    if (!m_window) {
        m_window = new ReadingWindow(m_name, m_twips, m_main);
        QList<QWidget *> order = build(*m_window);

        m_close = new QPushButton(m_window);
        m_close->setObjectName(m_name + QStringLiteral("Close"));
        m_close->setAutoDefault(false);
        m_window->placeAt(m_close, m_closeTwips.x(), m_closeTwips.y(), m_closeTwips.width(), m_closeTwips.height());
        connect(m_close, &QPushButton::clicked, m_window, &QWidget::close);
        order << m_close;
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
        m_first = order.first();
        m_window->follow(m_main);
    }
    // retranslate() comes before open() so the window first appears with current texts; fill()
    // comes after, as it fills the window just opened.
    retranslate();
    m_window->open();
    fill();
    m_first->setFocus();
}

bool Reading::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Returning false lets the event still reach the main window.
    return false;
}
