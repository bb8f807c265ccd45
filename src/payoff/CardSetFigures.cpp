#include "payoff/CardSetFigures.h"
#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"
#include "payoff/SnowballPlan.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

namespace {

struct NoReports final : PayoffHooks {
    void ReportProgress(const PayoffRun &) override {}
    void ProcessPendingEvents() override {}
};

CardRun payOff(const BookCard &card, PaymentMethod method, int extra)
{
    PayoffRun r;
    r.Apr = card.Apr;
    r.StartBalance = card.Balance;
    r.FirstPayment = card.Payment;
    r.Method = method;
    r.Extra = extra;
    r.MonthLimit = ExampleMonthLimit;
    NoReports hooks;
    SimulatePayoff(r, PayoffVariant::ExtraMoneyCalculator, hooks);
    return {r.TotalInterest, r.Months, !(r.Balance.value() > 0)};
}

CardRuns runsOf(const BookCard &card, PaymentMethod method)
{
    CardRuns runs;
    runs.without = payOff(card, method, 0);
    for (std::size_t k = 0; k < ExtraChoiceCount; ++k)
        runs.withExtra[k] = payOff(card, method, ExtraChoiceDollars[k]);
    return runs;
}

SampleColumn column(const std::vector<CardRuns> &runs, int choice)
{
    SampleColumn c{};
    SixByteReal total;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        c[i] = choice < 0 ? runs[i].without.Interest : runs[i].withExtra[std::size_t(choice)].Interest;
        total = StoreReal(total + c[i]);
    }
    c[SampleCardCount] = total;
    return c;
}

SampleTables tablesOf(const std::vector<CardRuns> &runs)
{
    SampleTables t;
    t.withoutExtra = column(runs, -1);
    for (int k = 0; k < ExtraChoiceCount; ++k) {
        const auto ks = std::size_t(k);
        t.withExtra[ks] = column(runs, k);
        SampleColumn extra{};
        SixByteReal total;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            extra[i] = StoreReal(ExtraChoiceDollars[ks]);
            total = StoreReal(total + extra[i]);
        }
        extra[SampleCardCount] = total;
        t.extra[ks] = extra;
    }
    return t;
}

std::string commaInt(int v) { return IntToCommaStr(v); }

std::string monthsReadout(const CardRun &run)
{
    if (!run.PaidOff)
        return "Over 100 Yrs";
    std::string s = PlainIntText(run.Months);
    s += " Months";
    return s;
}

std::string interestReadout(const CardRun &run)
{
    return run.PaidOff ? RealToDollars(run.Interest) : std::string("Never paid");
}

CardGraphBar graphBar(CardGraphKind kind, int card, const std::string &name, CardMethod method, const CardRun &run,
                      int scaleTop)
{
    const Working figure = !run.PaidOff ? Working(scaleTop)
                           : kind == CardGraphKind::Interest ? run.Interest.value()
                                                             : Working(run.Months);
    return CardBar(kind, card, method, CardBarHeight(figure, scaleTop),
                   kind == CardGraphKind::Interest ? interestReadout(run) : monthsReadout(run), name);
}

CardGraph graphOf(CardGraphKind kind, const std::vector<BookCard> &cards, const std::vector<CardRuns> &minimum,
                  const std::vector<CardRuns> &constant)
{
    Working top = 0;
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (const CardRun *r : {&minimum[i].without, &constant[i].without})
            if (r->PaidOff)
                top = std::max(top, kind == CardGraphKind::Interest ? r->Interest.value() : Working(r->Months));
    CardGraph g{kind,
                kind == CardGraphKind::Interest ? "Interest Cost" : "Pay Off Time In Months",
                kind == CardGraphKind::Interest ? 0x000040u : 0x008040u,
                {},
                ScaleTopFor(top),
                kind == CardGraphKind::Interest ? 64 : 84,
                {}};
    // Six figures and more do not fit the scale's room: thousands, "$200K".
    const bool thousands = g.scaleTop >= 100000;
    for (int k = 0; k <= CardGraphScaleSteps; ++k) {
        const int value = g.scaleTop / CardGraphScaleSteps * (CardGraphScaleSteps - k);
        std::string label = kind == CardGraphKind::Interest && k == 0 ? "$" : "";
        label += thousands && value > 0 ? commaInt(value / 1000) + "K" : commaInt(value);
        g.scale[std::size_t(k)] = label;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int card = int(i) + 1;
        g.bars[2 * i] = graphBar(kind, card, cards[i].Name, CardMethod::Minimum, minimum[i].without, g.scaleTop);
        g.bars[2 * i + 1] = graphBar(kind, card, cards[i].Name, CardMethod::Constant, constant[i].without, g.scaleTop);
    }
    return g;
}

