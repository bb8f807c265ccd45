#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list: a fixed one (picked from, not typed into), or an
// editable one named by NameList. Qt on Linux names a list by the entry it
// shows, so a screen reader would hear "5" for the extra money or "USA" for
// the country; here the name says what the list chooses (its accessible
// name, or its label) and the value is the entry shown. As with Qt's own,
// its first child is the drop-down's list of items, an editable list's
// second its typing field (which takes the focus); the press and show-menu
// actions open and close the drop-down.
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
