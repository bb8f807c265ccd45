#include "numeric/NumberText.h"
#include "payoff/GraphFigures.h"
#include "payoff/PayoffEngine.h"
#include "payoff/PayoffFixtures.h"

#include <QtTest>

// The graphs' stored figures and bar heights are the payoff engine's results
// for the five sample cards, recomputed here.
class TestGraphFigures : public QObject {
    Q_OBJECT
private slots:
    void barsAgreeWithTheEngine_data();
    void barsAgreeWithTheEngine();
    void barsStandOnTheBaseLineInCardOrder();
};

void TestGraphFigures::barsAgreeWithTheEngine_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("constant");
    for (int k = 1; k <= SampleCardCount; ++k) {
        QTest::addRow("Card %d, minimum", k) << k << false;
        QTest::addRow("Card %d, constant", k) << k << true;
    }
}

void TestGraphFigures::barsAgreeWithTheEngine()
{
    QFETCH(int, card);
    QFETCH(bool, constant);
    const SampleCard &c = SampleCards[static_cast<std::size_t>(card - 1)];
    PayoffRun run = MakeRun(c.apr, c.balance, c.payment,
                            constant ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining);
    RecordingHooks hooks;
    hooks.keepReports = false;
    SimulatePayoff(run, PayoffVariant::ExtraMoneyCalculator, hooks);
    QCOMPARE(run.Progress, 100);

    const std::size_t bar = static_cast<std::size_t>(2 * (card - 1) + (constant ? 1 : 0));
    const CardGraphBar &interest = InterestGraph().bars[bar];
    const CardGraphBar &time = TimeGraph().bars[bar];
    QCOMPARE(interest.card, card);
    QCOMPARE(interest.method, constant ? CardMethod::Constant : CardMethod::Minimum);

    QCOMPARE(QString::fromStdString(interest.figure), QStringLiteral("$") + QString::fromStdString(RealToMoney(run.TotalInterest)));
    QCOMPARE(QString::fromStdString(time.figure), QStringLiteral("%1 Months").arg(run.Months));
    QCOMPARE(PayoffMonths(interest.method)[static_cast<std::size_t>(card - 1)], run.Months);
    QCOMPARE(interest.height, CardBarHeight(run.TotalInterest, InterestGraph().scaleTop));
    QCOMPARE(time.height, CardBarHeight(run.Months, TimeGraph().scaleTop));
}

void TestGraphFigures::barsStandOnTheBaseLineInCardOrder()
{
    for (const CardGraph *g : {&InterestGraph(), &TimeGraph()}) {
        for (const CardGraphBar &b : g->bars) {
            const int minimumLeft = 59 + 45 * (b.card - 1);
            QCOMPARE(b.left, b.method == CardMethod::Minimum ? minimumLeft : minimumLeft + 10);
            QVERIFY(b.height > 0 && CardGraphBase - b.height >= CardGraphAxisTop - 3);
        }
    }
}

QTEST_APPLESS_MAIN(TestGraphFigures)
#include "tst_graphfigures.moc"
