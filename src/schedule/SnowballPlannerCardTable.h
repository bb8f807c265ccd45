#pragma once

#include <QTableView>

class SnowballPlannerCardsModel;

// The reader's cards as a form of fields. The arrow keys move from cell to
// cell without opening an editor; the first key typed, F2 or a double click
// opens one, and no click on a selected cell opens one later, so no key is
// lost to a delayed editor. While a cell is being edited Tab and Shift+Tab go
// to the next and previous field (a new card is started after the last
// card's payment); Tab with no cell being edited, and Ctrl+Tab always, leave
// the table.
class SnowballPlannerCardTable : public QTableView {
    Q_OBJECT
public:
    SnowballPlannerCardTable(SnowballPlannerCardsModel *cards, QWidget *parent = nullptr);

    // Opens the cell's editor with its text selected, after the editor that
    // found it refused has closed; a field step pending meanwhile stays put.
    void reopen(int row, int column);
    // The cell at (row, column) made current and opened for typing.
    void editCell(int row, int column);

signals:
    // Tab after the last card's payment: the window adds a card if it can.
    void newCardWanted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void stepField(int step);

    SnowballPlannerCardsModel *cards_;
    bool reopening_ = false;
};
