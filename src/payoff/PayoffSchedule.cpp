#include "payoff/PayoffSchedule.h"

#include <string_view>

#include "numeric/MoneyText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The money columns of one schedule, in order.
enum Field { fOpening, fPayment, fInterest, fPrincipal, fBalance, fTotalInterest, FieldCount };

const char *const kFieldHeadings[FieldCount] = {
    "Opening Balance", "Payment", "Interest", "Principal", "Balance", "Interest to Date",
};

// A comparison leaves out the opening balance: it is the line above's balance.
constexpr int kFirstComparisonField = fPayment;

std::string MethodText(const PayoffRun &run, bool cardCalculator)
{
    if (cardCalculator)
        return "Paid with declining minimum payments";
    return run.Method == PaymentMethod::pmConstant ? "Treated like a loan (the same payment every month)"
                                                   : "Treated like a credit card (declining minimum payments)";
}

std::string WithExtraName(const PayoffRun &run) { return "With $" + std::to_string(run.Extra) + " Extra"; }

std::int32_t YearOf(std::int32_t month) { return (month - 1) / 12 + 1; }

// The largest of 1, 2, 2.5 and 5 times a power of ten that splits `range`
// into at most `maxTicks` steps.
double NiceStep(double range, int maxTicks)
{
    if (!(range > 0))
        return 1;
    const double raw = range / maxTicks;
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (;;) {
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (m * power >= raw)
                return m * power;
        power *= 10;
    }
}

} // namespace

std::int64_t ToCents(SixByteReal amount) { return std::llround(static_cast<double>(amount.value() * 100)); }

std::string CentsToMoney(std::int64_t cents, bool commas)
{
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string whole = std::to_string(magnitude / 100);
    if (commas)
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<std::size_t>(i), 1, ',');
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    std::string text = (negative ? "-" : "") + whole + ".";
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

// --- PayoffSchedule ----------------------------------------------------------

PayoffSchedule::PayoffSchedule(const PayoffRun &run, std::vector<MonthRecord> months)
    : run_(run), months_(std::move(months))
{
}

std::optional<PayoffSchedule> PayoffSchedule::FromRun(const PayoffRun &run, MonthRecorder &recorder)
{
    const bool complete = !run.StopRequested && run.Months > 0 && run.Balance.value() == 0;
    if (!complete || recorder.Overflowed || recorder.Months.size() != static_cast<std::size_t>(run.Months))
        return std::nullopt;
    return PayoffSchedule(run, std::exchange(recorder.Months, {}));
}

ScheduleRow PayoffSchedule::Row(std::int32_t month) const
{
    const MonthRecord &m = months_[static_cast<std::size_t>(month - 1)];
    ScheduleRow row;
    row.Month = month;
    row.OpeningBalance = month == 1 ? run_.StartBalance : months_[static_cast<std::size_t>(month - 2)].Balance;
    row.Payment = m.Payment;
    row.Interest = m.Interest;
    row.Principal = StoreReal(m.Payment - m.Interest);
    row.Balance = m.Balance;
    row.TotalInterest = m.TotalInterest;
    return row;
}

ScheduleYear PayoffSchedule::Year(std::int32_t year) const
{
    ScheduleYear y;
    y.Year = year;
    y.FirstMonth = (year - 1) * 12 + 1;
    y.LastMonth = std::min(year * 12, MonthCount());
    for (std::int32_t month = y.FirstMonth; month <= y.LastMonth; ++month) {
        const MonthRecord &m = months_[static_cast<std::size_t>(month - 1)];
        const std::int64_t payment = ToCents(m.Payment), interest = ToCents(m.Interest);
        y.PaymentCents += payment;
        y.InterestCents += interest;
        y.PrincipalCents += payment - interest;
    }
    const MonthRecord &last = months_[static_cast<std::size_t>(y.LastMonth - 1)];
    y.Balance = last.Balance;
    y.TotalInterest = last.TotalInterest;
    return y;
}

// --- ScheduleSheet -----------------------------------------------------------

ScheduleSheet::ScheduleSheet(ScheduleTerms terms, PayoffSchedule schedule) : terms_(std::move(terms))
{
    schedules_.push_back(std::move(schedule));
    buildLines();
}

