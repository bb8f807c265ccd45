#pragma once

#include <QString>
#include <QVariant>
#include <QtPlugin>

// What a widget that shows a figure tells a screen reader besides its name:
// the figure as shown, and as a value that is a number where the figure is
// one (a guess, a percentage, a price) or the text itself where it is not (a
// chart's readout), with bounds where it has them. The accessibility
// factory gives every widget that implements it a value interface, so a
// reader hears "Years, 1" or "Total Amount Due, 65.50" instead of a bare
// figure or a caption without one. A widget calls AnnounceValueChange when
// its figure changes.
class AccessibleValue {
public:
    virtual ~AccessibleValue() = default;
    virtual QString accessibleValueText() const = 0;
    virtual QVariant accessibleValue() const = 0;
    virtual QVariant accessibleMinimum() const { return {}; } // none: a figure without bounds
    virtual QVariant accessibleMaximum() const { return {}; }
};

#define AccessibleValue_iid "org.quillamy.AccessibleValue"
Q_DECLARE_INTERFACE(AccessibleValue, AccessibleValue_iid)

class QObject;
// Raises the value-change event for `object`'s new figure, a number or the
// text shown.
void AnnounceValueChange(QObject *object, double value);
void AnnounceValueChange(QObject *object, const QString &shown);
