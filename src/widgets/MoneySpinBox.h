#pragma once

#include <QDoubleSpinBox>

// Dollars and cents as the book writes them: "$1,250.55". Like
// DollarSpinBox it reads typed text with or without the commas, whatever
// the regional settings.
class MoneySpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit MoneySpinBox(QWidget *parent = nullptr);

protected:
    QString textFromValue(double value) const override;
};
