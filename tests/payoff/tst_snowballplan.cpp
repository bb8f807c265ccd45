#include "numeric/NumberText.h"
#include "payoff/GraphFigures.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/SampleCards.h"
#include "payoff/SnowballPlan.h"
#include "payoff/SnowballPlanModel.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

PlanCard Card(const char *name, Working apr, Working balance, Working payment)
{
    return PlanCard{name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// Chapter 8's five cards with their exact balances.
std::vector<PlanCard> ChapterEightCards()
{
    std::vector<PlanCard> cards;
    for (const SampleCard &c : SampleCards)
        cards.push_back(Card(c.name, c.apr, c.balance, c.payment));
    return cards;
}

// The four cards of a reader's plan in which the cards are not paid off in
// line order: "My order", no pledge.
std::vector<PlanCard> FourCards()
{
    return {Card("Visa", 22.9L, 3200, 96), Card("Store", 26.99L, 640, 25), Card("Discover", 15.5L, 5400, 108),
            Card("Amex", 19.24L, 1875, 56)};
}

QString dollars(SixByteReal v) { return QString::fromStdString(WholeDollarsText(v)); }

// The plan again in whole cents and exact fractions, for the figures the
// plan's own code must agree with. A card's monthly rate is its APR / 1200
// cut to seven decimals, as the book teaches; interest is rounded to the
// cent, and a card set whose interest falls on a half cent is not used here
// (the stored product decides those), so the model refuses it.
struct ExactCard {
    std::int64_t Balance = 0, Payment = 0; // cents
    std::int64_t Rate = 0, PromoRate = 0;  // in ten-millionths a month
    std::int32_t PromoMonths = 0;
};

std::int64_t MonthlyRate(std::int64_t aprHundredths)
{
    // aprHundredths / 120000 to seven decimals: round(aprHundredths * 10^7 / 120000).
    const std::int64_t num = aprHundredths * 1000, den = 12;
    return (2 * num + den) / (2 * den);
}

ExactCard Exact(std::int64_t aprHundredths, std::int64_t balance, std::int64_t payment,
                std::int64_t promoHundredths = 0, std::int32_t promoMonths = 0)
{
    return {balance, payment, MonthlyRate(aprHundredths), MonthlyRate(promoHundredths), promoMonths};
}

PlanCard Planned(const char *name, const ExactCard &c, std::int64_t aprHundredths, std::int64_t promoHundredths)
{
    PlanCard card(name, StoreReal(Working(aprHundredths) / 100), StoreReal(Working(c.Balance) / 100),
                  StoreReal(Working(c.Payment) / 100));
    card.PromoApr = StoreReal(Working(promoHundredths) / 100);
    card.PromoMonths = c.PromoMonths;
    return card;
}

std::int64_t InterestCents(std::int64_t balance, std::int64_t rate)
{
    const std::int64_t scaled = balance * rate; // cents * 10^7
    const std::int64_t whole = scaled / 10000000, part = scaled % 10000000;
    if (part == 5000000)
        throw std::logic_error("a half-cent tie");
    return whole + (part > 5000000 ? 1 : 0);
}

struct ExactMonth {
    std::vector<std::int64_t> Payments, Balances;
};

// `line` in the plan's order; pledge changes as (from month, pledge), lump
// sums as (month, cents).
std::vector<ExactMonth> ExactPlan(std::vector<ExactCard> cards, const std::vector<int> &line, std::int64_t pledge,
                                  const std::vector<std::pair<int, std::int64_t>> &changes,
                                  const std::vector<std::pair<int, std::int64_t>> &lumps)
{
    std::vector<ExactMonth> months;
    std::int64_t payments = 0;
    for (const ExactCard &c : cards)
        payments += c.Payment;
    for (int m = 1; std::any_of(cards.begin(), cards.end(), [](const ExactCard &c) { return c.Balance > 0; }); ++m) {
        for (const auto &[from, p] : changes)
            if (from == m)
                pledge = p;
        std::int64_t rest = payments + 100 * pledge;
        for (const auto &[when, cents] : lumps)
            if (when == m)
                rest += cents;
        std::vector<std::int64_t> owed(cards.size()), share(cards.size());
        for (int k : line) {
            ExactCard &c = cards[std::size_t(k)];
            if (c.Balance == 0)
                continue;
            owed[k] = c.Balance + InterestCents(c.Balance, m <= c.PromoMonths ? c.PromoRate : c.Rate);
            share[k] = std::min(c.Payment, owed[k]);
            rest -= share[k];
        }
        ExactMonth month{std::vector<std::int64_t>(cards.size()), std::vector<std::int64_t>(cards.size())};
        for (int k : line) {
            ExactCard &c = cards[std::size_t(k)];
            if (c.Balance == 0)
                continue;
            const std::int64_t more = std::max<std::int64_t>(0, std::min(rest, owed[k] - share[k]));
            rest -= more;
            month.Payments[k] = share[k] + more;
            c.Balance = owed[k] - month.Payments[k];
        }
        for (std::size_t k = 0; k < cards.size(); ++k)
            month.Balances[k] = cards[k].Balance;
        months.push_back(month);
    }
    return months;
}

// One card paid only the issuer's minimum: the first payment, then the
// balance times the first payment's share of the starting balance, to the
// nearest dollar (half to even), at least $15; the months and the interest.
std::pair<int, std::int64_t> ExactMinimum(ExactCard c)
{
    const std::int64_t start = c.Balance;
    std::int64_t interest = 0;
    int m = 0;
    while (c.Balance > 0) {
        ++m;
        std::int64_t payment = c.Payment;
        if (m > 1) {
            // balance * payment / start cents, in dollars: num / den.
            const std::int64_t num = c.Balance * c.Payment, den = start * 100;
            std::int64_t dollars = num / den;
            const std::int64_t twice = 2 * (num % den);
            if (twice == den)
                throw std::logic_error("a half-dollar tie");
            dollars += twice > den ? 1 : 0;
            payment = std::max<std::int64_t>(dollars, MinimumPaymentFloor) * 100;
        }
        const std::int64_t charged = InterestCents(c.Balance, m <= c.PromoMonths ? c.PromoRate : c.Rate);
        interest += charged;
        c.Balance = std::max<std::int64_t>(0, c.Balance + charged - payment);
    }
    return {m, interest};
}

} // namespace

class TestSnowballPlan : public QObject {
    Q_OBJECT
private slots:
    void reproducesChapterEightsBars_data();
    void reproducesChapterEightsBars();
    void singleCardIsTheConstantPaymentRun();
    void noPledgeHighestRateFirst();
    void equalRatesKeepTheReadersOrder();
    void aPaymentThatNeverPaysOffIsNamed();
    void twelveCards();
    void stoppedPlanIsNotComplete();
    void theWholeBudgetGoesToTheFirstUnpaidCardEveryMonth();
    void cardsAreListedInTheOrderTheyArePaidOff();
    void aLastPaymentOfTheCentsOwedIsTheLastMonth();
    void aStoppedComparisonKeepsTheFinishedPlan();
    void aPlanThatChangesNothingSavesExactlyNothing();
    void aPromotionalRateEndsAfterItsLastMonth();
    void promotionsLumpSumsAndPledgeChangesAgreeWithExactCents_data();
    void promotionsLumpSumsAndPledgeChangesAgreeWithExactCents();
    void theIssuersMinimumIsChapterTwosDecliningPayment();
    void aMinimumBelowTheRegularRateNeverPays();
    void eachCardsRowShowsTheChosenComparison();
    void aPaymentThatStopsCoveringInterestAfterAPromotionIsNamed();
};

void TestSnowballPlan::reproducesChapterEightsBars_data()
{
    QTest::addColumn<int>("graph");
    for (int g = 0; g < PledgeGraphCount; ++g)
        QTest::addRow("$%d pledge", PledgeGraphs()[std::size_t(g)].pledge) << g;
}

void TestSnowballPlan::reproducesChapterEightsBars()
{
    QFETCH(int, graph);
    const PledgeGraph &g = PledgeGraphs()[std::size_t(graph)];
    const std::vector<PlanCard> cards = ChapterEightCards();
    const PlanResult plan = RunSnowballPlan(cards, g.pledge, PlanOrder::HighestRate);
    QVERIFY(plan.Completed);
    QCOMPARE(int(plan.Cards.size()), 5);
    // The sorted table's rows: Card 5, Card 1, Card 4, Card 2, Card 3.
    const std::vector<int> line{4, 0, 3, 1, 2};
    for (std::size_t r = 0; r < line.size(); ++r)
        QCOMPARE(plan.Cards[r].Card, line[r]);

    QStringList differ;
    for (const PledgeBar &bar : g.bars) {
        const PlanCardResult &c = plan.Cards[std::size_t(bar.row - 1)];
        const std::vector<PaymentRun> &runs = bar.snowball ? c.SnowballRuns : c.OwnRuns;
        const QString what = QString("%1 %2").arg(bar.name, bar.snowball ? "snowballed" : "own");
        QVERIFY2(runs.size() == 2, qPrintable(what));
        // Every first line is the chapter's.
        QCOMPARE(QString::number(runs[0].Count), QString(bar.count1));
        QCOMPARE(dollars(runs[0].Amount), QString(bar.amount1));
        QCOMPARE(QString::number(runs[1].Count), QString(bar.count2));
        // The last payments to the dollar, all but two.
        if (dollars(runs[1].Amount) != bar.amount2)
            differ << what + " " + QString::fromStdString(RealToDollars(runs[1].Amount)) + " for " + bar.amount2;
    }
    const QStringList expected = g.pledge == 25 ? QStringList{"Panel34 snowballed $87.45 for $88",
                                                              "Panel33 own $95.55 for $95"}
                                                : QStringList{};
    QCOMPARE(differ, expected);
    // Bars wide by their months: the teal bar ends where the dark blue begins.
    for (const PlanCardResult &c : plan.Cards)
        QCOMPARE(c.PaidOffMonth, c.OwnMonths + c.SnowballMonths);
    // The chapter's totals are the plan's, rounded to whole dollars.
    QCOMPARE("Total Interest Paid  " + dollars(plan.TotalInterest), QString(g.totalInterest));
}

void TestSnowballPlan::singleCardIsTheConstantPaymentRun()
{
    for (int extra : {0, 25}) {
        const PlanResult plan = RunSnowballPlan({Card("Card 2", 17.9L, 2100, 53)}, extra, PlanOrder::HighestRate);
        PayoffRun run = MakeRun(17.9L, 2100, 53, PaymentMethod::pmConstant, extra);
        RecordingHooks hooks;
        hooks.keepReports = false;
        SimulatePayoff(run, PayoffVariant::ExtraMoneyCalculator, hooks);
        QCOMPARE(plan.Months, run.Months);
        QCOMPARE(plan.TotalInterest.bits(), run.TotalInterest.bits());
        QCOMPARE(plan.TotalPaid.bits(), run.TotalPaid.bits());
        QCOMPARE(plan.Cards[0].LastPayment.bits(), run.Payment.bits());
        QCOMPARE(plan.Cards[0].AloneMonths, 61); // chapter 7's loan run of Card 2
        QCOMPARE(QString::fromStdString(RealToMoney(plan.Cards[0].AloneInterest)), QString("1,100.63"));
    }
    const PlanResult plain = RunSnowballPlan({Card("Card 2", 17.9L, 2100, 53)}, 0, PlanOrder::HighestRate);
    QCOMPARE(QString::fromStdString(RealToMoney(plain.TotalInterest)), QString("1,100.63"));
}

void TestSnowballPlan::noPledgeHighestRateFirst()
{
    const PlanResult plan = RunSnowballPlan(ChapterEightCards(), 0, PlanOrder::HighestRate);
    QVERIFY(plan.Completed);
    QCOMPARE(plan.Cards[0].Card, 4);
    // Without pledge money Card 2, fourth in line, is paid off first, at its
    // own payment as without the plan; from then on its payment goes to
    // Card 5, first in line, which is paid off sooner than alone.
    const PlanCardResult &card2 = plan.Cards[3];
    QCOMPARE(card2.Card, 1);
    QCOMPARE(card2.PaidOffMonth, 61);
    QCOMPARE(card2.AloneMonths, 61);
    QCOMPARE(card2.Interest.bits(), card2.AloneInterest.bits());
    QVERIFY(card2.SnowballRuns.empty());
    QVERIFY(plan.Cards[0].PaidOffMonth < plan.Cards[0].AloneMonths);
    QVERIFY(plan.TotalInterest.value() < plan.AloneInterest.value());
    QVERIFY(plan.Months < plan.AloneMonths);
    // Every dollar paid goes to balance or interest.
    Working balances = 0;
    for (const PlanCard &c : ChapterEightCards())
        balances += c.Balance.value();
    QCOMPARE(RealToMoney(plan.TotalPaid), RealToMoney(StoreReal(balances + plan.TotalInterest.value())));
    // The schedule: a month a line, every balance at 0 in the last.
    QCOMPARE(int(plan.Schedule.size()), plan.Months);
    for (const SixByteReal &b : plan.Schedule.back().Balances)
        QCOMPARE(b.value(), Working(0));
}

void TestSnowballPlan::equalRatesKeepTheReadersOrder()
{
    const std::vector<PlanCard> cards{Card("A", 18, 500, 20), Card("B", 21, 900, 30), Card("C", 18, 300, 20),
                                      Card("D", 21, 100, 15)};
    QCOMPARE(PlanLine(cards, PlanOrder::HighestRate), (std::vector<int>{1, 3, 0, 2}));
    QCOMPARE(PlanLine(cards, PlanOrder::SmallestBalance), (std::vector<int>{3, 2, 0, 1}));
    QCOMPARE(PlanLine(cards, PlanOrder::ReadersOrder), (std::vector<int>{0, 1, 2, 3}));
    const PlanResult plan = RunSnowballPlan(cards, 10, PlanOrder::SmallestBalance);
    QCOMPARE(plan.Cards[0].Card, 3);
    QCOMPARE(plan.Cards[3].Card, 1);
}

void TestSnowballPlan::aPaymentThatNeverPaysOffIsNamed()
{
    // 30 % of 10,000.00 is 250.00 of interest a month: 250 pays none of it.
    const std::vector<PlanCard> cards{Card("Fine", 18, 1000, 50), Card("Stuck", 30, 10000, 250)};
    const PlanResult plan = RunSnowballPlan(cards, 100, PlanOrder::HighestRate);
    QCOMPARE(plan.Problems.size(), std::size_t(1));
    QCOMPARE(plan.Problems[0].Card, 1);
    QCOMPARE(QString::fromStdString(RealToMoney(plan.Problems[0].SmallestPayment)), QString("250.01"));
    QVERIFY(!plan.Completed);
    QVERIFY(plan.Cards.empty());
    // The smallest payment named does pay it off.
    const std::vector<PlanCard> fixed{cards[0], Card("Stuck", 30, 10000, 250.01L)};
    QVERIFY(RunSnowballPlan(fixed, 0, PlanOrder::HighestRate).Completed);
}

void TestSnowballPlan::twelveCards()
{
    std::vector<PlanCard> cards;
    for (int i = 0; i < MaximumPlanCards; ++i)
        cards.push_back(Card("Card", 12 + i, 500 + 250 * i, 20 + 8 * i));
    const PlanResult plan = RunSnowballPlan(cards, 50, PlanOrder::HighestRate);
    QVERIFY(plan.Completed);
    QCOMPARE(int(plan.Cards.size()), MaximumPlanCards);
    for (int r = 0; r < MaximumPlanCards; ++r)
        QCOMPARE(plan.Cards[std::size_t(r)].Card, MaximumPlanCards - 1 - r); // highest rate first
    std::int32_t last = 0;
    for (const PlanCardResult &c : plan.Cards) {
        QCOMPARE(c.PaidOffMonth, c.OwnMonths + c.SnowballMonths);
        last = std::max(last, c.PaidOffMonth);
    }
    QCOMPARE(plan.Months, last);
    QCOMPARE(int(plan.Schedule.front().Payments.size()), MaximumPlanCards);
    QVERIFY(plan.TotalInterest.value() < plan.AloneInterest.value());
}

void TestSnowballPlan::stoppedPlanIsNotComplete()
{
    int calls = 0;
    const PlanResult plan = RunSnowballPlan({Card("Slow", 30, 10000, 251)}, 0, PlanOrder::HighestRate,
                                            [&](std::int32_t months, PlanStage) {
                                                ++calls;
                                                return months < 2 * PlanProgressMonths;
                                            });
    QVERIFY(!plan.Completed);
    QCOMPARE(calls, 2);
    QCOMPARE(plan.Months, 2 * PlanProgressMonths);
}

void TestSnowballPlan::theWholeBudgetGoesToTheFirstUnpaidCardEveryMonth()
{
    // Store, second in line, is paid off first: its payment and what is left
    // of its last one go to Visa, first in line, in the same month; so does
    // Amex's, fourth in line, ten months later.
    const PlanResult plan = RunSnowballPlan(FourCards(), 0, PlanOrder::ReadersOrder);
    QVERIFY(plan.Completed);
    const auto paid = [&](int month, int card) {
        return RealToMoney(plan.Schedule[std::size_t(month - 1)].Payments[std::size_t(card)]);
    };
    QCOMPARE(paid(39, 1), std::string("13.88"));
    QCOMPARE(paid(39, 0), std::string("107.12")); // 96.00 + 11.12
    QCOMPARE(paid(40, 0), std::string("121.00")); // 96.00 + Store's 25.00
    QCOMPARE(paid(49, 3), std::string("21.85"));
    QCOMPARE(paid(49, 0), std::string("155.15")); // 121.00 + 34.15
    QCOMPARE(paid(50, 0), std::string("89.68"));
    QCOMPARE(paid(50, 2), std::string("195.32"));
    // Every month but the last spends the whole budget of $285.00.
    for (int m = 1; m < plan.Months; ++m) {
        Working spent = 0;
        for (const SixByteReal &p : plan.Schedule[std::size_t(m - 1)].Payments)
            spent += p.value();
        QVERIFY2(RealToMoney(StoreReal(spent)) == "285.00", qPrintable(QString("month %1").arg(m)));
    }
    QCOMPARE(plan.Months, 60);
    QCOMPARE(RealToMoney(plan.TotalInterest), std::string("5,974.61"));
    // Every dollar paid goes to balance or interest.
    QCOMPARE(RealToMoney(plan.TotalPaid), RealToMoney(StoreReal(11115 + plan.TotalInterest.value())));
}

void TestSnowballPlan::cardsAreListedInTheOrderTheyArePaidOff()
{
    std::vector<PlanCard> cards = FourCards();
    cards.push_back(Card("Zero", 0, 300, 50)); // last in line, paid off first
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder);
    QStringList order;
    for (int k : plan.PaidOffOrder) {
        const PlanCardResult &c = plan.Cards[std::size_t(k)];
        order << QString("%1 %2").arg(QString::fromStdString(cards[std::size_t(c.Card)].Name)).arg(c.PaidOffMonth);
    }
    // Cards paid off in one month are listed in line order.
    QCOMPARE(order, (QStringList{"Zero 6", "Visa 33", "Store 33", "Discover 49", "Amex 49"}));
    // Cards stay in line order beside it: Visa is first in line.
    QCOMPARE(plan.Cards[0].Card, 0);
}

