#pragma once

#include <QWidget>

// A progress bar from 0 to 100 that shows its percentage: white background,
// black bar, the figure drawn black over white and white over black so it
// stays readable wherever the bar ends.
class PercentGauge : public QWidget {
    Q_OBJECT
public:
    explicit PercentGauge(QWidget *parent = nullptr);

    int value() const { return value_; }
    void setValue(int percent); // clamped to 0..100
    QString text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int value_ = 0;
};
