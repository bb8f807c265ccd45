#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class AccessibleValue;

// A widget that shows a figure: its accessible name says what the figure is,
// its value is the figure (as text, and as a number, within its bounds where
// it has them, or as the text where the figure is not a number).
// Labels keep the static-text role, anything else reads as a progress bar.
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
