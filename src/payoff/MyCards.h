#pragma once

// "My cards": the cards the reader keeps in the snowball planner, as the
// worked examples of chapters 3 to 8 read them, and the book-wide choice of
// reading those pages with the book's examples or with them. Nothing here
// touches a file; the chapters' store reads and writes through the platform.

#include "payoff/BookCard.h"
#include "payoff/SnowballPlanModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ReadWith { BooksExamples, MyCards };

// The kept rows that make cards, in the planner's table order: a row with
// a rate, a positive balance and a payment, each as the planner reads it;
// unnamed cards are called as the planner calls them ("Card 2").
std::vector<BookCard> MyCardsFrom(const PlannerEntries &entries);

// The cards chapters 6 to 8 read: the first BookCardLimit in the order the
// planner's line takes them.
std::vector<BookCard> CardsForTheSet(const std::vector<BookCard> &cards, PlanOrder order);

// The planner's row for `card`.
PlannerRow KeptCardRow(const BookCard &card);

// The entries with `card` added as a row of its own (in place of the one
// empty row a new planner starts with); nothing when the planner is full.
std::optional<PlannerEntries> WithCardKept(PlannerEntries entries, const BookCard &card);

// The reading choice as it is kept: one line, "my cards" or "the book's
// examples". Anything else reads as the book's examples.
std::string ReadWithText(ReadWith choice);
ReadWith ReadWithFrom(std::string_view text);
