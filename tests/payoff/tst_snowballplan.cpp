#include "numeric/NumberText.h"
#include "payoff/GraphFigures.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/SnowballPlan.h"

#include <QtTest>

namespace {

PlanCard Card(const char *name, Working apr, Working balance, Working payment)
{
    return PlanCard{name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// Chapter 8's five cards with their balances as its sorted table shows them.
std::vector<PlanCard> ChapterEightCards()
{
    return {Card("Card 1", 19.8L, 1544, 32), Card("Card 2", 17.9L, 2100, 53), Card("Card 3", 12.9L, 1784, 37),
            Card("Card 4", 19.8L, 833, 17), Card("Card 5", 21.0L, 766, 19)};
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

    QStringList lastPayments;
    for (const PledgeBar &bar : g.bars) {
        const PlanCardResult &c = plan.Cards[std::size_t(bar.row - 1)];
        const std::vector<PaymentRun> &runs = bar.snowball ? c.SnowballRuns : c.OwnRuns;
        const QString what = QString("%1 bar of row %2").arg(bar.snowball ? "dark blue" : "teal").arg(bar.row);
        QVERIFY2(runs.size() == 2, qPrintable(what));
        // Every payment count and monthly amount is the chapter's.
        QCOMPARE(QString::number(runs[0].Count), QString(bar.count1));
        QCOMPARE(dollars(runs[0].Amount), QString(bar.amount1));
        QCOMPARE(QString::number(runs[1].Count), QString(bar.count2));
        // The one-off payments were worked out separately for the chapter;
        // the plan's come within two dollars of them.
        const double shown = QString(bar.amount2).mid(1).toDouble();
        QVERIFY2(std::fabs(double(runs[1].Amount.value()) - shown) <= 2,
                 qPrintable(what + ": " + dollars(runs[1].Amount) + " against " + bar.amount2));
        if (dollars(runs[1].Amount) != bar.amount2)
            lastPayments << what + " " + dollars(runs[1].Amount) + " for " + bar.amount2;
    }
    // Bars wide by their months: the teal bar ends where the dark blue begins.
    for (const PlanCardResult &c : plan.Cards)
        QCOMPARE(c.PaidOffMonth, c.OwnMonths + c.SnowballMonths);
    // The chapter's totals are the plan's cut to whole dollars.
    const QString cut = dollars(StoreReal(IntPart(plan.TotalInterest.value())));
    QCOMPARE("Total Interest Paid  " + cut, QString(g.totalInterest));
    if (!lastPayments.isEmpty())
        qInfo("last payments that differ: %s", qPrintable(lastPayments.join("; ")));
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
                                            [&](std::int32_t months) {
                                                ++calls;
                                                return months < 2 * PlanProgressMonths;
                                            });
    QVERIFY(!plan.Completed);
    QCOMPARE(calls, 2);
    QCOMPARE(plan.Months, 2 * PlanProgressMonths);
}

QTEST_APPLESS_MAIN(TestSnowballPlan)
#include "tst_snowballplan.moc"
