#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/SampleCards.h"

#include <QtTest>
#include <random>

namespace {

const auto &kCards = SampleCards;

// Comparing the money text checks a value to the cent as a user would see it; tests that need an
// exact zero compare value() instead.
QString money(SixByteReal v) { return QString::fromStdString(RealToMoney(v)); }

// Takes the run by value and returns the finished copy, so the caller's starting run is left as it
// was. Reports are not kept, since these callers look at the end state.
PayoffRun simulate(PayoffRun r, PayoffVariant variant)
{
    RecordingHooks hooks;
    hooks.keepReports = false;
    SimulatePayoff(r, variant, hooks);
    return r;
}

} // namespace

class TestPayoffEngine : public QObject {
    Q_OBJECT
private slots:
    void periodicRate_data();
    void periodicRate();
    void sampleCards_data();
    void sampleCards();
    void cardCalculatorFigures_data();
    void cardCalculatorFigures();
    void firstMonthsAndMonthTwelve();
    void paymentFloor();
    void aLastPaymentOfTheCentsOwedEndsTheRun_data();
    void aLastPaymentOfTheCentsOwedEndsTheRun();
    void reportsAfterMonthOneEverySeventhAndAtTheEnd();
    void stopLandsOnAMultipleOfSeven_data();
    void stopLandsOnAMultipleOfSeven();
    void runThatNeverPaysOff();
    void monthLimitEndsTheRunAsStopped();
    void theLastCountableMonthIsReachedWithoutOverflow_data();
    void theLastCountableMonthIsReachedWithoutOverflow();
    void zeroRate_data();
    void zeroRate();
    void zeroRateMonthsBeyondTheCounter();
    void invariantsOverGeneratedInputs();
};

void TestPayoffEngine::periodicRate_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<int>("tenMillionths");
    // The monthly rate is the yearly percentage over 1,200, rounded to seven decimals: 17.9 /
    // 1,200 = 0.01491666..., which becomes 0.0149167.
    QTest::newRow("17.9") << 17.9 << 149167;
    QTest::newRow("19.8") << 19.8 << 165000;
    QTest::newRow("12.9") << 12.9 << 107500;
    QTest::newRow("21") << 21.0 << 175000;
    QTest::newRow("30") << 30.0 << 250000;
    // The smallest rate keeps just two significant digits: 0.01 / 1,200 = 0.00000833 becomes
    // 0.0000083.
    QTest::newRow("0.01") << 0.01 << 83;
}

void TestPayoffEngine::periodicRate()
{
    QFETCH(double, apr);
    QFETCH(int, tenMillionths);
    // The expected value goes through StoreReal as well, so both sides carry the same stored
    // rounding.
    QCOMPARE(PeriodicRate(StoreReal(apr)).value(), StoreReal(tenMillionths * wp::TenMillionth).value());
}

void TestPayoffEngine::sampleCards_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("interest");

    struct Row {
        int card, method, extra, months;
        const char *interest;
    };
    // The table columns hold plain ints, so the enum values are converted here and cast back to
    // PaymentMethod in the test.
    const int D = int(PaymentMethod::pmDeclining), C = int(PaymentMethod::pmConstant);
    // Each card appears with both methods and four extra amounts, 40 rows in all. Interest is kept
    // as text so that a one-cent change in the rounding of any month can show.
    const Row rows[] = {
        {1, D, 0, 277, "3,936.39"}, {1, D, 5, 140, "1,935.27"}, {1, D, 10, 96, "1,299.60"}, {1, D, 20, 59, "789.72"},
        {1, C, 0, 98, "1,564.17"},  {1, C, 5, 72, "1,092.62"},  {1, C, 10, 57, "849.55"},  {1, C, 20, 42, "594.76"},
        {2, D, 0, 183, "2,487.89"}, {2, D, 5, 124, "1,763.36"}, {2, D, 10, 95, "1,381.43"}, {2, D, 20, 65, "971.10"},
        {2, C, 0, 61, "1,100.63"},  {2, C, 5, 53, "942.66"},    {2, C, 10, 47, "825.83"},  {2, C, 20, 38, "663.75"},
        {3, D, 0, 159, "1,444.01"}, {3, D, 5, 109, "1,004.89"}, {3, D, 10, 83, "775.94"},  {3, D, 20, 57, "536.40"},
        {3, C, 0, 69, "744.09"},    {3, C, 5, 58, "612.11"},    {3, C, 10, 50, "520.91"},  {3, C, 20, 39, "402.65"},
        {4, D, 0, 133, "1,192.51"}, {4, D, 5, 70, "561.98"},    {4, D, 10, 49, "376.95"},  {4, D, 20, 31, "230.02"},
        {4, C, 0, 101, "883.71"},   {4, C, 5, 60, "484.52"},    {4, C, 10, 44, "340.68"},  {4, C, 20, 29, "216.89"},
        {5, D, 0, 103, "836.20"},   {5, D, 5, 60, "457.79"},    {5, D, 10, 43, "318.07"},  {5, D, 20, 28, "200.34"},
        {5, C, 0, 71, "572.26"},    {5, C, 5, 48, "364.81"},    {5, C, 10, 36, "270.78"},  {5, C, 20, 25, "180.69"},
    };
    for (const Row &r : rows)
        QTest::addRow("Card %d %s +%d", r.card, r.method == D ? "declining" : "constant", r.extra)
            << r.card << r.method << r.extra << r.months << QString(r.interest);
}

