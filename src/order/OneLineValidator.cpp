/*
 * Passes the field's text through OneLine on each validation and rewrites it in place, so no input
 * is rejected.
 */
#include "order/OneLineValidator.h"

#include "print/PrintText.h"
#include "platform/ToQt.h"

QValidator::State OneLineValidator::validate(QString &input, int &position) const
{
    const auto oneLine = [](const QString &text) { return ToQt(OneLine(text.toStdString())); };
    const QString flat = oneLine(input);
    // Text already flat keeps its cursor untouched.
    if (flat != input) {
        // The cursor stays after the same character it followed.
        position = static_cast<int>(oneLine(input.left(position)).size());
        input = flat;
    }
    return Acceptable;
}
