#include "windows/views/announcer.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace {

// Enough for a screen reader that lags a few messages behind.
constexpr qsizetype keptNotices = 8;

// A notification, or the label in it: no widget of its own, and words that
// never change. The notification has no name, so that Orca speaks the label's
// text once, shows it on a braille display and keeps it among its
// notifications.
class NoticeAccess : public QAccessibleInterface
{
public:
    NoticeAccess(Announcer *owner, const QString &text, QAccessible::Id notice)
        : m_owner(owner), m_text(text), m_notice(notice) {}

    bool isLabel() const { return m_notice != 0; }

    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner ? m_owner->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QAccessibleInterface *parent() const override
    {
        if (isLabel())
            return QAccessible::accessibleInterface(m_notice);
        return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_label ? QAccessible::accessibleInterface(m_label) : nullptr;
    }
    int childCount() const override { return m_label ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_label && child == QAccessible::accessibleInterface(m_label) ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isLabel() ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return m_owner ? QRect(m_owner->mapToGlobal(QPoint()), m_owner->size()) : QRect();
    }
    QAccessible::Role role() const override { return isLabel() ? QAccessible::StaticText : QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }

    void setLabel(QAccessible::Id label) { m_label = label; }

private:
    QPointer<Announcer> m_owner;
    QString m_text;
    QAccessible::Id m_notice = 0; // set on the label: the notification it is in
    QAccessible::Id m_label = 0;  // set on the notification
};

// The announcer holds the latest notification.
class AnnouncerAccess : public QAccessibleWidget
{
public:
    explicit AnnouncerAccess(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Grouping) {}

    Announcer *announcer() const { return static_cast<Announcer *>(widget()); }
    int childCount() const override { return announcer()->latest() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? announcer()->latest() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == announcer()->latest() ? 0 : -1;
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AnnouncerAccess(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Before anything asks for this widget's interface, or it is cached as a
    // plain widget's.
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
}

Announcer::~Announcer()
{
    for (QAccessible::Id id : std::as_const(m_kept))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *Announcer::latest() const
{
    // Kept in pairs: a notification, then its label.
    return m_kept.size() >= 2 ? QAccessible::accessibleInterface(m_kept[m_kept.size() - 2]) : nullptr;
}

void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    while (m_kept.size() >= 2 * keptNotices)
        QAccessible::deleteAccessibleInterface(m_kept.takeFirst());
    auto *notice = new NoticeAccess(this, QString(), 0);
    const QAccessible::Id noticeId = QAccessible::registerAccessibleInterface(notice);
    const QAccessible::Id labelId = QAccessible::registerAccessibleInterface(new NoticeAccess(this, text, noticeId));
    notice->setLabel(labelId);
    m_kept << noticeId << labelId;

    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
