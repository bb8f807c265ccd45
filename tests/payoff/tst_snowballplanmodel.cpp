#include "numeric/NumberText.h"
#include "payoff/CalculatorInputs.h"
#include "payoff/SnowballPlanModel.h"

#include <QtTest>

#include <map>

namespace {

// Amounts go through StoreReal, so a card made here holds them in the model's stored form and not
// in the wider one the literals are written in.
PlanCard Card(const char *name, Working apr, Working balance, Working payment)
{
    return PlanCard{name, StoreReal(apr), StoreReal(balance), StoreReal(payment)};
}

// Takes the four cells as text, as a reader would type them. Their order has to follow
// PlannerColumn, because the tests reach single cells by indexing with it.
PlannerRow Row(const char *name, const char *apr, const char *balance, const char *payment)
{
    PlannerRow row;
    row.Texts = {name, apr, balance, payment};
    return row;
}

// How close the planner's debt chart draws its lines: a quarter of a pixel of
// its 280-pixel view.
double ChartTolerance(const PlanDebtChart &chart) { return 0.25 * chart.Money.Maximum / 280; }

} // namespace

// Lets Qt Test carry lists of cards in its data columns. The macro specialises a Qt template, so
// it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(std::vector<PlanCard>)

class TestSnowballPlanModel : public QObject {
    Q_OBJECT
private slots:
    void cellsAreReadAsAReaderMeansThem_data();
    void cellsAreReadAsAReaderMeansThem();
    void aNameLongerThanTheLimitIsRefusedByCard();
    void anAmountBeyondTheModelIsRefusedByCardAndColumn_data();
    void anAmountBeyondTheModelIsRefusedByCardAndColumn();
    void aPromotionsLastMonthIsReadAsAReaderWritesIt_data();
    void aPromotionsLastMonthIsReadAsAReaderWritesIt();
    void aPromotionIsPlannedForItsMonthsFromTheFirstPayment();
    void extraMoneyIsCountedInMonthsOfThePlan();
    void theHeadlineComparesTheBestOtherOrderAndTheMinimum();
    void gatheringSaysWhatItLeavesOut();
    void paymentsFallInCalendarMonths();
    void theSmallestPledgeForATargetIsTheSmallestThatWorks();
    void everyTargetGetsTheSmallestPledgeThatWorks_data();
    void everyTargetGetsTheSmallestPledgeThatWorks();
    void aTargetNoPledgeCanReachIsSaid();
    void theGraphShowsEveryCardInLine();
    void eachOrderComparedIsThatOrdersOwnPlan_data();
    void eachOrderComparedIsThatOrdersOwnPlan();
    void thePrintoutNamesEachCardsTermsAndResults();
    void theDebtLinesPassWithinTheToleranceOfEveryMonth_data();
    void theDebtLinesPassWithinTheToleranceOfEveryMonth();
};

void TestSnowballPlanModel::cellsAreReadAsAReaderMeansThem_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // empty when refused
    QTest::addColumn<QString>("message"); // empty when there is none
    const int rate = int(PlannerColumn::Apr), balance = int(PlannerColumn::Balance),
              payment = int(PlannerColumn::Payment);
    const QString notANumber = "Card 2 (Visa), %1: \"%2\" is not a number. ";
    const QString amountHint = "Type the amount as a number, such as 3200, 3,200.00 or $3,200.";
    const QString rateHint = "Type the rate as a number, such as 19.8 or 19.8%.";
    QTest::newRow("$3,200") << balance << "$3,200" << "3200.00" << "";
    QTest::newRow("5,400") << balance << "5,400" << "5400.00" << "";
    QTest::newRow("21,474,836.47") << balance << "21,474,836.47" << "21474836.47" << "";
    QTest::newRow("blanks around") << payment << "  96 " << "96.00" << "";
    QTest::newRow("$19.5") << payment << "$19.5" << "19.50" << "";
    QTest::newRow("cents rounded") << payment << "19.004" << "19.00" << "";
    QTest::newRow("19.24%") << rate << "19.24%" << "19.24" << "";
    QTest::newRow("19.24 %") << rate << "19.24 %" << "19.24" << "";
    QTest::newRow("0") << rate << "0" << "0.00" << "";
    QTest::newRow("-640") << balance << "-640" << ""
                          << "Card 2 (Visa), balance: \"-640\" is less than zero. Type the amount without a minus sign.";
    QTest::newRow("-$5") << payment << "-$5" << ""
                         << "Card 2 (Visa), payment: \"-$5\" is less than zero. Type the amount without a minus sign.";
    QTest::newRow("abc rate") << rate << "abc" << "" << notANumber.arg("rate", "abc") + rateHint;
    QTest::newRow("5,40") << balance << "5,40" << "" << notANumber.arg("balance", "5,40") + amountHint;
    QTest::newRow("1,0000") << balance << "1,0000" << "" << notANumber.arg("balance", "1,0000") + amountHint;
    QTest::newRow("% on a balance") << balance << "12%" << "" << notANumber.arg("balance", "12%") + amountHint;
    QTest::newRow("$ on a rate") << rate << "$19" << "" << notANumber.arg("rate", "$19") + rateHint;
    QTest::newRow("two points") << payment << "1.2.3" << "" << notANumber.arg("payment", "1.2.3") + amountHint;
    QTest::newRow("a lone $") << payment << "$" << "" << notANumber.arg("payment", "$") + amountHint;
}

