#pragma once

// The month-by-month schedule of a calculator's payoff, with no widgets. The
// calculator runs SimulatePayoff with a MonthRecorder; when the run has
// completed, PayoffSchedule takes the run record and the recorded months and
// from then on answers for any month its opening balance, payment,
// interest, principal, new balance and interest so far, and for any year the
// sums of its months. The months are the run's own, so every figure is the
// one the calculator arrived at.
//
// ScheduleSheet lays one schedule (chapter 2, or one pass) or two side by
// side (chapter 7, without and with the extra money) out as lines of text:
// a line per month, a subtotal line at the end of every year and a total
// line. The window's table, the printout and the CSV file all read it.

#include "payoff/PayoffEngine.h"
#include "payoff/SnowballPlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScheduleRow {
    std::int32_t Month = 0;
    SixByteReal OpeningBalance;
    SixByteReal Payment;
    SixByteReal Interest;
    SixByteReal Principal; // payment less interest
    SixByteReal Balance;   // after the payment
    SixByteReal TotalInterest;
};

// A year's months summed. Money in whole cents: every monthly figure is a
// whole number of cents, so the sums are exact.
struct ScheduleYear {
    std::int32_t Year = 0;
    std::int32_t FirstMonth = 0;
    std::int32_t LastMonth = 0;
    std::int64_t PaymentCents = 0;
    std::int64_t InterestCents = 0;
    std::int64_t PrincipalCents = 0;
    SixByteReal Balance;       // at the year's end
    SixByteReal TotalInterest; // at the year's end
};

class PayoffSchedule {
public:
    // The schedule of a recorded run, or nothing when the run did not pay the
    // card off (stopped, or the month counter ran out) or was too long to
    // keep. Takes the recorder's months.
    static std::optional<PayoffSchedule> FromRun(const PayoffRun &run, MonthRecorder &recorder);

    const PayoffRun &Run() const { return run_; }
    std::int32_t MonthCount() const { return static_cast<std::int32_t>(months_.size()); }
    // month: 1 to MonthCount().
    ScheduleRow Row(std::int32_t month) const;
    // The years begun, the last one possibly short.
    std::int32_t YearCount() const { return (MonthCount() + 11) / 12; }
    // year: 1 to YearCount().
    ScheduleYear Year(std::int32_t year) const;

private:
    PayoffSchedule(const PayoffRun &run, std::vector<MonthRecord> months);

    PayoffRun run_;
    std::vector<MonthRecord> months_;
};

// Amounts in whole cents as text: "1,234.56" with commas, "1234.56" without.
std::string CentsToMoney(std::int64_t cents, bool commas);
// A kept amount that is a whole number of cents, as cents.
std::int64_t ToCents(SixByteReal amount);

// What the reader entered, for the heading of the window and the printout.
struct ScheduleTerms {
    std::string CreditorName;
    bool CardCalculator = true; // chapter 2's calculator; otherwise chapter 7's
};

enum class SheetLineKind { Month, YearTotal, Total };

struct SheetLine {
    SheetLineKind Kind = SheetLineKind::Month;
    std::int32_t Number = 0; // the month or the year; 0 for the total
};

// A label and a figure as the calculator showed them ("Interest Paid",
// "$6,925.56").
struct SheetFigure {
    std::string Label;
    std::string Value;
};

// A block of figures under a caption ("Calculations With Extra Money").
struct SheetFigureBlock {
    std::string Caption;
    std::vector<SheetFigure> Figures;
};

// A chart axis: the highest value it shows and where its labelled ticks go.
struct ChartTick {
    double Value = 0;
    std::string Label;
};
struct ChartAxis {
    double Maximum = 1;
    std::vector<ChartTick> Ticks;
};

// A completed snowball plan as a schedule: the cards' names as entered, the
// pledge, how the line was ordered ("highest rate first") and the plan.
struct PlanSheet {
    std::vector<std::string> Names;
    std::int32_t Pledge = 0;
    std::string OrderText;
    PlanResult Plan;
    // Printed under the totals: each card's terms and results.
    std::vector<std::string> CardLines;
};

class ScheduleSheet {
public:
    // A snowball plan: a month a line with each card's payment and balance,
    // in payoff order, and the month's interest.
    ScheduleSheet(PlanSheet plan);
    // One schedule.
    ScheduleSheet(ScheduleTerms terms, PayoffSchedule schedule);
    // Chapter 7: the run without the extra money and the run with it, side by
    // side.
    ScheduleSheet(ScheduleTerms terms, PayoffSchedule withoutExtra, PayoffSchedule withExtra);

    bool Comparison() const { return schedules_.size() == 2; }
    bool IsPlan() const { return plan_.has_value(); }
    // Columns fall into named groups (the two runs, or the plan's cards).
    bool Grouped() const { return Comparison() || IsPlan(); }
    // The longest run's months.
    std::int32_t MonthCount() const;

    // "Payoff Schedule for Harbor Bank", or without a name "Payoff Schedule".
    std::string Title() const;
    // The card's terms: rate, balance and first payment; then the method and
    // the extra money.
    std::vector<std::string> TermsLines() const;
    // The figures the calculator showed at the end of its run.
    std::vector<SheetFigureBlock> Totals() const;
    // Lines printed under the totals (a plan's cards); empty for none.
    const std::vector<std::string> &NoteLines() const;

    // Columns: the month first, then each schedule's money columns.
    int ColumnCount() const;
    std::string Heading(int column) const;
    // Over the headings in a comparison, the schedule a column belongs to
    // ("Without Extra", "With $5 Extra"); empty for the month column
    // and for a single schedule.
    std::string GroupHeading(int column) const;
    // The column's group number (0 for the month, 1 and 2 for the
    // schedules); a group heading spans a group.
    int ColumnGroup(int column) const;

    std::size_t LineCount() const { return lines_.size(); }
    const SheetLine &Line(std::size_t line) const { return lines_[line]; }
    // A cell's text, money with commas. Empty where a shorter run has ended.
    std::string Cell(std::size_t line, int column) const;
    // The longest text of a column, from the lines that hold its largest
    // figures: the first and last month of every year, the subtotals and the
    // total. The digits of a font are equally wide, so it is the widest.
    std::string WidestCell(int column) const;
    // The line that shows a month.
    std::size_t LineOfMonth(std::int32_t month) const;

    // One header line and one line a month, "." decimals and no thousands
    // separators, each line ended by CR LF.
    std::string Csv() const;

    // The balance chart: months along the bottom with a tick every few years,
    // money up the side.
    ChartAxis MonthAxis() const;
    ChartAxis MoneyAxis() const;
    // The names of the chart's lines and their points (month, balance).
    std::vector<std::string> SeriesNames() const;
    std::vector<std::pair<double, double>> SeriesPoints(int series) const;
    // What the chart says about the month under the pointer (0 is the start).
    std::string Readout(std::int32_t month) const;

private:
    void buildLines();
    std::string moneyCell(const PayoffSchedule &s, const SheetLine &line, int field) const;

    std::string planCell(const SheetLine &line, int column) const;
    Working planBalance(std::int32_t month) const; // all cards, 0 is the start

    ScheduleTerms terms_;
    std::vector<PayoffSchedule> schedules_;
    std::optional<PlanSheet> plan_;
    std::vector<SheetLine> lines_;
    std::vector<std::size_t> monthLine_; // line of month m at index m - 1
};