void TestPayoffEngine::sampleCards()
{
    QFETCH(int, card);
    QFETCH(int, method);
    QFETCH(int, extra);
    QFETCH(int, months);
    QFETCH(QString, interest);
    const SampleCard &c = kCards[card - 1];
    // The rows without extra also use the extra-money variant. For the declining method they give
    // the same months and interest as the card calculator rows further down, such as 277 and
    // 3,936.39 for Card 1.
    const PayoffRun r = simulate(MakeRun(c.apr, c.balance, c.payment, PaymentMethod(method), extra),
                                 PayoffVariant::ExtraMoneyCalculator);
    QCOMPARE(r.Months, months);
    QCOMPARE(money(r.TotalInterest), interest);
    QCOMPARE(r.Progress, 100);
    // The balance must be exactly zero, not a remainder that merely prints as 0.00.
    QCOMPARE(r.Balance.value(), 0.0L);
}

void TestPayoffEngine::cardCalculatorFigures_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("remMonths");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("average");
    // Paid is balance plus interest, 1,543.68 + 3,936.39 = 5,480.07; over 277 months that averages
    // 19.78, and 277 is 23 years and 1 month.
    QTest::newRow("Card 1") << 19.8 << 1543.68 << 32.0 << 277 << 23 << 1 << "3,936.39" << "5,480.07" << "19.78";
    QTest::newRow("Card 2") << 17.9 << 2100.0 << 53.0 << 183 << 15 << 3 << "2,487.89" << "4,587.89" << "25.07";
    QTest::newRow("Card 3") << 12.9 << 1784.32 << 37.0 << 159 << 13 << 3 << "1,444.01" << "3,228.33" << "20.30";
    QTest::newRow("Card 4") << 19.8 << 832.91 << 17.0 << 133 << 11 << 1 << "1,192.51" << "2,025.42" << "15.22";
    QTest::newRow("Card 5") << 21.0 << 765.72 << 19.0 << 103 << 8 << 7 << "836.20" << "1,601.92" << "15.55";
    // Half-cent interest ties fall by the last bits of the stored balance:
    // plain double or exact decimals give 6,925.61 or 6,925.58 here.
    QTest::newRow("18% 5000 125") << 18.0 << 5000.0 << 125.0 << 273 << 22 << 9 << "6,925.56" << "11,925.56" << "43.68";
    // The payment is just 10 above the first month's interest of 250, which makes a very long run,
    // 3,144 months, and tests the totals over many rounded additions. It also divides evenly into
    // 262 years.
    QTest::newRow("30% 10000 260") << 30.0 << 10000.0 << 260.0 << 3144 << 262 << 0 << "240,717.83" << "250,717.83"
                                   << "79.74";
}

void TestPayoffEngine::cardCalculatorFigures()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(int, months);
    QFETCH(int, years);
    QFETCH(int, remMonths);
    QFETCH(QString, interest);
    QFETCH(QString, paid);
    QFETCH(QString, average);
    const PayoffRun r = simulate(MakeRun(apr, balance, payment), PayoffVariant::CardCalculator);
    QCOMPARE(r.Months, months);
    QCOMPARE(r.Years, years);
    QCOMPARE(r.RemMonths, remMonths);
    QCOMPARE(money(r.TotalInterest), interest);
    QCOMPARE(money(r.TotalPaid), paid);
    QCOMPARE(money(r.AveragePayment), average);
}

