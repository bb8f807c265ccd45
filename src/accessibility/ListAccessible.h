#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list named by what it chooses (see NameList): Qt's own
// interface on Linux names a list by its current entry. This one shows the
// list as Qt's does (its drop-down, then its typing field; open and close by
// action), with the given name for the name and the entry for the value.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QComboBox *list() const;
};