ScheduleSheet::ScheduleSheet(ScheduleTerms terms, PayoffSchedule withoutExtra, PayoffSchedule withExtra)
    : terms_(std::move(terms))
{
    schedules_.push_back(std::move(withoutExtra));
    schedules_.push_back(std::move(withExtra));
    buildLines();
}

std::int32_t ScheduleSheet::MonthCount() const
{
    if (plan_)
        return plan_->Plan.Months;
    std::int32_t months = 0;
    for (const PayoffSchedule &s : schedules_)
        months = std::max(months, s.MonthCount());
    return months;
}

void ScheduleSheet::buildLines()
{
    const std::int32_t months = MonthCount();
    lines_.reserve(static_cast<std::size_t>(months + months / 12 + 2));
    monthLine_.reserve(static_cast<std::size_t>(months));
    for (std::int32_t month = 1; month <= months; ++month) {
        monthLine_.push_back(lines_.size());
        lines_.push_back({SheetLineKind::Month, month});
        if (month % 12 == 0 || month == months)
            lines_.push_back({SheetLineKind::YearTotal, YearOf(month)});
    }
    lines_.push_back({SheetLineKind::Total, 0});
}

std::size_t ScheduleSheet::LineOfMonth(std::int32_t month) const { return monthLine_[static_cast<std::size_t>(month - 1)]; }

std::string ScheduleSheet::Title() const
{
    if (plan_)
        return "Snowball Plan";
    if (terms_.CreditorName.empty())
        return "Payoff Schedule";
    return "Payoff Schedule for " + terms_.CreditorName;
}

std::vector<std::string> ScheduleSheet::TermsLines() const
{
    if (plan_) {
        std::string names;
        for (const PlanCardResult &c : plan_->Plan.Cards) {
            if (!names.empty())
                names += ", ";
            names += plan_->Names[static_cast<std::size_t>(c.Card)];
        }
        return {std::to_string(plan_->Plan.Cards.size()) + " cards in payoff order: " + names,
                "Pledge money $" + std::to_string(plan_->Pledge) + " a month    " + plan_->OrderText};
    }
    const PayoffRun &run = schedules_.front().Run();
    std::vector<std::string> lines;
    lines.push_back("Annual Percentage Rate " + RealToFixed2(run.Apr) + "%    Current Balance " +
                    RealToDollars(run.StartBalance) + "    Monthly Payment " + RealToDollars(run.FirstPayment));
    std::string second = MethodText(run, terms_.CardCalculator);
    if (Comparison())
        second += "    Extra Money $" + std::to_string(schedules_.back().Run().Extra) + " on every payment";
    else if (!terms_.CardCalculator)
        second += run.Extra > 0 ? "    Extra Money $" + std::to_string(run.Extra) + " on every payment"
                                : "    No extra money";
    lines.push_back(std::move(second));
    return lines;
}

std::vector<SheetFigureBlock> ScheduleSheet::Totals() const
{
    if (plan_) {
        const PlanResult &p = plan_->Plan;
        if (p.Compared != PlanResult::Comparison::Done)
            return {{"With the Plan",
                     {{"Payoff Time", MonthsText(p.Months)},
                      {"Interest Paid", RealToDollars(p.TotalInterest)},
                      {"Money Paid", RealToDollars(p.TotalPaid)}}}};
        return {{"With the Plan",
                 {{"Payoff Time", MonthsText(p.Months)},
                  {"Interest Paid", RealToDollars(p.TotalInterest)},
                  {"Money Paid", RealToDollars(p.TotalPaid)}}},
                {"Without the Plan",
                 {{"Payoff Time", MonthsText(p.AloneMonths)},
                  {"Interest Paid", RealToDollars(p.AloneInterest)},
                  {"Money Paid", RealToDollars(p.AlonePaid)},
                  {"INTEREST SAVED", InterestSavedText(p)}}}};
    }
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
    const SixByteReal paidWith = StoreReal(MoneyToReal(RealToMoney(with.TotalPaid)));
    second.Figures.push_back({"MONEY SAVED", RealToDollars(StoreReal(paidWithout - paidWith))});
    blocks.push_back(std::move(second));
    return blocks;
}