std::vector<PlanCard> planCards(const std::vector<BookCard> &cards)
{
    std::vector<PlanCard> out;
    for (const BookCard &c : cards)
        out.push_back({c.Name, c.Apr, c.Balance, c.Payment});
    return out;
}

void readoutOf(PledgeBarFigures &bar, const std::vector<PaymentRun> &runs)
{
    bar.count1 = PlainIntText(runs.front().Count);
    bar.amount1 = WholeDollarsText(runs.front().Amount);
    if (runs.size() > 1) {
        bar.count2 = PlainIntText(runs.back().Count);
        bar.amount2 = WholeDollarsText(runs.back().Amount);
    }
}

std::string barName(const std::string &card, int pledge, const PledgeBarFigures &bar)
{
    std::string s = card;
    s += " in the ";
    s += WholeDollarsText(std::int64_t(pledge));
    s += " graph: ";
    s += bar.count1;
    s += bar.count1 == "1" ? " payment of " : " payments of ";
    s += bar.amount1;
    if (!bar.count2.empty()) {
        s += ", then ";
        s += bar.count2;
        s += bar.count2 == "1" ? " payment of " : " payments of ";
        s += bar.amount2;
    }
    return s;
}

} // namespace

PledgeGraphFigures PledgeGraphFor(const std::vector<BookCard> &cards, int pledge)
{
    PledgeGraphFigures g;
    g.pledge = pledge;
    g.title = WholeDollarsText(std::int64_t(pledge));
    g.title.insert(0, 1, ' ');
    g.title += " Pledge Money ";
    const PlanProgress progress = [](std::int32_t months, PlanStage) { return months < ExampleMonthLimit; };
    const PlanResult plan = RunSnowballPlan(planCards(cards), pledge, PlanOrder::HighestRate, progress, false, false);
    g.completed = plan.Completed;
    g.interest = plan.TotalInterest;
    g.months = plan.Months;
    g.totalInterest = "Total Interest Paid  " + WholeDollarsText(plan.TotalInterest);
    if (!plan.Completed)
        return g;
    int longest = 0;
    for (const PlanCardResult &c : plan.Cards)
        longest = std::max(longest, c.PaidOffMonth);
    g.tickMonths = longest <= 60 ? 5 : int(AxisStep(longest, 12, {1, 2, 4}, 5));
    g.axisMonths = 12 * g.tickMonths;
    const double perMonth = 446.0 / g.axisMonths;
    const auto at = [&](int month) { return int(std::lround(month * perMonth)); };
    for (std::size_t r = 0; r < plan.Cards.size(); ++r) {
        const PlanCardResult &c = plan.Cards[r];
        const auto add = [&](bool snowball, const std::vector<PaymentRun> &runs, int first, int last) {
            if (runs.empty())
                return;
            PledgeBarFigures bar;
            bar.snowball = snowball;
            bar.row = int(r) + 1;
            bar.firstMonth = first;
            bar.lastMonth = last;
            bar.x = PledgeAxisX + at(first);
            bar.width = at(last) - at(first);
            readoutOf(bar, runs);
            bar.accessibleName = barName(cards[std::size_t(c.Card)].Name, pledge, bar);
            g.bars.push_back(std::move(bar));
        };
        add(false, c.OwnRuns, 0, c.OwnMonths);
        add(true, c.SnowballRuns, c.OwnMonths, c.PaidOffMonth);
    }
    return g;
}

namespace {

CardRowText sortedRow(const BookCard &card)
{
    return {card.Name, AprText(card.Apr) + "%", RealToDollars(StoreReal(std::round(card.Balance.value()))),
            RealToDollars(card.Payment)};
}

const char *countWord(int n)
{
    static const char *const words[] = {"no", "one", "two", "three", "four", "five"};
    return n >= 0 && n <= 5 ? words[n] : "many";
}

} // namespace

PledgeAmounts PledgesWith(int own)
{
    PledgeAmounts pledges = BookPledges;
    if (own < 1 || own > OwnPledgeLimit)
        return pledges;
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < pledges.size(); ++k)
        if (std::abs(BookPledges[k] - own) < std::abs(BookPledges[nearest] - own))
            nearest = k;
    pledges[nearest] = own;
    return pledges;
}

