#include "payoff/SnowballPlanModel.h"

#include "numeric/DecimalScan.h"
#include "numeric/NumberText.h"
#include "payoff/CalculatorInputs.h"
#include "payoff/SampleCards.h"

#include <algorithm>
#include <cmath>

namespace {

// The result is a view into the caller's characters, not a copy, so it must not outlive them. Only
// spaces and tabs are dropped.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops thousands commas: true when every comma stands between groups of
// three digits before the point ("3,200", "21,474,836.47").
bool DropThousandsCommas(std::string &s)
{
    // The whole part ends at the first point or exponent letter, or at the end of the text. A
    // comma after that place is refused, as in "1.234,5".
    const std::size_t point = std::min(s.find_first_of(".eE"), s.size());
    if (s.find(',', point) != std::string::npos)
        return false;
    const std::size_t first = s.find(',');
    // Text without commas passes unchanged and unchecked; whether it is a number is left to
    // ScanDecimal.
    if (first == std::string::npos)
        return true;
    std::size_t digits = 0;
    while (digits < first && IsDigit(s[digits]))
        ++digits;
    // One to three digits must stand before the first comma, so ",500" and "1234,567" are both
    // refused.
    if (digits != first || digits == 0 || digits > 3)
        return false;
    // Each turn checks one comma and the three digits after it. In "21,474,836.47" the groups
    // start at 2 and 6 and end at the point at 10. In "3,20" the third digit would be the string's
    // terminating null, which is not a digit, so the text is refused.
    for (std::size_t i = first; i < point; i += 4)
        if (s[i] != ',' || i + 3 >= point + 1 || !IsDigit(s[i + 1]) || !IsDigit(s[i + 2]) || !IsDigit(s[i + 3]))
            return false;
    if ((point - first) % 4 != 0)
        return false;
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return true;
}

// A refusal leaves `shown` empty, so a caller must keep the typed text rather than write `shown`
// back to the cell.
PlannerCellVerdict Refuse(std::string_view cardLabel, PlannerColumn column, std::string why)
{
    PlannerCellVerdict v;
    v.outcome = PlannerCellVerdict::Outcome::Refused;
    v.message = PlannerMessage{true, "Error", std::string(cardLabel) + ", " + PlannerColumnWord(column) + ": " + why};
    v.refocus = true;
    return v;
}

bool IsRate(PlannerColumn column) { return column == PlannerColumn::Apr || column == PlannerColumn::PromoApr; }

std::string Example(PlannerColumn column)
{
    return IsRate(column) ? "Type the rate as a number, such as 19.8 or 19.8%."
                          : "Type the amount as a number, such as 3200, 3,200.00 or $3,200.";
}

const char *const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// A whole number of 1 to 4 digits, or none.
std::optional<int> SmallNumber(std::string_view s)
{
    if (s.empty() || s.size() > 4 || !std::all_of(s.begin(), s.end(), IsDigit))
        return std::nullopt;
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

std::optional<PlannerMonth> ParseMonth(std::string_view text)
{
    const std::string s = Lower(Trimmed(text));
    std::optional<int> year, month;
    if (const std::size_t slash = s.find('/'); slash != std::string::npos) { // 8/2027
        month = SmallNumber(Trimmed(std::string_view(s).substr(0, slash)));
        year = SmallNumber(Trimmed(std::string_view(s).substr(slash + 1)));
    } else if (const std::size_t dash = s.find('-'); dash != std::string::npos) { // 2027-08
        year = SmallNumber(Trimmed(std::string_view(s).substr(0, dash)));
        month = SmallNumber(Trimmed(std::string_view(s).substr(dash + 1)));
    } else if (const std::size_t blank = s.find_last_of(' '); blank != std::string::npos) { // August 2027
        const std::string_view name = Trimmed(std::string_view(s).substr(0, blank));
        year = SmallNumber(Trimmed(std::string_view(s).substr(blank + 1)));
        for (int m = 0; m < 12; ++m) {
            const std::string full = Lower(kMonthNames[m]);
            if (name == full || (name.size() >= 3 && full.rfind(name, 0) == 0))
                month = m + 1;
        }
    }
    if (!year || !month || *year < 1 || *month < 1 || *month > 12)
        return std::nullopt;
    return PlannerMonth{*year, *month};
}

std::string Quoted(std::string_view s)
{
    std::string q;
    q.reserve(s.size() + 2);
    q.push_back('"');
    q.append(s);
    q.push_back('"');
    return q;
}

std::string MonthsAndYears(std::int32_t months)
{
    return PlainIntText(months) + (months == 1 ? " month (" : " months (") + MonthsText(months) + ")";
}

} // namespace

std::string PlannerColumnWord(PlannerColumn column)
{
    switch (column) {
    case PlannerColumn::Name: return "name";
    case PlannerColumn::Apr: return "rate";
    case PlannerColumn::Balance: return "balance";
    case PlannerColumn::Payment: return "payment";
    case PlannerColumn::PromoApr: return "promotional rate";
    case PlannerColumn::PromoLast: break;
    }
    return "last promotional month";
}

std::string PlannerCellName(int row, PlannerColumn column)
{
    return "Card " + PlainIntText(row + 1) + ", " + PlannerColumnWord(column);
}

namespace {

// Characters, not bytes, of UTF-8 text.
std::size_t Characters(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

bool NameTooLong(std::string_view name) { return Characters(name) > std::size_t(MaximumCardNameLength); }

} // namespace

std::string PlannerCardLabel(int row, std::string_view typedName)
{
    const std::string_view name = Trimmed(typedName);
    std::string label = "Card " + PlainIntText(row + 1);
    if (!name.empty() && !NameTooLong(name))
        label += " (" + std::string(name) + ")";
    return label;
}

PlannerCellVerdict ReadPlannerCell(PlannerColumn column, std::string_view typed, std::string_view cardLabel)
{
    PlannerCellVerdict v;
    const std::string_view text = Trimmed(typed);
    if (column == PlannerColumn::Name && NameTooLong(text)) {
        v = Refuse(cardLabel, column,
                   "the name is longer than the " + PlainIntText(MaximumCardNameLength) +
                       " characters a card's name may have. Shorten it.");
        v.shown = std::string(typed);
        return v;
    }
    if (text.empty() || column == PlannerColumn::Name) {
        v.shown = std::string(typed);
        return v;
    }
    if (column == PlannerColumn::PromoLast) {
        v.month = ParseMonth(text);
        if (!v.month)
            return Refuse(cardLabel, column,
                          Quoted(typed) + " is not a month. Type the last month of the promotional rate, such as "
                                          "August 2027 or 8/2027.");
        v.outcome = PlannerCellVerdict::Outcome::Amount;
        v.shown = CalendarMonthText(*v.month);
        return v;
    }
    std::string s(text);
    bool negative = false;
    if (s.front() == '-' || s.front() == '+') {
        negative = s.front() == '-';
        s.erase(0, 1);
    }
    if (IsRate(column)) {
        if (!s.empty() && s.back() == '%')
            s = std::string(Trimmed(s.substr(0, s.size() - 1)));
    } else if (!s.empty() && s.front() == '$') {
        s.erase(0, 1);
    }
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) { // "$-5"
        negative = negative || s.front() == '-';
        s.erase(0, 1);
    }
    const bool commasFit = DropThousandsCommas(s);
    const DecimalScan scan = ScanDecimal(s);
    if (s.empty() || !commasFit || !scan.fits || s.front() == '+' || s.front() == '-')
        return Refuse(cardLabel, column, Quoted(typed) + " is not a number. " + Example(column));
    // Cents are counted in 32 bits and rates in hundredths up to 99.99 %;
    // anything larger is refused by its cents before it is stored as an
    // amount (or, as 1e308, could not be stored at all).
    const bool rate = IsRate(column);
    const std::int64_t mostCents = rate ? MaximumPlanAprHundredths : MaximumPlanCents;
    const Working raw = scan.value();
    const bool fits = raw < 1e15L && std::nearbyint(StoreReal(raw).value() * 100) <= Working(mostCents);
    if (!fits)
        return Refuse(cardLabel, column,
                      Quoted(typed) + " is more than " +
                          (rate ? CentsText(mostCents, PlainMoney) + "%, the highest rate the planner works with."
                                : CentsText(mostCents, DollarMoney) + ", the largest amount the planner works with."));
    const SixByteReal value = RoundToCents(StoreReal(raw));
    if (negative && value.value() != 0)
        return Refuse(cardLabel, column,
                      Quoted(typed) + " is less than zero. Type the " +
                          (rate ? std::string("rate") : std::string("amount")) + " without a minus sign.");
    v.outcome = PlannerCellVerdict::Outcome::Amount;
    v.value = value;
    v.shown = FieldText(value);
    return v;
}

PlannerMonth PlanCalendarMonth(PlannerMonth start, std::int32_t planMonth)
{
    // Months are counted from zero across the years, so that division and remainder give the date.
    // For a start in November 2028 and payment 5 the index is 2028 * 12 + 10 + 4 = 24350, which is
    // year 2029, remainder 2: March 2029. Payment 1 gives the start itself.
    const std::int64_t index = std::int64_t(start.Year) * 12 + (start.Month - 1) + (planMonth - 1);
    return {static_cast<int>(index / 12), static_cast<int>(index % 12) + 1};
}

std::string CalendarMonthText(PlannerMonth month)
{
    return std::string(kMonthNames[std::clamp(month.Month, 1, 12) - 1]) + " " + PlainIntText(month.Year);
}

std::int32_t MonthsThrough(PlannerMonth start, PlannerMonth last)
{
    // Both ends count: the same month gives 1, and November 2028 through March 2029 gives 5, the
    // inverse of PlanCalendarMonth. The clamp turns earlier months into 0 and keeps the result
    // within 32 bits.
    const std::int64_t n = (std::int64_t(last.Year) * 12 + last.Month) - (std::int64_t(start.Year) * 12 + start.Month) + 1;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 0, 1'000'000));
}

