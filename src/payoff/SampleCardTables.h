#pragma once

// The fixed figures of chapter 7's five sample cards (the payoff engine's
// results for them), their totals and the savings sentences under the tables.

#include "numeric/SixByteReal.h"
#include "payoff/SampleCards.h"

#include <array>
#include <string>
#include <string_view>

enum class SampleMethod { Declining, Constant };

inline constexpr int ExtraChoiceCount = 3; // 5, 10 or 20 dollars
inline constexpr std::array<int, ExtraChoiceCount> ExtraChoiceDollars = {5, 10, 20};

// Interest saved on the five cards by paying constant instead of declining
// payments: 9,897.00 - 4,864.86.
inline constexpr Working ConstantMethodSavings = 5032.14L;

// Five card entries and their total (the partial sums stored one by one).
using SampleColumn = std::array<SixByteReal, SampleCardCount + 1>;

struct SampleTables {
    SampleColumn withoutExtra;
    std::array<SampleColumn, ExtraChoiceCount> withExtra; // by choice
    std::array<SampleColumn, ExtraChoiceCount> extra;     // 5, 10 or 20 per card
};

SampleTables LoadSampleTables(SampleMethod method);

// A computed table cell: the amount with commas and three trailing blanks.
std::string SampleCellText(SixByteReal amount);

struct DecliningSummaryText {
    std::string extra;   // "$5"
    std::string savings; // " $4,173.71 "
    std::string percent; // "42.17%"
};
struct ConstantSummaryText {
    std::string extra;
    std::string savings;      // " $1,368.14"
    std::string totalSavings; // " $6,400.28 "
    std::string percent;      // " 64.67% "
};

// The sentences read the two totals back from their cells as shown.
// choice is 0, 1 or 2 for 5, 10 or 20 dollars.
DecliningSummaryText DecliningSummary(std::string_view totalWithoutCell, std::string_view totalWithCell, int choice);
// alreadySaved is what the constant payments save with no extra money.
ConstantSummaryText ConstantSummary(std::string_view totalWithoutCell, std::string_view totalWithCell, int choice,
                                    SixByteReal alreadySaved = StoreReal(ConstantMethodSavings));
