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
// Enter in any of the fields asks for Calculate.
class CalculatorFields : public QWidget {
    Q_OBJECT
public:
    CalculatorFields(Platform &platform, CalculatorKind kind, QWidget *parent = nullptr);

    // What the fields held at their last conversion; all 0 on activation.
    const EnteredValues &entered() const { return entered_; }
    void resetEntered() { entered_ = EnteredValues(); }

    QString creditorName() const;
    // Puts the input focus into the creditor's name (arriving on the page).
    void focusName();

    // The checks of Calculate, applied; true when the run may start.
    bool CheckForCalculate();

signals:
    // Any change of a field's text, typed or set by a conversion.
    void inputChanged();
    // Enter pressed in one of the fields.
    void calculateRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A click that moved the focus out of the field and brought up a box is
    // consumed by the box, as it would be on the desktop.
    void fieldExit(InputField field, Qt::FocusReason reason);
    // Applies a verdict in order; false when it ended in a numeric error.
    bool apply(const InputVerdict &verdict);
    QLineEdit *edit(InputField field) const;

    QLabel *LabelName = nullptr;
    QLabel *LabelAPR = nullptr;
    QLabel *LabelBal = nullptr;
    QLabel *LabelPmt = nullptr;
    QLineEdit *EditName = nullptr;
    QLineEdit *EditApr = nullptr;
    QLineEdit *EditBal = nullptr;
    QLineEdit *EditPmt = nullptr;
    EnteredValues entered_;

    Platform &platform_;
    CalculatorKind kind_;
    bool applying_ = false;
};
