#pragma once

#include "widgets/AccessibleValue.h"

#include <QLabel>

// A label that shows a figure beside its caption (a price, a total, a
// payoff time, a chart's readout). A screen reader hears the caption as the
// label's name and the figure as its value ("Total Amount Due", "37.00"; a
// number where the figure reads as one), and hears the figure change:
// setValue announces it whenever the shown text changes.
class ValueLabel : public QLabel, public AccessibleValue {
    Q_OBJECT
    Q_INTERFACES(AccessibleValue)
public:
    explicit ValueLabel(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return accessibleName(); }
    void setValue(const QString &value);

    QString accessibleValueText() const override { return text(); }
    QVariant accessibleValue() const override;
};