void TestSnowballPlanModel::cellsAreReadAsAReaderMeansThem()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    // The label counts from zero and trims the name, so index 1 with " Visa " gives the "Card 2
    // (Visa)" that the expected messages start with.
    const PlannerCellVerdict v =
        ReadPlannerCell(static_cast<PlannerColumn>(column), typed.toStdString(), PlannerCardLabel(1, " Visa "));
    // An empty shown column stands for a refusal, which must also ask for the focus to go back to
    // the cell.
    if (shown.isEmpty()) {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Refused);
        QVERIFY(v.refocus);
    } else {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Amount);
        QCOMPARE(QString::fromStdString(v.shown), shown);
        // The stored value has to print as the same text the cell shows. That catches a rate
        // capped on the screen but kept uncapped in the value, or cents rounded in only one of the
        // two.
        QCOMPARE(QString::fromStdString(FieldText(v.value)), shown);
    }
    // No message compares as an empty string, which is what the table holds for rows that expect
    // none.
    QCOMPARE(v.message ? QString::fromStdString(v.message->text) : QString(), message);
    if (v.message)
        QCOMPARE(v.message->error, !shown.isEmpty() ? false : true); // the rate cap informs, a refusal is an error
}

void TestSnowballPlanModel::aNameLongerThanTheLimitIsRefusedByCard()
{
    // Counted in characters: "é" is two bytes.
    std::string longest;
    for (int i = 0; i < MaximumCardNameLength; ++i)
        longest += "\xc3\xa9";
    const std::string tooLong = longest + "x";
    QVERIFY(ReadPlannerCell(PlannerColumn::Name, longest, "Card 2").outcome != PlannerCellVerdict::Outcome::Refused);
    // The message names the card by its number alone, never by the name.
    const std::string label = PlannerCardLabel(1, tooLong);
    QCOMPARE(QString::fromStdString(label), QString("Card 2"));
    const PlannerCellVerdict v = ReadPlannerCell(PlannerColumn::Name, tooLong, label);
    QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Refused);
    QCOMPARE(QString::fromStdString(v.message->text),
             QString("Card 2, name: the name is longer than the 200 characters a card's name may have. Shorten it."));
    QCOMPARE(v.shown, tooLong); // what was typed stays
    // A plan stops at the name.
    PlannerEntries e;
    e.Rows[0].Texts[std::size_t(PlannerColumn::Name)] = tooLong;
    e.Rows[0][PlannerColumn::Apr] = "12";
    e.Rows[0][PlannerColumn::Balance] = "1000";
    e.Rows[0][PlannerColumn::Payment] = "50";
    const PlanGathering g = GatherPlan(e);
    QVERIFY(g.Stopped);
    QCOMPARE(g.Stopped->Row, 0);
    QVERIFY(g.Stopped->Column == PlannerColumn::Name);
}

void TestSnowballPlanModel::anAmountBeyondTheModelIsRefusedByCardAndColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: refused with the message
    const QString amount = "Card 2 (Visa), %1: \"%2\" is more than $21,474,836.47, the largest amount the planner "
                           "works with.";
    const QString rate = "Card 2 (Visa), rate: \"%1\" is more than 99.99%, the highest rate the planner works with.";
    const int r = int(PlannerColumn::Apr), b = int(PlannerColumn::Balance), p = int(PlannerColumn::Payment);
    QTest::newRow("largest amount") << b << "21474836.47" << "21474836.47";
    QTest::newRow("rounds to the largest") << b << "21474836.474" << "21474836.47";
    QTest::newRow("a cent more") << b << "21474836.48" << amount.arg("balance", "21474836.48");
    QTest::newRow("eleven nines") << b << "99999999999" << amount.arg("balance", "99999999999");
    QTest::newRow("1e308 payment") << p << "1e308" << amount.arg("payment", "1e308");
    QTest::newRow("1e9999 payment") << p << "1e9999" << amount.arg("payment", "1e9999");
    QTest::newRow("a store card's rate") << r << "35.99" << "35.99";
    QTest::newRow("highest rate") << r << "99.99%" << "99.99";
    QTest::newRow("rate of 100") << r << "100" << rate.arg("100");
    QTest::newRow("rate 1e308") << r << "1e308" << rate.arg("1e308");
}

