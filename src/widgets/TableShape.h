#pragma once

#include <QList>
#include <QtPlugin>

class QLabel;

// A grid of labels as a screen reader walks it: rows and columns, the cells
// in reading order, each cell's place, which rows are heading rows and which
// cells are highlighted. CellTable has one; a table drawn as plain labels
// on a panel gets one from a LabelTable. The accessibility factory reads any
// widget with a shape as a table.
class TableShape {
public:
    struct Place {
        int column = 0;
        int row = 0;
        int span = 1;
    };

    virtual ~TableShape() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    virtual QList<QLabel *> cells() const = 0;
    // False for a label that is no cell of this table.
    virtual bool placeOf(const QLabel *cell, Place *place) const = 0;
    virtual bool isHeadingRow(int row) const = 0;
    virtual bool isHighlightedCell(const QLabel *cell) const = 0;
};

#define TableShape_iid "org.quillamy.TableShape"
Q_DECLARE_INTERFACE(TableShape, TableShape_iid)
