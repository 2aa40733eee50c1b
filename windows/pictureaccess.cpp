/*
 * Gives screen readers the picture area as a pane whose children are its keyboard stops, one child
 * for each index of the area's stops list. Each child asks the area, at every call, for the name,
 * place, focus and count of the stop at its index, so a new scene needs no new interfaces. Child
 * interfaces are made and registered on first request, and their ids are kept per index and
 * deleted with the pane. Pressing a child goes through the area's activate(), and focusing it sets
 * the area's focus and current stop, so a reader's action is the same as the keys'.
 */
#include "windows/pictureaccess.h"

#include "windows/picturearea.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// A stop has no widget of its own; it is an index into the area's stops and
// answers for whatever stands there now.
class StopAccess : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    StopAccess(PictureArea *area, int index) : m_area(area), m_index(index) {}

    // Only the upper bound is checked because indexes come only from the pane's list size and so
    // are never negative. An index past a list that has shrunk stays registered but reads as
    // invalid until the stops grow back.
    bool isValid() const override { return m_area && m_index < m_area->stops().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_area ? m_area->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_area.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        // QStringList::value gives an empty name when the names list is shorter than the stops.
        return t == QAccessible::Name && isValid() ? m_area->names().value(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The place is in twips. onArea turns it into the area's pixels, and the result is clipped
        // so that a stop reaching past the picture's edge reports only what shows, then moved to
        // screen coordinates.
        const QRect r = m_area->onArea(m_area->stops()[m_index].place).intersected(m_area->rect());
        return QRect(m_area->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = m_area->hasFocus() && m_area->current() == m_index;
        s.invisible = !m_area->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return {pressAction(), setFocusAction(), doubleClickAction()};
    }

    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        // Focus comes first because setCurrent announces only while the area has focus, so the
        // reader hears the stop it asked for. setCurrent also wraps an index that falls out of
        // range.
        if (name == setFocusAction()) {
            m_area->setFocus(Qt::OtherFocusReason);
            m_area->setCurrent(m_index);
        } else if (name == pressAction() || name == doubleClickAction()) {
            m_area->activate(m_index, name == doubleClickAction());
        }
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        if (name == doubleClickAction())
            return {QStringLiteral("Shift+Return")};
        return {};
    }

    static QString doubleClickAction() { return QStringLiteral("Double click"); }

private:
    QPointer<PictureArea> m_area;
    int m_index;
};

class PictureAccess : public QAccessibleWidget
{
public:
    explicit PictureAccess(PictureArea *area) : QAccessibleWidget(area, QAccessible::Pane) {}

    ~PictureAccess() override
    {
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    PictureArea *area() const { return static_cast<PictureArea *>(widget()); }

    int childCount() const override { return int(area()->stops().size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Interfaces for every lower index are made as well, so each id stays at the position that
        // matches its index.
        while (m_children.size() <= index) {
            m_children << QAccessible::registerAccessibleInterface(
                new StopAccess(area(), int(m_children.size())));
        }
        return QAccessible::accessibleInterface(m_children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        return area()->hasFocus() ? child(area()->current()) : nullptr;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Stops stand in reading order, not stacking order; where they
        // overlap the smaller one is the one that shows there.
        QAccessibleInterface *found = nullptr;
        for (int i = 0; i < childCount(); ++i) {
            const QRect r = child(i)->rect();
            // For a point inside a 40 by 30 spot lying on a 640 by 480 bare picture, both
            // rectangles contain it, and 1200 is less than 307200, so the spot wins. On equal
            // sizes the earlier stop keeps it.
            if (r.contains(x, y) && (!found || r.width() * r.height() < found->rect().width() * found->rect().height()))
                found = child(i);
        }
        return found;
    }

private:
    mutable QList<QAccessible::Id> m_children;
};

} // namespace

QAccessibleInterface *pictureAccessFactory(const QString &className, QObject *object)
{
    // Any other class gets null, so QAccessible goes on to other factories or its default
    // interface.
    if (className == QLatin1String("PictureArea") && object && object->isWidgetType())
        return new PictureAccess(static_cast<PictureArea *>(object));
    return nullptr;
}
