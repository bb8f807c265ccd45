#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include <vector>

// A read-only table of texts the session made (the results in payoff order,
// the three orders side by side): headings, rows, and one row that stands
// out in bold on a light ground. A screen reader hears each cell with its
// row's first text and its column: "Visa, Paid Off: March 2029 (month 39)".
class SnowballPlannerTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SnowballPlannerTextModel(QStringList headings, QObject *parent = nullptr);

    // All rows at once; `emphasised` is the row that stands out, or -1.
    void setRows(std::vector<QStringList> rows, int emphasised = -1);
    const std::vector<QStringList> &rows() const { return rows_; }
    const QStringList &headings() const { return headings_; }
    void setHeading(int column, const QString &heading);
    // The font of the row that stands out: the view's own, in bold.
    void setEmphasisFont(const QFont &font) { bold_ = font; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headings_;
    std::vector<QStringList> rows_;
    int emphasised_ = -1;
    QFont bold_ = [] {
        QFont f;
        f.setBold(true);
        return f;
    }();
};
