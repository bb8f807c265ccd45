#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
struct PayoffRun;

// The read-only result figures of a payoff: payoff time in years and months,
// the number of payments, the interest and the money paid, and optionally one
// more line (the average payment, or the money saved).
class PayoffResultPanel : public QFrame {
    Q_OBJECT
public:
    // caption: a heading line over the figures, or empty; extraLabel: the
    // label of the extra line, or empty for none. The chapter names the fields.
    PayoffResultPanel(const QString &caption, const QString &extraLabel, int pixelSize, QWidget *parent = nullptr);

    QLineEdit *Years = nullptr;
    QLineEdit *Months = nullptr;
    QLineEdit *TotalPayments = nullptr;
    QLineEdit *InterestPaid = nullptr;
    QLineEdit *MoneyPaid = nullptr;
    QLineEdit *Extra = nullptr; // null without an extra line

    // Years, months, payments, interest and money paid from a run.
    void showFigures(const PayoffRun &run);
    void clearFigures();
    // The figure fields, for painting them at once.
    QList<QWidget *> figureWidgets() const;

private:
    QLineEdit *addField(const QString &objectName);

    int pixelSize_;
};
