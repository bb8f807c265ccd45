#include "CalculatorKeys.h"

#include "widgets/ChapterFrame.h"

#include <QLineEdit>
#include <QPushButton>

void FillCalculator(QWidget *w, const QString &name, const QString &apr, const QString &balance,
                    const QString &payment)
{
    const auto field = [w](const char *n) { return w->findChild<QLineEdit *>(QLatin1String(n)); };
    field("EditName")->setText(name);
    field("EditApr")->setText(apr);
    field("EditBal")->setText(balance);
    field("EditPmt")->setText(payment);
}

void PressCalculate(QWidget *w)
{
    // Chapter 7 calls it Go Figure.
    auto *button = w->findChild<QPushButton *>(QStringLiteral("BtnGoFigure"));
    if (!button)
        button = w->findChild<QPushButton *>(QStringLiteral("BtnCalculate"));
    // As a mouse press does: the button takes the focus, which a run keeps.
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

void ShowHarborBankRun(ChapterFrame *chapter2)
{
    chapter2->show();
    chapter2->ShowPage(8);
    FillCalculator(chapter2, QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
                   QStringLiteral("125"));
    PressCalculate(chapter2);
}