void TestPayoffEngine::firstMonthsAndMonthTwelve()
{
    struct Expect {
        PaymentMethod method;
        const char *openingBalance12, *payment12, *interest12;
    };
    for (const Expect &e : {Expect{PaymentMethod::pmDeclining, "1,874.45", "47.00", "27.96"},
                            Expect{PaymentMethod::pmConstant, "1,842.98", "53.00", "27.49"}}) {
        PayoffRun r = MakeRun(17.9L, 2100, 53, e.method);
        // StartPayoff has to come before the first MonthStep, as SimulatePayoff is not there to
        // prepare the run.
        StartPayoff(r);
        MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
        QCOMPARE(money(r.Payment), QString("53.00"));
        // The rounded rate decides this cent: 2,100 * 0.0149167 = 31.32507, which rounds to 31.33.
        // The balance is then 2,100 + 31.33 - 53 = 2,078.33.
        QCOMPARE(money(r.Interest), QString("31.33"));
        QCOMPARE(money(r.Balance), QString("2,078.33"));
        MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
        // The declining payment follows the balance down: 53/2,100 of 2,078.33 is about 52.45, and
        // the whole-dollar payment is 52.00. The balance becomes 2,078.33 + 31.00 - 52.00 =
        // 2,057.33.
        if (e.method == PaymentMethod::pmDeclining) {
            QCOMPARE(money(r.Payment), QString("52.00"));
            QCOMPARE(money(r.Interest), QString("31.00"));
            QCOMPARE(money(r.Balance), QString("2,057.33"));
        }
        // Stops after eleven months, because the balance left then is the one month twelve opens
        // with; it must be read before the next step changes it.
        while (r.Months < 11)
            MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
        QCOMPARE(money(r.Balance), QString(e.openingBalance12));
        MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
        QCOMPARE(money(r.Payment), QString(e.payment12));
        QCOMPARE(money(r.Interest), QString(e.interest12));
    }
}

void TestPayoffEngine::paymentFloor()
{
    // The first month paying the 15-dollar floor, and what the last payment is.
    struct Expect {
        int card, firstFloorMonth;
    };
    for (const Expect &e : {Expect{2, 120}, Expect{4, 25}}) {
        const SampleCard &c = kCards[e.card - 1];
        PayoffRun r = MakeRun(c.apr, c.balance, c.payment);
        StartPayoff(r);
        int firstFloor = 0;
        SixByteReal lastPayment, lastInterest;
        while (r.Balance.value() > 0) {
            MonthStep(r, PayoffVariant::CardCalculator);
            // The month that clears the debt is left out of the floor check, since its payment is
            // just what is still owed and can be below 15.
            if (r.Balance.value() > 0) {
                if (firstFloor == 0 && r.Payment.value() == 15)
                    firstFloor = r.Months;
                if (firstFloor != 0)
                    QCOMPARE(r.Payment.value(), 15.0L); // stays on the floor
            }
            // Overwritten in each pass, so after the loop these hold the figures of the final
            // month.
            lastPayment = r.Payment;
            lastInterest = r.Interest;
        }
        QCOMPARE(firstFloor, e.firstFloorMonth);
        if (e.card == 2) {
            QCOMPARE(r.Months, 183);
            // The last payment covers the remaining 0.88 and its 0.01 of interest, far below the
            // floor.
            QCOMPARE(money(lastPayment), QString("0.89"));
            QCOMPARE(money(lastInterest), QString("0.01"));
        }
    }
    // The constant method has no floor: a 10-dollar loan payment stays 10.
    PayoffRun loan = simulate(MakeRun(12, 100, 10, PaymentMethod::pmConstant), PayoffVariant::ExtraMoneyCalculator);
    // At 1% a month, payments of 10 take 11 months; a floor of 15 would end the loan in 7.
    QCOMPARE(loan.Months, 11);
}

void TestPayoffEngine::aLastPaymentOfTheCentsOwedEndsTheRun_data()
{
    // Loans whose last full payment leaves about 1e-10 of binary remainder:
    // that is no debt, and there is no further month of $0.00.
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("lastPayment");
    QTest::newRow("20.91 / 219.05 / 15") << 20.91 << 219.05 << 15.0 << 17 << "15.00";
    QTest::newRow("27.79 / 2,304.81 / 83") << 27.79 << 2304.81 << 83.0 << 45 << "83.00";
    QTest::newRow("4.22 / 460.27 / 14") << 4.22 << 460.27 << 14.0 << 35 << "14.00";
}

