#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class AccessibleValue;

// A widget that shows a figure: its accessible name says what the figure is,
// its value text and its description are the figure as shown, and where the
// figure is one number it has a value interface too (within its bounds where
// it has them); a figure such as "82 Yr 1 Mo" has none, which the bridge
// would read as 0. Labels keep the static-text role, anything else reads as
// a progress bar.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueAccessible(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {} // shown, not set
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    const AccessibleValue *source() const;
};
