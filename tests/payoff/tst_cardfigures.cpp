// The worked examples worked out for any card: read with the book's own
// card and its five sample cards they give the stored tables, bars, pies and
// pledge graphs, so every page read with "my cards" holding those cards is
// the page the book prints.

#include "numeric/NumberText.h"
#include "payoff/CardSetFigures.h"
#include "payoff/MyCards.h"
#include "payoff/ScheduleFigures.h"

#include <QtTest>

using namespace Schedules;

namespace {

template <std::size_t N>
QStringList texts(const std::array<const char *, N> &cells)
{
    QStringList out;
    for (const char *c : cells)
        out << QString::fromLatin1(c);
    return out;
}

template <std::size_t N>
QStringList texts(const std::array<std::string, N> &cells)
{
    QStringList out;
    for (const std::string &c : cells)
        out << QString::fromStdString(c);
    return out;
}

// Chapter 3's rows as the window writes them.
QList<QStringList> shownRows(const Example &example)
{
    PaymentSchedule s;
    s.Load(example);
    s.Reset();
    QList<QStringList> rows;
    while (!s.Complete()) {
        const ScheduleRowText r = s.ShowNext();
        rows << QStringList{QString::fromStdString(r.number),       QString::fromStdString(r.balance),
                            QString::fromStdString(r.payment),      QString::fromStdString(r.interest),
                            QString::fromStdString(r.principal),    QString::fromStdString(r.newBalance),
                            QString::fromStdString(r.totalPayment), QString::fromStdString(r.totalInterest),
                            QString::fromStdString(r.totalPrincipal)};
    }
    return rows;
}

BookCard card(const char *name, Working apr, Working balance, Working payment)
{
    return {name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// The book's interest graph with every bar `height` tall but those of the
// cards in `others`, which are `otherHeight` tall.
CardGraph barsOf(int height, const QList<int> &others = {}, int otherHeight = 0)
{
    CardGraph g = InterestGraph();
    for (CardGraphBar &b : g.bars)
        b.height = others.contains(b.card) ? otherHeight : height;
    return g;
}

} // namespace

Q_DECLARE_METATYPE(CardGraph)

class TestCardFigures : public QObject {
    Q_OBJECT
private slots:
    void theBooksCardGivesChaptersThreeToFive();
    void theBooksSampleCardsGiveChaptersSixAndSeven();
    void theBooksSampleCardsGiveChapterEight();
    void aCardPaidOffEarlyLeavesTheLaterRowsEmpty();
    void scalesFollowTheFigures_data();
    void scalesFollowTheFigures();
    void fewerCardsGiveFewerBarsAndStages();
    void aPaymentThatNeverPaysOffIsSaid();
    void theLineNamesTheCardsShown();
    void aReadoutIsNeverCoveredByABar_data();
    void aReadoutIsNeverCoveredByABar();
    void aPledgeOfTheReadersOwnTakesTheNearestPlace_data();
    void aPledgeOfTheReadersOwnTakesTheNearestPlace();
    void theKeptChoiceOfCardsIsReadByName_data();
    void theKeptChoiceOfCardsIsReadByName();
};

void TestCardFigures::theBooksCardGivesChaptersThreeToFive()
{
    const ScheduleFigures f = ComputeScheduleFigures(TheBooksCard());
    QCOMPARE(f.cardMonths, ScheduleMonths);
    QCOMPARE(shownRows(f.card), shownRows(CardExample()));
    QCOMPARE(shownRows(f.loan), shownRows(LoanExample()));
    for (std::size_t y = 0; y < YearCount; ++y) {
        QCOMPARE(texts(f.cardYears.december[y]), texts(DecemberCard()[y]));
        QCOMPARE(texts(f.loanYears.december[y]), texts(DecemberLoan()[y]));
        QCOMPARE(texts(f.cardYears.yearly[y]), texts(YearlyCard()[y]));
        QCOMPARE(texts(f.loanYears.yearly[y]), texts(YearlyLoan()[y]));
    }
    QCOMPARE(texts(f.cardYears.payment60), texts(Payment60Card()));
    QCOMPARE(texts(f.loanYears.payment60), texts(Payment60Loan()));
    QCOMPARE(f.cardYears.paidOffMonth, 0);

    QCOMPARE(QString::fromStdString(f.purchaseText), QString::fromLatin1(PurchaseText));
    QCOMPARE(QString::fromStdString(f.minimumShareText), QStringLiteral("2.5"));
    for (std::size_t k = 0; k < 3; ++k) {
        QCOMPARE(texts(f.purchasesFirst[k]), texts(PurchasesFirstBlock()[k]));
        QCOMPARE(texts(f.purchasesSecond[k]), texts(PurchasesSecondBlock()[k]));
        QCOMPARE(texts(f.noSkip[k]), texts(NoSkippedPayment()[k]));
        QCOMPARE(texts(f.skip[k]), texts(SkippedPayment12()[k]));
    }
    QCOMPARE(QString::fromStdString(f.newBalance1Text), QString::fromLatin1(NewBalance1Text));
    QCOMPARE(QString::fromStdString(f.newBalance2Text), QString::fromLatin1(NewBalance2Text));
}

void TestCardFigures::theBooksSampleCardsGiveChaptersSixAndSeven()
{
    const CardSetFigures f = ComputeCardSetFigures(TheBooksSampleCards());
    QVERIFY(f.allPaidOff);
    for (const auto &[computed, stored] : {std::pair{&f.interestGraph, &InterestGraph()}, {&f.timeGraph, &TimeGraph()}}) {
        QCOMPARE(computed->heading, stored->heading);
        QCOMPARE(computed->background, stored->background);
        QCOMPARE(computed->scaleTop, stored->scaleTop);
        QCOMPARE(texts(computed->scale), texts(stored->scale));
        QCOMPARE(computed->readoutWidth, stored->readoutWidth);
        for (std::size_t b = 0; b < stored->bars.size(); ++b) {
            const CardGraphBar &x = computed->bars[b], &y = stored->bars[b];
            QCOMPARE(QString::fromStdString(x.name), QString::fromStdString(y.name));
            QCOMPARE(x.card, y.card);
            QCOMPARE(x.method, y.method);
            QCOMPARE(x.left, y.left);
            QCOMPARE(x.height, y.height);
            QCOMPARE(x.rgb, y.rgb);
            QCOMPARE(QString::fromStdString(x.figure), QString::fromStdString(y.figure));
            QCOMPARE(QString::fromStdString(x.accessibleName), QString::fromStdString(y.accessibleName));
        }
    }
    for (int k = 0; k < SampleCardCount; ++k) {
        QCOMPARE(f.minimum[std::size_t(k)].without.Months, PayoffMonths(CardMethod::Minimum)[std::size_t(k)]);
        QCOMPARE(f.constant[std::size_t(k)].without.Months, PayoffMonths(CardMethod::Constant)[std::size_t(k)]);
    }

    for (const auto &[computed, method] : {std::pair{&f.decliningTables, SampleMethod::Declining},
                                           {&f.constantTables, SampleMethod::Constant}}) {
        const SampleTables stored = LoadSampleTables(method);
        const auto same = [](const SampleColumn &a, const SampleColumn &b) {
            for (std::size_t i = 0; i < a.size(); ++i)
                if (SampleCellText(a[i]) != SampleCellText(b[i]))
                    return false;
            return true;
        };
        QVERIFY(same(computed->withoutExtra, stored.withoutExtra));
        for (std::size_t k = 0; k < ExtraChoiceCount; ++k) {
            QVERIFY(same(computed->withExtra[k], stored.withExtra[k]));
            QVERIFY(same(computed->extra[k], stored.extra[k]));
        }
    }
    QCOMPARE(QString::fromStdString(RealToMoney(f.constantSavings)),
             QString::fromStdString(RealToMoney(StoreReal(ConstantMethodSavings))));
}

void TestCardFigures::theBooksSampleCardsGiveChapterEight()
{
    const CardSetFigures f = ComputeCardSetFigures(TheBooksSampleCards());
    const auto order = PriorityOrder();
    QCOMPARE(f.line, std::vector<int>(order.begin(), order.end()));
    // The sorted table, balances to whole dollars.
    const QStringList sorted{"Card 5 21.0% $766.00 $19.00", "Card 1 19.8% $1,544.00 $32.00",
                             "Card 4 19.8% $833.00 $17.00", "Card 2 17.9% $2,100.00 $53.00",
                             "Card 3 12.9% $1,784.00 $37.00"};
    QStringList rows;
    for (const CardRowText &row : f.sortedRows)
        rows << QString::fromStdString(row.name + " " + row.apr + " " + row.balance + " " + row.payment);
    QCOMPARE(rows, sorted);
    QCOMPARE(int(f.pieStageNames.size()), PieStageCount);

    // Two stored last payments are a dollar off the plan's own ($87.45 is
    // printed $88, $95.55 is printed $95), and the stored bars were drawn by
    // hand to within a pixel of the months they cover.
    QStringList differ;
    for (std::size_t g = 0; g < PledgeGraphCount; ++g) {
        const PledgeGraph &stored = PledgeGraphs()[g];
        const PledgeGraphFigures &computed = f.pledgeGraphs[g];
        QVERIFY(computed.completed);
        QCOMPARE(computed.pledge, stored.pledge);
        QCOMPARE(QString::fromStdString(computed.title), QString::fromLatin1(stored.title));
        QCOMPARE(QString::fromStdString(computed.totalInterest), QString::fromLatin1(stored.totalInterest));
        QCOMPARE(computed.axisMonths, 60);
        QCOMPARE(computed.bars.size(), stored.bars.size());
        for (std::size_t b = 0; b < stored.bars.size(); ++b) {
            const PledgeBar &y = stored.bars[b];
            const PledgeBarFigures &x = computed.bars[b];
            QCOMPARE(x.snowball, y.snowball);
            QCOMPARE(x.row, y.row);
            QVERIFY2(std::abs(x.x - y.x) <= 1 && std::abs(x.width - y.width) <= 1, y.name);
            QCOMPARE(QString::fromStdString(x.count1), QString::fromLatin1(y.count1));
            QCOMPARE(QString::fromStdString(x.amount1), QString::fromLatin1(y.amount1));
            QCOMPARE(QString::fromStdString(x.count2), QString::fromLatin1(y.count2));
            if (x.amount2 != y.amount2) {
                differ << QString("%1 %2 for %3").arg(y.name, QString::fromStdString(x.amount2), y.amount2);
                continue;
            }
            QCOMPARE(QString::fromStdString(x.accessibleName),
                     QString::fromStdString(PledgeBarAccessibleName(stored, y)));
        }
    }
    QCOMPARE(differ, QStringList({"Panel34 $87 for $88", "Panel33 $96 for $95"}));
}

void TestCardFigures::aCardPaidOffEarlyLeavesTheLaterRowsEmpty()
{
    // $500 at 18 % paid $100 a month: five full payments and a sixth of what
    // is left.
    const ScheduleFigures f = ComputeScheduleFigures(card("Store", 18, 500, 100));
    QCOMPARE(f.loanMonths, 6);
    QCOMPARE(qRound64(f.loan[5].payment * 100), 2375);
    QCOMPARE(qRound64(f.loan[6].payment * 100), 0);
    QCOMPARE(f.loanYears.paidOffMonth, 6);
    QVERIFY(f.loanYears.december[0][0].empty());
    QCOMPARE(texts(f.loanYears.yearly[4]), QStringList({"5", "$523.75", "$23.75", "4.53%", "$500.00", "95.47%", "$0.00"}));
    QVERIFY(f.loanYears.payment60[0].empty());
}

void TestCardFigures::scalesFollowTheFigures_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("top");
    QTest::newRow("the book's interest") << 3936.39 << 4000;
    QTest::newRow("the book's months") << 277.0 << 300;
    QTest::newRow("just over a step") << 4000.01 << 5000;
    QTest::newRow("small") << 7.0 << 10;
    QTest::newRow("nothing") << 0.0 << 10;
    QTest::newRow("large") << 61234.0 << 80000;
}

void TestCardFigures::scalesFollowTheFigures()
{
    QFETCH(double, maximum);
    QFETCH(int, top);
    QCOMPARE(ScaleTopFor(maximum), top);
}

void TestCardFigures::fewerCardsGiveFewerBarsAndStages()
{
    const CardSetFigures f =
        ComputeCardSetFigures({card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25)});
    QVERIFY(f.allPaidOff);
    QCOMPARE(f.line, std::vector<int>({1, 0}));
    QVERIFY(!f.interestGraph.bars[3].name.empty());
    QVERIFY(f.interestGraph.bars[4].name.empty());
    QCOMPARE(QString::fromStdString(f.interestGraph.bars[0].accessibleName).section(',', 0, 0), QStringLiteral("Visa"));
    QCOMPARE(f.pieStageNames.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(f.pieStageNames[0]),
             QStringLiteral("Stage 1: the $121 a month in two slices, Store $25, Visa $96"));
    QCOMPARE(QString::fromStdString(f.pieStageNames[1]),
             QStringLiteral("Stage 2: 1 card paid off (Store); the whole $121 goes to Visa"));
    // Every graph: the first in line has only its snowballed bar, the other
    // its own bar and then the snowballed one, starting where the own one ends.
    for (const PledgeGraphFigures &g : f.pledgeGraphs) {
        QCOMPARE(g.bars.size(), std::size_t(3));
        QVERIFY(g.bars[0].snowball && !g.bars[1].snowball && g.bars[2].snowball);
        QCOMPARE(g.bars[2].x, g.bars[1].x + g.bars[1].width);
        QCOMPARE(g.bars[2].firstMonth, g.bars[1].lastMonth);
    }
}

