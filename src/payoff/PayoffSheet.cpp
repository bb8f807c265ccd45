#include "payoff/PayoffSheet.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <utility>

namespace {

// The money columns of one schedule, in order.
enum Field { fOpening, fPayment, fInterest, fPrincipal, fBalance, fTotalInterest, FieldCount };

// Indexed by Field, so the order here must follow the enum.
const char *const kFieldHeadings[FieldCount] = {
    "Opening Balance", "Payment", "Interest", "Principal", "Balance", "Interest to Date",
};

// A comparison leaves out the opening balance: it is the line above's balance.
constexpr int kFirstComparisonField = fPayment;
// Six fields less the opening balance leaves five columns for each schedule.
constexpr int kComparisonFields = FieldCount - kFirstComparisonField;

// For the card calculator the run's Method is not consulted; the rate alone picks the text.
std::string MethodText(const PayoffRun &run, bool cardCalculator)
{
    if (cardCalculator) // at a zero rate the card calculator pays the entered payment until the balance is gone
        return run.Apr.value() == 0 ? "Paid with the same payment every month, no interest at 0%"
                                    : "Paid with declining minimum payments";
    return run.Method == PaymentMethod::pmConstant ? "Treated like a loan (the same payment every month)"
                                                   : "Treated like a credit card (declining minimum payments)";
}

std::string WithExtraName(const PayoffRun &run) { return "With " + WholeDollarsText(std::int64_t(run.Extra)) + " Extra"; }

std::string ExtraMoneyText(const PayoffRun &run)
{
    return "    Extra Money " + WholeDollarsText(std::int64_t(run.Extra)) + " on every payment";
}

// The array is taken by reference with its size, so one of another length does not compile. Each
// value sits at its Field number, which lets callers pick a column by index.
void RowFigures(const ScheduleRow &row, SixByteReal (&values)[FieldCount])
{
    values[fOpening] = row.OpeningBalance;
    values[fPayment] = row.Payment;
    values[fInterest] = row.Interest;
    values[fPrincipal] = row.Principal;
    values[fBalance] = row.Balance;
    values[fTotalInterest] = row.TotalInterest;
}

} // namespace

PayoffSheet::PayoffSheet(ScheduleTerms terms, PayoffSchedule schedule) : terms_(std::move(terms))
{
    schedules_.push_back(std::move(schedule));
    // The count is read from schedules_ because the parameter has been moved from by now.
    BuildLines(schedules_.front().MonthCount());
}

PayoffSheet::PayoffSheet(ScheduleTerms terms, PayoffSchedule withoutExtra, PayoffSchedule withExtra)
    : terms_(std::move(terms))
{
    // The order matters: everywhere below, index 0 is the run without extra money and index 1 the
    // run with it.
    schedules_.push_back(std::move(withoutExtra));
    schedules_.push_back(std::move(withExtra));
    // The longer schedule sets the number of months, so neither one is cut short.
    BuildLines(std::max(schedules_[0].MonthCount(), schedules_[1].MonthCount()));
}

std::string PayoffSheet::Title() const
{
    if (terms_.CreditorName.empty())
        return "Payoff Schedule";
    return "Payoff Schedule for " + terms_.CreditorName;
}

std::vector<std::string> PayoffSheet::TermsLines() const
{
    // In a comparison the rate, balance and payment are printed from the run without extra money;
    // only the extra amount is taken from the other run.
    const PayoffRun &run = schedules_.front().Run();
    std::vector<std::string> lines;
    lines.push_back("Annual Percentage Rate " + RealToFixed2(run.Apr) + "%    Current Balance " +
                    RealToDollars(run.StartBalance) + "    Monthly Payment " + RealToDollars(run.FirstPayment));
    std::string second = MethodText(run, terms_.CardCalculator);
    if (Comparison())
        second += ExtraMoneyText(schedules_.back().Run());
    else if (!terms_.CardCalculator)
        second += run.Extra > 0 ? ExtraMoneyText(run) : "    No extra money";
    lines.push_back(std::move(second));
    return lines;
}

