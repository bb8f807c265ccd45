#include "payoff/MyCards.h"

#include "numeric/NumberText.h"

#include <algorithm>

std::vector<BookCard> MyCardsFrom(const PlannerEntries &entries)
{
    std::vector<BookCard> cards;
    for (std::size_t r = 0; r < entries.Rows.size(); ++r) {
        const PlannerRow &row = entries.Rows[r];
        const std::string label = PlannerCardLabel(int(r), row[PlannerColumn::Name]);
        const auto read = [&](PlannerColumn c) { return ReadPlannerCell(c, row[c], label); };
        const PlannerCellVerdict apr = read(PlannerColumn::Apr), balance = read(PlannerColumn::Balance),
                                 payment = read(PlannerColumn::Payment);
        using Outcome = PlannerCellVerdict::Outcome;
        if (apr.outcome != Outcome::Amount || balance.outcome != Outcome::Amount || payment.outcome != Outcome::Amount)
            continue;
        if (!(balance.value.value() > 0) || !(payment.value.value() > 0))
            continue;
        std::string name = row[PlannerColumn::Name];
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (name.empty())
            name = "Card " + PlainIntText(r + 1);
        cards.push_back({name, apr.value, balance.value, payment.value});
    }
    return cards;
}

std::vector<BookCard> CardsForTheSet(const std::vector<BookCard> &cards, PlanOrder order)
{
    std::vector<PlanCard> plan;
    for (const BookCard &c : cards)
        plan.push_back({c.Name, c.Apr, c.Balance, c.Payment});
    std::vector<int> chosen = PlanLine(plan, order);
    if (int(chosen.size()) > BookCardLimit)
        chosen.resize(BookCardLimit);
    // Chapters 6 and 7 list the chosen cards as the reader keeps them.
    std::sort(chosen.begin(), chosen.end());
    std::vector<BookCard> set;
    for (int i : chosen)
        set.push_back(cards[std::size_t(i)]);
    return set;
}

PlannerRow KeptCardRow(const BookCard &card)
{
    PlannerRow row;
    row[PlannerColumn::Name] = card.Name;
    row[PlannerColumn::Apr] = RealToFixed2(card.Apr);
    row[PlannerColumn::Balance] = RealToFixed2(card.Balance);
    row[PlannerColumn::Payment] = RealToFixed2(card.Payment);
    return row;
}

std::optional<PlannerEntries> WithCardKept(PlannerEntries entries, const BookCard &card)
{
    if (entries.Rows.size() == 1 && entries.Rows.front().Empty())
        entries.Rows.clear();
    if (int(entries.Rows.size()) >= MaximumPlanCards)
        return std::nullopt;
    entries.Rows.push_back(KeptCardRow(card));
    return entries;
}

std::string ReadWithText(ReadWith choice)
{
    return choice == ReadWith::MyCards ? "my cards" : "the book's examples";
}

ReadWith ReadWithFrom(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    return text == "my cards" ? ReadWith::MyCards : ReadWith::BooksExamples;
}
