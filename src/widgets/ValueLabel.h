#pragma once

#include <QLabel>

// A label that shows a figure beside its caption (a price, a total, a
// payoff time). A screen reader hears the caption as the label's name and
// the figure as its value ("Total Amount Due", "37.00"), and hears the
// figure change: setValue raises the accessible value-change event, through
// AccessibleEvents, whenever the shown text changes.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    explicit ValueLabel(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return accessibleName(); }
    void setValue(const QString &value);
};
