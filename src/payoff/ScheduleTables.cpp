#include "payoff/ScheduleTables.h"

#include "numeric/NumberText.h"

#include <cstdio>

namespace Schedules {

namespace {

// A row is balance, payment and interest. Each balance follows from the row before, 2,100.00 -
// 53.00 + 31.33 = 2,078.33, but the code does not check this, so a changed figure means changing
// the rows after it as well.
const Example kCard = {{
    {2100.00, 53.00, 31.33}, {2078.33, 52.00, 31.00}, {2057.33, 52.00, 30.69}, {2036.02, 51.00, 30.37},
    {2015.39, 51.00, 30.06}, {1994.45, 50.00, 29.75}, {1974.20, 50.00, 29.45}, {1953.65, 49.00, 29.14},
    {1933.79, 49.00, 28.85}, {1913.64, 48.00, 28.55}, {1894.19, 48.00, 28.26}, {1874.45, 47.00, 27.96},
}};

// The same start as the card, but the payment stays at 53.00, so the balances part from the third
// row on: 2,056.33 against 2,057.33.
const Example kLoan = {{
    {2100.00, 53.00, 31.33}, {2078.33, 53.00, 31.00}, {2056.33, 53.00, 30.67}, {2034.00, 53.00, 30.34},
    {2011.34, 53.00, 30.00}, {1988.34, 53.00, 29.66}, {1965.00, 53.00, 29.31}, {1941.31, 53.00, 28.96},
    {1917.27, 53.00, 28.60}, {1892.87, 53.00, 28.24}, {1868.11, 53.00, 27.87}, {1842.98, 53.00, 27.49},
}};

const std::array<const char *, 6> kScheduleHeadings = {"Pmt", "Balance", "Payment", "Interest", "Principal",
                                                        "New Balance"};

// The last payment of each year, typed in as text. The first row repeats the twelfth month of
// kCard, with 47.00 - 27.96 = 19.04 principal, so the two tables must be changed together.
const std::array<DecemberRow, YearCount> kDecemberCard = {{
    {"12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41"},
    {"24", "$1,655.68", "$42.00", "$24.70", "$17.30", "$1,638.38"},
    {"36", "$1,461.74", "$37.00", "$21.80", "$15.20", "$1,446.54"},
    {"48", "$1,289.95", "$33.00", "$19.24", "$13.76", "$1,276.19"},
    {"60", "$1,138.07", "$29.00", "$16.98", "$12.02", "$1,126.05"},
}};

const std::array<DecemberRow, YearCount> kDecemberLoan = {{
    {"12", "$1,842.98", "$53.00", "$27.49", "$25.51", "$1,817.47"},
    {"24", "$1,510.45", "$53.00", "$22.53", "$30.47", "$1,479.98"},
    {"36", "$1,113.29", "$53.00", "$16.61", "$36.39", "$1,076.90"},
    {"48", "$638.90", "$53.00", "$9.53", "$43.47", "$595.43"},
    {"60", "$72.25", "$53.00", "$1.08", "$51.92", "$20.33"},
}};

const std::array<const char *, 7> kYearlyHeadings = {"Yr", "Total Paid", "Interest", "Pmt %", "Principal", "Pmt %",
                                                      "Unpaid Bal"};

// The rows are running totals from the first payment, not single years. In year 2, 1,131.00 paid
// less 669.38 interest leaves 461.62 principal, and 2,100.00 - 461.62 gives the unpaid 1,638.38.
const std::array<YearRow, YearCount> kYearlyCard = {{
    {"1", "$600.00", "$355.41", "59.24%", "$244.59", "40.76%", "$1,855.41"},
    {"2", "$1,131.00", "$669.38", "59.18%", "$461.62", "40.82%", "$1,638.38"},
    {"3", "$1,600.00", "$946.54", "59.16%", "$653.46", "40.84%", "$1,446.54"},
    {"4", "$2,015.00", "$1,191.19", "59.12%", "$823.81", "40.88%", "$1,276.19"},
    {"5", "$2,381.00", "$1,407.05", "59.09%", "$973.95", "40.91%", "$1,126.05"},
}};

// Running totals as for the card. After year 5, 3,180.00 - 1,100.33 = 2,079.67 of principal is
// paid, which leaves 20.33, the last new balance in kDecemberLoan.
const std::array<YearRow, YearCount> kYearlyLoan = {{
    {"1", "$636.00", "$353.47", "55.57%", "$282.53", "44.43%", "$1,817.47"},
    {"2", "$1,272.00", "$651.98", "51.25%", "$620.02", "48.75%", "$1,479.98"},
    {"3", "$1,908.00", "$884.90", "46.37%", "$1,023.10", "53.63%", "$1,076.90"},
    {"4", "$2,544.00", "$1,039.43", "40.85%", "$1,504.57", "59.15%", "$595.43"},
    {"5", "$3,180.00", "$1,100.33", "34.60%", "$2,079.67", "65.40%", "$20.33"},
}};

const std::array<const char *, 6> kPayment60Headings = {"Pmt", "Monthly Pmt", "Interest", "Pmt %", "Principal",
                                                         "Pmt %"};
// Payment 60 from kDecemberCard with each part as a share of the payment: 16.98 of 29.00 is
// 58.55%.
const std::array<const char *, 6> kPayment60Card = {"60", "$29.00", "$16.98", "58.55%", "$12.02", "41.45%"};
const std::array<const char *, 6> kPayment60Loan = {"60", "$53.00", "$1.08", "2.04%", "$51.92", "97.96%"};

const std::array<PurchaseRow, 3> kPurchasesFirst = {{
    {"1", "$2,100.00", "$53.00", "$31.33", "$21.67", "$2,078.33"},
    {"2", "$2,078.33", "$52.00", "$31.00", "$21.00", "$2,057.33"},
    {"3", "$2,057.33", "$52.00", "$30.69", "$21.31", "$2,036.02"},
}};

// Row 4 does not start from row 3's new balance: purchases of 60.00 come in between, 2,036.02 +
// 60.00 = 2,096.02.
const std::array<PurchaseRow, 3> kPurchasesSecond = {{
    {"4", "$2,096.02", "$52.00", "$31.27", "$20.73", "$2,075.29"},
    {"5", "$2,075.29", "$52.00", "$30.96", "$21.04", "$2,054.25"},
    {"6", "$2,054.25", "$51.00", "$30.64", "$20.36", "$2,033.89"},
}};

const std::array<PurchaseRow, 3> kNoSkip = {{
    {"10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19"},
    {"11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45"},
    {"12", "$1,874.45", "$47.00", "$27.96", "$19.04", "$1,855.41"},
}};

// Differs from kNoSkip only in payment 12. With nothing paid, the principal shows as 0.00 and the
// interest is added to the debt: 1,874.45 + 27.96 = 1,902.41.
const std::array<PurchaseRow, 3> kSkip = {{
    {"10", "$1,913.64", "$48.00", "$28.55", "$19.45", "$1,894.19"},
    {"11", "$1,894.19", "$48.00", "$28.26", "$19.74", "$1,874.45"},
    {"12", "$1,874.45", "$0.00", "$27.96", "$0.00", "$1,902.41"},
}};

std::string twoDigits(int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// A column of figure cells, lit white on green, plain black on white.
void addColumn(HighlightGroup &g, const std::string &prefix, int first, int last)
{
    // Both ends are included, and the row number is padded to two digits to match the cell names:
    // "Pmt" from 1 gives Pmt01, Pmt02 and so on.
    for (int r = first; r <= last; ++r)
        g.members.push_back({prefix + twoDigits(r), White, Black});
}

// A principal group: the column under heading `base`0 and the year-5 row up
// to it, the heading, the column's last cell and the row's first in yellow.
HighlightGroup principalGroup(const char *name, int base, std::uint32_t headingInk)
{
    const std::string last = twoDigits(base + YearCount);
    HighlightGroup g{name, {{"Prin" + twoDigits(base), Yellow, headingInk}}};
    // Stops one row short because the column's last cell is lit in yellow and is added separately
    // below. For base 30 the white cells are Prin31 to Prin34 and the yellow corner is Prin35.
    addColumn(g, "Prin", base + 1, base + YearCount - 1);
    g.members.push_back({"Prin" + last, Yellow, Black});
    g.members.push_back({"Yr" + last, Yellow, Black});
    g.members.push_back({"Total" + last, White, Black});
    g.members.push_back({"Int" + last, White, Black});
    g.members.push_back({"IPct" + last, White, Black});
    return g;
}

HighlightGroup sharesGroup(const char *name, int base, std::uint32_t headingInk)
{
    // Both percentage columns belong to one group, so they change together. The last interest
    // share, IPct35 for base 30, is also in the principal group of the same base; Chapter4Steps
    // makes one of these groups plain before the other is lit.
    HighlightGroup g{name, {{"IPct" + twoDigits(base), Yellow, headingInk}, {"PPct" + twoDigits(base), Yellow, headingInk}}};
    addColumn(g, "IPct", base + 1, base + YearCount);
    addColumn(g, "PPct", base + 1, base + YearCount);
    return g;
}

HighlightGroup columnGroup(const char *name, const char *prefix, const char *total)
{
    // The heading is row 00 of the column. The total's name is passed in full because it does not
    // follow from the prefix: Pmt goes with Total01, but Prin with Total03.
    HighlightGroup g{name, {}};
    addColumn(g, prefix, 1, ScheduleMonths);
    g.members.push_back({std::string(prefix) + "00", Yellow, Maroon});
    g.members.push_back({total, Yellow, Maroon});
    return g;
}

PageStep lit(const char *group) { return {PageStep::Highlight, group}; }
PageStep plain(const char *group) { return {PageStep::Plain, group}; }

} // namespace

const Example &CardExample() { return kCard; }
const Example &LoanExample() { return kLoan; }

void PaymentSchedule::Load(const Example &example, int months)
{
    months_ = months;
    for (std::size_t k = 0; k < ScheduleMonths; ++k) {
        paymentNo_[k] = int(k) + 1;
        balance_[k] = example[k].balance;
        payment_[k] = example[k].payment;
        interest_[k] = example[k].interest;
        principal_[k] = payment_[k] - interest_[k];
        newBalance_[k] = balance_[k] - principal_[k];
    }
}

void PaymentSchedule::Reset()
{
    // The loaded rows stay, so the same example can be stepped through again without another Load.
    paymentsShown_ = 0;
    totalPayment_ = totalInterest_ = totalPrincipal_ = 0;
}

ScheduleRowText PaymentSchedule::ShowNext()
{
    const auto k = std::size_t(paymentsShown_++);
    totalPayment_ += payment_[k];
    totalInterest_ += interest_[k];
    totalPrincipal_ += principal_[k];
    // "$" and two decimals, no separators: "$2100.00".
    const auto money = [](double amount) { return MoneyText(StoreReal(amount), PlainDollarMoney); };
    return {PlainIntText(paymentNo_[k]), money(balance_[k]),   money(payment_[k]),
            money(interest_[k]),           money(principal_[k]), money(newBalance_[k]),
            money(totalPayment_),          money(totalInterest_), money(totalPrincipal_)};
}

const std::array<const char *, 6> &ScheduleHeadings() { return kScheduleHeadings; }

std::vector<HighlightGroup> Chapter3Groups()
{
    return {columnGroup(PaymentColumn, "Pmt", "Total01"), columnGroup(PrincipalColumn, "Prin", "Total03")};
}

PageSteps HighlightColumnsScheme(int lowerPage)
{
    // Both groups get a step whatever the page is, so the result does not depend on the page shown
    // before or on the direction of turning. A page not listed makes both plain.
    bool payment = false, principal = false;
    switch (lowerPage) {
    case 1: case 6: payment = true; break;
    case 2: case 7: principal = true; break;
    case 3: case 4: case 8: case 9: payment = principal = true; break;
    default: break;
    }
    return {payment ? lit(PaymentColumn) : plain(PaymentColumn),
            principal ? lit(PrincipalColumn) : plain(PrincipalColumn)};
}

const std::array<DecemberRow, YearCount> &DecemberCard() { return kDecemberCard; }
const std::array<DecemberRow, YearCount> &DecemberLoan() { return kDecemberLoan; }
const std::array<YearRow, YearCount> &YearlyCard() { return kYearlyCard; }
const std::array<YearRow, YearCount> &YearlyLoan() { return kYearlyLoan; }
const std::array<const char *, 7> &YearlyHeadings() { return kYearlyHeadings; }
const std::array<const char *, 6> &Payment60Headings() { return kPayment60Headings; }
const std::array<const char *, 6> &Payment60Card() { return kPayment60Card; }
const std::array<const char *, 6> &Payment60Loan() { return kPayment60Loan; }

std::string DecemberCellName(int column, int row)
{
    static const char *const prefixes[6] = {"Num", "Bal", "Pmt", "Int", "Prin", "NBal"};
    if (column == 5 && row == 3)
        return "Nbal03"; // the card's third new balance is spelt so
    // The column must be 0 to 5, as it is not checked; column 3 in row 12 gives Int12.
    return prefixes[column] + twoDigits(row);
}

std::string YearlyCellName(int column, int row)
{
    static const char *const prefixes[7] = {"Yr", "Total", "Int", "IPct", "Prin", "PPct", "Unpd"};
    // Row numbers include the table's base, so column 4 in row 35 gives Prin35, the same cell that
    // principalGroup lights for base 30. Changing a prefix here means changing the group functions
    // too.
    return prefixes[column] + twoDigits(row);
}

HighlightGroup Payment24Group()
{
    HighlightGroup g{Payment24, {}};
    // Lights the full width of rows 02 and 12, from Num to NBal. The names come from
    // DecemberCellName so that they follow its spelling.
    for (int row : {2, 12})
        for (int c = 0; c < 6; ++c)
            g.members.push_back({DecemberCellName(c, row), White, Black});
    return g;
}

std::vector<HighlightGroup> YearlyGroups()
{
    // Base 30 addresses the card's cells and base 40 the loan's. The ink passed in is what a
    // heading goes back to when its group is plain.
    return {principalGroup(CardPrincipal, 30, Maroon), principalGroup(LoanPrincipal, 40, Green),
            sharesGroup(CardShares, 30, Maroon), sharesGroup(LoanShares, 40, Green)};
}

// The page is the one being turned to. The steps only undo what the neighbouring page left lit, so
// pages must be taken one at a time and in the right direction. Page 7 shows the loan's principal
// either way, but going forward it clears the card's principal first and going back the card's
// shares.
PageSteps Chapter4Steps(int page, bool forward)
{
    if (forward) {
        switch (page) {
        case 3: case 4: return {lit(Payment24)};
        case 5: return {plain(CardPrincipal), plain(LoanPrincipal)};
        case 6: return {lit(CardPrincipal)};
        case 7: return {plain(CardPrincipal), lit(LoanPrincipal)};
        case 8: return {plain(LoanPrincipal), lit(CardShares)};
        case 9: return {plain(CardShares), lit(LoanShares)};
        default: return {};
        }
    }
    switch (page) {
    case 2: return {plain(Payment24)};
    case 3: case 4: return {lit(Payment24)};
    case 5: return {plain(CardPrincipal), plain(LoanPrincipal)};
    case 6: return {plain(LoanPrincipal), lit(CardPrincipal)};
    case 7: return {plain(CardShares), lit(LoanPrincipal)};
    case 8: return {plain(LoanShares), lit(CardShares)};
    // An empty list leaves the highlighting as it is.
    default: return {};
    }
}

const std::array<PurchaseRow, 3> &PurchasesFirstBlock() { return kPurchasesFirst; }
const std::array<PurchaseRow, 3> &PurchasesSecondBlock() { return kPurchasesSecond; }
const std::array<PurchaseRow, 3> &NoSkippedPayment() { return kNoSkip; }
const std::array<PurchaseRow, 3> &SkippedPayment12() { return kSkip; }

std::vector<HighlightGroup> Chapter5Groups()
{
    // The Purchases group has two cells, so one step lights both; the other groups have one each.
    return {{OriginalBalance, {{"OriginalBal", White, Black}}},
            {NewBalance1, {{"NewBal01", White, Black}}},
            {NewBalance2, {{"NewBal02", White, Black}}},
            {Purchases, {{"Purchase01", White, Black}, {"Purchase02", White, Black}}}};
}

// Like chapter 4, each list assumes the state of the neighbouring page. Page 4 ends with the
// original balance and the second new balance lit from either side: forward, the original balance
// is still lit from page 3; going back from page 5, both have to be lit again.
PageSteps Chapter5Steps(int page, bool forward)
{
    const PageStep showBlock{PageStep::ShowBlock, SecondBlock};
    const PageStep hideBlock{PageStep::HideBlock, SecondBlock};
    if (forward) {
        switch (page) {
        case 3: return {lit(NewBalance1), lit(OriginalBalance)};
        // The block is shown before NewBalance2 is lit. Going back to page 3 runs in mirror order:
        // the group is made plain first and then the block is hidden.
        case 4: return {plain(NewBalance1), showBlock, lit(NewBalance2)};
        case 5: return {plain(OriginalBalance), plain(NewBalance2), lit(Purchases)};
        default: return {};
        }
    }
    switch (page) {
    case 2: return {plain(OriginalBalance), plain(NewBalance1)};
    case 3: return {plain(NewBalance2), hideBlock, lit(NewBalance1)};
    case 4: return {plain(Purchases), lit(OriginalBalance), lit(NewBalance2)};
    default: return {};
    }
}

} // namespace Schedules
