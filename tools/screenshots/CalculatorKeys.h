#pragma once

class ChapterFrame;
class QString;
class QWidget;

// What the calculator scenes do to chapter 2's or chapter 7's calculator:
// fill its four fields and press its Calculate button.
void FillCalculator(QWidget *w, const QString &name, const QString &apr, const QString &balance,
                    const QString &payment);
void PressCalculate(QWidget *w);
// Chapter 2's calculator page with the README's card (Harbor Bank, 18 %,
// $5,000.00, $125.00 a month) worked out.
void ShowHarborBankRun(ChapterFrame *chapter2);
