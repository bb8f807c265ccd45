#include "payoff/PlanSheet.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <utility>

PlanSheet::PlanSheet(PlanTerms terms, PlanResult plan) : terms_(std::move(terms)), plan_(std::move(plan))
{
    // Reads the member, since the parameter has already been moved from.
    BuildLines(plan_.Months);
}

std::string PlanSheet::Title() const { return "Snowball Plan"; }

std::vector<std::string> PlanSheet::TermsLines() const
{
    std::string names;
    for (const PlanCardResult &c : plan_.Cards) {
        if (!names.empty())
            names += ", ";
        names += terms_.Names[static_cast<std::size_t>(c.Card)];
    }
    std::string second = "Pledge money " + WholeDollarsText(std::int64_t(terms_.Pledge)) + " a month    Order: " +
                         OrderText(terms_.Order);
    if (terms_.Start)
        second += "    first payment " + CalendarMonthText(*terms_.Start) + ", debt-free " +
                  CalendarMonthText(PlanCalendarMonth(*terms_.Start, plan_.Months));
    return {PlainIntText(std::int64_t(plan_.Cards.size())) + " cards in payoff order: " + names, second};
}

std::vector<std::string> PlanSheet::NoteLines() const
{
    std::vector<std::string> lines = terms_.MoneyLines;
    lines.insert(lines.end(), terms_.CardLines.begin(), terms_.CardLines.end());
    return lines;
}

std::vector<SheetFigureBlock> PlanSheet::Totals() const
{
    const PlanResult &p = plan_;
    std::vector<SheetFigureBlock> blocks{{"With the Plan",
                                          {{"Payoff Time", MonthsText(p.Months)},
                                           {"Interest Paid", RealToDollars(p.TotalInterest)},
                                           {"Money Paid", RealToDollars(p.TotalPaid)}}}};
    // Beside it the comparison the reader chose, when it was made; one
    // comparison can be made while the other is not.
    if (terms_.Baseline == PlanBaseline::IssuerMinimum) {
        const PlanMinimumResult &m = p.Minimum;
        if (m.Compared == PlanMinimumResult::Outcome::Done)
            blocks.push_back({"Paying Only the Minimum",
                              {{"Payoff Time", MonthsText(m.Months)},
                               {"Interest Paid", RealToDollars(m.Interest)},
                               {"Money Paid", RealToDollars(m.Paid)},
                               {"INTEREST SAVED", CentsText(m.InterestCents - p.InterestCents, DollarMoney)}}});
    } else if (p.Compared == PlanResult::Comparison::Done) {
        blocks.push_back({"Without the Plan",
                          {{"Payoff Time", MonthsText(p.AloneMonths)},
                           {"Interest Paid", RealToDollars(p.AloneInterest)},
                           {"Money Paid", RealToDollars(p.AlonePaid)},
                           {"INTEREST SAVED", InterestSavedText(p)}}});
    }
    return blocks;
}

int PlanSheet::ColumnCount() const
{
    return 2 + 2 * static_cast<int>(plan_.Cards.size()) + (terms_.Money.Changes.empty() ? 0 : 1) +
           (terms_.Money.LumpSums.empty() ? 0 : 1);
}

PlanSheet::Extra PlanSheet::ExtraColumn(int column) const
{
    const int first = 1 + 2 * static_cast<int>(plan_.Cards.size());
    if (column < first || column >= ColumnCount() - 1)
        return Extra::None;
    return column == first && !terms_.Money.Changes.empty() ? Extra::Pledge : Extra::OneTime;
}

std::int64_t PlanSheet::ExtraCents(Extra extra, std::int32_t month) const
{
    return extra == Extra::Pledge ? std::int64_t(terms_.Money.PledgeIn(month)) * 100
                                  : ToCents(StoreReal(terms_.Money.LumpSumIn(month)));
}

int PlanSheet::ColumnGroup(int column) const
{
    return column == 0 || column == ColumnCount() - 1 || ExtraColumn(column) != Extra::None ? 0
                                                                                            : (column - 1) / 2 + 1;
}

std::string PlanSheet::MoneyHeading(int column) const
{
    switch (ExtraColumn(column)) {
    case Extra::Pledge: return "Pledge";
    case Extra::OneTime: return "One-Time";
    case Extra::None: break;
    }
    return column == ColumnCount() - 1 ? "Interest" : (column - 1) % 2 == 0 ? "Payment" : "Balance";
}

std::string PlanSheet::GroupHeading(int column) const
{
    const int group = ColumnGroup(column);
    if (group == 0)
        return std::string();
    return terms_.Names[static_cast<std::size_t>(plan_.Cards[static_cast<std::size_t>(group - 1)].Card)];
}

Working PlanSheet::Balance(std::int32_t month) const
{
    Working total = 0;
    if (month == 0) {
        // Each card's balance before its first month: the first month's
        // balance plus its payment, less its interest.
        const PlanMonth &first = plan_.Schedule.front();
        // The month holds one interest figure for all cards, so it comes off the sum and not off a
        // single card. One card that owes 2,078.33 after paying 53.00, with 31.33 interest,
        // started at 2,100.00.
        const Working interest = first.Interest.value();
        for (std::size_t i = 0; i < first.Balances.size(); ++i)
            total += first.Balances[i].value() + first.Payments[i].value();
        return total - interest;
    }
    for (const SixByteReal &b : plan_.Schedule[static_cast<std::size_t>(month - 1)].Balances)
        total += b.value();
    return total;
}

