#pragma once

#include "widgets/AccessibleValue.h"

#include <QWidget>

// A progress bar from 0 to 100 that shows its percentage: white background,
// black bar, the figure drawn black over white and white over black so it
// stays readable wherever the bar ends. A screen reader reads it as a
// progress bar named "Progress" whose value is the percentage.
class PercentGauge : public QWidget, public AccessibleValue {
    Q_OBJECT
    Q_INTERFACES(AccessibleValue)
public:
    explicit PercentGauge(QWidget *parent = nullptr);

    int value() const { return value_; }
    void setValue(int percent); // clamped to 0..100
    QString text() const;

    QSize sizeHint() const override;

    QString accessibleValueText() const override { return text(); }
    QVariant accessibleValue() const override { return static_cast<double>(value_); }
    QVariant accessibleMinimum() const override { return 0.0; }
    QVariant accessibleMaximum() const override { return 100.0; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int value_ = 0;
};
