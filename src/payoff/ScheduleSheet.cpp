/*
 * Lays out a schedule's lines, finds the widest text of a column, scales the chart's axes and
 * writes CSV fields for the derived sheets. BuildLines must run before lines or cells are read,
 * since the other methods work from the lines and month count it leaves. Month labels are made
 * here, while money cells and chart points come from the derived class through virtual calls.
 */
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

std::string ScheduleSheet::Cell(std::size_t index, int column) const
{
    const SheetLine &line = lines_[index];
    if (column > 0)
        return MoneyCell(line, column);
    switch (line.Kind) {
    case SheetLineKind::Month: return std::to_string(line.Number);
    case SheetLineKind::YearTotal: return "Year " + std::to_string(line.Number);
    case SheetLineKind::Total: return "Total";
    }
    return std::string();
}

std::string ScheduleSheet::WidestCell(int column) const
{
    std::string widest;
    const auto consider = [&](std::size_t line) {
        std::string text = Cell(line, column);
        if (text.size() > widest.size())
            widest = std::move(text);
    };
    consider(0);
    for (std::size_t line = 1; line < lines_.size(); ++line)
        if (lines_[line].Kind != SheetLineKind::Month) {
            // The neighbours of a subtotal are the last month of its year and the first month of
            // the next, so long schedules need only a few cells formatted.
            consider(line - 1);
            consider(line);
            if (line + 1 < lines_.size())
                consider(line + 1);
        }
    return widest;
}

ChartAxis ScheduleSheet::MonthAxis() const
{
    const std::int32_t months = std::max(MonthCount(), 12);
    // Whole years, at most ten steps.
    const double step = AxisStep(months / 12.0, 10);
    ChartAxis axis;
    const double stepMonths = step * 12;
    // Rounds up to a full step: with a one-year step, 30 months give an axis of 36 and ticks
    // labelled 0 to 3.
    axis.Maximum = std::ceil(months / stepMonths) * stepMonths;
    for (double v = 0; v <= axis.Maximum + 0.5; v += stepMonths)
        axis.Ticks.push_back({v, std::to_string(static_cast<long long>(std::llround(v / 12)))});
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
    return "Month " + std::to_string(month) + " (year " + std::to_string(YearOf(month)) + ")";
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
