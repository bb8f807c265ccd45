#pragma once

#include <QAccessibleWidget>

class QPushButton;

// A push button with a BusyLook: read as Qt reads a push button (its
// caption, pressed and default states, the press action) and, while its
// run goes, in the busy state, so an assistive tool knows that the button
// that keeps the focus is at work and not to be pressed.
class BusyButtonAccessible : public QAccessibleWidget {
public:
    explicit BusyButtonAccessible(QPushButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPushButton *button() const;
};
