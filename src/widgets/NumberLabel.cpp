#include "widgets/NumberLabel.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"

#include <algorithm>

NumberLabel::NumberLabel(const QString &name, int minimum, int maximum, QWidget *parent)
    : QLabel(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)), value_(minimum)
{
    setAccessibleName(name);
    setText(ToQt(PlainIntText(value_)));
}

void NumberLabel::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    const bool changed = value != value_;
    value_ = value;
    setText(ToQt(PlainIntText(value_)));
    if (changed)
        AnnounceValueChange(this, value_);
}