void TestSnowballPlan::aLastPaymentOfTheCentsOwedIsTheLastMonth()
{
    const PlanResult plan = RunSnowballPlan({Card("One", 20.91L, 219.05L, 15)}, 0, PlanOrder::HighestRate);
    QCOMPARE(plan.Months, 17);
    QCOMPARE(PaymentRunsText(plan.Cards[0].SnowballRuns), std::string("17 payments of $15.00"));
    QCOMPARE(plan.Cards[0].AloneMonths, 17);
}

void TestSnowballPlan::aStoppedComparisonKeepsTheFinishedPlan()
{
    // Paid alone at one cent a month this card takes 2^31 months; the plan
    // with $100,000 of pledge money is done in 215.
    const std::vector<PlanCard> cards{Card("Big", 0, 21474836.47L, 0.01L)};
    int comparing = 0;
    const PlanResult stopped = RunSnowballPlan(cards, 100000, PlanOrder::HighestRate, [&](std::int32_t, PlanStage stage) {
        const bool alone = stage != PlanStage::Planning;
        comparing += alone;
        return !alone;
    });
    QVERIFY(stopped.Completed);
    QCOMPARE(stopped.Months, 215);
    QCOMPARE(comparing, 1);
    QVERIFY(stopped.Compared == PlanResult::Comparison::Stopped);
    // Left alone, the comparison gives up at its bound and says so.
    const PlanResult bounded = RunSnowballPlan(cards, 100000, PlanOrder::HighestRate);
    QVERIFY(bounded.Completed);
    QVERIFY(bounded.Compared == PlanResult::Comparison::TooLong);
    QCOMPARE(bounded.Months, 215);
}

