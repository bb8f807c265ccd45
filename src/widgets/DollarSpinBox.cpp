#include "widgets/DollarSpinBox.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"

#include <QLocale>

DollarSpinBox::DollarSpinBox(QWidget *parent) : QSpinBox(parent)
{
    // The locale reads typed text back: its separator must be the comma
    // that textFromValue writes.
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setPrefix(QStringLiteral("$"));
}

QString DollarSpinBox::textFromValue(int value) const { return ToQt(IntToCommaStr(value)); }
