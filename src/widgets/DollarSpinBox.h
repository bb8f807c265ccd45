#pragma once

#include <QSpinBox>

// Whole dollars as the book writes them: "$100,000". It reads what the
// reader types with or without the commas, whatever the regional settings,
// as every other amount in the book is written with commas and ".".
class DollarSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit DollarSpinBox(QWidget *parent = nullptr);

protected:
    QString textFromValue(int value) const override;
};