void TestSnowballPlan::aPlanThatChangesNothingSavesExactlyNothing()
{
    // Twelve equal cards and no pledge: every card is paid as it would be
    // alone, so the interest sums are the same cents however they are added.
    std::vector<PlanCard> cards(MaximumPlanCards, Card("Card", 19.8L, 1543.68L, 32));
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::HighestRate);
    QCOMPARE(InterestSavedCents(plan), std::int64_t(0));
    QCOMPARE(InterestSavedText(plan), std::string("$0.00"));
    QCOMPARE(CentsText(-1, DollarMoney), std::string("-$0.01"));
    QCOMPARE(CentsText(123456789, DollarMoney), std::string("$1,234,567.89"));
    QCOMPARE(CentsText(-100005, DollarMoney), std::string("-$1,000.05"));
}


void TestSnowballPlan::aPromotionalRateEndsAfterItsLastMonth()
{
    // Worked by hand: $1,000.00 at 0 % for three months, then 24 % (2 % a
    // month), $100.00 a month. 900, 800, 700; then 700 + 14.00 - 100 = 614.00;
    // 614 + 12.28 - 100 = 526.28.
    PlanCard card("Transfer", StoreReal(24), StoreReal(1000), StoreReal(100));
    card.PromoApr = StoreReal(0);
    card.PromoMonths = 3;
    const PlanResult plan = RunSnowballPlan({card}, 0, PlanOrder::HighestRate);
    QVERIFY(plan.Completed);
    QStringList balances;
    for (int m = 0; m < 5; ++m)
        balances << QString::fromStdString(RealToMoney(plan.Schedule[std::size_t(m)].Balances[0]));
    QCOMPARE(balances, (QStringList{"900.00", "800.00", "700.00", "614.00", "526.28"}));
    QCOMPARE(RealToMoney(plan.Schedule[3].Interest), std::string("14.00"));
    // Paid alone at its own payment it is the same card, so the same figures.
    QCOMPARE(plan.Cards[0].AloneMonths, plan.Months);
    QCOMPARE(RealToMoney(plan.Cards[0].AloneInterest), RealToMoney(plan.TotalInterest));
    QCOMPARE(PlanRateIn(card, 3).value(), Working(0));
    QCOMPARE(PlanRateIn(card, 4).value(), Working(24));
}