SheetAmount PlanSheet::MoneyAmount(const SheetLine &line, int column) const
{
    const PlanResult &p = plan_;
    if (const Extra extra = ExtraColumn(column); extra != Extra::None) {
        std::int32_t first = 1, last = p.Months;
        if (line.Kind == SheetLineKind::Month)
            first = last = line.Number;
        else if (line.Kind == SheetLineKind::YearTotal)
            first = (line.Number - 1) * 12 + 1, last = std::min(line.Number * 12, p.Months);
        std::int64_t cents = 0;
        for (std::int32_t m = first; m <= last; ++m)
            cents += ExtraCents(extra, m);
        return line.Kind == SheetLineKind::Month && cents == 0 && extra == Extra::OneTime ? SheetAmount::Blank()
                                                                                          : SheetAmount::OfCents(cents);
    }
    const bool interest = column == ColumnCount() - 1;
    const PlanCardResult *card = interest ? nullptr : &p.Cards[static_cast<std::size_t>((column - 1) / 2)];
    const bool payment = !interest && (column - 1) % 2 == 0;
    const auto i = card ? static_cast<std::size_t>(card->Card) : 0;
    switch (line.Kind) {
    case SheetLineKind::Month: {
        const PlanMonth &m = p.Schedule[static_cast<std::size_t>(line.Number - 1)];
        if (interest)
            return SheetAmount::Of(m.Interest);
        if (line.Number > card->PaidOffMonth)
            return SheetAmount::Blank();
        return SheetAmount::Of(payment ? m.Payments[i] : m.Balances[i]);
    }
    case SheetLineKind::YearTotal: {
        const std::int32_t first = (line.Number - 1) * 12 + 1, last = std::min(line.Number * 12, p.Months);
        if (card && first > card->PaidOffMonth)
            return SheetAmount::Blank();
        if (!interest && !payment)
            return SheetAmount::Of(p.Schedule[static_cast<std::size_t>(std::min(last, card->PaidOffMonth) - 1)].Balances[i]);
        std::int64_t cents = 0;
        for (std::int32_t m = first; m <= last; ++m) {
            const PlanMonth &month = p.Schedule[static_cast<std::size_t>(m - 1)];
            cents += ToCents(interest ? month.Interest : month.Payments[i]);
        }
        return SheetAmount::OfCents(cents);
    }
    case SheetLineKind::Total: {
        if (interest)
            return SheetAmount::Of(p.TotalInterest);
        if (!payment)
            return SheetAmount::OfCents(0);
        std::int64_t cents = 0;
        for (const PlanMonth &month : p.Schedule)
            cents += ToCents(month.Payments[i]);
        return SheetAmount::OfCents(cents);
    }
    }
    return SheetAmount::Blank();
}

std::string PlanSheet::Csv() const
{
    std::string out = terms_.Start ? "Month,Date" : "Month";
    for (int c = 1; c < ColumnCount(); ++c) {
        const std::string group = GroupHeading(c);
        out += ',';
        out += CsvField(group.empty() ? Heading(c) : group + ' ' + Heading(c));
    }
    out += "\r\n";
    const PlanResult &p = plan_;
    if (p.Schedule.size() < static_cast<std::size_t>(p.Months))
        return out; // a plan too long to keep its months has none to write
    for (std::int32_t m = 1; m <= p.Months; ++m) {
        const PlanMonth &month = p.Schedule[static_cast<std::size_t>(m - 1)];
        out += PlainIntText(m);
        if (terms_.Start)
            out += ',' + CalendarMonthText(PlanCalendarMonth(*terms_.Start, m));
        for (const PlanCardResult &c : p.Cards) {
            const auto i = static_cast<std::size_t>(c.Card);
            const bool owing = m <= c.PaidOffMonth;
            out += ',';
            if (owing)
                out += RealToFixed2(month.Payments[i]);
            out += ',';
            if (owing)
                out += RealToFixed2(month.Balances[i]);
        }
        for (int c = 1 + 2 * static_cast<int>(p.Cards.size()); c < ColumnCount() - 1; ++c)
            out += ',' + CentsText(ExtraCents(ExtraColumn(c), m), PlainMoney);
        out += ',';
        out += RealToFixed2(month.Interest);
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> PlanSheet::SeriesNames() const { return {"All Cards"}; }

std::vector<std::pair<double, double>> PlanSheet::SeriesPoints(int) const
{
    std::vector<std::pair<double, double>> points;
    points.reserve(static_cast<std::size_t>(MonthCount()) + 1);
    // Month 0 is the start, so a 24-month plan gives 25 points.
    for (std::int32_t m = 0; m <= MonthCount(); ++m)
        points.emplace_back(m, static_cast<double>(Balance(m)));
    return points;
}

std::string PlanSheet::Readout(std::int32_t month) const
{
    // Clamping comes first because the month, less one, is used as an index below.
    month = std::clamp(month, 0, MonthCount());
    std::string when = When(month);
    if (terms_.Start && month > 0)
        when += " (" + CalendarMonthText(PlanCalendarMonth(*terms_.Start, month)) + ")";
    std::string text = when + ":  all cards owe " + RealToDollars(StoreReal(Balance(month)));
    if (month > 0)
        text += ",  interest this month " + RealToDollars(plan_.Schedule[static_cast<std::size_t>(month - 1)].Interest);
    return text;
}