void TestSnowballPlanModel::anAmountBeyondTheModelIsRefusedByCardAndColumn()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const PlannerCellVerdict v =
        ReadPlannerCell(static_cast<PlannerColumn>(column), typed.toStdString(), PlannerCardLabel(1, "Visa"));
    if (shown.startsWith("Card ")) {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Refused);
        QVERIFY(v.refocus);
        QVERIFY(v.message && v.message->error);
        QCOMPARE(QString::fromStdString(v.message->text), shown);
    } else {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Amount);
        QVERIFY(!v.message);
        QCOMPARE(QString::fromStdString(v.shown), shown);
    }
}

void TestSnowballPlanModel::aPromotionsLastMonthIsReadAsAReaderWritesIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::newRow("month and year") << "August 2027" << "August 2027";
    QTest::newRow("short, lower case") << " aug 2027 " << "August 2027";
    QTest::newRow("slash") << "8/2027" << "August 2027";
    QTest::newRow("two-digit month") << "08 / 2027" << "August 2027";
    QTest::newRow("year first") << "2027-08" << "August 2027";
    QTest::newRow("two letters") << "Ju 2027" << "";
    QTest::newRow("month 13") << "13/2027" << "";
    QTest::newRow("no year") << "August" << "";
    QTest::newRow("year 0") << "1/0" << "";
}

void TestSnowballPlanModel::aPromotionsLastMonthIsReadAsAReaderWritesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const PlannerCellVerdict v = ReadPlannerCell(PlannerColumn::PromoLast, typed.toStdString(), "Card 1");
    if (shown.isEmpty()) {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Refused);
        QCOMPARE(v.message->text, "Card 1, last promotional month: \"" + typed.toStdString() +
                                      "\" is not a month. Type the last month of the promotional rate, such as "
                                      "August 2027 or 8/2027.");
    } else {
        QVERIFY(v.outcome == PlannerCellVerdict::Outcome::Amount);
        QCOMPARE(QString::fromStdString(v.shown), shown);
    }
}

void TestSnowballPlanModel::aPromotionIsPlannedForItsMonthsFromTheFirstPayment()
{
    PlannerEntries e;
    e.Start = {2027, 1};
    e.Rows = {PlannerRow{{"Transfer", "24.99", "6400", "130", "0%", "Dec 2027"}},
              PlannerRow{{"Old offer", "19.99", "900", "40", "1.99", "June 2026"}}};
    const PlanGathering g = GatherPlan(e);
    QVERIFY(!g.Stopped);
    QCOMPARE(g.Cards[0].PromoMonths, 12); // January to December 2027
    QCOMPARE(g.Cards[0].PromoApr.value(), Working(0));
    QCOMPARE(g.Cards[0].Apr.value(), StoreReal(24.99L).value());
    QCOMPARE(g.Cards[1].PromoMonths, 0); // ended before the first payment
    QCOMPARE(*g.Shown[0][std::size_t(PlannerColumn::PromoLast)], std::string("December 2027"));
    const PlanResult plan = RunSnowballPlan(g.Cards, 0, PlanOrder::ReadersOrder);
    const std::vector<std::string> lines = PlanCardLines(plan, g.Cards, e.Start);
    QCOMPARE(lines.size(), std::size_t(3)); // the promotion's card on two
    QCOMPARE(lines[0], std::string("Transfer: 0.00% APR through December 2027, then 24.99% APR, balance $6,400.00, "
                                   "own payment $130.00;"));
    QVERIFY(lines[1].starts_with("    paid off in "));
    // One of the two promotional cells alone stops the plan there.
    e.Rows[0][PlannerColumn::PromoLast] = "";
    const PlanGathering stopped = GatherPlan(e);
    QVERIFY(stopped.Stopped);
    QVERIFY(stopped.Stopped->Column == PlannerColumn::PromoLast);
    QCOMPARE(stopped.Stopped->Verdict.message->text,
             std::string("Card 1 (Transfer), last promotional month: nothing is typed. Type the last month the "
                         "promotional rate is charged, or empty both promotional cells to plan the card at its rate."));
}

