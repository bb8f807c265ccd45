#include "widgets/MoneySpinBox.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"

#include <QLocale>

#include <cmath>

MoneySpinBox::MoneySpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    // The locale reads typed text back: its separators must be the comma and
    // point that textFromValue writes.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setPrefix(QStringLiteral("$"));
    setDecimals(2);
}

QString MoneySpinBox::textFromValue(double value) const
{
    return ToQt(CentsText(std::llround(value * 100), CommaMoney));
}