void TestSnowballPlan::promotionsLumpSumsAndPledgeChangesAgreeWithExactCents_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("pledge");
    QTest::addColumn<bool>("extras");
    QTest::newRow("highest rate, $40, extras") << int(PlanOrder::HighestRate) << 40 << true;
    QTest::newRow("smallest balance, $0, extras") << int(PlanOrder::SmallestBalance) << 0 << true;
    QTest::newRow("my order, $25, promotions only") << int(PlanOrder::ReadersOrder) << 25 << false;
}

void TestSnowballPlan::promotionsLumpSumsAndPledgeChangesAgreeWithExactCents()
{
    QFETCH(int, order);
    QFETCH(int, pledge);
    QFETCH(bool, extras);
    // A balance transfer at 0 % for 12 months, a store card at 4.99 % for 6,
    // and two cards at their regular rates.
    struct Typed {
        const char *name;
        std::int64_t apr, balance, payment, promo;
        std::int32_t promoMonths;
    };
    const Typed typed[] = {{"Transfer", 2499, 640000, 13000, 0, 12},
                           {"Store", 2999, 150037, 4500, 499, 6},
                           {"Visa", 1999, 900000, 18000, 0, 0},
                           {"Gas", 1724, 98011, 3500, 0, 0}};
    std::vector<ExactCard> exact;
    std::vector<PlanCard> cards;
    for (const Typed &t : typed) {
        exact.push_back(Exact(t.apr, t.balance, t.payment, t.promo, t.promoMonths));
        cards.push_back(Planned(t.name, exact.back(), t.apr, t.promo));
    }
    PlanMoney money(pledge);
    std::vector<std::pair<int, std::int64_t>> changes, lumps;
    if (extras) {
        money.Changes = {{9, pledge + 150}, {30, 10}};
        money.LumpSums = {{4, StoreReal(1250.55L)}, {16, StoreReal(3000)}, {16, StoreReal(99.99L)}};
        changes = {{9, pledge + 150}, {30, 10}};
        lumps = {{4, 125055}, {16, 300000}, {16, 9999}};
    }
    const PlanOrder line = static_cast<PlanOrder>(order);
    const PlanResult plan = RunSnowballPlan(cards, money, line);
    QVERIFY(plan.Completed);
    const std::vector<ExactMonth> months = ExactPlan(exact, PlanLine(cards, line), pledge, changes, lumps);
    QCOMPARE(plan.Months, int(months.size()));
    std::int64_t interest = 0;
    for (std::size_t m = 0; m < months.size(); ++m)
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const QByteArray where = "month " + QByteArray::number(int(m + 1)) + ", " + cards[k].Name.c_str();
            QVERIFY2(ToCents(plan.Schedule[m].Payments[k]) == months[m].Payments[k], where + " payment");
            QVERIFY2(ToCents(plan.Schedule[m].Balances[k]) == months[m].Balances[k], where + " balance");
            const std::int64_t before = m == 0 ? exact[k].Balance : months[m - 1].Balances[k];
            interest += months[m].Balances[k] + months[m].Payments[k] - before;
        }
    QCOMPARE(plan.InterestCents, interest);
}

