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

namespace {

std::vector<PlanCard> planCards(const std::vector<BookCard> &cards)
{
    std::vector<PlanCard> plan;
    for (const BookCard &c : cards)
        plan.push_back({c.Name, c.Apr, c.Balance, c.Payment});
    return plan;
}

} // namespace

CardChoice DefaultCardChoice(const std::vector<BookCard> &cards, PlanOrder order)
{
    CardChoice chosen = PlanLine(planCards(cards), order);
    if (int(chosen.size()) > BookCardLimit)
        chosen.resize(BookCardLimit);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::vector<BookCard> ChosenCards(const std::vector<BookCard> &cards, const CardChoice &choice)
{
    std::vector<BookCard> chosen;
    for (int i : choice)
        if (i >= 0 && i < int(cards.size()))
            chosen.push_back(cards[std::size_t(i)]);
    return chosen;
}

std::string CardChoiceText(const std::vector<BookCard> &cards, const CardChoice &choice)
{
    std::string text;
    for (const BookCard &c : ChosenCards(cards, choice)) {
        std::string name = c.Name;
        std::replace(name.begin(), name.end(), '\n', ' ');
        text += name + "\n";
    }
    return text;
}

CardChoice CardChoiceFrom(const std::vector<BookCard> &cards, PlanOrder order, std::string_view text)
{
    std::vector<bool> chosen(cards.size(), false);
    bool any = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view name = text.substr(0, end);
        if (!name.empty() && name.back() == '\r')
            name.remove_suffix(1);
        text.remove_prefix(std::min(end + 1, text.size()));
        for (std::size_t k = 0; k < cards.size(); ++k)
            if (!chosen[k] && cards[k].Name == name) {
                chosen[k] = any = true;
                break;
            }
    }
    if (!any)
        return DefaultCardChoice(cards, order);
    std::vector<BookCard> named;
    CardChoice places;
    for (std::size_t k = 0; k < cards.size(); ++k)
        if (chosen[k]) {
            named.push_back(cards[k]);
            places.push_back(int(k));
        }
    CardChoice choice;
    for (int i : DefaultCardChoice(named, order))
        choice.push_back(places[std::size_t(i)]);
    return choice;
}

std::string CardChoiceRefusal(const CardChoice &choice, int place)
{
    const bool chosen = std::find(choice.begin(), choice.end(), place) != choice.end();
    if (chosen && choice.size() == 1)
        return "At least one card is shown.";
    if (!chosen && int(choice.size()) >= BookCardLimit)
        return "At most " + std::to_string(BookCardLimit) + " cards are shown: clear one first.";
    return std::string();
}

CardChoice ToggledCardChoice(const CardChoice &choice, int place)
{
    if (!CardChoiceRefusal(choice, place).empty())
        return choice;
    CardChoice toggled = choice;
    const auto at = std::find(toggled.begin(), toggled.end(), place);
    if (at != toggled.end())
        toggled.erase(at);
    else
        toggled.insert(std::upper_bound(toggled.begin(), toggled.end(), place), place);
    return toggled;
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