void TestPayoffEngine::aLastPaymentOfTheCentsOwedEndsTheRun()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(int, months);
    QFETCH(QString, lastPayment);
    const PayoffRun r = simulate(MakeRun(apr, balance, payment, PaymentMethod::pmConstant),
                                 PayoffVariant::ExtraMoneyCalculator);
    QCOMPARE(r.Months, months);
    QCOMPARE(money(r.Payment), lastPayment);
    // An exact zero shows that the tiny remainder was dropped; the run's loop goes on while the
    // balance is above zero, so any residue would cost another month.
    QCOMPARE(r.Balance.value(), Working(0));
    QCOMPARE(money(r.TotalPaid), money(StoreReal(r.StartBalance.value() + r.TotalInterest.value())));
}

void TestPayoffEngine::reportsAfterMonthOneEverySeventhAndAtTheEnd()
{
    RecordingHooks hooks;
    PayoffRun r = MakeRun(17.9L, 2100, 53);
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks);
    // 183 / 7 is 26 in whole numbers, so there are 28 reports: month 1, months 7 to 182 in sevens,
    // and the end.
    QCOMPARE(int(hooks.reports.size()), 1 + 183 / 7 + 1);
    QCOMPARE(hooks.reports.front().Months, 1);
    for (std::size_t i = 1; i + 1 < hooks.reports.size(); ++i) {
        QCOMPARE(hooks.reports[i].Months, int(7 * i));
        // Progress must stay below 100 even at month 182 of 183, because 100 stands for a finished
        // run.
        QVERIFY(hooks.reports[i].Progress < 100);
    }
    QCOMPARE(hooks.reports.back().Months, 183);
    QCOMPARE(hooks.reports.back().Progress, 100);
}

void TestPayoffEngine::stopLandsOnAMultipleOfSeven_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("pressedDuringMonth");
    QTest::addColumn<int>("stoppedAt");
    QTest::addColumn<int>("reportsAfterStop");
    // The three months cover a click just after the pause at month 7, one between pauses and one
    // in the stopping month itself, which must still take effect at 14.
    for (int month : {8, 11, 14}) {
        QTest::addRow("card calculator, month %d", month) << int(PayoffVariant::CardCalculator) << month << 14 << 1;
        QTest::addRow("extra money, month %d", month) << int(PayoffVariant::ExtraMoneyCalculator) << month << 14 << 0;
    }
}

void TestPayoffEngine::stopLandsOnAMultipleOfSeven()
{
    QFETCH(int, variant);
    QFETCH(int, pressedDuringMonth);
    QFETCH(int, stoppedAt);
    QFETCH(int, reportsAfterStop);
    // The click waits in the queue until the run next lets input through.
    RecordingHooks hooks;
    PayoffRun r = MakeRun(17.9L, 2100, 53);
    // The handler receives the run set here, so it must be the very object being simulated.
    hooks.run = &r;
    hooks.onPendingEvents = [&](PayoffRun &run) {
        if (run.Months >= pressedDuringMonth)
            run.StopRequested = true;
    };
    SimulatePayoff(r, PayoffVariant(variant), hooks);
    QCOMPARE(r.Months, stoppedAt);
    // A stopped run must not look finished, neither by its progress nor by its balance.
    QVERIFY(r.Progress < 100);
    QVERIFY(r.Balance.value() > 0);
    // Reports: month 1, 7, 14, then the card calculator reports the partial figures once more.
    QCOMPARE(int(hooks.reports.size()), 3 + reportsAfterStop);
    QCOMPARE(hooks.reports.back().Months, 14);
    QVERIFY(hooks.reports.back().Progress < 100);
}

void TestPayoffEngine::runThatNeverPaysOff()
{
    RecordingHooks hooks;
    // The run makes thousands of reports; they are counted but not stored.
    hooks.keepReports = false;
    PayoffRun r = MakeRun(30, 10000, 256);
    hooks.run = &r;
    hooks.onPendingEvents = [](PayoffRun &run) {
        if (run.Months >= 20000)
            run.StopRequested = true;
    };
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks);
    // 20,000 / 7 is 2,857.1, so the next pause is at 2,858 * 7 = 20,006.
    QCOMPARE(r.Months, 20006); // the first multiple of 7 from month 20000 on
    // The run is stuck here: 2.5% of 800.08 is 20.00 in interest, the same as the payment, so the
    // balance no longer moves.
    QCOMPARE(money(r.Balance), QString("800.08"));
    QCOMPARE(money(r.Payment), QString("20.00"));
    QCOMPARE(money(r.Interest), QString("20.00"));
    QVERIFY(r.Progress < 100);
    QCOMPARE(hooks.reportCount, 1 + 20006 / 7 + 1);
}

