#include "accessibility/ListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

ListAccessible::ListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox *ListAccessible::list() const { return static_cast<QComboBox *>(widget()); }

// As Qt's own combo box: the list of items first, whose current item is
// selected, then the entry field of an editable one.
int ListAccessible::childCount() const { return list()->lineEdit() ? 2 : 1; }

QAccessibleInterface *ListAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(list()->view());
    if (index == 1 && list()->lineEdit())
        return QAccessible::queryAccessibleInterface(list()->lineEdit());
    return nullptr;
}

int ListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == list()->view())
        return 0;
    if (child->object() == list()->lineEdit())
        return 1;
    return -1;
}

QString ListAccessible::text(QAccessible::Text t) const
{
    // An editable list gives the typed text as it stands, even if it matches no entry; a fixed
    // list gives its current entry without outer spaces.
    if (t == QAccessible::Value)
        return list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText().trimmed();
    return QAccessibleWidget::text(t); // the name: the accessible name, else the label's text
}

QAccessible::State ListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = list()->isVisible() && list()->view()->isVisible();
    s.editable = list()->isEditable();
    return s;
}

QStringList ListAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ListAccessible::doAction(const QString &action)
{
    // Both actions toggle the popup, so showing the menu of an open list closes it.
    if (action != showMenuAction() && action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    if (list()->view()->isVisible())
        list()->hidePopup();
    else
        list()->showPopup();
}
