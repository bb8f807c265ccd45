#pragma once

// The five sample cards that chapters 6, 7 and 8 pay off: one list for the
// whole book, so a table can never show a card the calculator does not know.

#include "numeric/SixByteReal.h"

#include <array>

struct SampleCard {
    const char *name;  // "Card 1"
    const char *aprText;     // as the tables show it: "19.8"
    const char *balanceText; // "1,543.68"
    const char *paymentText; // "32.00"
    Working apr;
    Working balance;
    int payment; // whole dollars, the first monthly payment
};

inline constexpr int SampleCardCount = 5;

inline constexpr std::array<SampleCard, SampleCardCount> SampleCards = {{
    {"Card 1", "19.8", "1,543.68", "32.00", 19.8L, 1543.68L, 32},
    {"Card 2", "17.9", "2,100.00", "53.00", 17.9L, 2100.00L, 53},
    {"Card 3", "12.9", "1,784.32", "37.00", 12.9L, 1784.32L, 37},
    {"Card 4", "19.8", "832.91", "17.00", 19.8L, 832.91L, 17},
    {"Card 5", "21.0", "765.72", "19.00", 21.0L, 765.72L, 19},
}};
