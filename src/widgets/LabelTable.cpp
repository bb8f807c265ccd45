/*
 * Keeps the label pointers row by row and answers questions about the table's shape from them. The
 * object is a direct child of its panel, which is how of() finds it again.
 */
#include "widgets/LabelTable.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

LabelTable::LabelTable(QWidget *panel) : QObject(panel) { setObjectName(QStringLiteral("LabelTable")); }

LabelTable *LabelTable::of(const QWidget *panel)
{
    return panel ? panel->findChild<LabelTable *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void LabelTable::addRow(const QList<QLabel *> &labels) { rows_.append(labels); }

int LabelTable::columnCount() const
{
    // Rows may differ in length and the longest decides: rows of 2 and 3 labels give 3, no rows
    // give 0.
    qsizetype columns = 0;
    for (const auto &row : rows_)
        columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

QList<QLabel *> LabelTable::cells() const
{
    QList<QLabel *> out;
    for (const auto &row : rows_)
        out += row;
    return out;
}

bool LabelTable::placeOf(const QLabel *cell, Place *place) const
{
    for (int r = 0; r < rows_.size(); ++r) {
        const auto c = rows_.at(r).indexOf(cell);
        if (c >= 0) {
            // A caller that only asks whether the label is a cell may pass null.
            if (place)
                *place = {static_cast<int>(c), r, 1};
            return true;
        }
    }
    return false;
}
