#pragma once

#include "payoff/PlannerSession.h"

#include <QAbstractTableModel>

#include <functional>

// The session's cards as a table, a row a card: the texts live in the
// session alone. Setting a cell hands the text to the session and announces
// its verdict; the rows change only through the calls below, each of which
// returns the session's verdict for the window to apply.
class SnowballPlannerCardsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SnowballPlannerCardsModel(PlannerSession &session, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    PlannerVerdict addCard();
    PlannerVerdict removeCard(int row);
    PlannerVerdict moveCard(int row, int step);
    // The session's edit that may change every row (a file opened, the
    // sample cards), with the view told once.
    PlannerVerdict replaceAll(const std::function<PlannerVerdict()> &edit);
    // After Calculate: the amounts shown as they were read.
    void refresh();

signals:
    // A cell set: its verdict, to be applied by the window.
    void cellVerdict(const PlannerVerdict &verdict);

private:
    PlannerSession &session_;
};