void TestSnowballPlanModel::extraMoneyIsCountedInMonthsOfThePlan()
{
    PlannerEntries e;
    e.Start = {2027, 3};
    e.Pledge = 25;
    e.LumpSums = {{{2027, 4}, 125055}, {{2027, 1}, 5000}};
    e.PledgeChanges = {{{2028, 3}, 100000}};
    const PlanMoney money = PlannerPlanMoney(e);
    QCOMPARE(money.Pledge, 25);
    QCOMPARE(money.LumpSums, (std::vector<PlanLumpSum>{{2, StoreReal(1250.55L)}})); // January is before March
    QCOMPARE(money.Changes, (std::vector<PlanPledgeChange>{{13, 100000}}));
    QCOMPARE(money.PledgeIn(12), 25);
    QCOMPARE(money.PledgeIn(13), 100000);
    QCOMPARE(PlanMoneyLines(e), (std::vector<std::string>{
                                    "Pledge money $100,000 a month from March 2028",
                                    "One-time payment of $1,250.55 in April 2027",
                                    "One-time payment of $50.00 in January 2027, before the first payment: left out"}));
}

void TestSnowballPlanModel::theHeadlineComparesTheBestOtherOrderAndTheMinimum()
{
    const std::vector<PlanCard> cards{Card("Visa", 22.9L, 3200, 96), Card("Store", 26.99L, 640, 25),
                                      Card("Discover", 15.5L, 5400, 108), Card("Amex", 19.24L, 1875, 56)};
    const PlannerMonth start{2027, 1};
    const auto headline = [&](PlanOrder order) {
        const PlanResult plan = RunSnowballPlan(cards, 50, order);
        return PlanHeadline(plan, CompareOrders(cards, 50, order, plan, start), start);
    };
    // The orders' interest: $4,342.81, $4,412.37 and $4,421.64, all in 47
    // months; the minimum alone takes 359 months and $16,321.33.
    QCOMPARE(headline(PlanOrder::HighestRate),
             std::string("Highest rate first: debt-free in November 2030 (47 months), $4,342.81 interest; $69.56 less "
                         "interest than smallest balance first (the best other order), in the same months; and 312 "
                         "months sooner and $11,978.52 less interest than paying only the issuer's minimum."));
    QCOMPARE(headline(PlanOrder::ReadersOrder),
             std::string("My order: debt-free in November 2030 (47 months), $4,421.64 interest; $78.83 more interest "
                         "than highest rate first (the best other order), in the same months; and 312 months sooner "
                         "and $11,899.69 less interest than paying only the issuer's minimum."));
    const PlanResult plan = RunSnowballPlan(cards, 50, PlanOrder::HighestRate);
    QCOMPARE(PlanTotalsText(plan, start, PlanBaseline::IssuerMinimum),
             std::string("With the plan: debt-free in November 2030, 47 months (3 Yr 11 Mo), interest $4,342.81, paid "
                         "$15,457.81.\nPaying only the issuer's minimum: debt-free in November 2056, 359 months (29 Yr "
                         "11 Mo), interest $16,321.33, paid $27,436.33.   Interest saved: $11,978.52"));
    // The chart's second line is the comparison chosen.
    QCOMPARE(PlanDebt(plan, cards, PlanBaseline::IssuerMinimum).Without.size(), std::size_t(359 + 1));
    QCOMPARE(PlanDebt(plan, cards).Without.size(), std::size_t(plan.AloneMonths + 1));
    // One card: every order is the same plan.
    const std::vector<PlanCard> one{Card("Visa", 19.99L, 9000, 200)};
    const PlanResult alone = RunSnowballPlan(one, 0, PlanOrder::HighestRate);
    const std::string text = PlanHeadline(alone, CompareOrders(one, 0, PlanOrder::HighestRate, alone, start), start);
    QVERIFY2(text.find("; the same months and interest as smallest balance first (the best other order); and ") !=
                 std::string::npos,
             text.c_str());
}

