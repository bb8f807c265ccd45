#pragma once

#include "payoff/SnowballPlanModel.h"

#include <QChartView>

QT_FORWARD_DECLARE_CLASS(QCategoryAxis)
QT_FORWARD_DECLARE_CLASS(QLineSeries)

// All cards' debt month by month with the plan and without it. Pointing at
// the plot, or the arrow keys when the chart has the focus (Home and End,
// Page Up and Page Down a year), mark one month with a thin upright line and
// report what is owed then. One chart serves every plan of the window:
// building a chart costs more than a plan.
class SnowballPlannerDebtChart : public QChartView {
    Q_OBJECT
public:
    explicit SnowballPlannerDebtChart(QWidget *parent = nullptr);

    // Shows a plan's debt, the month of its first payment given; nothing is
    // marked until the pointer or the keys mark a month.
    void setPlan(PlanDebtChart chart, PlannerMonth start);
    int markedMonth() const { return marked_; }
    void mark(int month);

signals:
    void monthRead(const QString &readout);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The lines through only the months they need at the view's height; the
    // readout reads every month from chart_.
    void drawLines();

    PlanDebtChart chart_;
    PlannerMonth start_;
    QCategoryAxis *months_ = nullptr;
    QCategoryAxis *money_ = nullptr;
    QLineSeries *with_ = nullptr;
    QLineSeries *without_ = nullptr;
    QLineSeries *marker_ = nullptr;
    int marked_ = -1;
    bool scaled_ = false; // the axes show chart_'s scales
    int lineHeight_ = 0;  // the view's height the lines are drawn for
};