void TestCardFigures::aPaymentThatNeverPaysOffIsSaid()
{
    // The declining minimum of this card settles at what the interest takes.
    const CardSetFigures f = ComputeCardSetFigures({card("Tight", 29.99L, 25000, 625)});
    QVERIFY(!f.minimum[0].without.PaidOff);
    QVERIFY(!f.allPaidOff);
    QCOMPARE(QString::fromStdString(f.timeGraph.bars[0].figure), QStringLiteral("Over 100 Yrs"));
    QCOMPARE(f.timeGraph.bars[0].height, 200);
}

void TestCardFigures::theLineNamesTheCardsShown()
{
    QCOMPARE(QString::fromStdString(ShowingCardsText({card("Visa", 22.9L, 3200, 96)})),
             QStringLiteral("Showing your card Visa: $3,200.00 at 22.90 %, $96.00 a month"));
    QCOMPARE(QString::fromStdString(ShowingCardsText({card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25)})),
             QStringLiteral("Showing your cards Visa: $3,200.00 at 22.90 %, $96.00 a month; "
                            "Store: $640.00 at 26.99 %, $25.00 a month"));
}

void TestCardFigures::aReadoutIsNeverCoveredByABar_data()
{
    QTest::addColumn<CardGraph>("graph");
    QTest::addColumn<int>("x"); // -1: anywhere clear
    QTest::addColumn<int>("y");
    // The book's own graphs keep the readout where the book draws it.
    QTest::newRow("the book's interest") << InterestGraph() << CardReadoutX << CardReadoutY;
    QTest::newRow("the book's months") << TimeGraph() << CardReadoutX << CardReadoutY;
    CardGraph oneTall = InterestGraph();
    oneTall.bars[2].height = 200; // card 2's minimum bar, under the readout
    QTest::newRow("one tall bar under it") << oneTall << -1 << CardReadoutY;
    QTest::newRow("tall bars but for the last two cards") << barsOf(200, {4, 5}, 170) << -1
                                                     << CardGraphBase - 170 - CardReadoutHeight - 1;
    QTest::newRow("every bar at the top") << barsOf(200) << CardReadoutX << CardGraphBase + 14;
    const CardSetFigures large = ComputeCardSetFigures(
        {card("Capital Platinum Rewards", 29.99L, 24999.99L, 625.50L), card("Department Store", 26.99L, 18750, 470),
         card("Gas Station", 24.5L, 9800, 245), card("Credit Union", 13.9L, 21000, 500),
         card("Airline Miles", 19.24L, 15000, 375)});
    QTest::newRow("five large cards' interest") << large.interestGraph << -1 << -1;
    QTest::newRow("five large cards' months") << large.timeGraph << -1 << -1;
}