void TestSnowballPlan::theIssuersMinimumIsChapterTwosDecliningPayment()
{
    // Chapter 2's own example card: 183 payments, $2,487.89 interest.
    const PlanResult one = RunSnowballPlan({Card("Card 2", 17.9L, 2100, 53)}, 0, PlanOrder::HighestRate);
    QVERIFY(one.Minimum.Compared == PlanMinimumResult::Outcome::Done);
    QCOMPARE(one.Minimum.Months, 183);
    QCOMPARE(RealToDollars(one.Minimum.Interest), std::string("$2,487.89"));

    // Several cards, one with a promotional rate, against the exact model.
    struct Typed {
        const char *name;
        std::int64_t apr, balance, payment, promo;
        std::int32_t promoMonths;
    };
    const Typed typed[] = {{"Transfer", 2499, 640000, 16000, 0, 12},
                           {"Visa", 1999, 900000, 22500, 0, 0},
                           {"Loan", 0, 121300, 4000, 0, 0}};
    std::vector<PlanCard> cards;
    std::int64_t interest = 0;
    int longest = 0;
    std::vector<std::pair<int, std::int64_t>> each;
    for (const Typed &t : typed) {
        const ExactCard e = Exact(t.apr, t.balance, t.payment, t.promo, t.promoMonths);
        cards.push_back(Planned(t.name, e, t.apr, t.promo));
        each.push_back(ExactMinimum(e));
        interest += each.back().second;
        longest = std::max(longest, each.back().first);
    }
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder);
    QVERIFY(plan.Minimum.Compared == PlanMinimumResult::Outcome::Done);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        QCOMPARE(plan.Cards[k].MinimumMonths, each[k].first);
        QCOMPARE(ToCents(plan.Cards[k].MinimumInterest), each[k].second);
    }
    QCOMPARE(plan.Minimum.Months, longest);
    QCOMPARE(plan.Minimum.InterestCents, interest);
    QCOMPARE(plan.Minimum.Debt.size(), std::size_t(longest));
    // The minimum costs more than each card at its own payment.
    QVERIFY(plan.Minimum.InterestCents > plan.AloneInterestCents);
}

