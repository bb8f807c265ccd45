#include "schedule/ScheduleGroupBand.h"

#include "payoff/ScheduleSheet.h"
#include "schedule/ScheduleChart.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

ScheduleGroupBand::ScheduleGroupBand(const ScheduleSheet &sheet, QTableView *table, QWidget *parent)
    : QWidget(parent), sheet_(sheet), table_(table)
{
    setFont(DesktopFont(1.0, true));
    const auto repaint = [this] { update(); };
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QSize ScheduleGroupBand::sizeHint() const { return QSize(100, fontMetrics().height() + 6); }

// The first column found in the group supplies the name; column 0, the month, is passed over.
QString ScheduleGroupBand::groupText(int group) const
{
    for (int c = 1; c < sheet_.ColumnCount(); ++c)
        if (sheet_.ColumnGroup(c) == group)
            return ToQt(sheet_.GroupHeading(c));
    return QString();
}

QRect ScheduleGroupBand::groupRect(int group) const
{
    const QHeaderView *header = table_->horizontalHeader();
    int left = -1, right = -1;
    for (int c = 1; c < sheet_.ColumnCount(); ++c) {
        if (sheet_.ColumnGroup(c) != group)
            continue;
        const int x = header->sectionViewportPosition(c);
        if (left < 0)
            left = x;
        right = x + header->sectionSize(c);
    }
    // The band lies over the table's frame; the header starts inside it.
    const int shift = table_->viewport()->mapTo(table_, QPoint(0, 0)).x() + table_->x() - x();
    return QRect(left + shift, 0, right - left, height());
}

void ScheduleGroupBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int groups = sheet_.ColumnGroup(sheet_.ColumnCount() - 2);
    for (int group = 1; group <= groups; ++group) {
        // A pixel off each side leaves a two-pixel gap between neighbouring groups.
        const QRect r = groupRect(group).adjusted(1, 0, -1, 0);
        // Groups count from 1, the chart's lines from 0.
        painter.fillRect(r, ScheduleLineColour(group - 1));
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, groupText(group));
    }
}
