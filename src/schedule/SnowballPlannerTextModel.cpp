#include "schedule/SnowballPlannerTextModel.h"

#include <QBrush>
#include <QColor>

SnowballPlannerTextModel::SnowballPlannerTextModel(QStringList headings, QObject *parent)
    : QAbstractTableModel(parent), headings_(std::move(headings))
{
}

void SnowballPlannerTextModel::setRows(std::vector<QStringList> rows, int emphasised)
{
    if (rows.empty() && rows_.empty())
        return;
    beginResetModel();
    rows_ = std::move(rows);
    emphasised_ = emphasised;
    endResetModel();
}

int SnowballPlannerTextModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SnowballPlannerTextModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant SnowballPlannerTextModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    const QStringList &row = rows_[std::size_t(index.row())];
    const QString text = row.value(index.column());
    switch (role) {
    case Qt::DisplayRole: return text;
    case Qt::AccessibleTextRole:
        return index.column() == 0 ? text
                                   : QStringLiteral("%1, %2: %3").arg(row.value(0), headings_.value(index.column()), text);
    case Qt::FontRole:
        return index.row() == emphasised_ ? QVariant(bold_) : QVariant();
    case Qt::BackgroundRole:
        return index.row() == emphasised_ ? QVariant(QBrush(QColor(0xFF, 0xFF, 0xC0))) : QVariant();
    case Qt::ForegroundRole:
        // Its own ground takes its own ink, whatever the desktop's.
        return index.row() == emphasised_ ? QVariant(QBrush(Qt::black)) : QVariant();
    default: return {};
    }
}

void SnowballPlannerTextModel::setHeading(int column, const QString &heading)
{
    if (column < 0 || column >= headings_.size() || headings_[column] == heading)
        return;
    headings_[column] = heading;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant SnowballPlannerTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
