#include "accessibility/ListAccessible.h"

#include <QComboBox>

ListAccessible::ListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox *ListAccessible::list() const { return static_cast<QComboBox *>(widget()); }

QString ListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return list()->currentText().trimmed();
    return QAccessibleWidget::text(t); // the name: the accessible name, else the label's text
}

QStringList ListAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void ListAccessible::doAction(const QString &action)
{
    if (action == showMenuAction())
        list()->showPopup();
    else
        QAccessibleWidget::doAction(action);
}
