#include "accessibility/PartLabelAccessible.h"

#include <QLabel>

PartLabelAccessible::PartLabelAccessible(QLabel *part, QLabel *whole)
    : QAccessibleWidget(part, QAccessible::StaticText), whole_(whole)
{
}

QString PartLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<QLabel *>(widget())->text();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
PartLabelAccessible::relations(QAccessible::Relation match) const
{
    auto rels = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
        if (QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(whole_))
            rels.append({whole, QAccessible::Label});
    return rels;
}
