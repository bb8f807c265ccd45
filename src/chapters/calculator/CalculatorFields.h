#pragma once

#include "payoff/CalculatorInputs.h"

#include <QWidget>

class Platform;
class QLabel;
class QLineEdit;

// The creditor name, rate, balance and payment fields of a calculator with
// their labels. Leaving a field converts it; the checks of Calculate run all
// three conversions and the payment corrections. The rules come from
// CalculatorInputs; this class only applies their verdicts to the widgets.
class CalculatorFields : public QWidget {
    Q_OBJECT
public:
    CalculatorFields(Platform &platform, CalculatorKind kind, QWidget *parent = nullptr);

    QLabel *LabelName = nullptr;
    QLabel *LabelAPR = nullptr;
    QLabel *LabelBal = nullptr;
    QLabel *LabelPmt = nullptr;
    QLineEdit *EditName = nullptr;
    QLineEdit *EditApr = nullptr;
    QLineEdit *EditBal = nullptr;
    QLineEdit *EditPmt = nullptr;

    // What the fields held at their last conversion; all 0 on activation.
    EnteredValues Entered;

    void EditAprExit() { fieldExit(InputField::Apr, Qt::OtherFocusReason); }
    void EditBalExit() { fieldExit(InputField::Balance, Qt::OtherFocusReason); }
    void EditPmtExit() { fieldExit(InputField::Payment, Qt::OtherFocusReason); }

    // The checks of Calculate, applied; true when the run may start.
    bool CheckForCalculate();

    QLineEdit *edit(InputField field) const;

signals:
    // Any change of a field's text, typed or set by a conversion.
    void inputChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A click that moved the focus out of the field and brought up a box is
    // consumed by the box, as it would be on the desktop.
    void fieldExit(InputField field, Qt::FocusReason reason);
    // Applies a verdict in order; false when it ended in a numeric error.
    bool apply(const InputVerdict &verdict);

    Platform &platform_;
    CalculatorKind kind_;
    bool applying_ = false;
};
