#pragma once

#include <QAccessibleWidget>

class QLabel;

// A short line read within another label's name (readWithin): labelled
// by that label, so a screen reader reading the dialog passes it by.
class PartLabelAccessible : public QAccessibleWidget {
public:
    PartLabelAccessible(QLabel *part, QLabel *whole);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    QLabel *whole_;
};
