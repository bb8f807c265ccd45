/*
 * Keeps what a label shows and what assistive tools hear in step: a changed value is set, then
 * announced, and a figure that parses is reported as a number.
 */
#include "widgets/ValueLabel.h"

ValueLabel::ValueLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAccessibleName(caption);
}

void ValueLabel::setValue(const QString &value)
{
    if (value == text())
        return;
    setText(value);
    AnnounceValueChange(this, value);
}

QVariant ValueLabel::accessibleValue() const
{
    // "$1,404.63" is 1404.63, so a bridge that wants numbers gets one.
    QString figure = text();
    figure.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    bool number = false;
    const double value = figure.toDouble(&number);
    // Text that doesn't parse, such as "15 Yr 3 Mo", is returned exactly as shown.
    return number ? QVariant(value) : QVariant(text());
}
