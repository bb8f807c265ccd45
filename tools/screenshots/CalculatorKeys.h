#pragma once

class QString;
class QWidget;

// What the calculator scenes do to chapter 2's or chapter 7's calculator:
// fill its four fields and press its Calculate button.
void FillCalculator(QWidget *w, const QString &name, const QString &apr, const QString &balance,
                    const QString &payment);
void PressCalculate(QWidget *w);
