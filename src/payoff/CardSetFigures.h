#pragma once

// Chapters 6, 7 and 8's figures for any one to five cards, from the payoff
// engine and the snowball plan: each card paid off by declining minimums and
// by its first payment held constant, with 0, 5, 10 or 20 dollars extra
// (chapter 6's bars, chapter 7's tables), the cards in line by rate, the
// snowball pies and three pledge-money plans (chapter 8). Read with the
// book's five sample cards they are the figures of GraphFigures.h and
// SampleCardTables.h.

#include "payoff/BookCard.h"
#include "payoff/GraphFigures.h"
#include "payoff/SampleCardTables.h"

#include <array>
#include <string>
#include <vector>

// One payoff of one card.
struct CardRun {
    SixByteReal Interest;
    int Months = 0;
    bool PaidOff = false; // within ExampleMonthLimit
};

struct CardRuns {
    CardRun without;                                // no extra
    std::array<CardRun, ExtraChoiceCount> withExtra; // 5, 10, 20
};

struct PledgeBarFigures {
    bool snowball = false; // payment + pledge; the card's own payment otherwise
    int row = 1;           // 1.. in line
    int firstMonth = 0, lastMonth = 0; // the bar covers months firstMonth+1 .. lastMonth
    int x = 0, width = 0;  // in the graph panel
    std::string count1, amount1, count2, amount2; // count2 and amount2 empty for one run
    std::string accessibleName;
};

struct PledgeGraphFigures {
    int pledge = 0;
    std::string title;         // " $25 Pledge Money "
    std::string totalInterest; // "Total Interest Paid  $3,294"
    SixByteReal interest;      // the plan's total interest
    int months = 0;            // the plan's months
    bool completed = false;
    int axisMonths = 60;       // the month at the axis's right end
    int tickMonths = 5;        // months between labelled ticks
    std::vector<PledgeBarFigures> bars; // row by row, the own bar before the snowball bar
};

struct CardSetFigures {
    std::vector<BookCard> cards;
    // Chapter 6 and 7: by card.
    std::vector<CardRuns> minimum, constant;
    CardGraph interestGraph, timeGraph; // bars past the cards have no name
    SampleTables decliningTables, constantTables;
    SixByteReal constantSavings; // declining total less constant total, no extra
    bool allPaidOff = true;      // every run of chapters 6 and 7
    // Chapter 8: indexes into cards in line, the sorted table's rows.
    std::vector<int> line;
    std::vector<CardRowText> sortedRows;
    std::vector<std::string> pieStageNames; // one a stage, as many as the cards
    std::array<PledgeGraphFigures, PledgeGraphCount> pledgeGraphs;
};

// The pledge amounts of the three graphs: 25, 50 and 100, or others.
using PledgeAmounts = std::array<int, PledgeGraphCount>;
inline constexpr PledgeAmounts BookPledges = {25, 50, 100};
using PledgePlans = std::array<PledgeGraphFigures, PledgeGraphCount>;

// The reader's own pledge: whole dollars, 1 to OwnPledgeLimit; 0 is none.
inline constexpr int OwnPledgeLimit = 5000;
// The three graphs' pledges: $25, $50 and $100, the reader's own pledge in
// place of the nearest (the lower of two as near).
PledgeAmounts PledgesWith(int own);

// Expects one to BookCardLimit cards, each with a positive balance.
CardSetFigures ComputeCardSetFigures(const std::vector<BookCard> &cards, const PledgeAmounts &pledges = BookPledges);

// The snowball plan of `cards`, highest rate first, with `pledge` dollars
// of pledge money a month.
PledgeGraphFigures PledgeGraphFor(const std::vector<BookCard> &cards, int pledge);

// The plans with as much pledge money as chapter 7's $5, $10 and $20 on each
// of the cards: the graphs' own plans where the money is the same.
PledgePlans SameMoneyPledges(const CardSetFigures &figures);

// A payment as the pies and pledge bars name it: "$19", or "$19.50" when it
// has cents.
std::string PaymentDollarsText(SixByteReal amount);

// What pie stage k (1 .. the cards) shows, the cards given in line.
std::string PieStageName(const std::vector<BookCard> &inLine, int stage);

// A graph scale's top for `maximum` in ten steps of 1, 2, 3, 4, 5, 6 or 8
// times a power of ten: 3,936.39 gives 4,000, 277 gives 300.
int ScaleTopFor(Working maximum);
