#include "payoff/BookCard.h"
#include "numeric/NumberText.h"
#include "payoff/SampleCards.h"

#include <cmath>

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
    const std::int64_t hundredths = std::llround(apr.value() * 100);
    return hundredths % 10 == 0 ? DecimalText(hundredths / 10, 1) : DecimalText(hundredths, 2);
}

std::string CardSummaryText(const BookCard &card)
{
    std::string s = card.Name;
    s += ": ";
    s += RealToDollars(card.Balance);
    s += " at ";
    s += DecimalText(std::llround(card.Apr.value() * 100), 2);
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
