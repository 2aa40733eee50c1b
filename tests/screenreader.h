#pragma once

#include "windows/views/announcer.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

// Reads what the game last announced to a screen reader, from the accessible
// tree as a screen reader does. Offscreen no screen reader listens, so the
// notifications are found where they hang rather than caught on the way.
class ScreenReader
{
public:
    explicit ScreenReader(QWidget *window)
        : m_announcer(window->findChild<Announcer *>())
        , m_seen(latestId())
    {
    }

    // The words of the notification that came since the last call, if one did.
    QStringList heard()
    {
        const QAccessible::Id latest = latestId();
        if (latest == m_seen)
            return {};
        m_seen = latest;
        QAccessibleInterface *notice = QAccessible::accessibleInterface(latest);
        QStringList words;
        for (int i = 0; i < notice->childCount(); ++i)
            words << notice->child(i)->text(QAccessible::Name);
        return {words.join(u' ')};
    }

private:
    QAccessible::Id latestId() const
    {
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(m_announcer)->child(0);
        return shown && shown->role() == QAccessible::Notification ? QAccessible::uniqueId(shown) : 0;
    }

    Announcer *m_announcer;
    QAccessible::Id m_seen;
};
