#pragma once

#include "payoff/SnowballPlanModel.h"

#include <QChartView>

QT_FORWARD_DECLARE_CLASS(QLineSeries)

// All cards' debt month by month with the plan and without it. Pointing at
// the plot, or the arrow keys when the chart has the focus (Home and End,
// Page Up and Page Down a year), mark one month with a thin upright line and
// report what is owed then.
class SnowballPlannerDebtChart : public QChartView {
    Q_OBJECT
public:
    SnowballPlannerDebtChart(PlanDebtChart chart, PlannerMonth start, QWidget *parent = nullptr);

    int markedMonth() const { return marked_; }
    void mark(int month);

signals:
    void monthRead(const QString &readout);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    PlanDebtChart chart_;
    PlannerMonth start_;
    QLineSeries *marker_ = nullptr;
    int marked_ = -1;
};