void TestSnowballPlan::aMinimumBelowTheRegularRateNeverPays()
{
    // 6 % of the balance, the share $600 is of $10,000, covers the 0 %
    // months but not the 8.3325 % a month of 99.99 % after them; at its own
    // $600 the card is paid off, so the plan runs.
    PlanCard card("Store", StoreReal(99.99L), StoreReal(10000), StoreReal(600));
    card.PromoApr = StoreReal(0);
    card.PromoMonths = 6;
    const PlanResult plan = RunSnowballPlan({card}, 0, PlanOrder::HighestRate);
    QVERIFY(plan.Completed);
    QVERIFY(plan.Compared == PlanResult::Comparison::Done);
    QVERIFY(plan.Minimum.Compared == PlanMinimumResult::Outcome::NeverPays);
    QCOMPARE(plan.Minimum.NeverPaidCard, 0);
}

void TestSnowballPlan::eachCardsRowShowsTheChosenComparison()
{
    // Two cards, one promotional, with a pledge so the plan differs from
    // both ways of paying without it; each row's "without" figures are the
    // exact model's for the card alone.
    const ExactCard transfer = Exact(2499, 640000, 16000, 0, 12), visa = Exact(1999, 900000, 22500);
    const std::vector<PlanCard> cards{Planned("Transfer", transfer, 2499, 0), Planned("Visa", visa, 1999, 0)};
    const PlanResult plan = RunSnowballPlan(cards, 50, PlanOrder::ReadersOrder);
    QVERIFY(plan.Compared == PlanResult::Comparison::Done);
    QVERIFY(plan.Minimum.Compared == PlanMinimumResult::Outcome::Done);
    const auto text = [](std::size_t months, std::int64_t cents) {
        return std::to_string(months) + " months, " + CentsText(cents, DollarMoney);
    };
    const auto ownPayment = [&](const ExactCard &c) {
        const std::vector<ExactMonth> months = ExactPlan({c}, {0}, 0, {}, {});
        std::int64_t paid = 0;
        for (const ExactMonth &m : months)
            paid += m.Payments[0];
        return text(months.size(), paid - c.Balance);
    };
    const auto minimum = [&](const ExactCard &c) {
        const auto [months, interest] = ExactMinimum(c);
        return text(std::size_t(months), interest);
    };
    const std::map<std::string, std::pair<std::string, std::string>> expected{
        {"Transfer", {minimum(transfer), ownPayment(transfer)}}, {"Visa", {minimum(visa), ownPayment(visa)}}};
    for (const PlanResultRow &row : PlanResultRows(plan, cards, {2027, 1}, PlanBaseline::IssuerMinimum))
        QCOMPARE(row.Alone, expected.at(row.Card).first);
    for (const PlanResultRow &row : PlanResultRows(plan, cards, {2027, 1}, PlanBaseline::OwnPayments))
        QCOMPARE(row.Alone, expected.at(row.Card).second);
    QVERIFY(expected.at("Visa").first != expected.at("Visa").second);

    // A card the minimum never pays off has no minimum figures to show,
    // though its own payment does pay it.
    PlanCard store("Store", StoreReal(99.99L), StoreReal(10000), StoreReal(600));
    store.PromoApr = StoreReal(0);
    store.PromoMonths = 6;
    const PlanResult never = RunSnowballPlan({store}, 0, PlanOrder::HighestRate);
    QCOMPARE(PlanResultRows(never, {store}, {2027, 1}, PlanBaseline::IssuerMinimum).at(0).Alone, std::string());
    QVERIFY(!PlanResultRows(never, {store}, {2027, 1}, PlanBaseline::OwnPayments).at(0).Alone.empty());
}