void TestPayoffEngine::monthLimitEndsTheRunAsStopped()
{
    RecordingHooks hooks;
    PayoffRun r = MakeRun(30, 10000, 256);
    r.MonthLimit = 1000;
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks);
    // 1,000 is not a multiple of 7, so the limit takes effect in its own month and does not wait
    // for the next pause as a click does.
    QCOMPARE(r.Months, 1000);
    // The limit sets the same flag as a click, although no handler asked for a stop here.
    QVERIFY(r.StopRequested);
    QVERIFY(hooks.reports.back().Progress < 100);
    QCOMPARE(hooks.reports.back().Months, 1000);
}

void TestPayoffEngine::theLastCountableMonthIsReachedWithoutOverflow_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("method");
    // Chapter 2's own smallest payment on 60,000 at 30 % never pays off.
    QTest::newRow("card calculator") << int(PayoffVariant::CardCalculator) << int(PaymentMethod::pmDeclining);
    QTest::newRow("extra money, constant") << int(PayoffVariant::ExtraMoneyCalculator)
                                           << int(PaymentMethod::pmConstant);
}

void TestPayoffEngine::theLastCountableMonthIsReachedWithoutOverflow()
{
    QFETCH(int, variant);
    QFETCH(int, method);
    // The run is moved on to a few months before the counter's end at its
    // first report, so it reaches the end in a moment; under the sanitizers
    // a month count stepped past it would abort the test.
    PayoffRun r = MakeRun(30, 60000, 1531, PaymentMethod(method));
    RecordingHooks hooks;
    hooks.keepReports = false;
    hooks.run = &r;
    bool moved = false;
    hooks.onPendingEvents = [&](PayoffRun &run) {
        if (!std::exchange(moved, true))
            run.Months = std::numeric_limits<std::int32_t>::max() - 3;
    };
    SimulatePayoff(r, PayoffVariant(variant), hooks);
    QCOMPARE(r.Months, std::numeric_limits<std::int32_t>::max());
    QVERIFY(r.StopRequested);
    QVERIFY(r.Progress < 100);
    QCOMPARE(r.Years, std::numeric_limits<std::int32_t>::max() / 12);
}

void TestPayoffEngine::zeroRate_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("remMonths");
    QTest::addColumn<QString>("average");
    QTest::newRow("1000 by 30") << 1000.0 << 30.0 << 34 << 2 << 10 << "29.41";
    QTest::newRow("200 by 70, average rounded") << 200.0 << 70.0 << 3 << 0 << 3 << "66.67";
    // 36 payments of 27.78 would make 1,000.08, so the last one is a little smaller, yet 1,000 /
    // 36 still shows as 27.78.
    QTest::newRow("exact division") << 1000.0 << 27.78 << 36 << 3 << 0 << "27.78";
    // The average is taken over what was paid, 50.00, not over the payment entered.
    QTest::newRow("one payment") << 50.0 << 80.0 << 1 << 0 << 1 << "50.00";
}

void TestPayoffEngine::zeroRate()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(int, months);
    QFETCH(int, years);
    QFETCH(int, remMonths);
    QFETCH(QString, average);
    RecordingHooks hooks;
    PayoffRun r = MakeRun(0, balance, payment);
    ZeroAprPayoff(r, hooks);
    QCOMPARE(r.Months, months);
    QCOMPARE(r.Years, years);
    QCOMPARE(r.RemMonths, remMonths);
    QCOMPARE(money(r.TotalInterest), QString("0.00"));
    // The total is the balance itself, not months times payment, which for 34 payments of 30 would
    // give 1,020.
    QCOMPARE(r.TotalPaid.value(), r.StartBalance.value());
    QCOMPARE(money(r.AveragePayment), average);
    QCOMPARE(r.Progress, 100);
    QCOMPARE(int(hooks.reports.size()), 1);
}

