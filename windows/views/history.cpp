#include "windows/views/history.h"

#include "windows/views/readingwindow.h"
#include "windows/views/windowplaces.h"

#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>

History::History(ZoomedWindow &mainWindow)
    : QObject(&mainWindow)
    , m_main(mainWindow)
{
    m_action = new QAction(this);
    m_action->setObjectName(QStringLiteral("historyAction"));
    m_action->setShortcut(key);
    connect(m_action, &QAction::triggered, this, &History::open);
    mainWindow.addAction(m_action);
    mainWindow.installEventFilter(this);
    retranslate();
}

void History::add(const QString &text)
{
    // Look around empties the line; that shows nothing.
    if (text.isEmpty())
        return;
    m_opening = false;
    m_texts << text;
}

void History::setOpening(const QString &text)
{
    if (!m_texts.isEmpty() && !m_opening)
        return;
    m_texts = QStringList{text};
    m_opening = true;
}

QWidget *History::window() const
{
    return m_window;
}

void History::open()
{
    if (!m_window) {
        m_window = new ReadingWindow(QStringLiteral("history"), windowPlaces::memocyo, m_main);

        m_list = new QListWidget(m_window);
        m_list->setObjectName(QStringLiteral("historyList"));
        m_window->placeAt(m_list, 120, 120, 5895, 4695);
        m_window->setGothic(m_list, 12);
        m_list->setWordWrap(true);
        m_list->setAlternatingRowColors(true);
        m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setTabKeyNavigation(false);

        m_close = new QPushButton(m_window);
        m_close->setObjectName(QStringLiteral("historyClose"));
        m_close->setAutoDefault(false);
        m_window->placeAt(m_close, 2340, 4920, 1455, 375);
        connect(m_close, &QPushButton::clicked, m_window, &QWidget::close);
        m_window->setTabOrder(m_list, m_close);
    }
    retranslate();
    m_list->clear();
    m_list->addItems(m_texts);
    m_window->open();
    // The newest text first in sight and in focus; older ones are above it.
    m_list->setCurrentRow(m_list->count() - 1);
    m_list->scrollToBottom();
    m_list->setFocus();
}

bool History::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return false;
}

void History::retranslate()
{
    m_action->setText(tr("メッセージの履歴"));
    if (!m_window)
        return;
    m_window->setWindowTitle(tr("メッセージの履歴"));
    m_list->setAccessibleName(tr("これまでのメッセージ（古い順）"));
    m_close->setText(tr("閉じる"));
}
