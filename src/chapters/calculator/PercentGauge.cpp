#include "chapters/calculator/PercentGauge.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"

#include <QPainter>
#include <algorithm>

PercentGauge::PercentGauge(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Progress"));
    QFont f = font();
    f.setPixelSize(12);
    f.setBold(true);
    setFont(f);
}

void PercentGauge::setValue(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == value_)
        return;
    value_ = percent;
    AnnounceValueChange(this, value_);
    update();
}

QString PercentGauge::text() const { return ToQt(IntToCommaStr(value_)) + QLatin1Char('%'); }

QSize PercentGauge::sizeHint() const { return {200, 18}; }

void PercentGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect all = rect();
    // Integer division rounds down: 37 percent of 200 pixels is 74, and the bar is full only at
    // 100.
    const int filled = all.width() * value_ / 100;
    const QRect bar(all.left(), all.top(), filled, all.height());
    p.fillRect(all, Qt::white);
    p.fillRect(bar, Qt::black);
    p.setPen(Qt::black);
    // The same text is drawn twice in the same place, each time clipped to one side, so a digit
    // crossing the edge changes colour there.
    p.setClipRect(all.adjusted(filled, 0, 0, 0));
    p.drawText(all, Qt::AlignCenter, text());
    p.setPen(Qt::white);
    p.setClipRect(bar);
    p.drawText(all, Qt::AlignCenter, text());
}
