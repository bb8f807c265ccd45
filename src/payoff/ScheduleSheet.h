#pragma once

// A schedule laid out as lines of text, with no widgets: a line per month, a
// subtotal line at the end of every year and a total line; columns with
// headings, in named groups where there is more than one schedule or card;
// the figures shown at the end; the balance chart's axes and lines. The
// window's table, the printout and the CSV file all read a sheet through
// this class. PayoffSheet holds a calculator's payoff (one run, or chapter
// 7's two side by side), PlanSheet a snowball plan of several cards; the
// lines, the month column, the widest cell and the chart's axes are the
// same for both and live here.

#include "numeric/SixByteReal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class SheetLineKind { Month, YearTotal, Total };

struct SheetLine {
    SheetLineKind Kind = SheetLineKind::Month;
    std::int32_t Number = 0; // the month or the year; 0 for the total
};

// A money cell's amount before it is written: a stored figure, a sum of
// cents, or nothing where a run has ended. Comparing amounts finds a
// column's widest text without writing every cell.
struct SheetAmount {
    enum class Kind { Blank, Real, Cents };
    Kind Is = Kind::Blank;
    SixByteReal Real;
    std::int64_t Cents = 0;

    static SheetAmount Blank() { return {}; }
    static SheetAmount Of(SixByteReal real) { return {Kind::Real, real, 0}; }
    static SheetAmount OfCents(std::int64_t cents) { return {Kind::Cents, SixByteReal(), cents}; }
    // In dollars, for comparing sizes.
    double Value() const;
    std::string Text() const;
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

// The months a chart's debt line is drawn through (`debt` a month an entry,
// from month 0): the first, the last, every corner and, between them, only
// as many as keep the straight lines between the months drawn within
// `tolerance` (in dollars) of every month's debt: forty years of a smooth
// decline take about two dozen months instead of 481.
std::vector<int> DebtLineMonths(const std::vector<double> &debt, std::vector<int> corners, double tolerance);

class ScheduleSheet {
public:
    virtual ~ScheduleSheet() = default;

    // Columns fall into named groups (the two runs, or the plan's cards).
    virtual bool Grouped() const = 0;
    // The longest run's months.
    std::int32_t MonthCount() const { return months_; }

    // "Payoff Schedule for Harbor Bank", "Snowball Plan".
    virtual std::string Title() const = 0;
    // What the reader entered, under the title.
    virtual std::vector<std::string> TermsLines() const = 0;
    // The figures shown at the end of the run or the plan.
    virtual std::vector<SheetFigureBlock> Totals() const = 0;
    // Lines printed under the totals (a plan's cards with their terms and
    // results); none by default.
    virtual std::vector<std::string> NoteLines() const { return {}; }

    // Columns: the month first, then the money columns.
    virtual int ColumnCount() const = 0;
    // "Month" for column 0.
    std::string Heading(int column) const;
    // Over the headings, the group a column belongs to ("Without Extra", a
    // card's name); empty where a column stands alone.
    virtual std::string GroupHeading(int column) const = 0;
    // The column's group number (0 for a column alone); a group heading
    // spans a group.
    virtual int ColumnGroup(int column) const = 0;

    std::size_t LineCount() const { return lines_.size(); }
    const SheetLine &Line(std::size_t line) const { return lines_[line]; }
    // A cell's text, money with commas. Empty where a shorter run has ended.
    std::string Cell(std::size_t line, int column) const;
    // The longest text of a column, from the lines that hold its largest
    // figures: the first and last month of every year, the subtotals and the
    // total. The digits of a font are equally wide, so it is the widest.
    // Only the largest amount and the most negative are written: a text
    // grows with its amount's size, and a minus sign makes it longer.
    std::string WidestCell(int column) const;
    // The line that shows a month.
    std::size_t LineOfMonth(std::int32_t month) const { return monthLine_[static_cast<std::size_t>(month - 1)]; }

    // One header line and one line a month, "." decimals and no thousands
    // separators, each line ended by CR LF.
    virtual std::string Csv() const = 0;

    // The balance chart: months along the bottom with a tick every few years,
    // money up the side to the highest point of any line.
    ChartAxis MonthAxis() const;
    ChartAxis MoneyAxis() const;
    // The names of the chart's lines and their points (month, balance).
    virtual std::vector<std::string> SeriesNames() const = 0;
    virtual std::vector<std::pair<double, double>> SeriesPoints(int series) const = 0;
    // What the chart says about the month under the pointer (0 is the start).
    virtual std::string Readout(std::int32_t month) const = 0;

protected:
    ScheduleSheet() = default;
    ScheduleSheet(const ScheduleSheet &) = default;
    ScheduleSheet(ScheduleSheet &&) = default;
    ScheduleSheet &operator=(const ScheduleSheet &) = default;
    ScheduleSheet &operator=(ScheduleSheet &&) = default;

    // Lays out the lines of `months` months; a derived sheet calls it once.
    void BuildLines(std::int32_t months);

    // The heading and the cell amount of a money column (1 and up).
    virtual std::string MoneyHeading(int column) const = 0;
    virtual SheetAmount MoneyAmount(const SheetLine &line, int column) const = 0;

    static std::int32_t YearOf(std::int32_t month) { return (month - 1) / 12 + 1; }
    // "Start" or "Month 14 (year 2)", as a readout begins.
    static std::string When(std::int32_t month);
    // A text field of the CSV file as typed by the reader: quoted when it
    // holds a comma, a quote or a line break, and kept as text when a
    // spreadsheet would otherwise take it for a formula.
    static std::string CsvField(const std::string &text);

private:
    std::int32_t months_ = 0;
    std::vector<SheetLine> lines_;
    std::vector<std::size_t> monthLine_; // line of month m at index m - 1
};
