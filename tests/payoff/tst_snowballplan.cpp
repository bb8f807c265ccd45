#include "numeric/NumberText.h"
#include "payoff/GraphFigures.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/SampleCards.h"
#include "payoff/SnowballPlan.h"

#include <QtTest>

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
                                            [&](std::int32_t months, bool) {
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
    const PlanResult stopped = RunSnowballPlan(cards, 100000, PlanOrder::HighestRate, [&](std::int32_t, bool alone) {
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

QTEST_APPLESS_MAIN(TestSnowballPlan)
#include "tst_snowballplan.moc"