void TestSnowballPlanModel::gatheringSaysWhatItLeavesOut()
{
    PlannerEntries e;
    // One row of each kind: a complete card, a row holding nothing but a blank, a card with no
    // balance, and a complete card without a name. The blank row is dropped without a word, the
    // paid one with a note.
    e.Rows = {Row("Visa", "22.9", "$3,200", "96"), Row("", " ", "", ""), Row("Paid", "18", "0", "25"),
              Row("", "0", "300", "50")};
    const PlanGathering g = GatherPlan(e);
    QVERIFY(!g.Stopped);
    // Rows holds the zero-based planner row of each gathered card. Cards is packed, so Cards[1]
    // below came from row 3 and is called Card 4.
    QCOMPARE(g.Rows, (std::vector<int>{0, 3}));
    QCOMPARE(g.Cards[1].Name, std::string("Card 4")); // an unnamed card is named by its row
    QCOMPARE(g.Notes, (std::vector<std::string>{"Card 3 (Paid) owes nothing and is left out of the plan."}));
    QCOMPARE(*g.Shown[0][std::size_t(PlannerColumn::Balance)], std::string("3200.00"));
    // One empty field in a typed row stops the plan there.
    e.Rows[3][PlannerColumn::Payment] = "";
    const PlanGathering stopped = GatherPlan(e);
    QVERIFY(stopped.Stopped);
    // The row is counted from zero for the program and from one in the text, so row 3 here is
    // "Card 4" in the message.
    QCOMPARE(stopped.Stopped->Row, 3);
    QVERIFY(stopped.Stopped->Column == PlannerColumn::Payment);
    QCOMPARE(stopped.Stopped->Verdict.message->text,
             std::string("Card 4, payment: nothing is typed. Type the card's own monthly payment, or empty the whole "
                         "row to leave the card out."));
}

void TestSnowballPlanModel::paymentsFallInCalendarMonths()
{
    // Plan months count from 1, and month 1 is the starting month itself. From November 2026,
    // month 3 is therefore January 2027, and month 14 is thirteen months on, December 2027.
    const PlannerMonth start{2026, 11};
    QCOMPARE(CalendarMonthText(PlanCalendarMonth(start, 1)), std::string("November 2026"));
    QCOMPARE(CalendarMonthText(PlanCalendarMonth(start, 3)), std::string("January 2027"));
    QCOMPARE(CalendarMonthText(PlanCalendarMonth(start, 14)), std::string("December 2027"));
    QCOMPARE(MonthsThrough(start, PlannerMonth{2026, 11}), 1);
    // Counts both ends: three years are 36 months, March is 8 before November, and the first month
    // adds 1, so 36 - 8 + 1 = 29. A target one month before the start gives 0.
    QCOMPARE(MonthsThrough(start, PlannerMonth{2029, 3}), 29);
    QCOMPARE(MonthsThrough(start, PlannerMonth{2026, 10}), 0);
}

void TestSnowballPlanModel::theSmallestPledgeForATargetIsTheSmallestThatWorks()
{
    std::vector<PlanCard> cards;
    for (int i = 0; i < MaximumPlanCards; ++i)
        cards.push_back(Card("Card", 12 + i, 1500 + 700 * i, 45 + 21 * i));
    // Runs the whole plan for one pledge, so the search in SmallestPledgeFor is judged against the
    // simulation itself.
    const auto months = [&](std::int32_t pledge) {
        return RunSnowballPlan(cards, pledge, PlanOrder::HighestRate, nullptr, false, false).Months;
    };
    for (std::int32_t target : {480, 60, 24, 6}) {
        const std::optional<std::int32_t> pledge = SmallestPledgeFor(cards, PlanOrder::HighestRate, target);
        QVERIFY(pledge);
        QVERIFY2(months(*pledge) <= target, qPrintable(QString::number(target)));
        // The pledge found must meet the target and the next lower one must miss it. At 0 there is
        // no lower pledge to try.
        if (*pledge > 0)
            QVERIFY2(months(*pledge - 1) > target, qPrintable(QString::number(target)));
    }
    // With a target this far off the cards' own payments are enough, and the answer is a pledge of
    // 0, not an empty optional. Empty is kept for targets that cannot be reached.
    QCOMPARE(SmallestPledgeFor(cards, PlanOrder::HighestRate, 100000), std::optional<std::int32_t>(0));
    const PlannerMonth start{2026, 1};
    QCOMPARE(TargetText(cards, PlanOrder::HighestRate, start, {2075, 12}),
             std::string("Every card is paid by December 2075 without pledge money."));
    const std::string text = TargetText(cards, PlanOrder::HighestRate, start, {2027, 12});
    // rfind with position 0 tests only how the text starts, so the amount after the dollar sign is
    // left open. January 2026 through December 2027 is 24 months, both ends counted.
    QVERIFY2(text.rfind("To pay every card by December 2027 (24 months (2 Yr 0 Mo)), pledge at least $", 0) == 0,
             text.c_str());
}