void TestCardFigures::aReadoutIsNeverCoveredByABar()
{
    QFETCH(CardGraph, graph);
    QFETCH(int, x);
    QFETCH(int, y);
    const CardReadoutPlace at = ReadoutPlaceFor(graph);
    if (x >= 0)
        QCOMPARE(at.x, x);
    if (y >= 0)
        QCOMPARE(at.y, y);
    const QRect readout(at.x, at.y, graph.readoutWidth, CardReadoutHeight);
    // Within the panel, right of the scale and below the title.
    QVERIFY(readout.left() > CardGraphAxisX && readout.right() < CardGraphWidth - 4);
    QVERIFY(readout.top() >= CardGraphAxisTop && readout.bottom() < CardGraphHeight - 2);
    for (const CardGraphBar &b : graph.bars) {
        const QRect bar(b.left, CardGraphBase - std::max(b.height, 1), CardGraphBarWidth, std::max(b.height, 1));
        QVERIFY2(b.name.empty() || !bar.intersects(readout), b.name.c_str());
    }
}

void TestCardFigures::aPledgeOfTheReadersOwnTakesTheNearestPlace_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<QList<int>>("graphs");
    QTest::newRow("none") << 0 << QList<int>{25, 50, 100};
    QTest::newRow("the least") << 1 << QList<int>{1, 50, 100};
    QTest::newRow("nearer $25") << 37 << QList<int>{37, 50, 100};
    QTest::newRow("nearer $50") << 38 << QList<int>{25, 38, 100};
    QTest::newRow("as near $50 as $100") << 75 << QList<int>{25, 75, 100};
    QTest::newRow("a standard one") << 50 << QList<int>{25, 50, 100};
    QTest::newRow("the most") << OwnPledgeLimit << QList<int>{25, 50, OwnPledgeLimit};
    QTest::newRow("past the most") << OwnPledgeLimit + 1 << QList<int>{25, 50, 100};
    QTest::newRow("negative") << -5 << QList<int>{25, 50, 100};
}