void TestPayoffEngine::zeroRateMonthsBeyondTheCounter()
{
    // The largest balance paid a cent at a time needs more months than the
    // counter holds: an error, not a wrapped negative month count.
    RecordingHooks hooks;
    PayoffRun r = MakeRun(0, 21474836.47L, 0.01L);
    // The quotient sits right at the counter's top value, 2,147,483,647, so the test accepts an
    // answer or an error. It rules out a month count that is not positive, and a report sent
    // before the error is thrown.
    try {
        ZeroAprPayoff(r, hooks);
        QVERIFY(r.Months > 0);
    } catch (const FloatingPointError &e) {
        QCOMPARE(QString(e.what()), QString("Invalid floating point operation"));
        QVERIFY(hooks.reports.empty());
    }
    // Half the payment needs about twice the months, some 4.29 billion, which is clearly past the
    // counter, so here the error is required.
    PayoffRun big = MakeRun(0, 21474836.47L, 0.005L);
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, ZeroAprPayoff(big, hooks));
}

void TestPayoffEngine::invariantsOverGeneratedInputs()
{
    // The fixed seed repeats the same cases from run to run with one standard library. The draws
    // share this generator, so adding or reordering one changes the cases that follow. The
    // distributions may give other numbers under another library.
    std::mt19937 rng(20261218);
    std::uniform_int_distribution<int> aprCents(0, 3000);
    std::uniform_int_distribution<int> balanceCents(1, 5000000);
    std::uniform_int_distribution<int> extraChoice(0, 4);
    const int extras[] = {0, 5, 10, 20, 100};
    int completed = 0, endless = 0;
    for (int i = 0; i < 3000; ++i) {
        const Working apr = aprCents(rng) / 100.0L;
        const SixByteReal balance = StoreReal(balanceCents(rng) / 100.0L);
        // The lowest payment tried is a whole-dollar amount above the first month's interest: for
        // 2,100 at 17.9% the product is about 32.4, giving 33 against interest of 31.33. Without
        // this margin a constant payment might not reduce the debt at all. At a zero rate 1 is
        // enough.
        const SixByteReal minimum = apr > 0 ? StoreReal(IntPart(balance * StoreReal(StoreReal(StoreReal(apr) * wp::OneTwelveHundredth) + wp::FiveTenThousandths)) + 1)
                                            : StoreReal(1);
        std::uniform_int_distribution<int> extraCents(0, 20000);
        const Working payment = minimum + extraCents(rng) / 100.0L;
        const auto method = (i % 3 == 0) ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining;
        PayoffRun r = MakeRun(apr, balance, payment, method, extras[extraChoice(rng)]);
        // The card calculator variant is used just for the declining method without extra; the
        // other combinations go to the extra-money variant.
        const PayoffVariant variant = method == PaymentMethod::pmDeclining && r.Extra == 0
                                          ? PayoffVariant::CardCalculator
                                          : PayoffVariant::ExtraMoneyCalculator;
        StartPayoff(r);
        // The month cap is needed because some declining runs settle where payment equals interest
        // and would loop forever.
        while (r.Balance.value() > 0 && r.Months < 50000) {
            MonthStep(r, variant);
            QVERIFY2(r.Balance.value() >= 0, qPrintable(QString("negative balance, case %1").arg(i)));
            // This also holds in the month that clears the balance: MonthStep leaves Progress
            // below 100, and the full simulation is what brings it to 100.
            QVERIFY(r.Progress < 100);
        }
        if (r.Balance.value() > 0) {
            ++endless; // the whole-dollar payment settled on the month's interest
            continue;
        }
        ++completed;
        const SixByteReal expectedPaid = StoreReal(r.StartBalance + r.TotalInterest);
        // Paid and start plus interest are summed along different paths in stored precision, so
        // they may differ in the last bits, but by less than half a cent.
        QVERIFY2(std::fabs(r.TotalPaid - expectedPaid) < 0.005L,
                 qPrintable(QString("case %1: paid %2, start + interest %3")
                                .arg(i).arg(money(r.TotalPaid), money(expectedPaid))));
        if (i % 50 == 0) { // the full run agrees with the month-by-month loop
            // r.Extra is reused because another draw would pick a different extra. Runs that do
            // not pay off have already been skipped, so this simulation comes to an end.
            const PayoffRun full = simulate(MakeRun(apr, balance, payment, method, r.Extra), variant);
            QCOMPARE(full.Months, r.Months);
            QCOMPARE(full.TotalPaid.value(), r.TotalPaid.value());
            QCOMPARE(full.Progress, 100);
        }
    }
    // Guards against a generator change that sends most cases to the skipped branch, where the
    // totals are not checked.
    QVERIFY(completed > 2500);
    qInfo("%d runs completed, %d never pay off", completed, endless);
}

QTEST_APPLESS_MAIN(TestPayoffEngine)
#include "tst_payoffengine.moc"
