#include "schedule/ScheduleModel.h"

#include "payoff/ScheduleSheet.h"
#include "widgets/Look.h"
#include "platform/ToQt.h"

#include <QBrush>
#include <QColor>

namespace {

const QColor kYearGround(0xE4, 0xF0, 0xF0);
const QColor kTotalGround(0xC8, 0xE0, 0xE0);

} // namespace

ScheduleModel::ScheduleModel(const ScheduleSheet &sheet, QObject *parent) : QAbstractTableModel(parent), sheet_(sheet) {}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells in a table have no children, so the count below one is
    // 0.
    return parent.isValid() ? 0 : static_cast<int>(sheet_.LineCount());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : sheet_.ColumnCount(); }

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const auto line = static_cast<std::size_t>(index.row());
    const SheetLineKind kind = sheet_.Line(line).Kind;
    switch (role) {
    case Qt::DisplayRole:
        return ToQt(sheet_.Cell(line, index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        return kind == SheetLineKind::Month ? QVariant() : QVariant(DesktopFont(1.0, true));
    case Qt::BackgroundRole:
        if (kind == SheetLineKind::YearTotal)
            return QBrush(kYearGround);
        if (kind == SheetLineKind::Total)
            return QBrush(kTotalGround);
        return QVariant();
    case Qt::ForegroundRole:
        // The totals' own ground takes its own ink, whatever the desktop's.
        return kind == SheetLineKind::Month ? QVariant() : QVariant(QBrush(Qt::black));
    default:
        return QVariant();
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole) {
        // Read out on one line, with the run the column belongs to.
        const std::string group = sheet_.GroupHeading(section);
        const std::string heading = sheet_.Heading(section);
        // A column of no group is read by its heading alone, without a leading comma.
        return ToQt(group.empty() ? heading : group + ", " + heading);
    }
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    QString heading = ToQt(sheet_.Heading(section));
    // Two short lines fit the narrow money columns.
    const qsizetype blank = heading.indexOf(QLatin1Char(' '));
    // Just the first blank breaks the line: "Interest to Date" becomes "Interest" over "to Date".
    // A heading without a blank gives -1 and stays whole, as does one that starts with a blank.
    if (blank > 0)
        heading[blank] = QLatin1Char('\n');
    return heading;
}
