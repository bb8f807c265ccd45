#include "numeric/NumberText.h"
#include "payoff/CalculatorPayoff.h"
#include "payoff/PayoffFixtures.h"

#include <QtTest>

namespace {

// StoreReal rounds the three numbers on the way in, so a literal such as 17.9L reaches the pass in
// stored precision, not in Working precision.
EnteredValues Entered(Working apr, Working balance, Working payment)
{
    EnteredValues e;
    e.Apr = StoreReal(apr);
    e.Balance = StoreReal(balance);
    e.Payment = StoreReal(payment);
    return e;
}

QString Money(SixByteReal v) { return QString::fromStdString(RealToMoney(v)); }

} // namespace

// Qt Test runs the private slots in declaration order. Where a slot has a twin ending in _data,
// the twin fills a table first and the test then runs once per row.
class TestCalculatorPayoff : public QObject {
    Q_OBJECT
private slots:
    void zeroRateScheduleIsTheClosedForm_data();
    void zeroRateScheduleIsTheClosedForm();
    void zeroRateTooLongToKeepHasNoSchedule();
    void passRunsTheEnteredTermsAndKeepsTheMonthsOfACompletedRun();
    void stoppedOrExhaustedPassHasNoSchedule();
    void moneySavedIsTheDifferenceOfTheCentsShown_data();
    void moneySavedIsTheDifferenceOfTheCentsShown();
    void figuresAreSpokenAsASentence_data();
    void figuresAreSpokenAsASentence();
};

void TestCalculatorPayoff::zeroRateScheduleIsTheClosedForm_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("lastPayment");
    // Months are the quotient rounded up: 1,000 / 45 is 22.2, so 23 months, and 22 payments of 45
    // make 990, leaving 10.00 for the last.
    QTest::newRow("1,000.00 at 45.00") << 1000.0 << 45.0 << 23 << "10.00";
    QTest::newRow("1,000.00 at 30.00") << 1000.0 << 30.0 << 34 << "10.00";
    QTest::newRow("even: 1,000.00 at 40.00") << 1000.0 << 40.0 << 25 << "40.00";
    QTest::newRow("200.00 at 70.00") << 200.0 << 70.0 << 3 << "60.00";
    // Neither amount has an exact binary form, so a quotient a hair above 17 must not be rounded
    // up to 18 months.
    QTest::newRow("a cent a month") << 0.17 << 0.01 << 17 << "0.01";
    QTest::newRow("one payment") << 12.34 << 50.0 << 1 << "12.34";
}

void TestCalculatorPayoff::zeroRateScheduleIsTheClosedForm()
{
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(int, months);
    QFETCH(QString, lastPayment);
    PayoffPass pass(Entered(0, balance, payment), PayoffVariant::CardCalculator, PaymentMethod::pmDeclining, 0);
    RecordingHooks hooks;
    pass.Simulate(hooks);
    QCOMPARE(hooks.reportCount, 1); // the closed form's one report: no month was simulated
    QVERIFY(pass.Completed());
    QCOMPARE(pass.Run().Months, months);
    const std::optional<PayoffSchedule> s = pass.TakeSchedule();
    QVERIFY(s);
    QCOMPARE(s->MonthCount(), months);
    // Whole cents add up exactly, so the sum can be compared with the balance without drift: 22
    // times 4,500 plus 1,000 is 100,000.
    std::int64_t paid = 0;
    for (std::int32_t m = 1; m <= months; ++m) {
        const ScheduleRow row = s->Row(m);
        QCOMPARE(Money(row.Payment), m < months ? Money(StoreReal(payment)) : lastPayment);
        QCOMPARE(row.Interest.value(), 0.0L);
        // A short last payment takes the plain formula below zero, 1,000 - 23 * 45 = -35, so the
        // expected balance is held at 0.
        QCOMPARE(Money(row.Balance), Money(StoreReal(Working(balance) - Working(payment) * m > 0
                                                          ? Working(balance) - Working(payment) * m
                                                          : 0)));
        paid += ToCents(row.Payment);
    }
    QCOMPARE(s->Row(months).Balance.value(), 0.0L);
    QCOMPARE(paid, ToCents(StoreReal(balance)));
    QVERIFY(!pass.TakeSchedule()); // taken once
}

void TestCalculatorPayoff::zeroRateTooLongToKeepHasNoSchedule()
{
    // The most months the counter holds: the closed form still answers.
    PayoffPass pass(Entered(0, 21474836.47L, 0.01L), PayoffVariant::CardCalculator, PaymentMethod::pmDeclining, 0);
    RecordingHooks hooks;
    pass.Simulate(hooks);
    QCOMPARE(pass.Run().Months, 2147483647);
    QVERIFY(pass.Completed());
    QVERIFY(!pass.RanOutOfMonths());
    // Completing and having a schedule are separate: this run has its answer, 2,147,483,647
    // months, but no rows to take.
    QVERIFY(!pass.TakeSchedule());
}