void TestSnowballPlanModel::everyTargetGetsTheSmallestPledgeThatWorks_data()
{
    QTest::addColumn<std::vector<PlanCard>>("cards");
    QTest::addColumn<int>("order");
    // Ends in 89 months without a pledge and in exactly 84 with $6.
    QTest::newRow("two cards, $6 for 84 months")
        << std::vector<PlanCard>{Card("Visa", 19.99L, 9000, 180), Card("Store", 24.99L, 2500, 75)}
        << int(PlanOrder::HighestRate);
    // Ends in exactly 84 months with no pledge at all.
    QTest::newRow("one card, no pledge for 84 months")
        << std::vector<PlanCard>{Card("Visa", 19.99L, 9000, 200)} << int(PlanOrder::HighestRate);
    QTest::newRow("a card at no interest, smallest first")
        << std::vector<PlanCard>{Card("Loan", 0, 1200, 40), Card("Store", 26.99L, 640, 25),
                                 Card("Discover", 15.5L, 5400, 108)}
        << int(PlanOrder::SmallestBalance);
}

void TestSnowballPlanModel::everyTargetGetsTheSmallestPledgeThatWorks()
{
    QFETCH(std::vector<PlanCard>, cards);
    QFETCH(int, order);
    const auto line = static_cast<PlanOrder>(order);
    // Each pledge's plan is run once, to its end, without a progress callback.
    std::map<std::int32_t, std::int32_t> months;
    const auto monthsWith = [&](std::int32_t pledge) {
        auto [at, fresh] = months.try_emplace(pledge, 0);
        if (fresh)
            at->second = RunSnowballPlan(cards, pledge, line, nullptr, false, false).Months;
        return at->second;
    };
    for (std::int32_t target = 1; target <= 480; ++target) {
        const std::optional<std::int32_t> pledge = SmallestPledgeFor(cards, line, target);
        const QByteArray where = QByteArray::number(target) + " months";
        if (!pledge) {
            QVERIFY2(monthsWith(MaximumPledge) > target, where);
            continue;
        }
        QVERIFY2(monthsWith(*pledge) <= target, where);
        if (*pledge > 0)
            QVERIFY2(monthsWith(*pledge - 1) > target, where + " with one dollar less");
    }
}

void TestSnowballPlanModel::aTargetNoPledgeCanReachIsSaid()
{
    // A card whose interest alone eats more than the largest pledge cannot
    // be cleared in a month.
    const std::vector<PlanCard> cards{Card("Huge", 30, 21474836.47L, 536871)};
    QCOMPARE(SmallestPledgeFor(cards, PlanOrder::HighestRate, 1), std::nullopt);
    QCOMPARE(TargetText(cards, PlanOrder::HighestRate, {2026, 1}, {2026, 1}),
             std::string("No pledge up to $100,000 a month pays every card by January 2026."));
    // A target before the start gets a sentence of its own, so the reader is not told that a
    // larger pledge might have helped.
    QCOMPARE(TargetText(cards, PlanOrder::HighestRate, {2026, 5}, {2026, 1}),
             std::string("The target month January 2026 is before the first payment in May 2026."));
}

void TestSnowballPlanModel::eachOrderComparedIsThatOrdersOwnPlan_data()
{
    QTest::addColumn<std::vector<PlanCard>>("cards");
    QTest::addColumn<PlanOrder>("chosen");
    // Chosen so that all three orders differ. By rate it is Store, Visa, Amex, Discover; by
    // balance Store, Amex, Visa, Discover; and the reader's own order is the one written here.
    const std::vector<PlanCard> four{Card("Visa", 22.9L, 3200, 96), Card("Store", 26.99L, 640, 25),
                                     Card("Discover", 15.5L, 5400, 108), Card("Amex", 19.24L, 1875, 56)};
    // The highest rate is also the smallest balance: two orders, one line.
    const std::vector<PlanCard> agreeing{Card("Big", 10, 3000, 90), Card("Small", 20, 500, 25)};
    // Three equal cards give the same plan in whichever order they are paid.
    const std::vector<PlanCard> alike(3, Card("Card", 12, 2000, 40));
    QTest::newRow("three lines, rate chosen") << four << PlanOrder::HighestRate;
    QTest::newRow("three lines, balance chosen") << four << PlanOrder::SmallestBalance;
    QTest::newRow("three lines, mine chosen") << four << PlanOrder::ReadersOrder;
    QTest::newRow("two orders agree, mine chosen") << agreeing << PlanOrder::ReadersOrder;
    QTest::newRow("two orders agree, rate chosen") << agreeing << PlanOrder::HighestRate;
    QTest::newRow("one line") << alike << PlanOrder::SmallestBalance;
}

