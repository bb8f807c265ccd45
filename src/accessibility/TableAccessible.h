#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class TableShape;

// A widget with a TableShape (a CellTable, or a panel of labels with a
// LabelTable) as a table: its rows and columns, its cells as the children in
// reading order (whichever block panel holds them), the cell at a row and
// column, and no selection.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // `shape` is the widget itself or the LabelTable on it.
    TableAccessible(QWidget *table, QObject *shape);

    // The shape object of a widget read as a table, or null.
    static QObject *shapeOf(QWidget *widget);

    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    const TableShape *shape() const;

    QPointer<QObject> shape_;
};
