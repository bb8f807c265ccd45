#include "payoff/ScheduleSheet.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

void ScheduleSheet::BuildLines(std::int32_t months)
{
    months_ = months;
    lines_.reserve(static_cast<std::size_t>(months + months / 12 + 2));
    monthLine_.reserve(static_cast<std::size_t>(months));
    for (std::int32_t month = 1; month <= months; ++month) {
        monthLine_.push_back(lines_.size());
        lines_.push_back({SheetLineKind::Month, month});
        // The last month closes its year even when the year is incomplete: 30 months get subtotals
        // after months 12, 24 and 30. A 24-month run gets just two, as one test covers both
        // conditions.
        if (month % 12 == 0 || month == months)
            lines_.push_back({SheetLineKind::YearTotal, YearOf(month)});
    }
    lines_.push_back({SheetLineKind::Total, 0});
}

std::string ScheduleSheet::Heading(int column) const { return column == 0 ? "Month" : MoneyHeading(column); }

double SheetAmount::Value() const
{
    switch (Is) {
    case Kind::Blank: return 0;
    case Kind::Real: return static_cast<double>(Real.value());
    case Kind::Cents: return static_cast<double>(Cents) / 100;
    }
    return 0;
}

std::string SheetAmount::Text() const
{
    switch (Is) {
    case Kind::Blank: return std::string();
    case Kind::Real: return RealToMoney(Real);
    case Kind::Cents: return CentsText(Cents, CommaMoney);
    }
    return std::string();
}

std::string ScheduleSheet::Cell(std::size_t index, int column) const
{
    const SheetLine &line = lines_[index];
    if (column > 0)
        return MoneyAmount(line, column).Text();
    switch (line.Kind) {
    case SheetLineKind::Month: return PlainIntText(line.Number);
    case SheetLineKind::YearTotal: return "Year " + PlainIntText(line.Number);
    case SheetLineKind::Total: return "Total";
    }
    return std::string();
}

std::string ScheduleSheet::WidestCell(int column) const
{
    if (column == 0) {
        // "Year N" of the last year outgrows any month's number and "Total".
        return lines_.size() > 1 ? Cell(lines_.size() - 2, 0) : Cell(0, 0);
    }
    // The first line holding the largest amount, and the first holding the
    // most negative; either may be the longer text.
    std::size_t largest = 0, lowest = 0;
    double most = -1, least = 0;
    const auto consider = [&](std::size_t line) {
        const SheetAmount amount = MoneyAmount(lines_[line], column);
        if (amount.Is == SheetAmount::Kind::Blank)
            return;
        const double value = amount.Value();
        if (value >= 0 && value > most)
            most = value, largest = line;
        else if (value < 0 && value < least)
            least = value, lowest = line;
    };
    consider(0);
    for (std::size_t line = 1; line < lines_.size(); ++line)
        if (lines_[line].Kind != SheetLineKind::Month) {
            consider(line - 1);
            consider(line);
            if (line + 1 < lines_.size())
                consider(line + 1);
        }
    std::string widest = most >= 0 ? Cell(largest, column) : std::string();
    if (least < 0) {
        std::string negative = Cell(lowest, column);
        if (negative.size() > widest.size() || (negative.size() == widest.size() && lowest < largest))
            widest = std::move(negative);
    }
    return widest;
}

std::vector<int> DebtLineMonths(const std::vector<double> &debt, std::vector<int> corners, double tolerance)
{
    std::vector<int> kept;
    if (debt.empty())
        return kept;
    const int last = static_cast<int>(debt.size()) - 1;
    corners.push_back(0);
    corners.push_back(last);
    std::erase_if(corners, [last](int m) { return m < 0 || m > last; });
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const auto at = [&debt](int m) { return debt[std::size_t(m)]; };
    kept.push_back(0);
    for (std::size_t c = 1; c < corners.size(); ++c) {
        for (int from = corners[c - 1]; from < corners[c];) {
            // The slopes from `from` that pass within the tolerance of every
            // month so far narrow as the months go on; the furthest month
            // whose own slope lies within them all is the next one kept.
            double low = -HUGE_VAL, high = HUGE_VAL;
            int reach = from + 1;
            for (int m = from + 1; m <= corners[c] && low <= high; ++m) {
                const double run = m - from;
                const double slope = (at(m) - at(from)) / run;
                if (slope >= low && slope <= high)
                    reach = m;
                low = std::max(low, (at(m) - tolerance - at(from)) / run);
                high = std::min(high, (at(m) + tolerance - at(from)) / run);
            }
            kept.push_back(reach);
            from = reach;
        }
    }
    return kept;
}

ChartAxis ScheduleSheet::MonthAxis() const
{
    const std::int32_t months = std::max(MonthCount(), 12);
    // Whole years, at most ten steps.
    const double step = AxisStep(months / 12.0, 10);
    ChartAxis axis;
    const double stepMonths = step * 12;
    axis.Maximum = std::ceil(months / stepMonths) * stepMonths;
    for (double v = 0; v <= axis.Maximum + 0.5; v += stepMonths)
        axis.Ticks.push_back({v, PlainIntText(std::llround(v / 12))});
    return axis;
}

ChartAxis ScheduleSheet::MoneyAxis() const
{
    double highest = 0;
    const int series = static_cast<int>(SeriesNames().size());
    for (int s = 0; s < series; ++s)
        for (const auto &point : SeriesPoints(s))
            highest = std::max(highest, point.second);
    // Whole dollars, at most six steps.
    const double step = AxisStep(highest, 6, {1, 2, 2.5, 5});
    ChartAxis axis;
    axis.Maximum = std::max(step, std::ceil(highest / step) * step);
    // The half step of slack keeps the top tick when repeated adding overshoots slightly.
    for (double v = 0; v <= axis.Maximum + step / 2; v += step)
        axis.Ticks.push_back({v, WholeDollarsText(static_cast<std::int64_t>(std::llround(v)))});
    return axis;
}

std::string ScheduleSheet::When(std::int32_t month)
{
    if (month == 0)
        return "Start";
    return "Month " + PlainIntText(month) + " (year " + PlainIntText(YearOf(month)) + ")";
}

std::string ScheduleSheet::CsvField(const std::string &text)
{
    std::string field = text;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A,B becomes
    // "'=A,B".
    if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char ch : field) {
        if (ch == '"')
            quoted += '"';
        quoted += ch;
    }
    return quoted + '"';
}
