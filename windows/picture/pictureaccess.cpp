/*
 * Gives screen readers a pane for the picture area whose children are its stops, and a button for
 * each spot, named by the spot and acted on through the area. The factory hands out these
 * interfaces by class name. Each spot's interface marks the spot as known to readers for as long
 * as the interface lives, and the area checks that mark before dropping a stale identity.
 */
#include "windows/picture/pictureaccess.h"

#include "windows/picture/picturearea.h"
#include "windows/picture/spot.h"

#include <QAccessibleWidget>

namespace {

class SpotAccess : public QAccessibleWidget
{
public:
    // The destructor clears the mark only while the watched widget is still a Spot, since spot()
    // gives null otherwise.
    explicit SpotAccess(Spot *spot) : QAccessibleWidget(spot, QAccessible::Button) { spot->setKnownToReaders(true); }
    ~SpotAccess() override
    {
        if (Spot *met = spot())
            met->setKnownToReaders(false);
    }

    Spot *spot() const { return qobject_cast<Spot *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? spot()->name() : QAccessibleWidget::text(t);
    }
    PictureArea *area() const { return qobject_cast<PictureArea *>(spot()->parentWidget()); }

    // Only what shows inside the picture area.
    QRect rect() const override
    {
        const QWidget *parent = spot()->parentWidget();
        // Clipped to the area's rectangle, so a spot reaching past the picture's edge reports only
        // its visible part, in screen coordinates.
        const QRect r = spot()->geometry().intersected(parent->rect());
        return QRect(parent->mapToGlobal(r.topLeft()), r.size());
    }

    QStringList actionNames() const override
    {
        return {pressAction(), setFocusAction(), doubleClickAction()};
    }

    void doAction(const QString &name) override
    {
        // Focus is set directly; press and double click go through the area's activate, which
        // ignores spots that are not stops and sends a click before the double click.
        if (name == setFocusAction())
            spot()->setFocus(Qt::OtherFocusReason);
        else if ((name == pressAction() || name == doubleClickAction()) && area())
            area()->activate(spot(), name == doubleClickAction());
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        // These match the keys the area itself handles: Return clicks, Shift with Return
        // double-clicks.
        if (name == pressAction())
            return {QStringLiteral("Return")};
        if (name == doubleClickAction())
            return {QStringLiteral("Shift+Return")};
        return {};
    }

    static QString doubleClickAction() { return QStringLiteral("Double click"); }
};

class PictureAccess : public QAccessibleWidget
{
public:
    explicit PictureAccess(PictureArea *area) : QAccessibleWidget(area, QAccessible::Pane) {}

    PictureArea *area() const { return static_cast<PictureArea *>(widget()); }

    int childCount() const override { return int(area()->stops().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // The index follows the stops' order, the one the arrow keys walk; an index out of range
        // gives a null spot.
        return QAccessible::queryAccessibleInterface(area()->stops().value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(area()->stops().indexOf(qobject_cast<Spot *>(child ? child->object() : nullptr)));
    }

    QAccessibleInterface *focusChild() const override
    {
        for (Spot *stop : area()->stops()) {
            if (stop->hasFocus())
                return QAccessible::queryAccessibleInterface(stop);
        }
        return nullptr;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        auto *spot = qobject_cast<Spot *>(area()->childAt(area()->mapFromGlobal(QPoint(x, y))));
        // Only a stop is reported; any other child under the point, or none, gives no interface.
        return area()->stops().contains(spot) ? QAccessible::queryAccessibleInterface(spot) : nullptr;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("PictureArea"))
        return new PictureAccess(static_cast<PictureArea *>(object));
    if (className == QLatin1String("Spot"))
        return new SpotAccess(static_cast<Spot *>(object));
    return nullptr;
}

} // namespace

void installPictureAccess()
{
    // Before anything asks for an interface of these widgets, or it is
    // cached as a plain widget's.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