void TestCardFigures::aPledgeOfTheReadersOwnTakesTheNearestPlace()
{
    QFETCH(int, own);
    QFETCH(QList<int>, graphs);
    const PledgeAmounts pledges = PledgesWith(own);
    QCOMPARE((QList<int>{pledges[0], pledges[1], pledges[2]}), graphs);
    // The graph of the reader's pledge is that pledge's plan.
    const std::vector<BookCard> cards{card("Visa", 22.9L, 3200, 96), card("Store", 26.99L, 640, 25)};
    const CardSetFigures f = ComputeCardSetFigures(cards, pledges);
    for (std::size_t g = 0; g < pledges.size(); ++g) {
        QCOMPARE(f.pledgeGraphs[g].pledge, pledges[g]);
        QCOMPARE(QString::fromStdString(f.pledgeGraphs[g].title).trimmed(),
                 QStringLiteral("$%1 Pledge Money").arg(QString::fromStdString(IntToCommaStr(pledges[g]))));
    }
    // Chapter 7's $5, $10 and $20 on each of two cards are $10, $20 and $40
    // of pledge money: none of them is a graph's but its own plan.
    const PledgePlans same = SameMoneyPledges(f);
    for (std::size_t k = 0; k < same.size(); ++k) {
        QCOMPARE(same[k].pledge, 2 * ExtraChoiceDollars[k]);
        QCOMPARE(ToCents(same[k].interest), ToCents(PledgeGraphFor(cards, same[k].pledge).interest));
    }
}

