#include "accessibility/ValueAccessible.h"

#include "widgets/AccessibleValue.h"

#include <QLabel>

ValueAccessible::ValueAccessible(QWidget *widget)
    : QAccessibleWidget(widget, qobject_cast<QLabel *>(widget) ? QAccessible::StaticText : QAccessible::ProgressBar)
{
}

// Null if the widget does not implement AccessibleValue; the value and its bounds are then invalid
// QVariants, and text() falls back to the base class.
const AccessibleValue *ValueAccessible::source() const { return qobject_cast<AccessibleValue *>(object()); }

QString ValueAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && source())
        return source()->accessibleValueText();
    // The figure as the screen shows it, beside the caption the name gives.
    if (t == QAccessible::Description && source() && widget()->accessibleDescription().isEmpty())
        return source()->accessibleValueText();
    return QAccessibleWidget::text(t);
}

void *ValueAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // A value only where the figure is one number: the bridge would read
    // "82 Yr 1 Mo" as 0.
    if (t == QAccessible::ValueInterface) {
        const QVariant value = currentValue();
        if (value.typeId() == QMetaType::QString || !value.isValid())
            return nullptr;
        return static_cast<QAccessibleValueInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QVariant ValueAccessible::currentValue() const { return source() ? source()->accessibleValue() : QVariant(); }
// A figure with bounds moves in whole steps; one without has no step.
QVariant ValueAccessible::minimumStepSize() const { return minimumValue().isValid() ? QVariant(1) : QVariant(); }
QVariant ValueAccessible::maximumValue() const { return source() ? source()->accessibleMaximum() : QVariant(); }
QVariant ValueAccessible::minimumValue() const { return source() ? source()->accessibleMinimum() : QVariant(); }
