#pragma once

#include "widgets/TableShape.h"

#include <QList>
#include <QObject>

class QWidget;

// The shape of a table drawn as plain labels on a panel (chapter 8's card
// tables): made on the panel before its labels, so that a screen reader
// meets every label as a cell of it, then told the labels row by row, the
// first row being the headings.
class LabelTable : public QObject, public TableShape {
    Q_OBJECT
    Q_INTERFACES(TableShape)
public:
    explicit LabelTable(QWidget *panel);

    void addRow(const QList<QLabel *> &labels);

    // The shape a panel was given, or null.
    static LabelTable *of(const QWidget *panel);

    int columnCount() const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    QList<QLabel *> cells() const override;
    bool placeOf(const QLabel *cell, Place *place) const override;
    bool isHeadingRow(int row) const override { return row == 0 && rows_.size() > 1; }
    bool isHighlightedCell(const QLabel *) const override { return false; }

private:
    QList<QList<QLabel *>> rows_;
};
