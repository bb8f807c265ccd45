#pragma once

#include <QChartView>

QT_FORWARD_DECLARE_CLASS(QLineSeries)
class ScheduleSheet;

// The balance chart in a window. Pointing at the plot marks the month under
// the pointer with a thin upright line and reports it; moving within one
// month changes nothing.
class ScheduleChartView : public QChartView {
    Q_OBJECT
public:
    ScheduleChartView(const ScheduleSheet &sheet, QWidget *parent = nullptr);

    // The month marked, or -1 before the pointer has been over the plot.
    int markedMonth() const { return marked_; }

signals:
    void monthPointed(int month);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void mark(int month);

    const ScheduleSheet &sheet_;
    QLineSeries *marker_ = nullptr;
    double markerTop_ = 0;
    int marked_ = -1;
};