void TestCalculatorPayoff::passRunsTheEnteredTermsAndKeepsTheMonthsOfACompletedRun()
{
    // Card 2 as a loan with $5 extra, and the card calculator's declining run.
    PayoffPass loan(Entered(17.9L, 2100, 53), PayoffVariant::ExtraMoneyCalculator, PaymentMethod::pmConstant, 5);
    RecordingHooks hooks;
    loan.Simulate(hooks);
    // This 53 counts months; that it equals the $53 payment is coincidence.
    QCOMPARE(loan.Run().Months, 53);
    QCOMPARE(Money(loan.Run().TotalInterest), QString("942.66"));
    const std::optional<PayoffSchedule> s = loan.TakeSchedule();
    QVERIFY(s);
    QCOMPARE(s->MonthCount(), 53);
    QCOMPARE(Money(s->Row(1).Payment), QString("58.00"));

    PayoffPass card(Entered(17.9L, 2100, 53), PayoffVariant::CardCalculator, PaymentMethod::pmDeclining, 0);
    card.Simulate(hooks);
    const ResultFigures f = FiguresOf(card.Run(), PayoffVariant::CardCalculator);
    // The figures tie together: 183 is 15 * 12 + 3, 2,100 + 2,487.89 is 4,587.89, and that over
    // 183 payments averages 25.07.
    QCOMPARE(QStringList({QString::fromStdString(f.Years), QString::fromStdString(f.Months),
                          QString::fromStdString(f.TotalPayments), QString::fromStdString(f.InterestPaid),
                          QString::fromStdString(f.MoneyPaid), QString::fromStdString(f.AveragePayment)}),
             (QStringList{"15", "3", "183", "$2,487.89", "$4,587.89", "$25.07"}));
    QVERIFY(FiguresOf(loan.Run(), PayoffVariant::ExtraMoneyCalculator).AveragePayment.empty());
}

void TestCalculatorPayoff::stoppedOrExhaustedPassHasNoSchedule()
{
    PayoffPass stopped(Entered(17.9L, 2100, 53), PayoffVariant::ExtraMoneyCalculator, PaymentMethod::pmDeclining, 0);
    RecordingHooks hooks;
    hooks.run = &stopped.Run();
    hooks.onPendingEvents = [](PayoffRun &r) { r.StopRequested = true; };
    stopped.Simulate(hooks);
    QCOMPARE(stopped.Run().Months, 7);
    QVERIFY(!stopped.Completed());
    QVERIFY(!stopped.RanOutOfMonths());
    QCOMPARE(stopped.EndedEarlyText(), " ** Calculation Aborted by User ** ");
    QVERIFY(!stopped.TakeSchedule());

    // A card that never pays off, with a short counter.
    PayoffPass endless(Entered(30, 10000, 256), PayoffVariant::CardCalculator, PaymentMethod::pmDeclining, 0);
    endless.Run().MonthLimit = 700;
    RecordingHooks quiet;
    endless.Simulate(quiet);
    QVERIFY(endless.RanOutOfMonths());
    QCOMPARE(endless.EndedEarlyText(), " ** Too Many Months to Count ** "); // nobody pressed Stop
    QVERIFY(!endless.Completed());
    QVERIFY(!endless.TakeSchedule());
}

void TestCalculatorPayoff::moneySavedIsTheDifferenceOfTheCentsShown_data()
{
    QTest::addColumn<double>("paidWithout");
    QTest::addColumn<double>("paidWith");
    QTest::addColumn<QString>("saved");
    // The amounts are Card 2's 2,100.00 plus its interest without and with $5 extra: 2,487.89 and
    // 1,763.36.
    QTest::newRow("Card 2 as a card") << 4587.89 << 3863.36 << "$724.53";
    QTest::newRow("Card 2 as a loan") << 3200.63 << 3042.66 << "$157.97";
    // 100.005 shows as 100.01 and 50.004 as 50.00: the saving shown is
    // 50.01, where the exact difference would round to 50.00.
    QTest::newRow("half cents as shown") << 100.005 << 50.004 << "$50.01";
    QTest::newRow("nothing saved") << 1000.0 << 1000.0 << "$0.00";
}

void TestCalculatorPayoff::moneySavedIsTheDifferenceOfTheCentsShown()
{
    QFETCH(double, paidWithout);
    QFETCH(double, paidWith);
    QFETCH(QString, saved);
    QCOMPARE(QString::fromStdString(RealToDollars(MoneySaved(StoreReal(paidWithout), StoreReal(paidWith)))), saved);
}

void TestCalculatorPayoff::figuresAreSpokenAsASentence_data()
{
    QTest::addColumn<QStringList>("figures"); // years, months, payments, interest, paid, average
    QTest::addColumn<QString>("spoken");
    QTest::newRow("years and months, with an average")
        << QStringList{"15", "3", "183", "$2,487.89", "$4,587.89", "$25.07"}
        << "15 years 3 months, 183 payments, interest paid $2,487.89, money paid $4,587.89, average payment $25.07";
    // Zero years are left out of the sentence, and an empty average drops its whole clause.
    QTest::newRow("months only") << QStringList{"0", "3", "3", "$0.00", "$200.00", ""}
                                 << "3 months, 3 payments, interest paid $0.00, money paid $200.00";
    // Only the wording is tested here, so the figures need not agree: one payment goes with
    // thirteen months to reach the singular forms.
    QTest::newRow("one of each") << QStringList{"1", "1", "1", "$0.00", "$5.00", ""}
                                 << "1 year 1 month, 1 payment, interest paid $0.00, money paid $5.00";
    QTest::newRow("whole years") << QStringList{"2", "0", "24", "$1.00", "$25.00", ""}
                                 << "2 years, 24 payments, interest paid $1.00, money paid $25.00";
}

void TestCalculatorPayoff::figuresAreSpokenAsASentence()
{
    QFETCH(QStringList, figures);
    QFETCH(QString, spoken);
    // The indexes follow the column order of the table, so each row needs six entries, with an
    // empty string where there is no average.
    const auto s = [&](int i) { return figures[i].toStdString(); };
    QCOMPARE(QString::fromStdString(SpokenFigures({s(0), s(1), s(2), s(3), s(4), s(5)})), spoken);
}

QTEST_MAIN(TestCalculatorPayoff)
#include "tst_calculatorpayoff.moc"
