#pragma once

#include <QChartView>

QT_FORWARD_DECLARE_CLASS(QLineSeries)
class ScheduleSheet;

// The balance chart in a window. Pointing at the plot marks the month under
// the pointer with a thin upright line and reports it; moving within one
// month changes nothing. From the keyboard (the chart is a Tab stop) the
// arrow keys move the mark a month, Page Up and Page Down a year, Home and
// End to the start and the last month; the mark starts at the start. Each
// line runs through only the months it needs at the chart's height, while
// the mark and its readout go through every month.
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
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawLines();
    void mark(int month);
    void point(int month); // marks and reports a month not yet marked

    const ScheduleSheet &sheet_;
    QList<QLineSeries *> lines_; // a line per schedule
    int lineHeight_ = 0;          // the height the lines were drawn for
    QLineSeries *marker_ = nullptr;
    double markerTop_ = 0;
    int marked_ = -1;
};
