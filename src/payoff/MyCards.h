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

// Which kept cards chapters 6 to 8 show, by place among the kept cards,
// ascending: one to BookCardLimit of them.
using CardChoice = std::vector<int>;

// What they show unless the reader chooses: the first BookCardLimit in the
// order the planner's line takes them.
CardChoice DefaultCardChoice(const std::vector<BookCard> &cards, PlanOrder order);

// The chosen cards, as the kept cards list them.
std::vector<BookCard> ChosenCards(const std::vector<BookCard> &cards, const CardChoice &choice);

// The choice as it is kept: the chosen cards' names, one a line, so that a
// card whose balance or payment changes in the planner stays chosen.
std::string CardChoiceText(const std::vector<BookCard> &cards, const CardChoice &choice);
// The kept choice read against the cards kept now: each line chooses the
// first card of that name not chosen yet; a line naming no card is passed
// by, and past BookCardLimit the planner's line decides. When no line names
// a card, the default.
CardChoice CardChoiceFrom(const std::vector<BookCard> &cards, PlanOrder order, std::string_view text);

// Why the card at `place` cannot be chosen or cleared, or empty when it can.
std::string CardChoiceRefusal(const CardChoice &choice, int place);
// The choice with the card at `place` chosen if it was not, cleared if it
// was; the same choice where CardChoiceRefusal gives a reason.
CardChoice ToggledCardChoice(const CardChoice &choice, int place);

// The planner's row for `card`.
PlannerRow KeptCardRow(const BookCard &card);

// The entries with `card` added as a row of its own (in place of the one
// empty row a new planner starts with); nothing when the planner is full.
std::optional<PlannerEntries> WithCardKept(PlannerEntries entries, const BookCard &card);

// The reading choice as it is kept: one line, "my cards" or "the book's
// examples". Anything else reads as the book's examples.
std::string ReadWithText(ReadWith choice);
ReadWith ReadWithFrom(std::string_view text);
