/*
 * Makes each checkable menu action speak its on or off state as part of its accessible name.
 * installChoiceAccess registers factory with QAccessible once. For a checkable QAction, factory
 * takes the first QMenu among the action's associated objects and wraps the pair in a
 * ChoiceAccess. ChoiceAccess holds both through QPointer, so once either is destroyed isValid is
 * false and each query returns an empty text, an empty rectangle or an invalid state. The entry
 * reports no children and takes its parent from the menu's own interface.
 */
#include "windows/views/choiceaccess.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// One action seen inside one menu, the menu being the first one factory found for the action.
class ChoiceAccess : public QAccessibleInterface
{
public:
    ChoiceAccess(QMenu *menu, QAction *action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // The state is in the name: screen readers speak a menu entry's
        // name, and its checked state, if at all, only while it is on.
        if (t == QAccessible::Name) {
            // Ampersands mark mnemonics and would otherwise be read aloud; for example "&Sound"
            // becomes "Sound", and every '&' is removed, doubled ones too.
            const QString name = QString(m_action->text()).remove(u'&');
            return m_action->isChecked() ? QCoreApplication::translate("SettingsMenu", "%1：オン").arg(name)
                                         : QCoreApplication::translate("SettingsMenu", "%1：オフ").arg(name);
        }
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry is in the menu's own coordinates, while screen readers expect screen
        // ones, so the top left is mapped to global and the size is kept.
        const QRect r = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
    }

    // A menu entry still: the menu finds only those among its children.
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // A closed menu, or a hidden action, makes the entry invisible.
        s.invisible = !m_menu->isVisible() || !m_action->isVisible();
        s.focusable = true;
        s.focused = m_menu->activeAction() == m_action;
        s.checkable = true;
        s.checked = m_action->isChecked();
        s.disabled = !m_action->isEnabled();
        return s;
    }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only an object whose class name is exactly QAction is wrapped; returning null leaves any
    // other object to Qt's other factories.
    auto *action = className == QLatin1String("QAction") ? qobject_cast<QAction *>(object) : nullptr;
    if (!action || !action->isCheckable())
        return nullptr;
    // An action that is held by no menu gets no interface from here.
    for (QObject *holder : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return new ChoiceAccess(menu, action);
    }
    return nullptr;
}

} // namespace

void installChoiceAccess()
{
    // Before a screen reader asks for an entry, or it is cached as a plain one.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