const std::vector<std::string> &ScheduleSheet::NoteLines() const
{
    static const std::vector<std::string> none;
    return plan_ ? plan_->CardLines : none;
}

int ScheduleSheet::ColumnCount() const
{
    if (plan_)
        return 2 + 2 * static_cast<int>(plan_->Plan.Cards.size());
    return Comparison() ? 1 + 2 * (FieldCount - kFirstComparisonField) : 1 + FieldCount;
}

int ScheduleSheet::ColumnGroup(int column) const
{
    if (plan_)
        return column == 0 || column == ColumnCount() - 1 ? 0 : (column - 1) / 2 + 1;
    if (column == 0 || !Comparison())
        return column == 0 ? 0 : 1;
    return (column - 1) / (FieldCount - kFirstComparisonField) + 1;
}

static int FieldOf(bool comparison, int column)
{
    if (!comparison)
        return column - 1;
    return kFirstComparisonField + (column - 1) % (FieldCount - kFirstComparisonField);
}

std::string ScheduleSheet::Heading(int column) const
{
    if (plan_ && column > 0)
        return column == ColumnCount() - 1 ? "Interest" : (column - 1) % 2 == 0 ? "Payment" : "Balance";
    if (column == 0)
        return "Month";
    return kFieldHeadings[FieldOf(Comparison(), column)];
}

std::string ScheduleSheet::GroupHeading(int column) const
{
    if (plan_) {
        const int group = ColumnGroup(column);
        if (group == 0)
            return std::string();
        return plan_->Names[static_cast<std::size_t>(plan_->Plan.Cards[static_cast<std::size_t>(group - 1)].Card)];
    }
    if (!Comparison() || column == 0)
        return std::string();
    return ColumnGroup(column) == 1 ? "Without Extra" : WithExtraName(schedules_[1].Run());
}

std::string ScheduleSheet::moneyCell(const PayoffSchedule &s, const SheetLine &line, int field) const
{
    switch (line.Kind) {
    case SheetLineKind::Month: {
        if (line.Number > s.MonthCount())
            return std::string();
        const ScheduleRow row = s.Row(line.Number);
        const SixByteReal values[FieldCount] = {row.OpeningBalance, row.Payment, row.Interest,
                                                row.Principal,      row.Balance, row.TotalInterest};
        return RealToMoney(values[field]);
    }
    case SheetLineKind::YearTotal: {
        if (line.Number > s.YearCount())
            return std::string();
        const ScheduleYear y = s.Year(line.Number);
        switch (field) {
        case fPayment: return CentsToMoney(y.PaymentCents, true);
        case fInterest: return CentsToMoney(y.InterestCents, true);
        case fPrincipal: return CentsToMoney(y.PrincipalCents, true);
        case fBalance: return RealToMoney(y.Balance);
        case fTotalInterest: return RealToMoney(y.TotalInterest);
        default: return std::string();
        }
    }
    case SheetLineKind::Total: {
        const PayoffRun &run = s.Run();
        switch (field) {
        case fPayment: return RealToMoney(run.TotalPaid);
        case fInterest: return RealToMoney(run.TotalInterest);
        case fPrincipal: return RealToMoney(run.PrincipalPaid);
        case fBalance: return RealToMoney(run.Balance);
        default: return std::string();
        }
    }
    }
    return std::string();
}

std::string ScheduleSheet::Cell(std::size_t index, int column) const
{
    if (plan_ && column > 0)
        return planCell(lines_[index], column);
    const SheetLine &line = lines_[index];
    if (column == 0) {
        switch (line.Kind) {
        case SheetLineKind::Month: return std::to_string(line.Number);
        case SheetLineKind::YearTotal: return "Year " + std::to_string(line.Number);
        case SheetLineKind::Total: return "Total";
        }
    }
    const PayoffSchedule &s = schedules_[static_cast<std::size_t>(Comparison() ? ColumnGroup(column) - 1 : 0)];
    return moneyCell(s, line, FieldOf(Comparison(), column));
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
            consider(line - 1);
            consider(line);
            if (line + 1 < lines_.size())
                consider(line + 1);
        }
    return widest;
}

