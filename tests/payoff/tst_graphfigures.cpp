#include "numeric/NumberText.h"
#include "payoff/CardSetFigures.h"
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
    void pieStagesSayWhatTheyShow_data();
    void pieStagesSayWhatTheyShow();
};

void TestGraphFigures::barsAgreeWithTheEngine_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("constant");
    // Card numbers start at 1 while the arrays start at 0, hence the card - 1 in the lookups of
    // the test.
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
    // A run that stopped early would give partial totals, so completion is checked before anything
    // is compared.
    QCOMPARE(run.Progress, 100);

    // Bars lie in pairs, minimum before constant: Card 3's constant bar is 2 * 2 + 1 = 5.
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
            // Cards are 45 apart and the constant bar starts 10 to the right of its partner: Card
            // 3 has 149 and 159.
            const int minimumLeft = 59 + 45 * (b.card - 1);
            QCOMPARE(b.left, b.method == CardMethod::Minimum ? minimumLeft : minimumLeft + 10);
            // A bar must have some height and may rise at most 3 above the top of the axis.
            QVERIFY(b.height > 0 && CardGraphBase - b.height >= CardGraphAxisTop - 3);
        }
    }
}

void TestGraphFigures::pieStagesSayWhatTheyShow_data()
{
    // Cards in line by rate: Card 5 ($19), Card 1 ($32), Card 4 ($17),
    // Card 2 ($53), Card 3 ($37); $158 in all.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("name");
    QTest::newRow("1, five slices")
        << 1 << "Stage 1: the $158 a month in five slices, Card 5 $19, Card 1 $32, Card 4 $17, Card 2 $53, Card 3 $37";
    // A paid-off card's payment rolls on to the next in line: 19 + 32 = 51, then 51 + 17 = 68, 68
    // + 53 = 121 and 121 + 37 = 158. Cards 1 and 4 share a rate of 19.8%, and Card 1 goes first.
    QTest::newRow("2, one card paid off")
        << 2 << "Stage 2: 1 card paid off (Card 5); Card 1 gets $51 a month; slices for Card 1, Card 4, Card 2 and Card 3";
    QTest::newRow("3") << 3
                       << "Stage 3: 2 cards paid off (Card 5 and Card 1); Card 4 gets $68 a month; slices for Card 4, "
                          "Card 2 and Card 3";
    QTest::newRow("4, two slices left")
        << 4 << "Stage 4: 3 cards paid off (Card 5, Card 1 and Card 4); Card 2 gets $121 a month; slices for Card 2 and Card 3";
    QTest::newRow("5, one whole pie")
        << 5 << "Stage 5: 4 cards paid off (Card 5, Card 1, Card 4 and Card 2); the whole $158 goes to Card 3";
}

void TestGraphFigures::pieStagesSayWhatTheyShow()
{
    QFETCH(int, stage);
    QFETCH(QString, name);
    const CardSetFigures book = ComputeCardSetFigures(TheBooksSampleCards());
    QCOMPARE(QString::fromStdString(book.pieStageNames[std::size_t(stage - 1)]), name);
}

// Nothing here needs an application object or event loop, so the main function creates none.
QTEST_APPLESS_MAIN(TestGraphFigures)
#include "tst_graphfigures.moc"