std::vector<SheetFigureBlock> PayoffSheet::Totals() const
{
    const auto figures = [](const PayoffRun &run) {
        return std::vector<SheetFigure>{
            {"Payoff Time", MonthsText(run.Months)},
            {"Total Payments", IntToCommaStr(run.Months)},
            {"Interest Paid", RealToDollars(run.TotalInterest)},
            {"Money Paid", RealToDollars(run.TotalPaid)},
        };
    };
    std::vector<SheetFigureBlock> blocks;
    if (!Comparison()) {
        const PayoffRun &run = schedules_.front().Run();
        SheetFigureBlock block{std::string(), figures(run)};
        // The average is added only here because the engine computes it for the card calculator
        // alone.
        if (terms_.CardCalculator)
            block.Figures.push_back({"Average Payment", RealToDollars(run.AveragePayment)});
        blocks.push_back(std::move(block));
        return blocks;
    }
    const PayoffRun &without = schedules_[0].Run();
    const PayoffRun &with = schedules_[1].Run();
    blocks.push_back({"Calculations Without Extra Money", figures(without)});
    SheetFigureBlock second{"Calculations With Extra Money", figures(with)};
    // The calculator reads the saving from the two money-paid figures as shown.
    const SixByteReal paidWithout = StoreReal(MoneyToReal(RealToMoney(without.TotalPaid)));
    // Passing through the printed text drops anything finer than it shows, so the saving agrees
    // with the amounts the reader sees: 2,100.50 less 1,900.25 gives 200.25.
    const SixByteReal paidWith = StoreReal(MoneyToReal(RealToMoney(with.TotalPaid)));
    second.Figures.push_back({"MONEY SAVED", RealToDollars(StoreReal(paidWithout - paidWith))});
    blocks.push_back(std::move(second));
    return blocks;
}

// A comparison has 1 + 2 * 5 = 11 columns, a single schedule 1 + 6 = 7.
int PayoffSheet::ColumnCount() const { return Comparison() ? 1 + 2 * kComparisonFields : 1 + FieldCount; }

int PayoffSheet::ColumnGroup(int column) const
{
    if (column == 0)
        return 0;
    // In a comparison, columns 1 to 5 give group 1 and columns 6 to 10 give group 2; column 6 is
    // (6 - 1) / 5 + 1 = 2.
    return Comparison() ? (column - 1) / kComparisonFields + 1 : 1;
}

// Expects column 1 or higher; in a single schedule column 0 would give -1, which is no field.
int PayoffSheet::FieldOf(int column) const
{
    // Comparison column 6 gives 1 + 5 % 5 = 1, the payment again, now for the second schedule. A
    // single schedule's column 1 is the opening balance.
    return Comparison() ? kFirstComparisonField + (column - 1) % kComparisonFields : column - 1;
}

// Column 0 must not be passed in a comparison: its group 0 would become index -1.
const PayoffSchedule &PayoffSheet::ScheduleOf(int column) const
{
    return schedules_[static_cast<std::size_t>(Comparison() ? ColumnGroup(column) - 1 : 0)];
}

std::string PayoffSheet::MoneyHeading(int column) const { return kFieldHeadings[FieldOf(column)]; }

std::string PayoffSheet::GroupHeading(int column) const
{
    if (!Comparison() || column == 0)
        return std::string();
    return ColumnGroup(column) == 1 ? "Without Extra" : WithExtraName(schedules_[1].Run());
}

