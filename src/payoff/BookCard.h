#pragma once

// A card the worked examples of chapters 3 to 8 can be read with: the
// book's own (2,100.00 at 17.9 % with a first payment of 53.00), its five
// sample cards, or the reader's cards. Every figure those pages show is
// worked out from these four values by the payoff engine.

#include "numeric/SixByteReal.h"

#include <string>
#include <vector>

struct BookCard {
    std::string Name;
    SixByteReal Apr;     // percent
    SixByteReal Balance; // dollars
    SixByteReal Payment; // the first monthly payment
};

// The most cards chapters 6 to 8 read at once.
inline constexpr int BookCardLimit = 5;

// The card chapters 3 to 5 follow.
BookCard TheBooksCard();
// Chapters 6 to 8's five cards, Card 1 to Card 5.
std::vector<BookCard> TheBooksSampleCards();

// "Visa: $3,200.00 at 22.90 %, $96.00 a month"
std::string CardSummaryText(const BookCard &card);
// "Showing your card Visa: ..." or "Showing your cards Visa: ...; Store: ..."
std::string ShowingCardsText(const std::vector<BookCard> &cards);

// "Showing your cards Visa, Store and Discover": where the page's own
// table already gives each card's figures.
std::string ShowingCardNamesText(const std::vector<BookCard> &cards);

// A card's rate as the tables print it: one decimal where that is exact
// ("17.9"), otherwise two ("22.99").
std::string AprText(SixByteReal apr);

// The longest any worked example is followed: a payment that barely covers
// the interest may never pay a card off, and a page must still be shown.
inline constexpr int ExampleMonthLimit = 1200; // a hundred years
