#pragma once

#include <QAbstractTableModel>

class ScheduleSheet;

// The sheet's lines as a table: a row per line, its texts built only when a
// view asks for them. Year subtotals and the total stand out in bold on a
// tinted ground.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScheduleModel(const ScheduleSheet &sheet, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ScheduleSheet &sheet_;
};
