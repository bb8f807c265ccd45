#pragma once

// The planner's extra money: one-time payments and pledges from a month on,
// listed as the schedule and the printout word them. Each is added and
// removed through the session, and its verdict goes back to the planner.

#include <QDialog>

#include <functional>

class PlannerSession;
struct PlannerVerdict;
class QDateEdit;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QSpinBox;

class SnowballPlannerExtras final : public QDialog {
    Q_OBJECT
public:
    using Apply = std::function<void(const PlannerVerdict &)>;
    SnowballPlannerExtras(PlannerSession &session, Apply apply, QWidget *parent);

private:
    void addLumpSum();
    void addPledgeChange();
    void removeSelected();
    void showLines();

    PlannerSession &session_;
    Apply apply_;
    QDateEdit *lumpMonth_ = nullptr;
    QDoubleSpinBox *lumpAmount_ = nullptr;
    QDateEdit *pledgeMonth_ = nullptr;
    QSpinBox *pledgeAmount_ = nullptr;
    QListWidget *lines_ = nullptr;
    QPushButton *remove_ = nullptr;
};
