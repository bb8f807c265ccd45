#pragma once

#include <QString>
#include <QtPlugin>

// What a widget that shows a figure tells a screen reader besides its name:
// the figure as text and as a number within its bounds. The accessibility
// factory gives every widget that implements it a value interface, so a
// reader hears "Years, 1" or "Progress, 45%" instead of a bare figure or a
// caption without one. A widget calls AnnounceValueChange when its figure
// changes.
class AccessibleValue {
public:
    virtual ~AccessibleValue() = default;
    virtual QString accessibleValueText() const = 0;
    virtual double accessibleValue() const = 0;
    virtual double accessibleMinimum() const = 0;
    virtual double accessibleMaximum() const = 0;
};

#define AccessibleValue_iid "org.quillamy.AccessibleValue"
Q_DECLARE_INTERFACE(AccessibleValue, AccessibleValue_iid)

class QObject;
// Raises the value-change event for `object`'s new figure.
void AnnounceValueChange(QObject *object, double value);
