/*
 * Keeps this run's messages and shows them in a list. add and setOpening fill m_texts whether or
 * not the window has been built. fill copies the messages into the list each time, with the newest
 * at the bottom and current. m_opening records that the only entry is the opening text, which
 * setOpening can replace until add first stores something.
 */
#include "windows/views/history.h"

#include "windows/views/readingwindow.h"
#include "windows/views/windowplaces.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

History::History(ZoomedWindow &mainWindow)
    : Reading(QStringLiteral("history"), windowPlaces::memocyo, QRect(2340, 4920, 1455, 375), key, mainWindow)
{
    History::retranslate();
}

void History::add(const QString &text)
{
    // Look around empties the line; that shows nothing.
    if (text.isEmpty())
        return;
    // Once a real message arrives, the opening text stays as the first entry and setOpening
    // changes nothing more.
    m_opening = false;
    m_texts << text;
}

void History::setOpening(const QString &text)
{
    // The list is replaced only when it is empty or holds just the opening text, so a language
    // change before the game speaks swaps that text in place.
    if (!m_texts.isEmpty() && !m_opening)
        return;
    m_texts = QStringList{text};
    m_opening = true;
}

QList<QWidget *> History::build(ReadingWindow &window)
{
    m_list = new QListWidget(&window);
    m_list->setObjectName(QStringLiteral("historyList"));
    window.placeAt(m_list, 120, 120, 5895, 4695);
    window.setGothic(m_list, 12);
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves out of the list rather than stepping through its rows.
    m_list->setTabKeyNavigation(false);
    return {m_list};
}

void History::fill()
{
    m_list->clear();
    m_list->addItems(m_texts);
    // The newest text first in sight and in focus; older ones are above it.
    m_list->setCurrentRow(m_list->count() - 1);
    m_list->scrollToBottom();
}

void History::retranslate()
{
    action()->setText(tr("メッセージの履歴"));
    if (!window())
        return;
    window()->setWindowTitle(tr("メッセージの履歴"));
    m_list->setAccessibleName(tr("これまでのメッセージ（古い順）"));
    closeButton()->setText(tr("閉じる"));
}
