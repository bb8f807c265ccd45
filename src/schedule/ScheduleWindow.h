#pragma once

#include <QDialog>

class Platform;
class QPushButton;
class QTableView;
class ScheduleChartView;
class ScheduleModel;
class ScheduleSheet;
class ValueLabel;

// A sheet month by month (a calculator's payoff, or a snowball plan from
// the planner): the terms and the totals the calculator or planner showed,
// the balance chart with a readout of the month under the pointer, and the
// table of months with a subtotal at the end of every year, a band naming
// each group of columns when there is more than one run or card. Print...
// prints it; Save as CSV... writes it, whole or not at all, to a file the
// reader chooses. Escape closes the window.
//
// By keys: Tab goes chart, table, Print..., Save as CSV..., Close; the
// arrow keys move within the chart (its readout follows) and the table.
// Each figure is named by its caption for a screen reader.
//
// Controls: ScheduleTitle, ScheduleTerms, FigureLabel<b>_<n> and
// Figure<b>_<n> (block b, line n, from 1), ScheduleChart, ScheduleReadout,
// ScheduleTable, ScheduleGroups, ScheduleTotals, BtnPrint, BtnSaveCsv,
// BtnClose.
class ScheduleWindow : public QDialog {
    Q_OBJECT
public:
    // The sheet must outlive the window.
    ScheduleWindow(Platform &platform, const ScheduleSheet &sheet, QWidget *parent = nullptr);
    ~ScheduleWindow() override;

    void BtnPrintClick();
    void BtnSaveCsvClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTotals();
    void showReadout(int month);

    Platform &platform_;
    const ScheduleSheet &sheet_;
    ScheduleModel *model_ = nullptr;
    ScheduleChartView *chart_ = nullptr;
    ValueLabel *readout_ = nullptr;
    QTableView *table_ = nullptr;
};
