#pragma once

#include "widgets/AccessibleValue.h"

#include <QLabel>

// A label that shows a whole number within fixed bounds, such as a quiz
// guess. Its accessible name is what the number is ("Years"); the number is
// its value, announced on every change.
class NumberLabel : public QLabel, public AccessibleValue {
    Q_OBJECT
    Q_INTERFACES(AccessibleValue)
public:
    NumberLabel(const QString &name, int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return value_; }
    void setValue(int value); // clamped to the bounds

    QString accessibleValueText() const override { return text(); }
    QVariant accessibleValue() const override { return static_cast<double>(value_); }
    QVariant accessibleMinimum() const override { return static_cast<double>(minimum_); }
    QVariant accessibleMaximum() const override { return static_cast<double>(maximum_); }

private:
    int minimum_;
    int maximum_;
    int value_;
};
