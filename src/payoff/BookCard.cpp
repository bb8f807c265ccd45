#include "payoff/BookCard.h"

#include "numeric/NumberText.h"
#include "payoff/SampleCards.h"

#include <cmath>
#include <cstdio>

BookCard TheBooksCard()
{
    return {"the book's card", StoreReal(17.9L), StoreReal(2100.0L), StoreReal(53.0L)};
}

std::vector<BookCard> TheBooksSampleCards()
{
    std::vector<BookCard> cards;
    for (const SampleCard &c : SampleCards)
        cards.push_back({c.name, StoreReal(c.apr), StoreReal(c.balance), StoreReal(Working(c.payment))});
    return cards;
}

std::string AprText(SixByteReal apr)
{
    const auto hundredths = std::llround(apr.value() * 100);
    char buf[32];
    if (hundredths % 10 == 0)
        std::snprintf(buf, sizeof buf, "%lld.%lld", hundredths / 100, (hundredths / 10) % 10);
    else
        std::snprintf(buf, sizeof buf, "%lld.%02lld", hundredths / 100, hundredths % 100);
    return buf;
}

std::string CardSummaryText(const BookCard &card)
{
    std::string s = card.Name;
    s += ": ";
    s += RealToDollars(card.Balance);
    s += " at ";
    char apr[32];
    std::snprintf(apr, sizeof apr, "%.2f", double(std::llround(card.Apr.value() * 100)) / 100);
    s += apr;
    s += " %, ";
    s += RealToDollars(card.Payment);
    s += " a month";
    return s;
}

std::string ShowingCardsText(const std::vector<BookCard> &cards)
{
    std::string s = cards.size() == 1 ? "Showing your card " : "Showing your cards ";
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (k > 0)
            s += "; ";
        s += CardSummaryText(cards[k]);
    }
    return s;
}

std::string ShowingCardNamesText(const std::vector<BookCard> &cards)
{
    std::string s = cards.size() == 1 ? "Showing your card " : "Showing your cards ";
    for (std::size_t k = 0; k < cards.size(); ++k) {
        if (k > 0)
            s += k + 1 == cards.size() ? " and " : ", ";
        s += cards[k].Name;
    }
    return s;
}