void TestSnowballPlan::aPaymentThatStopsCoveringInterestAfterAPromotionIsNamed()
{
    // $100.00 a month pays 0 % for 12 months, leaving $3,800.00; at 24.99 %
    // (0.0208250 a month) that is charged $79.14, so $100 is enough. With a
    // 36-month promotion on $9,000.00 it leaves $5,400.00, charged $112.46:
    // not enough, and the smallest that is pays down the promotion far enough.
    PlanCard card("Transfer", StoreReal(24.99L), StoreReal(5000), StoreReal(100));
    card.PromoApr = StoreReal(0);
    card.PromoMonths = 12;
    QVERIFY(PlanProblems({card}).empty());
    card.Balance = StoreReal(9000);
    card.PromoMonths = 36;
    const std::vector<PlanProblem> problems = PlanProblems({card});
    QCOMPARE(problems.size(), std::size_t(1));
    const SixByteReal smallest = problems[0].SmallestPayment;
    // Worked: $107.12 leaves $5,143.68, charged 107.117... = $107.12, which
    // it does not exceed; $107.13 leaves $5,143.32, charged $107.11.
    QCOMPARE(RealToMoney(smallest), std::string("107.13"));
    card.Payment = smallest;
    QVERIFY(PlanProblems({card}).empty());
    QVERIFY(RunSnowballPlan({card}, 0, PlanOrder::HighestRate).Completed);
}

QTEST_APPLESS_MAIN(TestSnowballPlan)
#include "tst_snowballplan.moc"