bool PlannerRow::Empty() const
{
    // Blanks count as nothing typed, but a name alone makes the row non-empty, and GatherPlan then
    // stops at its missing rate.
    return std::all_of(Texts.begin(), Texts.end(), [](const std::string &t) { return Trimmed(t).empty(); });
}

std::vector<PlannerRow> ChapterEightRows()
{
    std::vector<PlannerRow> rows;
    for (const SampleCard &c : SampleCards) {
        PlannerRow row;
        row[PlannerColumn::Name] = c.name;
        // The numbers are stored as field texts because rows hold only texts; GatherPlan reads
        // them back like anything typed.
        row[PlannerColumn::Apr] = FieldText(StoreReal(c.apr));
        row[PlannerColumn::Balance] = FieldText(StoreReal(c.balance));
        row[PlannerColumn::Payment] = FieldText(StoreReal(c.payment));
        rows.push_back(row);
    }
    return rows;
}

PlanGathering GatherPlan(const PlannerEntries &entries)
{
    PlanGathering g;
    g.Shown.resize(entries.Rows.size());
    for (std::size_t r = 0; r < entries.Rows.size(); ++r) {
        const PlannerRow &row = entries.Rows[r];
        if (row.Empty())
            continue;
        const int rowIndex = static_cast<int>(r);
        const std::string label = PlannerCardLabel(rowIndex, row[PlannerColumn::Name]);
        if (const PlannerCellVerdict name = ReadPlannerCell(PlannerColumn::Name, row[PlannerColumn::Name], label);
            name.outcome == PlannerCellVerdict::Outcome::Refused) {
            g.Stopped = PlanGathering::Stop{rowIndex, PlannerColumn::Name, name};
            return g;
        }
        std::array<SixByteReal, PlannerColumnCount> values{};
        std::optional<PlannerMonth> promoLast;
        // A promotional rate needs its last month and the month its rate.
        const bool promo = !Trimmed(row[PlannerColumn::PromoApr]).empty() ||
                           !Trimmed(row[PlannerColumn::PromoLast]).empty();
        for (PlannerColumn c : {PlannerColumn::Apr, PlannerColumn::Balance, PlannerColumn::Payment,
                                PlannerColumn::PromoApr, PlannerColumn::PromoLast}) {
            const bool optional = c == PlannerColumn::PromoApr || c == PlannerColumn::PromoLast;
            PlannerCellVerdict v = ReadPlannerCell(c, row[c], label);
            if (optional && !promo)
                continue;
            if (v.outcome == PlannerCellVerdict::Outcome::Empty && optional) {
                v.outcome = PlannerCellVerdict::Outcome::Refused;
                v.refocus = true;
                v.message = PlannerMessage{
                    true, "Error",
                    label + ", " + PlannerColumnWord(c) + ": nothing is typed. Type " +
                        (c == PlannerColumn::PromoApr ? "the promotional rate (0 for no interest)"
                                                      : "the last month the promotional rate is charged") +
                        ", or empty both promotional cells to plan the card at its rate."};
            } else if (v.outcome == PlannerCellVerdict::Outcome::Empty) {
                v.outcome = PlannerCellVerdict::Outcome::Refused;
                v.refocus = true;
                const std::string what = c == PlannerColumn::Apr ? "the card's annual percentage rate (0 for a card "
                                                                   "that charges no interest)"
                                         : c == PlannerColumn::Balance ? "what the card owes"
                                                                       : "the card's own monthly payment";
                v.message = PlannerMessage{true, "Error",
                                           label + ", " + PlannerColumnWord(c) + ": nothing is typed. Type " + what +
                                               ", or empty the whole row to leave the card out."};
            }
            if (v.outcome != PlannerCellVerdict::Outcome::Amount || v.message) {
                g.Stopped = PlanGathering::Stop{rowIndex, c, v};
                return g;
            }
            g.Shown[r][static_cast<std::size_t>(c)] = v.shown;
            values[static_cast<std::size_t>(c)] = v.value;
            if (v.month)
                promoLast = v.month;
        }
        if (!(values[std::size_t(PlannerColumn::Balance)].value() > 0)) {
            g.Notes.push_back(label + " owes nothing and is left out of the plan.");
            continue;
        }
        std::string name(Trimmed(row[PlannerColumn::Name]));
        if (name.empty())
            name = "Card " + PlainIntText(r + 1);
        PlanCard card(name, values[std::size_t(PlannerColumn::Apr)], values[std::size_t(PlannerColumn::Balance)],
                      values[std::size_t(PlannerColumn::Payment)]);
        if (promoLast) {
            card.PromoApr = values[std::size_t(PlannerColumn::PromoApr)];
            card.PromoMonths = MonthsThrough(entries.Start, *promoLast);
        }
        g.Cards.push_back(std::move(card));
        g.Rows.push_back(rowIndex);
    }
    return g;
}