PledgePlans SameMoneyPledges(const CardSetFigures &f)
{
    PledgePlans same;
    for (std::size_t k = 0; k < same.size(); ++k) {
        const int money = ExtraChoiceDollars[k] * int(f.cards.size());
        const auto graphed = std::find_if(f.pledgeGraphs.begin(), f.pledgeGraphs.end(),
                                          [&](const PledgeGraphFigures &g) { return g.pledge == money; });
        same[k] = graphed != f.pledgeGraphs.end() ? *graphed : PledgeGraphFor(f.cards, money);
    }
    return same;
}

int ScaleTopFor(Working maximum)
{
    return int(AxisStep(double(maximum), CardGraphScaleSteps, {1, 2, 3, 4, 5, 6, 8}, 1)) * CardGraphScaleSteps;
}

std::string PaymentDollarsText(SixByteReal amount)
{
    const std::int64_t cents = ToCents(amount);
    return cents % 100 == 0 ? WholeDollarsText(cents / 100) : RealToDollars(amount);
}

std::string PieStageName(const std::vector<BookCard> &inLine, int stage)
{
    const int count = int(inLine.size());
    stage = std::clamp(stage, 1, count);
    const auto names = [&](int from, int to) { // "Card 1, Card 4 and Card 2"
        std::string s;
        for (int k = from; k < to; ++k) {
            if (k > from)
                s += k == to - 1 ? " and " : ", ";
            s += inLine[std::size_t(k)].Name;
        }
        return s;
    };
    const auto sum = [&](int to) {
        std::int64_t cents = 0;
        for (int k = 0; k < to; ++k)
            cents += ToCents(inLine[std::size_t(k)].Payment);
        return PaymentDollarsText(StoreReal(Working(cents) / 100));
    };
    std::string s = "Stage " + PlainIntText(stage) + ": ";
    if (stage == 1) {
        s += "the " + sum(count) + " a month in " + countWord(count) + (count == 1 ? " slice, " : " slices, ");
        for (int k = 0; k < count; ++k)
            s += std::string(k ? ", " : "") + inLine[std::size_t(k)].Name + " " +
                 PaymentDollarsText(inLine[std::size_t(k)].Payment);
        return s;
    }
    const int paid = stage - 1;
    s += PlainIntText(paid) + (paid == 1 ? " card" : " cards") + " paid off (" + names(0, paid) + "); ";
    if (stage == count)
        return s + "the whole " + sum(count) + " goes to " + inLine[std::size_t(paid)].Name;
    return s + inLine[std::size_t(paid)].Name + " gets " + sum(stage) + " a month; slices for " + names(paid, count);
}

CardSetFigures ComputeCardSetFigures(const std::vector<BookCard> &cards, const PledgeAmounts &pledges)
{
    CardSetFigures f;
    f.cards = cards;
    for (const BookCard &c : cards) {
        f.minimum.push_back(runsOf(c, PaymentMethod::pmDeclining));
        f.constant.push_back(runsOf(c, PaymentMethod::pmConstant));
    }
    for (const std::vector<CardRuns> *runs : {&f.minimum, &f.constant})
        for (const CardRuns &r : *runs) {
            f.allPaidOff = f.allPaidOff && r.without.PaidOff;
            for (const CardRun &e : r.withExtra)
                f.allPaidOff = f.allPaidOff && e.PaidOff;
        }
    f.interestGraph = graphOf(CardGraphKind::Interest, cards, f.minimum, f.constant);
    f.timeGraph = graphOf(CardGraphKind::Time, cards, f.minimum, f.constant);
    f.decliningTables = tablesOf(f.minimum);
    f.constantTables = tablesOf(f.constant);
    f.constantSavings = StoreReal(f.decliningTables.withoutExtra[SampleCardCount] -
                                  f.constantTables.withoutExtra[SampleCardCount]);

    f.line = PlanLine(planCards(cards), PlanOrder::HighestRate);
    std::vector<BookCard> inLine;
    for (int i : f.line) {
        inLine.push_back(cards[std::size_t(i)]);
        f.sortedRows.push_back(sortedRow(cards[std::size_t(i)]));
    }
    for (int stage = 1; stage <= int(cards.size()); ++stage)
        f.pieStageNames.push_back(PieStageName(inLine, stage));
    for (std::size_t g = 0; g < PledgeGraphCount; ++g)
        f.pledgeGraphs[g] = PledgeGraphFor(cards, pledges[g]);
    return f;
}
