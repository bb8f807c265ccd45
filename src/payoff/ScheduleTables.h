#pragma once

// The worked examples of the schedule chapters and what their tables show,
// without widgets. Chapter 3 loads one of two stored twelve-month examples
// into a PaymentSchedule, which derives principal and new balance and hands
// the window the texts of one row at a time with the running totals; its
// column highlights depend only on the page under the table. Chapters 4 and 5
// show fixed text tables and switch named groups of cells: the groups (which
// cells, which text colour when lit and when plain) and the steps each page
// turn takes are data here, and the windows apply them to their cells. The
// figures are the payoff engine's first months for a balance of 2,100.00 at
// 17.9 % with a first payment of 53.00; a test rebuilds them from the engine.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Schedules {

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Green = 0x008000;
inline constexpr std::uint32_t Yellow = 0xFFFF00;
inline constexpr std::uint32_t Maroon = 0x800000;

// ---- Chapter 3: the payment schedule ----

inline constexpr int ScheduleMonths = 12;

struct ExampleMonth {
    double balance;
    double payment;
    double interest;
};
using Example = std::array<ExampleMonth, ScheduleMonths>;

// Minimum payments on the card, and 53.00 every month on the loan.
const Example &CardExample();
const Example &LoanExample();

// The texts of one filled row and the three totals after it.
struct ScheduleRowText {
    std::string number, balance, payment, interest, principal, newBalance;
    std::string totalPayment, totalInterest, totalPrincipal;
};

// One loaded example and how much of it the table shows.
class PaymentSchedule {
public:
    // Stores the example and derives each month's principal and new balance;
    // leaves the rows shown and the totals as they are. A card paid off
    // before the year ends has fewer months.
    void Load(const Example &example, int months = ScheduleMonths);
    // No rows shown, totals 0.
    void Reset();

    int PaymentsShown() const { return paymentsShown_; }
    int Months() const { return months_; }
    bool Complete() const { return paymentsShown_ >= months_; }
    // Shows the next row and adds it to the totals; expects !Complete().
    ScheduleRowText ShowNext();

    // Month k = 1..12.
    double Principal(int k) const { return principal_[std::size_t(k - 1)]; }
    double NewBalance(int k) const { return newBalance_[std::size_t(k - 1)]; }

private:
    std::array<int, ScheduleMonths> paymentNo_{};
    std::array<double, ScheduleMonths> balance_{}, payment_{}, interest_{}, principal_{}, newBalance_{};
    int paymentsShown_ = 0;
    int months_ = ScheduleMonths;
    double totalPayment_ = 0, totalInterest_ = 0, totalPrincipal_ = 0;
};

// Column headings of the schedule tables: "Pmt" .. "New Balance".
const std::array<const char *, 6> &ScheduleHeadings();

// ---- Highlight groups and page steps ----

// A group member: the cell's name and its text colour when the group is lit
// (on green) and when it is plain (on white).
struct GroupMember {
    std::string cell;
    std::uint32_t litInk;
    std::uint32_t plainInk;
};
struct HighlightGroup {
    std::string name;
    std::vector<GroupMember> members; // the first decides whether a switch is needed
};
inline constexpr std::uint32_t LitGround = Green;
inline constexpr std::uint32_t PlainGround = White;

struct PageStep {
    enum Kind { Highlight, Plain, ShowBlock, HideBlock } kind;
    std::string target; // a group, or a block of rows
    friend bool operator==(const PageStep &, const PageStep &) = default;
};
using PageSteps = std::vector<PageStep>;

// Chapter 3's two column groups, and the scheme for a page under the table
// (0..9): each column lit or plain, Payment first.
inline constexpr const char *PaymentColumn = "PaymentColumn";
inline constexpr const char *PrincipalColumn = "PrincipalColumn";
std::vector<HighlightGroup> Chapter3Groups();
PageSteps HighlightColumnsScheme(int lowerPage);

// ---- Chapter 4: five years ----

inline constexpr int YearCount = 5;
using DecemberRow = std::array<const char *, 6>; // Pmt, Balance, Payment, Interest, Principal, New Balance
using YearRow = std::array<const char *, 7>;     // Yr, Total Paid, Interest, Pmt %, Principal, Pmt %, Unpaid Bal
const std::array<DecemberRow, YearCount> &DecemberCard();
const std::array<DecemberRow, YearCount> &DecemberLoan();
const std::array<YearRow, YearCount> &YearlyCard();
const std::array<YearRow, YearCount> &YearlyLoan();
const std::array<const char *, 7> &YearlyHeadings();
// "Here's Payment 60": Pmt, Monthly Pmt, Interest, Pmt %, Principal, Pmt %.
const std::array<const char *, 6> &Payment60Headings();
const std::array<const char *, 6> &Payment60Card();
const std::array<const char *, 6> &Payment60Loan();

// Cell names of the December tables (card rows 1..5, loan rows 11..15; row
// 0 and 10 are the headings) and of the yearly tables (card 30..35, loan
// 40..45), column by column.
std::string DecemberCellName(int column, int row);
std::string YearlyCellName(int column, int row);

inline constexpr const char *Payment24 = "Payment24";
inline constexpr const char *CardPrincipal = "CardPrincipal";
inline constexpr const char *LoanPrincipal = "LoanPrincipal";
inline constexpr const char *CardShares = "CardShares";
inline constexpr const char *LoanShares = "LoanShares";
HighlightGroup Payment24Group();                   // on the December tables
std::vector<HighlightGroup> YearlyGroups();         // the other four, on the yearly tables
// What Next Page (forward) or Page Back does to the groups on arriving at `page`.
PageSteps Chapter4Steps(int page, bool forward);

// ---- Chapter 5: new purchases and a skipped payment ----

using PurchaseRow = std::array<const char *, 6>;
inline constexpr const char *PurchaseText = "+   $60.00";
// Payments 1..3, then 4..6.
const std::array<PurchaseRow, 3> &PurchasesFirstBlock();
const std::array<PurchaseRow, 3> &PurchasesSecondBlock();
inline constexpr const char *NewBalance1Text = "$2,096.02";
inline constexpr const char *NewBalance2Text = "$2,093.89";
// Payments 10, 11 and 12, paid and skipped.
const std::array<PurchaseRow, 3> &NoSkippedPayment();
const std::array<PurchaseRow, 3> &SkippedPayment12();

inline constexpr const char *SecondBlock = "Panel4thru6";
inline constexpr const char *OriginalBalance = "OriginalBalance";
inline constexpr const char *NewBalance1 = "NewBalance1";
inline constexpr const char *NewBalance2 = "NewBalance2";
inline constexpr const char *Purchases = "Purchases";
std::vector<HighlightGroup> Chapter5Groups();
PageSteps Chapter5Steps(int page, bool forward);

} // namespace Schedules