namespace {

// A text field of the CSV file as typed by the reader: quoted when it holds
// a comma, a quote or a line break, and kept as text when a spreadsheet
// would otherwise take it for a formula.
std::string CsvField(const std::string &text)
{
    std::string field = text;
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

} // namespace

std::string ScheduleSheet::Csv() const
{
    if (plan_) {
        std::string out = "Month";
        for (int c = 1; c < ColumnCount(); ++c) {
            const std::string group = GroupHeading(c);
            out += ',';
            out += CsvField(group.empty() ? Heading(c) : group + ' ' + Heading(c));
        }
        out += "\r\n";
        const PlanResult &p = plan_->Plan;
        if (p.Schedule.size() < static_cast<std::size_t>(p.Months))
            return out; // a plan too long to keep its months has none to write
        for (std::int32_t m = 1; m <= p.Months; ++m) {
            const PlanMonth &month = p.Schedule[static_cast<std::size_t>(m - 1)];
            out += std::to_string(m);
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
            out += ',';
            out += RealToFixed2(month.Interest);
            out += "\r\n";
        }
        return out;
    }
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
        out += std::to_string(month);
        for (const PayoffSchedule &s : schedules_) {
            const bool has = month <= s.MonthCount();
            ScheduleRow row;
            if (has)
                row = s.Row(month);
            const SixByteReal values[FieldCount] = {row.OpeningBalance, row.Payment, row.Interest,
                                                    row.Principal,      row.Balance, row.TotalInterest};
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

ChartAxis ScheduleSheet::MonthAxis() const
{
    const std::int32_t months = std::max(MonthCount(), 12);
    const double years = months / 12.0;
    double step = 1;
    for (double m = 1;; m *= 10) {
        bool found = false;
        for (double k : {1.0, 2.0, 5.0}) {
            if (years / (k * m) <= 10) {
                step = k * m;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    ChartAxis axis;
    const double stepMonths = step * 12;
    axis.Maximum = std::ceil(months / stepMonths) * stepMonths;
    for (double v = 0; v <= axis.Maximum + 0.5; v += stepMonths)
        axis.Ticks.push_back({v, std::to_string(static_cast<long long>(std::llround(v / 12)))});
    return axis;
}

ChartAxis ScheduleSheet::MoneyAxis() const
{
    double planHighest = 0;
    if (plan_)
        for (std::int32_t m = 0; m <= MonthCount(); ++m)
            planHighest = std::max(planHighest, static_cast<double>(planBalance(m)));
    double highest = planHighest;
    for (const PayoffSchedule &s : schedules_) {
        highest = std::max(highest, static_cast<double>(s.Run().StartBalance.value()));
        for (std::int32_t m = 1; m <= s.MonthCount(); ++m)
            highest = std::max(highest, static_cast<double>(s.Row(m).Balance.value()));
    }
    const double step = std::max(1.0, NiceStep(highest, 6));
    ChartAxis axis;
    axis.Maximum = std::max(step, std::ceil(highest / step) * step);
    for (double v = 0; v <= axis.Maximum + step / 2; v += step)
        axis.Ticks.push_back({v, WholeDollarsText(static_cast<std::int64_t>(std::llround(v)))});
    return axis;
}

std::vector<std::string> ScheduleSheet::SeriesNames() const
{
    if (plan_)
        return {"All Cards"};
    if (!Comparison())
        return {"Balance"};
    return {"Without Extra Money", WithExtraName(schedules_[1].Run())};
}

std::string ScheduleSheet::Readout(std::int32_t month) const
{
    if (plan_) {
        month = std::clamp(month, 0, MonthCount());
        if (month == 0)
            return "Start:  all cards owe " + RealToDollars(StoreReal(planBalance(0)));
        const PlanMonth &m = plan_->Plan.Schedule[static_cast<std::size_t>(month - 1)];
        return "Month " + std::to_string(month) + " (year " + std::to_string(YearOf(month)) + "):  all cards owe " +
               RealToDollars(StoreReal(planBalance(month))) + ",  interest this month " + RealToDollars(m.Interest);
    }
    month = std::clamp(month, 0, MonthCount());
    const auto balance = [month](const PayoffSchedule &s) -> std::string {
        if (month == 0)
            return RealToDollars(s.Run().StartBalance);
        if (month > s.MonthCount())
            return "paid off in month " + std::to_string(s.MonthCount());
        return RealToDollars(s.Row(month).Balance);
    };
    const std::string when =
        month == 0 ? std::string("Start") : "Month " + std::to_string(month) + " (year " + std::to_string(YearOf(month)) + ")";
    if (!Comparison()) {
        const PayoffSchedule &s = schedules_.front();
        std::string text = when + ":  balance " + balance(s);
        if (month > 0)
            text += ",  payment " + RealToDollars(s.Row(month).Payment) + ",  interest so far " +
                    RealToDollars(s.Row(month).TotalInterest);
        return text;
    }
    const std::vector<std::string> names = SeriesNames();
    return when + ":  " + names[0] + " " + balance(schedules_[0]) + ";  " + names[1] + " " + balance(schedules_[1]);
}

// --- A snowball plan as a sheet ------------------------------------------------

ScheduleSheet::ScheduleSheet(PlanSheet plan) : plan_(std::move(plan)) { buildLines(); }

Working ScheduleSheet::planBalance(std::int32_t month) const
{
    const PlanResult &p = plan_->Plan;
    Working total = 0;
    if (month == 0) {
        // Each card's balance before its first month: the first month's
        // balance plus its payment, less its interest.
        const PlanMonth &first = p.Schedule.front();
        const Working interest = first.Interest.value();
        for (std::size_t i = 0; i < first.Balances.size(); ++i)
            total += first.Balances[i].value() + first.Payments[i].value();
        return total - interest;
    }
    for (const SixByteReal &b : p.Schedule[static_cast<std::size_t>(month - 1)].Balances)
        total += b.value();
    return total;
}

std::string ScheduleSheet::planCell(const SheetLine &line, int column) const
{
    const PlanResult &p = plan_->Plan;
    const bool interest = column == ColumnCount() - 1;
    const PlanCardResult *card = interest ? nullptr : &p.Cards[static_cast<std::size_t>((column - 1) / 2)];
    const bool payment = !interest && (column - 1) % 2 == 0;
    const auto i = card ? static_cast<std::size_t>(card->Card) : 0;
    switch (line.Kind) {
    case SheetLineKind::Month: {
        const PlanMonth &m = p.Schedule[static_cast<std::size_t>(line.Number - 1)];
        if (interest)
            return RealToMoney(m.Interest);
        if (line.Number > card->PaidOffMonth)
            return std::string();
        return RealToMoney(payment ? m.Payments[i] : m.Balances[i]);
    }
    case SheetLineKind::YearTotal: {
        const std::int32_t first = (line.Number - 1) * 12 + 1, last = std::min(line.Number * 12, p.Months);
        if (card && first > card->PaidOffMonth)
            return std::string();
        if (!interest && !payment)
            return RealToMoney(p.Schedule[static_cast<std::size_t>(std::min(last, card->PaidOffMonth) - 1)].Balances[i]);
        std::int64_t cents = 0;
        for (std::int32_t m = first; m <= last; ++m) {
            const PlanMonth &month = p.Schedule[static_cast<std::size_t>(m - 1)];
            cents += ToCents(interest ? month.Interest : month.Payments[i]);
        }
        return CentsToMoney(cents, true);
    }
    case SheetLineKind::Total: {
        if (interest)
            return RealToMoney(p.TotalInterest);
        if (!payment)
            return "0.00";
        std::int64_t cents = 0;
        for (const PlanMonth &month : p.Schedule)
            cents += ToCents(month.Payments[i]);
        return CentsToMoney(cents, true);
    }
    }
    return std::string();
}

std::vector<std::pair<double, double>> ScheduleSheet::SeriesPoints(int series) const
{
    std::vector<std::pair<double, double>> points;
    if (plan_) {
        for (std::int32_t m = 0; m <= MonthCount(); ++m)
            points.emplace_back(m, static_cast<double>(planBalance(m)));
        return points;
    }
    const PayoffSchedule &s = schedules_[static_cast<std::size_t>(series)];
    points.reserve(static_cast<std::size_t>(s.MonthCount()) + 1);
    points.emplace_back(0, static_cast<double>(s.Run().StartBalance.value()));
    for (std::int32_t m = 1; m <= s.MonthCount(); ++m)
        points.emplace_back(m, static_cast<double>(s.Row(m).Balance.value()));
    return points;
}