SheetAmount PayoffSheet::MoneyAmount(const SheetLine &line, int column) const
{
    const PayoffSchedule &s = ScheduleOf(column);
    const int field = FieldOf(column);
    switch (line.Kind) {
    case SheetLineKind::Month: {
        if (line.Number > s.MonthCount())
            return SheetAmount::Blank();
        SixByteReal values[FieldCount];
        RowFigures(s.Row(line.Number), values);
        return SheetAmount::Of(values[field]);
    }
    case SheetLineKind::YearTotal: {
        if (line.Number > s.YearCount())
            return SheetAmount::Blank();
        const ScheduleYear y = s.Year(line.Number);
        switch (field) {
        case fPayment: return SheetAmount::OfCents(y.PaymentCents);
        case fInterest: return SheetAmount::OfCents(y.InterestCents);
        case fPrincipal: return SheetAmount::OfCents(y.PrincipalCents);
        case fBalance: return SheetAmount::Of(y.Balance);
        case fTotalInterest: return SheetAmount::Of(y.TotalInterest);
        default: return SheetAmount::Blank();
        }
    }
    case SheetLineKind::Total: {
        const PayoffRun &run = s.Run();
        switch (field) {
        case fPayment: return SheetAmount::Of(run.TotalPaid);
        case fInterest: return SheetAmount::Of(run.TotalInterest);
        case fPrincipal: return SheetAmount::Of(run.PrincipalPaid);
        case fBalance: return SheetAmount::Of(run.Balance);
        default: return SheetAmount::Blank();
        }
    }
    }
    return SheetAmount::Blank();
}

std::string PayoffSheet::Csv() const
{
    std::string out;
    const int columns = ColumnCount();
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            out += ',';
        std::string heading = Heading(c);
        if (Comparison() && c > 0)
            heading += ColumnGroup(c) == 1 ? " Without Extra" : " With Extra";
        out += heading;
    }
    out += "\r\n";
    const std::int32_t months = MonthCount();
    out.reserve(out.size() + static_cast<std::size_t>(months) * static_cast<std::size_t>(columns) * 10);
    for (std::int32_t month = 1; month <= months; ++month) {
        out += PlainIntText(month);
        for (const PayoffSchedule &s : schedules_) {
            const bool has = month <= s.MonthCount();
            SixByteReal values[FieldCount];
            if (has)
                RowFigures(s.Row(month), values);
            for (int f = Comparison() ? kFirstComparisonField : 0; f < FieldCount; ++f) {
                out += ',';
                if (has)
                    out += RealToFixed2(values[f]);
            }
        }
        out += "\r\n";
    }
    return out;
}

// The names are in the order of the series numbers SeriesPoints takes.
std::vector<std::string> PayoffSheet::SeriesNames() const
{
    if (!Comparison())
        return {"Balance"};
    return {"Without Extra Money", WithExtraName(schedules_[1].Run())};
}

std::vector<std::pair<double, double>> PayoffSheet::SeriesPoints(int series) const
{
    const PayoffSchedule &s = schedules_[static_cast<std::size_t>(series)];
    std::vector<std::pair<double, double>> points;
    // One point more than there are months, because the line starts at month 0 with the opening
    // balance.
    points.reserve(static_cast<std::size_t>(s.MonthCount()) + 1);
    points.emplace_back(0, static_cast<double>(s.Run().StartBalance.value()));
    for (std::int32_t m = 1; m <= s.MonthCount(); ++m)
        points.emplace_back(m, static_cast<double>(s.Row(m).Balance.value()));
    return points;
}

std::string PayoffSheet::Readout(std::int32_t month) const
{
    month = std::clamp(month, 0, MonthCount());
    const auto balance = [month](const PayoffSchedule &s) -> std::string {
        if (month == 0)
            return RealToDollars(s.Run().StartBalance);
        if (month > s.MonthCount())
            return "paid off in month " + PlainIntText(s.MonthCount());
        return RealToDollars(s.Row(month).Balance);
    };
    if (!Comparison()) {
        const PayoffSchedule &s = schedules_.front();
        std::string text = When(month) + ":  balance " + balance(s);
        if (month > 0)
            text += ",  payment " + RealToDollars(s.Row(month).Payment) + ",  interest so far " +
                    RealToDollars(s.Row(month).TotalInterest);
        return text;
    }
    const std::vector<std::string> names = SeriesNames();
    return When(month) + ":  " + names[0] + " " + balance(schedules_[0]) + ";  " + names[1] + " " +
           balance(schedules_[1]);
}
