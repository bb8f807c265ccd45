#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A fixed list (a combo box the reader picks from and does not type into).
// Qt on Linux names such a list by the item it shows, so a screen reader
// would hear "5" for the extra money; here the name says what the list
// chooses (its accessible name, or its label) and the value is the item shown.
class ListAccessible : public QAccessibleWidget {
public:
    explicit ListAccessible(QComboBox *list);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    QComboBox *list() const;
};