std::string Ordinal(int n)
{
    const int tens = n % 100;
    const char *suffix = (tens >= 11 && tens <= 13) ? "th"
                         : n % 10 == 1              ? "st"
                         : n % 10 == 2              ? "nd"
                         : n % 10 == 3              ? "rd"
                                                    : "th";
    return PlainIntText(n) + suffix;
}

std::vector<PlanResultRow> PlanResultRows(const PlanResult &plan, const std::vector<PlanCard> &cards,
                                          PlannerMonth start, PlanBaseline baseline)
{
    std::vector<PlanResultRow> rows;
    const bool minimum = baseline == PlanBaseline::IssuerMinimum;
    const bool compared = minimum ? plan.Minimum.Compared == PlanMinimumResult::Outcome::Done
                                  : plan.Compared == PlanResult::Comparison::Done;
    for (int k : plan.PaidOffOrder) {
        const PlanCardResult &c = plan.Cards[std::size_t(k)];
        PlanResultRow row;
        row.LinePosition = k + 1;
        row.Card = cards[std::size_t(c.Card)].Name;
        row.Line = Ordinal(k + 1);
        row.OwnPayments = PaymentRunsText(c.OwnRuns);
        row.SnowballPayments = PaymentRunsText(c.SnowballRuns);
        row.PaidOff = CalendarMonthText(PlanCalendarMonth(start, c.PaidOffMonth)) + " (month " +
                      PlainIntText(c.PaidOffMonth) + ")";
        row.Interest = RealToDollars(c.Interest);
        if (compared) {
            const std::int32_t months = minimum ? c.MinimumMonths : c.AloneMonths;
            row.Alone = PlainIntText(months) + (months == 1 ? " month, " : " months, ") +
                        RealToDollars(minimum ? c.MinimumInterest : c.AloneInterest);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PlanAloneHeading(PlanBaseline baseline)
{
    return baseline == PlanBaseline::IssuerMinimum ? "Minimum Only" : "Alone";
}

std::string PlanTotalsText(const PlanResult &plan, PlannerMonth start, PlanBaseline baseline)
{
    std::string text = "With the plan: debt-free in " + CalendarMonthText(PlanCalendarMonth(start, plan.Months)) +
                       ", " + MonthsAndYears(plan.Months) + ", interest " + RealToDollars(plan.TotalInterest) +
                       ", paid " + RealToDollars(plan.TotalPaid) + ".";
    if (baseline == PlanBaseline::IssuerMinimum) {
        const PlanMinimumResult &m = plan.Minimum;
        if (m.Compared == PlanMinimumResult::Outcome::Done)
            text += "\nPaying only the issuer's minimum: debt-free in " +
                    CalendarMonthText(PlanCalendarMonth(start, m.Months)) + ", " + MonthsAndYears(m.Months) +
                    ", interest " + RealToDollars(m.Interest) + ", paid " + RealToDollars(m.Paid) +
                    ".   Interest saved: " + CentsText(m.InterestCents - plan.InterestCents, DollarMoney);
        else
            text += "\n" + MinimumNote(plan);
        return text;
    }
    if (plan.Compared == PlanResult::Comparison::Done)
        text += "\nWithout it: debt-free in " + CalendarMonthText(PlanCalendarMonth(start, plan.AloneMonths)) + ", " +
                MonthsAndYears(plan.AloneMonths) + ", interest " + RealToDollars(plan.AloneInterest) + ", paid " +
                RealToDollars(plan.AlonePaid) + ".   Interest saved: " + InterestSavedText(plan);
    else
        text += "\n" + OwnPaymentsNote(plan);
    return text;
}

std::vector<std::string> PlanCardLines(const PlanResult &plan, const std::vector<PlanCard> &cards, PlannerMonth start)
{
    std::vector<std::string> lines;
    for (const PlanCardResult &c : plan.Cards) {
        const PlanCard &card = cards[std::size_t(c.Card)];
        const std::string terms = card.Name + ": " +
                                  (card.PromoMonths > 0 ? FieldText(card.PromoApr) + "% APR through " +
                                                              CalendarMonthText(PlanCalendarMonth(start, card.PromoMonths)) +
                                                              ", then "
                                                        : std::string()) +
                                  FieldText(card.Apr) + "% APR, balance " + RealToDollars(card.Balance) +
                                  ", own payment " + RealToDollars(card.Payment) + ";";
        const std::string results = "paid off in " + CalendarMonthText(PlanCalendarMonth(start, c.PaidOffMonth)) +
                                    " (month " + PlainIntText(c.PaidOffMonth) + "), interest " +
                                    RealToDollars(c.Interest);
        // A promotional rate makes the line too long for the page: its
        // results go on a line of their own.
        if (card.PromoMonths > 0) {
            lines.push_back(terms);
            lines.push_back("    " + results);
        } else {
            lines.push_back(terms + " " + results);
        }
    }
    return lines;
}

std::string MinimumNote(const PlanResult &plan)
{
    switch (plan.Minimum.Compared) {
    case PlanMinimumResult::Outcome::Done: return {};
    case PlanMinimumResult::Outcome::Stopped:
        return "The comparison with paying only the issuer's minimum was stopped; the plan above is complete.";
    case PlanMinimumResult::Outcome::NeverPays:
        return "Paying only the issuer's minimum would never pay every card off: once a promotional rate ends, "
               "that card's interest is more than its minimum.";
    case PlanMinimumResult::Outcome::TooLong: break;
    }
    return "Paying only the issuer's minimum takes more than " + IntToCommaStr(PlanComparisonLimit / 12) +
           " years, so there is no comparison.";
}

std::string OwnPaymentsNote(const PlanResult &plan)
{
    switch (plan.Compared) {
    case PlanResult::Comparison::Done: return {};
    case PlanResult::Comparison::Stopped:
        return "The comparison with every card paid alone was stopped; the plan above is complete.";
    case PlanResult::Comparison::TooLong: break;
    }
    return "Without the plan a card paid alone at its own payment takes more than " +
           IntToCommaStr(PlanComparisonLimit / 12) + " years, so there is no comparison.";
}

std::string ComparisonNote(const PlanResult &plan, PlanBaseline baseline)
{
    return baseline == PlanBaseline::IssuerMinimum ? MinimumNote(plan) : OwnPaymentsNote(plan);
}

std::string BaselineText(PlanBaseline baseline)
{
    return baseline == PlanBaseline::OwnPayments ? "each card at its own payment" : "only the issuer's minimum";
}

PlanMoney PlannerPlanMoney(const PlannerEntries &entries)
{
    PlanMoney money(entries.Pledge);
    for (const PlannerPledgeChange &c : entries.PledgeChanges)
        if (const std::int32_t from = MonthsThrough(entries.Start, c.From); from > 0)
            money.Changes.push_back({from, c.Pledge});
    for (const PlannerLumpSum &l : entries.LumpSums)
        if (const std::int32_t month = MonthsThrough(entries.Start, l.Month); month > 0)
            money.LumpSums.push_back({month, StoreReal(Working(l.Cents) * wp::Hundredth)});
    return money;
}

std::vector<std::string> PlanMoneyLines(const PlannerEntries &entries)
{
    std::vector<std::string> lines;
    const auto before = [&](PlannerMonth m) { return MonthsThrough(entries.Start, m) <= 0; };
    for (const PlannerPledgeChange &c : entries.PledgeChanges)
        lines.push_back("Pledge money " + WholeDollarsText(std::int64_t(c.Pledge)) + " a month from " +
                        CalendarMonthText(c.From) + (before(c.From) ? ", before the first payment: left out" : ""));
    for (const PlannerLumpSum &l : entries.LumpSums)
        lines.push_back("One-time payment of " + CentsText(l.Cents, DollarMoney) + " in " + CalendarMonthText(l.Month) +
                        (before(l.Month) ? ", before the first payment: left out" : ""));
    return lines;
}

std::string OrderText(PlanOrder order)
{
    switch (order) {
    case PlanOrder::HighestRate: return "Highest rate first";
    case PlanOrder::SmallestBalance: return "Smallest balance first";
    case PlanOrder::ReadersOrder: break;
    }
    return "My order";
}

std::string OrderSavedText(const OrderComparisonRow &row, const PlanResult &chosenPlan, PlanBaseline baseline)
{
    if (!row.Completed)
        return {};
    if (baseline == PlanBaseline::IssuerMinimum)
        return chosenPlan.Minimum.Compared == PlanMinimumResult::Outcome::Done
                   ? CentsText(chosenPlan.Minimum.InterestCents - row.InterestCents, DollarMoney)
                   : "not compared";
    return chosenPlan.Compared == PlanResult::Comparison::Done
               ? CentsText(chosenPlan.AloneInterestCents - row.InterestCents, DollarMoney)
               : "not compared";
}

std::vector<OrderComparisonRow> CompareOrders(const std::vector<PlanCard> &cards, const PlanMoney &money,
                                              PlanOrder chosen, const PlanResult &chosenPlan, PlannerMonth start)
{
    std::vector<OrderComparisonRow> rows;
    // A plan depends on its order only through the line the order makes:
    // orders that line the cards up alike share one plan.
    std::vector<PlanResult> others;
    others.reserve(2); // the plans stay where the lines point
    std::vector<std::pair<std::vector<int>, const PlanResult *>> planned{{PlanLine(cards, chosen), &chosenPlan}};
    for (PlanOrder order : {PlanOrder::HighestRate, PlanOrder::SmallestBalance, PlanOrder::ReadersOrder}) {
        // Paying every card alone does not depend on the order.
        std::vector<int> line = PlanLine(cards, order);
        auto same = std::find_if(planned.begin(), planned.end(), [&](const auto &p) { return p.first == line; });
        if (same == planned.end()) {
            others.push_back(RunSnowballPlan(cards, money, order, nullptr, false, false));
            same = planned.emplace(planned.end(), std::move(line), &others.back());
        }
        const PlanResult &plan = *same->second;
        OrderComparisonRow row;
        row.Order = order;
        row.OrderText = OrderText(order);
        row.Chosen = order == chosen;
        row.Completed = plan.Completed;
        row.MonthCount = plan.Months;
        row.InterestCents = plan.InterestCents;
        if (plan.Completed) {
            row.Months = MonthsAndYears(plan.Months);
            row.DebtFree = CalendarMonthText(PlanCalendarMonth(start, plan.Months));
            row.Interest = RealToDollars(plan.TotalInterest);
            row.Saved = OrderSavedText(row, chosenPlan, PlanBaseline::OwnPayments);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

// "3 months sooner and $123.45 less interest than smallest balance first".
std::string Against(std::int32_t months, std::int64_t cents, std::int32_t otherMonths, std::int64_t otherCents,
                    const std::string &other)
{
    const std::int32_t dm = otherMonths - months;
    const std::int64_t dc = otherCents - cents;
    if (dm == 0 && dc == 0)
        return "the same months and interest as " + other;
    const std::string when = PlainIntText(std::abs(dm)) + (std::abs(dm) == 1 ? " month " : " months ") +
                             (dm > 0 ? "sooner" : "later");
    const std::string cost = CentsText(dc > 0 ? dc : -dc, DollarMoney) + (dc > 0 ? " less" : " more") + " interest";
    if (dm == 0)
        return cost + " than " + other + ", in the same months";
    if (dc == 0)
        return when + " than " + other + ", at the same interest";
    return when + " and " + cost + " than " + other;
}

std::string Lowered(std::string s)
{
    if (!s.empty() && s.front() >= 'A' && s.front() <= 'Z')
        s.front() = char(s.front() - 'A' + 'a');
    return s;
}

} // namespace

std::string PlanHeadline(const PlanResult &plan, const std::vector<OrderComparisonRow> &orders, PlannerMonth start)
{
    if (!plan.Completed)
        return {};
    const OrderComparisonRow *chosen = nullptr, *best = nullptr;
    for (const OrderComparisonRow &o : orders) {
        if (o.Chosen)
            chosen = &o;
        else if (o.Completed && (!best || o.InterestCents < best->InterestCents ||
                                 (o.InterestCents == best->InterestCents && o.MonthCount < best->MonthCount)))
            best = &o;
    }
    std::string text = (chosen ? chosen->OrderText : std::string("The plan")) + ": debt-free in " +
                       CalendarMonthText(PlanCalendarMonth(start, plan.Months)) + " (" +
                       PlainIntText(plan.Months) + (plan.Months == 1 ? " month" : " months") + "), " +
                       CentsText(plan.InterestCents, DollarMoney) + " interest";
    std::vector<std::string> parts;
    if (best)
        parts.push_back(Against(plan.Months, plan.InterestCents, best->MonthCount, best->InterestCents,
                                Lowered(best->OrderText) + " (the best other order)"));
    if (plan.Minimum.Compared == PlanMinimumResult::Outcome::Done)
        parts.push_back(Against(plan.Months, plan.InterestCents, plan.Minimum.Months, plan.Minimum.InterestCents,
                                "paying only the issuer's minimum"));
    else if (plan.Minimum.Compared == PlanMinimumResult::Outcome::NeverPays)
        parts.push_back("while paying only the issuer's minimum would never pay every card off");
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "; " : "; and ") + parts[i];
    return text + ".";
}

std::optional<std::int32_t> SmallestPledgeFor(const std::vector<PlanCard> &cards, PlanOrder order,
                                              std::int32_t months, const PlanMoney &money)
{
    if (months <= 0 || cards.empty())
        return std::nullopt;
    // A plan past the target month is stopped there: only whether it ends in
    // time matters.
    PlanMoney trial = money;
    const auto inTime = [&](std::int32_t pledge) {
        trial.Pledge = pledge;
        const PlanResult plan =
            RunSnowballPlan(cards, trial, order, [&](std::int32_t m, PlanStage) { return m < months; }, false, false);
        return plan.Completed && plan.Months <= months;
    };
    if (!inTime(MaximumPledge))
        return std::nullopt;
    // More pledge money never pays later, so the pledges in time are all
    // from the smallest up.
    std::int32_t low = 0, high = MaximumPledge; // high is in time
    if (inTime(0))
        return 0;
    while (high - low > 1) {
        const std::int32_t mid = low + (high - low) / 2;
        (inTime(mid) ? high : low) = mid;
    }
    return high;
}

std::string TargetText(const std::vector<PlanCard> &cards, PlanOrder order, PlannerMonth start, PlannerMonth target,
                       const PlanMoney &money)
{
    const std::int32_t months = MonthsThrough(start, target);
    if (months <= 0)
        return "The target month " + CalendarMonthText(target) + " is before the first payment in " +
               CalendarMonthText(start) + ".";
    const std::optional<std::int32_t> pledge = SmallestPledgeFor(cards, order, months, money);
    if (!pledge)
        return "No pledge up to " + WholeDollarsText(std::int64_t(MaximumPledge)) + " a month pays every card by " +
               CalendarMonthText(target) + ".";
    if (*pledge == 0)
        return "Every card is paid by " + CalendarMonthText(target) + " without pledge money.";
    return "To pay every card by " + CalendarMonthText(target) + " (" + MonthsAndYears(months) + "), pledge at least " +
           WholeDollarsText(std::int64_t(*pledge)) + " a month.";
}

namespace {

// Months on the axis: up to ten months a step, then whole years up to a
// thousand, each the smallest with no more than twelve whole steps before
// the last month (the axis ends on the step after it); beyond that, steps of
// a thousand months.
int TickStep(int months)
{
    const double span = months + 1.0; // twelve whole steps and one begun
    // `span` is one more than the months, so this branch serves up to 129 months.
    if (span <= 13 * 10)
        return static_cast<int>(AxisStep(span, 13));
    const double years = AxisStep(span / 12, 13);
    if (years <= 1000)
        return static_cast<int>(years) * 12;
    // The step is always more than a twelfth of the months, so at most twelve steps cover them:
    // 180000 months give (15 + 1) * 1000 = 16000.
    return (months / 12 / 1000 + 1) * 1000;
}

constexpr int kAxisX = 110;
constexpr int kAxisEnd = 830;
constexpr int kFirstRowBottom = 86; // below the readouts and the legend
// The pitch exceeds the taller bar's height of 11, which leaves a gap of 4 between rows.
constexpr int kRowPitch = 15;
constexpr int kSnowballHeight = 11;
constexpr int kOwnHeight = 7;

} // namespace

PlanGraphLayout LayOutPlanGraph(const PlanResult &plan, const std::vector<PlanCard> &cards)
{
    PlanGraphLayout g;
    const int rows = static_cast<int>(plan.Cards.size());
    g.Width = PlanGraphWidth;
    g.AxisX = kAxisX;
    g.AxisEnd = kAxisEnd;
    g.AxisTop = kFirstRowBottom - 14;
    g.AxisY = kFirstRowBottom + (rows - 1) * kRowPitch + 6;
    g.Height = g.AxisY + 44;
    const int months = std::max(1, plan.Months);
    const int step = TickStep(months);
    const int axisMonths = (months + step - 1) / step * step;
    const auto x = [&](std::int64_t m) {
        return kAxisX + static_cast<int>(std::llround(double(m) * (kAxisEnd - kAxisX) / axisMonths));
    };
    for (int m = step; m <= axisMonths; m += step)
        g.Ticks.push_back({x(m), PlainIntText(m)});
    for (int r = 0; r < rows; ++r) {
        const PlanCardResult &c = plan.Cards[std::size_t(r)];
        const int bottom = kFirstRowBottom + r * kRowPitch;
        const std::string &name = cards[std::size_t(c.Card)].Name;
        g.RowNames.push_back(name);
        g.RowBottoms.push_back(bottom);
        const auto bar = [&](const std::vector<PaymentRun> &runs, std::int32_t from, bool snowball) {
            if (runs.empty())
                return;
            std::int32_t count = 0;
            for (const PaymentRun &run : runs)
                count += run.Count;
            PlanGraphBar b;
            b.Name = "PlanBar" + std::to_string(r + 1) + (snowball ? "Snowball" : "Own");
            b.Snowball = snowball;
            b.Height = snowball ? kSnowballHeight : kOwnHeight;
            b.X = x(from);
            b.Y = bottom - b.Height;
            b.Width = std::max(2, x(from + count) - x(from));
            b.Count1 = PlainIntText(runs.front().Count);
            b.Amount1 = RealToDollars(runs.front().Amount);
            if (runs.size() > 1) {
                b.Count2 = PlainIntText(runs.back().Count);
                b.Amount2 = RealToDollars(runs.back().Amount);
            }
            b.Runs = PaymentRunsText(runs);
            b.AccessibleName = name + (snowball ? ", snowballed: " : ", at its own payment: ") + b.Runs;
            g.Bars.push_back(std::move(b));
        };
        bar(c.OwnRuns, 0, false);
        bar(c.SnowballRuns, c.OwnMonths, true);
    }
    return g;
}

namespace {

double At(const std::vector<double> &series, int month)
{
    // A series that has run out reads as no debt, so two series of different lengths can be asked
    // for the same month.
    return month >= 0 && std::size_t(month) < series.size() ? series[std::size_t(month)] : 0.0;
}

} // namespace

PlanDebtChart PlanDebt(const PlanResult &plan, const std::vector<PlanCard> &cards, PlanBaseline baseline)
{
    PlanDebtChart c;
    Working start = 0;
    for (const PlanCardResult &card : plan.Cards)
        start += cards[std::size_t(card.Card)].Balance.value();
    c.With.push_back(static_cast<double>(start));
    for (const PlanMonth &m : plan.Schedule) {
        Working debt = 0;
        for (const SixByteReal &b : m.Balances)
            debt += b.value();
        c.With.push_back(static_cast<double>(debt));
    }
    for (const PlanCardResult &card : plan.Cards)
        c.WithCorners.push_back(card.PaidOffMonth);
    const bool minimum = baseline == PlanBaseline::IssuerMinimum;
    const std::vector<SixByteReal> &without = minimum ? plan.Minimum.Debt : plan.AloneDebt;
    if (!without.empty()) {
        c.Without.push_back(static_cast<double>(start));
        for (const SixByteReal &d : without)
            c.Without.push_back(static_cast<double>(d.value()));
        for (const PlanCardResult &card : plan.Cards)
            c.WithoutCorners.push_back(minimum ? card.MinimumMonths : card.AloneMonths);
    }
    const int months = std::max(1, c.LastMonth());
    const int step = TickStep(months);
    c.Months.Maximum = (months + step - 1) / step * step;
    for (int m = step; m <= c.Months.Maximum; m += step)
        c.Months.Ticks.push_back({double(m), PlainIntText(m)});
    const double top = std::max(1.0, static_cast<double>(start));
    const double money = AxisStep(top, 8); // whole dollars, at most eight steps
    c.Money.Maximum = std::ceil(top / money) * money;
    for (double v = 0; v <= c.Money.Maximum + money / 2; v += money)
        c.Money.Ticks.push_back({v, WholeDollarsText(static_cast<std::int64_t>(std::llround(v)))});
    return c;
}

std::string PlanDebtReadout(const PlanDebtChart &chart, int month, PlannerMonth start)
{
    month = std::clamp(month, 0, std::max(0, chart.LastMonth()));
    const auto money = [](double v) { return RealToDollars(StoreReal(static_cast<Working>(v))); };
    std::string text = month == 0 ? "Before the first payment: " + money(At(chart.With, 0)) + " owed"
                                  : "Month " + PlainIntText(month) + ", " +
                                        CalendarMonthText(PlanCalendarMonth(start, month)) + ": " +
                                        money(At(chart.With, month)) + " owed with the plan";
    if (!chart.Without.empty() && month > 0)
        text += ", " + money(At(chart.Without, month)) + " without it";
    return text + ".";
}
