#pragma once

// A calculator's payoff as a sheet: one schedule (chapter 2, or one pass of
// chapter 7) with its opening balance, payment, interest, principal,
// balance and interest to date a month; or chapter 7's two runs, without
// and with the extra money, side by side.

#include "payoff/PayoffSchedule.h"
#include "payoff/ScheduleSheet.h"

#include <string>
#include <vector>

// What the reader entered, for the heading of the window and the printout.
struct ScheduleTerms {
    std::string CreditorName;
    bool CardCalculator = true; // chapter 2's calculator; otherwise chapter 7's
};

class PayoffSheet final : public ScheduleSheet {
public:
    // One schedule.
    PayoffSheet(ScheduleTerms terms, PayoffSchedule schedule);
    // Chapter 7: the run without the extra money and the run with it.
    PayoffSheet(ScheduleTerms terms, PayoffSchedule withoutExtra, PayoffSchedule withExtra);

    bool Comparison() const { return schedules_.size() == 2; }
    bool Grouped() const override { return Comparison(); }

    // "Payoff Schedule for Harbor Bank", or without a name "Payoff Schedule".
    std::string Title() const override;
    // The card's terms: rate, balance and first payment; then the method and
    // the extra money.
    std::vector<std::string> TermsLines() const override;
    // The figures the calculator showed at the end of its run.
    std::vector<SheetFigureBlock> Totals() const override;

    int ColumnCount() const override;
    // In a comparison, "Without Extra" or "With $5 Extra"; otherwise empty.
    std::string GroupHeading(int column) const override;
    // 0 for the month, 1 and 2 for the schedules.
    int ColumnGroup(int column) const override;

    std::string Csv() const override;

    std::vector<std::string> SeriesNames() const override;
    std::vector<std::pair<double, double>> SeriesPoints(int series) const override;
    std::string Readout(std::int32_t month) const override;

private:
    std::string MoneyHeading(int column) const override;
    SheetAmount MoneyAmount(const SheetLine &line, int column) const override;
    // The schedule a money column shows and which of its figures.
    const PayoffSchedule &ScheduleOf(int column) const;
    int FieldOf(int column) const;

    ScheduleTerms terms_;
    std::vector<PayoffSchedule> schedules_;
};