void TestCardFigures::theKeptChoiceOfCardsIsReadByName_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QList<int>>("chosen");
    // Cards 0 to 6: Visa, Store, Visa, Amex, Gas, Union, Mastercard; the
    // planner's line takes Store, Gas, Visa (0), Visa (2) and Mastercard first.
    QTest::newRow("nothing kept") << QString() << QList<int>{0, 1, 2, 4, 6};
    QTest::newRow("three names") << "Union\nStore\nAmex\n" << QList<int>{1, 3, 5};
    QTest::newRow("a name twice takes both cards") << "Visa\nVisa\n" << QList<int>{0, 2};
    QTest::newRow("a name once takes the first") << "Visa\n" << QList<int>{0};
    QTest::newRow("a name no longer kept") << "Discover\nGas\n" << QList<int>{4};
    QTest::newRow("no name kept") << "Discover\n" << QList<int>{0, 1, 2, 4, 6};
    QTest::newRow("lines ended by CR LF") << "Store\r\nGas\r\n" << QList<int>{1, 4};
    QTest::newRow("more than five: the line decides")
        << "Visa\nStore\nVisa\nAmex\nGas\nUnion\n" << QList<int>{0, 1, 2, 3, 4};
}

void TestCardFigures::theKeptChoiceOfCardsIsReadByName()
{
    QFETCH(QString, kept);
    QFETCH(QList<int>, chosen);
    const std::vector<BookCard> cards{card("Visa", 22.9L, 3200, 96),  card("Store", 26.99L, 640, 25),
                                      card("Visa", 21.0L, 900, 30),   card("Amex", 19.24L, 1875, 56),
                                      card("Gas", 24.5L, 980, 30),    card("Union", 13.9L, 2100, 60),
                                      card("Mastercard", 21.49L, 4300, 120)};
    const CardChoice read = CardChoiceFrom(cards, PlanOrder::HighestRate, kept.toStdString());
    QCOMPARE(QList<int>(read.begin(), read.end()), chosen);
    // Written and read again, the same choice.
    QCOMPARE(CardChoiceFrom(cards, PlanOrder::HighestRate, CardChoiceText(cards, read)), read);
}

QTEST_APPLESS_MAIN(TestCardFigures)
#include "tst_cardfigures.moc"