void TestSnowballPlanModel::eachOrderComparedIsThatOrdersOwnPlan()
{
    QFETCH(const std::vector<PlanCard>, cards);
    QFETCH(const PlanOrder, chosen);
    const PlannerMonth start{2026, 1};
    const PlanResult plan = RunSnowballPlan(cards, 30, chosen);
    // The plan already run for the chosen order is passed in along with the cards, pledge and
    // order it was made from. These have to match, or the chosen row would describe another plan.
    const std::vector<OrderComparisonRow> rows = CompareOrders(cards, 30, chosen, plan, start);
    // Orders that agree still get a row each, so the count stays at three for every data row.
    QCOMPARE(rows.size(), std::size_t(3));
    for (const OrderComparisonRow &row : rows) {
        // Each row is checked against a separate run of its own order with the same pledge, so
        // results filed under the wrong order show up.
        const PlanResult own = RunSnowballPlan(cards, 30, row.Order);
        QCOMPARE(row.Chosen, row.Order == chosen);
        // Only the start of the text is fixed; the model may add more after the count of months.
        QVERIFY2(row.Months.rfind(std::to_string(own.Months) + " months", 0) == 0, row.Months.c_str());
        QCOMPARE(row.DebtFree, CalendarMonthText(PlanCalendarMonth(start, own.Months)));
        QCOMPARE(row.Interest, RealToDollars(own.TotalInterest));
        QCOMPARE(row.Saved, InterestSavedText(own));
    }
}

void TestSnowballPlanModel::theGraphShowsEveryCardInLine()
{
    const std::vector<PlanCard> cards{Card("Visa", 22.9L, 3200, 96), Card("Store", 26.99L, 640, 25),
                                      Card("Discover", 15.5L, 5400, 108), Card("Amex", 19.24L, 1875, 56)};
    // Without a pledge, extra money comes only from the payments of cards already paid off.
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder);
    const PlanGraphLayout g = LayOutPlanGraph(plan, cards);
    QCOMPARE(g.RowNames, (std::vector<std::string>{"Visa", "Store", "Discover", "Amex"}));
    // Visa is snowballed from the start, Store and Amex are paid off at
    // their own payments, Discover has both.
    std::vector<std::string> names;
    for (const PlanGraphBar &b : g.Bars) {
        names.push_back(b.Name);
        // The right edge may pass the end of the axis by one unit, which leaves room for rounding.
        QVERIFY(b.X >= g.AxisX && b.X + b.Width <= g.AxisEnd + 1);
        QVERIFY(b.Y + b.Height <= g.AxisY);
    }
    // The number in a bar's name is its row counted from one, and a row's own-payment bar comes
    // before its snowball bar. The indexes used below rely on this order: Bars[2] and Bars[3] both
    // belong to Discover.
    QCOMPARE(names, (std::vector<std::string>{"PlanBar1Snowball", "PlanBar2Own", "PlanBar3Own", "PlanBar3Snowball",
                                              "PlanBar4Own"}));
    // A dark blue bar starts where its row's teal bar ends, and the last
    // bar ends at the plan's last month.
    QCOMPARE(g.Bars[3].X, g.Bars[2].X + g.Bars[2].Width);
    // By then Discover gets all four payments, 96 + 25 + 108 + 56 = 285, and the last payment is
    // only what is still owed.
    QCOMPARE(g.Bars[3].Runs, std::string("9 payments of $285.00, then 1 of $274.61"));
    QCOMPARE(g.Bars[0].Count2, std::string("1"));
    QCOMPARE(g.Bars[0].Amount2, std::string("$89.68"));
    QVERIFY(!g.Ticks.empty() && g.Ticks.back().X <= g.AxisEnd);
    QCOMPARE(g.Ticks.back().Label, std::string("60"));
    // Ties the bar to the scale: its ten payments end exactly at the tick for month 60.
    QCOMPARE(g.Bars[3].X + g.Bars[3].Width, g.Ticks.back().X);
}

void TestSnowballPlanModel::thePrintoutNamesEachCardsTermsAndResults()
{
    const std::vector<PlanCard> cards{Card("Visa", 22.9L, 3200, 96), Card("Store", 26.99L, 640, 25)};
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder);
    const std::vector<std::string> lines = PlanCardLines(plan, cards, {2027, 1});
    QCOMPARE(lines.size(), std::size_t(2));
    // Month 39 counted from January 2027 is 38 months later, March 2030. The interest is taken
    // from the plan, so this line tests the wording and not the arithmetic.
    QCOMPARE(lines[1], "Store: 26.99% APR, balance $640.00, own payment $25.00; paid off in March 2030 (month 39), "
                       "interest " + RealToDollars(plan.Cards[1].Interest));
}

