#include "schedule/SnowballPlannerExtras.h"

#include "payoff/PlannerSession.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlannerControls.h"
#include "widgets/DollarSpinBox.h"
#include "widgets/Look.h"
#include "widgets/MoneySpinBox.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

QDateEdit *MonthEdit(const QString &name, PlannerMonth month, QWidget *parent)
{
    auto *edit = new QDateEdit(QDate(month.Year, month.Month, 1), parent);
    edit->setObjectName(name);
    edit->setFont(DesktopFont());
    edit->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    edit->setDateRange(QDate(1900, 1, 1), QDate(2999, 12, 1));
    return edit;
}

PlannerMonth MonthOf(const QDateEdit *edit) { return {edit->date().year(), edit->date().month()}; }

using PlannerControls::Button;
using PlannerControls::Caption;

} // namespace

SnowballPlannerExtras::SnowballPlannerExtras(PlannerSession &session, Apply apply, QWidget *parent)
    : QDialog(parent), session_(session), apply_(std::move(apply))
{
    setObjectName(QStringLiteral("PlanExtraMoney"));
    setWindowTitle(QStringLiteral("Extra Money"));
    auto *column = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("Money beyond the pledge goes to the first unpaid card in line, as the "
                                           "pledge does: a one-time payment in its month, and a new pledge from its "
                                           "month on."),
                            this);
    note->setFont(DesktopFont());
    note->setWordWrap(true);
    column->addWidget(note);

    const PlannerMonth start = session_.Entries().Start;
    auto *form = new QGridLayout;
    lumpAmount_ = new MoneySpinBox(this);
    lumpAmount_->setObjectName(QStringLiteral("LumpSumAmount"));
    lumpAmount_->setFont(DesktopFont());
    lumpAmount_->setRange(0, double(MaximumLumpSumCents) / 100);
    lumpMonth_ = MonthEdit(QStringLiteral("LumpSumMonth"), start, this);
    auto *addLump = Button(QStringLiteral("Add &Payment"), QStringLiteral("BtnAddLumpSum"), this);
    form->addWidget(Caption(QStringLiteral("&One-Time Payment"), lumpAmount_, this), 0, 0);
    form->addWidget(lumpAmount_, 0, 1);
    form->addWidget(Caption(QStringLiteral("&In"), lumpMonth_, this), 0, 2);
    form->addWidget(lumpMonth_, 0, 3);
    form->addWidget(addLump, 0, 4);
    pledgeAmount_ = new DollarSpinBox(this);
    pledgeAmount_->setObjectName(QStringLiteral("PledgeChangeAmount"));
    pledgeAmount_->setFont(DesktopFont());
    pledgeAmount_->setRange(0, MaximumPledge);
    pledgeAmount_->setValue(session_.Entries().Pledge);
    pledgeMonth_ = MonthEdit(QStringLiteral("PledgeChangeMonth"), start, this);
    auto *addPledge = Button(QStringLiteral("Add Pledge &Change"), QStringLiteral("BtnAddPledgeChange"), this);
    form->addWidget(Caption(QStringLiteral("New P&ledge"), pledgeAmount_, this), 1, 0);
    form->addWidget(pledgeAmount_, 1, 1);
    form->addWidget(Caption(QStringLiteral("&From"), pledgeMonth_, this), 1, 2);
    form->addWidget(pledgeMonth_, 1, 3);
    form->addWidget(addPledge, 1, 4);
    column->addLayout(form);

    lines_ = new QListWidget(this);
    lines_->setObjectName(QStringLiteral("PlanExtras"));
    lines_->setAccessibleName(QStringLiteral("Extra money in the plan"));
    lines_->setFont(DesktopFont());
    column->addWidget(lines_, 1);
    remove_ = Button(QStringLiteral("&Remove"), QStringLiteral("BtnRemoveExtra"), this);
    auto *close = Button(QStringLiteral("Close"), QStringLiteral("BtnCloseExtras"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(remove_);
    bottom->addStretch();
    bottom->addWidget(close);
    column->addLayout(bottom);

    connect(addLump, &QPushButton::clicked, this, &SnowballPlannerExtras::addLumpSum);
    connect(addPledge, &QPushButton::clicked, this, &SnowballPlannerExtras::addPledgeChange);
    connect(remove_, &QPushButton::clicked, this, &SnowballPlannerExtras::removeSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    showLines();
    resize(sizeHint().width() + 80, sizeHint().height() + 120);
}

void SnowballPlannerExtras::addLumpSum()
{
    apply_(session_.AddLumpSum(MonthOf(lumpMonth_), std::llround(lumpAmount_->value() * 100)));
    showLines();
}

void SnowballPlannerExtras::addPledgeChange()
{
    apply_(session_.AddPledgeChange(MonthOf(pledgeMonth_), pledgeAmount_->value()));
    showLines();
}

void SnowballPlannerExtras::removeSelected()
{
    const int row = lines_->currentRow();
    if (row < 0)
        return;
    apply_(session_.RemoveExtra(row));
    showLines();
    lines_->setCurrentRow(std::min(row, lines_->count() - 1));
    if (lines_->count() > 0)
        lines_->setFocus(Qt::OtherFocusReason);
}

void SnowballPlannerExtras::showLines()
{
    lines_->clear();
    for (const std::string &line : session_.ExtraLines())
        lines_->addItem(ToQt(line));
    remove_->setEnabled(lines_->currentRow() >= 0);
}
