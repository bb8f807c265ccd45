#pragma once

// Chapters 3, 4 and 5's tables for any one card, month by month from the
// payoff engine: the first twelve months paid by declining minimums and by
// the first payment held constant, every December and the yearly totals
// over five years, two purchases added after payments 3 and 6, and payment
// 12 skipped. The texts are those the stored tables of ScheduleTables.h
// print; read with the book's own card they are those tables. A row the card
// does not reach (it is paid off before) is empty.

#include "payoff/BookCard.h"
#include "payoff/ScheduleTables.h"

#include <array>
#include <string>

namespace Schedules {

using TextRow6 = std::array<std::string, 6>;
using TextRow7 = std::array<std::string, 7>;

// One way of paying over the sixty months of chapter 4.
struct FiveYears {
    std::array<TextRow6, YearCount> december; // payments 12, 24 ... 60
    std::array<TextRow7, YearCount> yearly;
    TextRow6 payment60;
    int paidOffMonth = 0; // 0: not paid off within five years
    // Payment 60's shares of interest and principal in hundredths of a
    // percent (0 when not reached).
    int payment60InterestShare = 0;
    // The payment from which every payment's principal is more than its
    // interest to the end of the five years (0: none).
    int principalAheadFrom = 0;
    // Interest above principal in every payment made in the five years.
    bool interestAheadThroughout = true;
};

struct ScheduleFigures {
    // Chapter 3.
    Example card{}, loan{};
    int cardMonths = ScheduleMonths, loanMonths = ScheduleMonths; // rows with a payment
    // Chapter 4.
    FiveYears cardYears, loanYears;
    // Chapter 5.
    std::string purchaseText; // "+   $60.00"
    std::array<TextRow6, 3> purchasesFirst, purchasesSecond;
    std::string newBalance1Text, newBalance2Text;
    std::array<TextRow6, 3> noSkip, skip; // payments 10 to 12
    // The minimum's share of the balance on the grown balance, in tenths of
    // a percent ("2.5").
    std::string minimumShareText;
};

ScheduleFigures ComputeScheduleFigures(const BookCard &card, SixByteReal purchase = StoreReal(60.0L));

// A money cell: "$1,874.45".
std::string MoneyCell(SixByteReal amount);
// A share in hundredths of a percent as the tables write it: "59.24%".
std::string ShareText(int hundredths);

} // namespace Schedules