void TestSnowballPlanModel::theDebtLinesPassWithinTheToleranceOfEveryMonth_data()
{
    QTest::addColumn<std::vector<PlanCard>>("cards");
    QTest::addColumn<int>("pledge");
    // An upper limit on the points a drawn line may keep. Without it, a DebtLineMonths that kept
    // every month would pass the tolerance check.
    QTest::addColumn<int>("mostKept"); // of either line
    QTest::newRow("one card") << std::vector<PlanCard>{Card("Visa", 22.9L, 3200, 96)} << 0 << 20;
    std::vector<PlanCard> twelve;
    for (int r = 0; r < 12; ++r)
        twelve.push_back(Card("Card", 12 + r, 2000 + 1300 * r, 60 + 25 * r));
    QTest::newRow("twelve cards") << twelve << 50 << 36;
    // At 1% a month, 10,000 costs 100.00 in interest, so 100.85 pays off only 0.85 in the first
    // month and takes about 480 months. A payment of 100 would never lower the debt.
    QTest::newRow("twelve cards of forty years")
        << std::vector<PlanCard>(12, Card("Card", 12, 10000, 100.85L)) << 0 << 40;
    QTest::newRow("a 0 % card") << std::vector<PlanCard>{Card("Free", 0, 1200, 50), Card("Visa", 22.9L, 3200, 96)}
                                << 25 << 20;
    // Four months and twenty years alone: the short card's corner is a sharp bend.
    QTest::newRow("paid off far apart") << std::vector<PlanCard>{Card("Store", 18, 300, 80), Card("Loan", 24, 15000, 302)}
                                        << 10 << 36;
    // Paid off by the first payment, so the line has only its start and month 1, and both ends
    // must be kept.
    QTest::newRow("one month") << std::vector<PlanCard>{Card("Tiny", 10, 50, 100)} << 0 << 2;
}

void TestSnowballPlanModel::theDebtLinesPassWithinTheToleranceOfEveryMonth()
{
    QFETCH(std::vector<PlanCard>, cards);
    QFETCH(int, pledge);
    QFETCH(int, mostKept);
    const PlanResult plan = RunSnowballPlan(cards, pledge, PlanOrder::HighestRate);
    const PlanDebtChart chart = PlanDebt(plan, cards);
    const double tolerance = ChartTolerance(chart);
    QVERIFY(!chart.Without.empty());
    // Runs the same checks on both lines of the chart, each paired with its own corners. The pairs
    // hold pointers, so the vectors are not copied.
    for (const auto &[debt, corners] : {std::pair(&chart.With, &chart.WithCorners),
                                        std::pair(&chart.Without, &chart.WithoutCorners)}) {
        // The result is a list of month indexes into the debt vector; the chart joins these with
        // straight lines.
        const std::vector<int> kept = DebtLineMonths(*debt, *corners, tolerance);
        QCOMPARE(kept.front(), 0);
        QCOMPARE(kept.back(), int(debt->size()) - 1);
        QCOMPARE(corners->size(), cards.size());
        // binary_search needs the kept months in ascending order, which the loop below checks. A
        // corner must be kept even where leaving it out would stay within the tolerance.
        for (int corner : *corners)
            QVERIFY2(std::binary_search(kept.begin(), kept.end(), corner), qPrintable(QString::number(corner)));
        for (std::size_t k = 1; k < kept.size(); ++k) {
            const int a = kept[k - 1], b = kept[k];
            QVERIFY(a < b);
            // Rounding aside, no month is further from the line than the tolerance.
            const double ya = (*debt)[std::size_t(a)], yb = (*debt)[std::size_t(b)];
            for (int m = a + 1; m < b; ++m) {
                // The height of the straight line at month m. Between month 10 at 5000 and month
                // 20 at 4000, month 13 gives 5000 - 1000 * 3 / 10 = 4700. The product comes first
                // and is a double; (m - a) / (b - a) on its own would be an integer division and
                // give 0.
                const double line = ya + (yb - ya) * (m - a) / (b - a);
                const double off = std::abs(line - (*debt)[std::size_t(m)]);
                // The tiny factor allows for floating-point rounding where a month lies exactly at
                // the tolerance.
                QVERIFY2(off <= tolerance * (1 + 1e-9),
                         qPrintable(QString("month %1 off by %2 of %3").arg(m).arg(off).arg(tolerance)));
            }
        }
        QVERIFY2(int(kept.size()) <= mostKept, qPrintable(QString::number(kept.size())));
    }
}

QTEST_APPLESS_MAIN(TestSnowballPlanModel)
#include "tst_snowballplanmodel.moc"
