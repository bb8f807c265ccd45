#pragma once

// A completed snowball plan as a sheet: a month a line with each card's
// payment and balance, in payoff order, and the month's interest; the
// chart's one line is what all cards owe together.

#include "payoff/ScheduleSheet.h"
#include "payoff/SnowballPlan.h"
#include "payoff/SnowballPlanModel.h"

#include <optional>
#include <string>
#include <vector>

// What the reader entered: the cards' names, the pledge and the order of
// the line.
struct PlanTerms {
    std::vector<std::string> Names;
    std::int32_t Pledge = 0;
    PlanOrder Order = PlanOrder::HighestRate;
    // Printed under the totals: each card's terms and results.
    std::vector<std::string> CardLines;
    // The month of the first payment; none: the months have no dates.
    std::optional<PlannerMonth> Start;
    // The pledge's changes and the one-time payments, as the plan counts
    // them and in words; each kind has a column when there is any.
    PlanMoney Money;
    std::vector<std::string> MoneyLines;
    // What the totals compare the plan with.
    PlanBaseline Baseline = PlanBaseline::OwnPayments;
};

class PlanSheet final : public ScheduleSheet {
public:
    PlanSheet(PlanTerms terms, PlanResult plan);

    bool Grouped() const override { return true; }

    std::string Title() const override;
    // The cards in payoff order; the pledge and the order.
    std::vector<std::string> TermsLines() const override;
    // With the plan and without it, and the interest saved.
    std::vector<SheetFigureBlock> Totals() const override;
    // The extra money, then each card's terms and results.
    std::vector<std::string> NoteLines() const override;

    // The month, a payment and a balance column for each card, the pledge
    // when it changes, the one-time payments when there are any, the
    // interest.
    int ColumnCount() const override;
    // A card's name over its two columns.
    std::string GroupHeading(int column) const override;
    // 0 for the month and the interest, 1 and up for the cards in payoff order.
    int ColumnGroup(int column) const override;

    std::string Csv() const override;

    std::vector<std::string> SeriesNames() const override;
    std::vector<std::pair<double, double>> SeriesPoints(int series) const override;
    std::string Readout(std::int32_t month) const override;

private:
    std::string MoneyHeading(int column) const override;
    SheetAmount MoneyAmount(const SheetLine &line, int column) const override;
    // What all cards owe after a month; 0 is the start.
    Working Balance(std::int32_t month) const;
    enum class Extra { None, Pledge, OneTime };
    // Which of the pledge and one-time columns `column` is.
    Extra ExtraColumn(int column) const;
    // The cents of that column in a month.
    std::int64_t ExtraCents(Extra extra, std::int32_t month) const;

    PlanTerms terms_;
    PlanResult plan_;
};
