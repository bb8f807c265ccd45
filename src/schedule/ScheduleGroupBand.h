#pragma once

#include <QWidget>

class QTableView;
class ScheduleSheet;

// The band over a comparison's table that names the run each group of
// columns belongs to ("Without Extra", "With $5 Extra"), each name spanning
// its columns and following them as the table scrolls sideways. Each group
// wears its chart line's colour.
class ScheduleGroupBand : public QWidget {
    Q_OBJECT
public:
    ScheduleGroupBand(const ScheduleSheet &sheet, QTableView *table, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // The text of a group (1 or 2) and where it spans, in band pixels.
    QString groupText(int group) const;
    QRect groupRect(int group) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ScheduleSheet &sheet_;
    QTableView *table_;
};
