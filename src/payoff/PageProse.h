#pragma once

// The prose of the worked-example pages as templates over named figures:
// a page's text names each figure it quotes ("{{cardTotalPaid}}") and each
// statement that depends on the figures ("{{paymentCourse}}"), and the
// figures of the card shown fill them. A statement is chosen from the
// figures, so a card that does not bear the book's example out is told what
// does happen on it instead. Read with the book's own card the pages say
// what the book has always said.

#include "payoff/BookCard.h"
#include "payoff/CardSetFigures.h"
#include "payoff/ScheduleFigures.h"

#include <map>
#include <string>
#include <string_view>

using ProseFigures = std::map<std::string, std::string, std::less<>>;

// The text with every "{{name}}" replaced by its figure; a name without a
// figure is left as it is, so it shows rather than vanishing.
std::string FillProse(std::string_view text, const ProseFigures &figures);

// Chapter 3's figures and statements for a card.
ProseFigures Chapter3Prose(const BookCard &card, const Schedules::ScheduleFigures &figures);

// Chapter 4's for a card: its five years paid both ways.
ProseFigures Chapter4Prose(const BookCard &card, const Schedules::ScheduleFigures &figures);

// Chapter 5's for a card: purchases added after payments 3 and 6, and
// payment 12 skipped.
ProseFigures Chapter5Prose(const BookCard &card, const Schedules::ScheduleFigures &figures);

// Chapter 6's for one to five cards.
ProseFigures Chapter6Prose(const CardSetFigures &figures);

// Chapter 7's for one to five cards: the cards introduced and what their
// tables show without extra money.
ProseFigures Chapter7Prose(const CardSetFigures &figures);

// What stands in place of chapter 7's savings sentences for the extra money
// of choice (0, 1 or 2) when the tables' totals do not bear them out: a card
// never paid off, no interest to save, or constant payments that save
// nothing. Empty when the sentences hold.
std::string Chapter7SummaryNote(const CardSetFigures &figures, bool constant, int choice);

// Chapter 8's for one to five cards: the pies of the cards in line, the
// pledges of the three graphs, and `sameMoney` (SameMoneyPledges) against
// chapter 7's extra money.
ProseFigures Chapter8Prose(const CardSetFigures &figures, const PledgePlans &sameMoney);

// A payoff time in words as the prose gives it: "more than 23 years",
// "more than eight and a half years", "just over five years".
std::string YearsInWords(int months);
