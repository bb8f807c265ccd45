#include "schedule/SnowballPlannerCardsModel.h"

#include "platform/ToQt.h"

namespace {

const char *const kHeadings[PlannerColumnCount] = {"Creditor Name",   "APR",       "Current Balance",
                                                   "Monthly Payment", "Promo APR", "Promo Through"};

} // namespace

SnowballPlannerCardsModel::SnowballPlannerCardsModel(PlannerSession &session, QObject *parent)
    : QAbstractTableModel(parent), session_(session)
{
}

int SnowballPlannerCardsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : session_.CardCount();
}

int SnowballPlannerCardsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : PlannerColumnCount;
}

QVariant SnowballPlannerCardsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= session_.CardCount())
        return {};
    const auto column = static_cast<PlannerColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: // the whole of a text the column cuts short
        return ToQt(session_.Cell(index.row(), column));
    case Qt::AccessibleTextRole: return ToQt(session_.SpokenCell(index.row(), column));
    case Qt::TextAlignmentRole:
        return column == PlannerColumn::Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

bool SnowballPlannerCardsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= session_.CardCount())
        return false;
    const PlannerVerdict verdict =
        session_.SetCell(index.row(), static_cast<PlannerColumn>(index.column()), value.toString().toStdString());
    // The row's other cells speak of the card by its name.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), PlannerColumnCount - 1));
    emit cellVerdict(verdict);
    return true;
}

Qt::ItemFlags SnowballPlannerCardsModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant SnowballPlannerCardsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= PlannerColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString heading = QString::fromLatin1(kHeadings[section]);
    switch (role) {
    case Qt::DisplayRole: // a word a line, so that every heading is whole in its column
        return QString(heading).replace(QLatin1Char(' '), QLatin1Char('\n'));
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole: return heading;
    default: return {};
    }
}

PlannerVerdict SnowballPlannerCardsModel::addCard()
{
    if (!session_.CanAddCard())
        return {};
    const int row = session_.CardCount();
    beginInsertRows(QModelIndex(), row, row);
    const PlannerVerdict v = session_.AddCard();
    endInsertRows();
    return v;
}

PlannerVerdict SnowballPlannerCardsModel::removeCard(int row)
{
    if (row < 0 || row >= session_.CardCount() || session_.CardCount() <= 1)
        return {};
    beginRemoveRows(QModelIndex(), row, row);
    const PlannerVerdict v = session_.RemoveCard(row);
    endRemoveRows();
    return v;
}

PlannerVerdict SnowballPlannerCardsModel::moveCard(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= session_.CardCount() || to < 0 || to >= session_.CardCount())
        return {};
    // Qt's destination is the row the moved one goes before.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), step > 0 ? to + 1 : to);
    const PlannerVerdict v = session_.MoveCard(row, step);
    endMoveRows();
    return v;
}

PlannerVerdict SnowballPlannerCardsModel::replaceAll(const std::function<PlannerVerdict()> &edit)
{
    beginResetModel();
    const PlannerVerdict v = edit();
    endResetModel();
    return v;
}

void SnowballPlannerCardsModel::refresh()
{
    if (session_.CardCount() > 0)
        emit dataChanged(index(0, 0), index(session_.CardCount() - 1, PlannerColumnCount - 1), {Qt::DisplayRole});
}
