#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWidget>

// Reads each new message out to a screen reader. A label's new text is not
// news to Orca (it speaks name changes of the focused object only), but a
// notification that shows is; so every message becomes a notification of
// its own, holding its text as a label, as desktop notifications do. Each
// one keeps its words for good: a screen reader that asks late still hears
// what was said then, not what the line says by now.
//
// The widget shows nothing and takes no input; it is where the
// notifications hang in the accessible tree.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);
    ~Announcer() override;

    // An empty text is no news.
    void announce(const QString &text);
    // The latest notification, or null before the first.
    QAccessibleInterface *latest() const;

private:
    // Ids of the notifications and their labels still kept, oldest first.
    QList<QAccessible::Id> m_kept;
};
