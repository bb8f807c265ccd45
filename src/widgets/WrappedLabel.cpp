#include "widgets/WrappedLabel.h"

#include <QEvent>

namespace {
// A layout asks for a handful of widths; a window being resized asks new
// ones all the time, and the oldest are forgotten.
constexpr qsizetype RememberedWidths = 8;
} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent) { setWordWrap(true); }

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }

WrappedLabel::Measure WrappedLabel::current() const
{
    return {text(), contentsMargins(), margin(), indent(), alignment(), textFormat(), wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const
{
    Measure now = current();
    if (!(now == measured_)) {
        measured_ = std::move(now);
        heights_.clear();
    }
    for (const Height &h : heights_)
        if (h.width == width)
            return h.height;
    const int height = QLabel::heightForWidth(width);
    if (heights_.size() == RememberedWidths)
        heights_.removeFirst();
    heights_.append({width, height});
    return height;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    // The font and the style change the heights without changing anything
    // the label could compare.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        heights_.clear();
    QLabel::changeEvent(event);
}
