#include "numeric/NumberText.h"
#include "payoff/CalculatorPayoff.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/PayoffSheet.h"
#include "payoff/PlanSheet.h"
#include "payoff/SnowballPlan.h"
#include "payoff/SnowballPlanModel.h"

#include <QtTest>

namespace {

// The run as the simulation left it, with the schedule made from it. The schedule is empty when
// the run ended before payoff or when the recorder gave up its months.
struct Recorded {
    PayoffRun run;
    std::optional<PayoffSchedule> schedule;
};

// Works on its own copy of the run, so the caller's PayoffRun keeps its starting state. The
// schedule is built after SimulatePayoff returns because it needs the finished run as well as the
// recorded months. Passing in hooks and recorder lets a test stop the run midway or inspect the
// recorder afterwards.
Recorded record(PayoffRun r, PayoffVariant variant, RecordingHooks &hooks, MonthRecorder &recorder)
{
    hooks.keepReports = false;
    // A callback such as onPendingEvents changes the run while it is going on, and reaches it
    // through this pointer. It points at the local copy, so it is cleared before that copy goes
    // out of scope.
    hooks.run = &r;
    SimulatePayoff(r, variant, hooks, recorder);
    hooks.run = nullptr;
    Recorded out{r, PayoffSchedule::FromRun(r, recorder)};
    return out;
}

// For tests that need neither hooks nor recorder afterwards. Both end with this call, so the
// returned schedule has to hold its months itself.
Recorded record(PayoffRun r, PayoffVariant variant = PayoffVariant::CardCalculator)
{
    RecordingHooks hooks;
    MonthRecorder recorder;
    return record(r, variant, hooks, recorder);
}

QString q(const std::string &s) { return QString::fromStdString(s); }

// Joins label and value with one space, giving "Money Paid $4,587.89". The tests rely on that form
// when they cut the amount out again with section().
QStringList figures(const SheetFigureBlock &block)
{
    QStringList out;
    for (const SheetFigure &f : block.Figures)
        out << q(f.Label + " " + f.Value);
    return out;
}

// The line index counts from 0 and includes subtotal lines, so a month number has to go through
// LineOfMonth first.
QStringList cells(const ScheduleSheet &sheet, std::size_t line)
{
    QStringList out;
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        out << q(sheet.Cell(line, c));
    return out;
}

} // namespace

class TestPayoffSchedule : public QObject {
    Q_OBJECT
private slots:
    void totalsAreTheCardCalculatorsFigures_data();
    void totalsAreTheCardCalculatorsFigures();
    void comparisonTotalsAreTheExtraMoneyCalculatorsFigures_data();
    void comparisonTotalsAreTheExtraMoneyCalculatorsFigures();
    void aThousandDollarsOfExtraMoneyKeepsItsComma();
    void recordedMonthsAreTheRunsOwnMonths();
    void firstAndLastRowsOfCardTwo();
    void everyYearEndsInASubtotalLine();
    void aRunThatDidNotPayOffHasNoSchedule();
    void csvOfAShortRunReadsBackLineByLine();
    void comparisonCsvLeavesTheEndedRunEmpty();
    void planCsvKeepsCardNamesAsText();
    void planSheetShowsEachCardUntilItIsPaid();
    void planSheetShowsAOneTimePaymentAndAChangedPledge();
    void planTotalsAreThoseOfTheComparisonChosen_data();
    void planTotalsAreThoseOfTheComparisonChosen();
    void widestCellIsAsLongAsTheLongestTextOfItsColumn_data();
    void widestCellIsAsLongAsTheLongestTextOfItsColumn();
    void readoutNamesTheMonthAndItsBalance();
    void chartAxesCoverTheRun();
};

// The line count is months plus started years plus the total line. 183 months are 15 years and 3
// months, so 16 subtotals; 3,144 months are exactly 262 years, so no short last year is added.
void TestPayoffSchedule::totalsAreTheCardCalculatorsFigures_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("lines");
    QTest::newRow("Card 2") << 17.9 << 2100.0 << 53.0
                            << QStringList{"Payoff Time 15 Yr 3 Mo", "Total Payments 183", "Interest Paid $2,487.89",
                                           "Money Paid $4,587.89", "Average Payment $25.07"}
                            << 183 + 16 + 1;
    QTest::newRow("18 %, 5,000.00, 125.00")
        << 18.0 << 5000.0 << 125.0
        << QStringList{"Payoff Time 22 Yr 9 Mo", "Total Payments 273", "Interest Paid $6,925.56",
                       "Money Paid $11,925.56", "Average Payment $43.68"}
        << 273 + 23 + 1;
    QTest::newRow("30 %, 10,000.00, 260.00")
        << 30.0 << 10000.0 << 260.0
        << QStringList{"Payoff Time 262 Yr 0 Mo", "Total Payments 3,144", "Interest Paid $240,717.83",
                       "Money Paid $250,717.83", "Average Payment $79.74"}
        << 3144 + 262 + 1;
}

// Checks the same figures three ways: in the totals block, in the sheet's last line, and as sums
// over the schedule's months and years.
void TestPayoffSchedule::totalsAreTheCardCalculatorsFigures()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, payment);
    QFETCH(QStringList, expected);
    QFETCH(int, lines);
    Recorded r = record(MakeRun(apr, balance, payment));
    QVERIFY(r.schedule);
    const PayoffSheet sheet({"Harbor Bank", true}, *r.schedule);
    const std::vector<SheetFigureBlock> totals = sheet.Totals();
    QCOMPARE(totals.size(), std::size_t(1));
    QCOMPARE(figures(totals[0]), expected);
    QCOMPARE(int(sheet.LineCount()), lines);

    // The total line repeats the calculator's money paid and interest; the
    // months and the year subtotals add up to it.
    const std::size_t last = sheet.LineCount() - 1;
    QCOMPARE(sheet.Line(last).Kind, SheetLineKind::Total);
    // Field 2 of "Money Paid $4,587.89" is the amount with its dollar sign. Sheet cells carry no
    // sign, so one is put in front before comparing.
    QCOMPARE(QString("$") + q(sheet.Cell(last, 2)), expected[3].section(' ', 2));
    QCOMPARE(QString("$") + q(sheet.Cell(last, 3)), expected[2].section(' ', 2));
    // A run that pays off has repaid exactly what it started with, so the principal total equals
    // the opening balance: 4,587.89 - 2,487.89 = 2,100.00.
    QCOMPARE(q(sheet.Cell(last, 4)), q(RealToMoney(StoreReal(balance))));
    // Sums are kept in whole cents, so adding up as many as 3,144 months brings in no rounding
    // error of its own. Months and years are numbered from 1.
    std::int64_t monthPayments = 0, yearPayments = 0, yearInterest = 0;
    for (std::int32_t m = 1; m <= r.schedule->MonthCount(); ++m)
        monthPayments += ToCents(r.schedule->Row(m).Payment);
    for (std::int32_t y = 1; y <= r.schedule->YearCount(); ++y) {
        yearPayments += r.schedule->Year(y).PaymentCents;
        yearInterest += r.schedule->Year(y).InterestCents;
    }
    QCOMPARE(monthPayments, ToCents(r.run.TotalPaid));
    QCOMPARE(yearPayments, ToCents(r.run.TotalPaid));
    QCOMPARE(yearInterest, ToCents(r.run.TotalInterest));
}

// MONEY SAVED stands only in the second block and is the difference in interest: 2,487.89 -
// 1,763.36 = 724.53 for the card, 1,100.63 - 942.66 = 157.97 for the loan.
void TestPayoffSchedule::comparisonTotalsAreTheExtraMoneyCalculatorsFigures_data()
{
    QTest::addColumn<bool>("loan");
    QTest::addColumn<QStringList>("without");
    QTest::addColumn<QStringList>("with");
    QTest::newRow("credit card") << false
                                 << QStringList{"Payoff Time 15 Yr 3 Mo", "Total Payments 183",
                                                "Interest Paid $2,487.89", "Money Paid $4,587.89"}
                                 << QStringList{"Payoff Time 10 Yr 4 Mo", "Total Payments 124",
                                                "Interest Paid $1,763.36", "Money Paid $3,863.36",
                                                "MONEY SAVED $724.53"};
    QTest::newRow("loan") << true
                          << QStringList{"Payoff Time 5 Yr 1 Mo", "Total Payments 61", "Interest Paid $1,100.63",
                                         "Money Paid $3,200.63"}
                          << QStringList{"Payoff Time 4 Yr 5 Mo", "Total Payments 53", "Interest Paid $942.66",
                                         "Money Paid $3,042.66", "MONEY SAVED $157.97"};
}

// Both runs start from the same debt and differ only in the extra 5 a month. The loan row uses the
// constant payment method, the card row the declining one.
void TestPayoffSchedule::comparisonTotalsAreTheExtraMoneyCalculatorsFigures()
{
    QFETCH(bool, loan);
    QFETCH(QStringList, without);
    QFETCH(QStringList, with);
    const PaymentMethod method = loan ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining;
    Recorded a = record(MakeRun(17.9, 2100, 53, method, 0), PayoffVariant::ExtraMoneyCalculator);
    Recorded b = record(MakeRun(17.9, 2100, 53, method, 5), PayoffVariant::ExtraMoneyCalculator);
    QVERIFY(a.schedule && b.schedule);
    const PayoffSheet sheet({"Card 2", false}, *a.schedule, *b.schedule);
    const std::vector<SheetFigureBlock> totals = sheet.Totals();
    QCOMPARE(totals.size(), std::size_t(2));
    QCOMPARE(q(totals[0].Caption), QString("Calculations Without Extra Money"));
    QCOMPARE(figures(totals[0]), without);
    QCOMPARE(q(totals[1].Caption), QString("Calculations With Extra Money"));
    QCOMPARE(figures(totals[1]), with);

    // Side by side: the month, then five columns for each run; the longer run
    // sets the number of lines.
    QCOMPARE(sheet.ColumnCount(), 11);
    QCOMPARE(q(sheet.GroupHeading(1)), QString("Without Extra"));
    QCOMPARE(q(sheet.GroupHeading(6)), QString("With $5 Extra"));
    // The run without extra money lasts longer, 183 months against 124 for the card, so it sets
    // the month count.
    const std::int32_t longer = a.run.Months;
    QCOMPARE(sheet.MonthCount(), longer);
    // Columns 1 to 5 belong to the first run and 6 to 10 to the second. Month 1 charges both the
    // same 31.33 interest, so the extra 5 goes wholly to principal: 21.67 becomes 26.67.
    const QStringList first = cells(sheet, sheet.LineOfMonth(1));
    QCOMPARE(first.mid(1, 4), (QStringList{"53.00", "31.33", "21.67", "2,078.33"}));
    QCOMPARE(first.mid(6, 4), (QStringList{"58.00", "31.33", "26.67", "2,073.33"}));
    // This is the first month after the faster run has ended, month 125 for the card. Its five
    // cells must be empty text, not zeros, while the slower run still shows a payment.
    const QStringList past = cells(sheet, sheet.LineOfMonth(b.run.Months + 1));
    QVERIFY(!past[1].isEmpty());
    QCOMPARE(past.mid(6), (QStringList{"", "", "", "", ""}));
    const QStringList total = cells(sheet, sheet.LineCount() - 1);
    QCOMPARE(total[1], without[3].section('$', 1));
    QCOMPARE(total[6], with[3].section('$', 1));
}

void TestPayoffSchedule::aThousandDollarsOfExtraMoneyKeepsItsComma()
{
    // $1,000, the extra money calculator's largest choice, is written as
    // every other amount is, on screen, on paper and aloud.
    Recorded a = record(MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 0), PayoffVariant::ExtraMoneyCalculator);
    Recorded b = record(MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 1000), PayoffVariant::ExtraMoneyCalculator);
    QVERIFY(a.schedule && b.schedule);
    const PayoffSheet sheet({"Card 2", false}, *a.schedule, *b.schedule);
    QCOMPARE(q(sheet.GroupHeading(6)), QString("With $1,000 Extra"));
    QCOMPARE(q(sheet.SeriesNames()[1]), QString("With $1,000 Extra"));
    QCOMPARE(q(sheet.TermsLines()[1]),
             QString("Treated like a credit card (declining minimum payments)    Extra Money $1,000 on every payment"));
    const QString spoken = q(ExtraMoneyResultsSpoken(a.run, b.run));
    QVERIFY2(spoken.contains(". With $1,000 extra: 3 months, 3 payments,"), qPrintable(spoken));
}

void TestPayoffSchedule::recordedMonthsAreTheRunsOwnMonths()
{
    // The engine runs its months on a fast path; what it keeps must be what
    // the plain month step gives, month for month.
    PayoffRun plain = MakeRun(30, 10000, 260);
    // The run is passed by value, so plain is still unstarted here and can be stepped separately
    // from the same terms.
    Recorded r = record(plain);
    QVERIFY(r.schedule);
    StartPayoff(plain);
    std::int32_t mismatches = 0;
    for (std::int32_t m = 1; m <= r.schedule->MonthCount(); ++m) {
        // MonthStep overwrites the balance, so the opening balance has to be saved before the
        // step.
        const SixByteReal opening = plain.Balance;
        MonthStep(plain, PayoffVariant::CardCalculator);
        const ScheduleRow row = r.schedule->Row(m);
        // Comparing the stored bits catches differences too small to show in cents. Mismatches are
        // counted so that thousands of months end in a single check.
        if (row.OpeningBalance.bits() != opening.bits() || row.Payment.bits() != plain.Payment.bits() ||
            row.Interest.bits() != plain.Interest.bits() || row.Balance.bits() != plain.Balance.bits() ||
            row.TotalInterest.bits() != plain.TotalInterest.bits())
            ++mismatches;
    }
    QCOMPARE(mismatches, 0);
    // The plain run reaches exactly zero after as many steps as were recorded, so the recorder has
    // neither dropped a month nor added one.
    QCOMPARE(plain.Balance.value(), Working(0));
    QCOMPARE(r.schedule->MonthCount(), 3144);
}

void TestPayoffSchedule::firstAndLastRowsOfCardTwo()
{
    Recorded r = record(MakeRun(17.9, 2100, 53));
    QVERIFY(r.schedule);
    const PayoffSheet sheet({"", true}, *r.schedule);
    QCOMPARE(cells(sheet, sheet.LineOfMonth(1)),
             (QStringList{"1", "2,100.00", "53.00", "31.33", "21.67", "2,078.33", "31.33"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(2)),
             (QStringList{"2", "2,078.33", "52.00", "31.00", "21.00", "2,057.33", "62.33"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(183)),
             (QStringList{"183", "0.88", "0.89", "0.01", "0.88", "0.00", "2,487.89"}));
    QCOMPARE(q(sheet.Heading(1)), QString("Opening Balance"));
    QCOMPARE(q(sheet.Title()), QString("Payoff Schedule"));
}

void TestPayoffSchedule::everyYearEndsInASubtotalLine()
{
    Recorded r = record(MakeRun(17.9, 2100, 53));
    const PayoffSheet sheet({"", true}, *r.schedule);
    // Month 12, then the first year's subtotal; the short last year (month
    // 181 to 183) has one too, before the total.
    const std::size_t year1 = sheet.LineOfMonth(12) + 1;
    QCOMPARE(sheet.Line(year1).Kind, SheetLineKind::YearTotal);
    QCOMPARE(sheet.LineOfMonth(13), year1 + 1);
    // The first year is chapter 3's card table: payments 53, 52, 52, 51 ...
    // 47, its interest and principal totals and its last new balance.
    QCOMPARE(cells(sheet, year1), (QStringList{"Year 1", "", "600.00", "355.41", "244.59", "1,855.41", "355.41"}));
    const std::size_t lastYear = sheet.LineOfMonth(183) + 1;
    QCOMPARE(cells(sheet, lastYear)[0], QString("Year 16"));
    QCOMPARE(sheet.Line(lastYear + 1).Kind, SheetLineKind::Total);
    QCOMPARE(lastYear + 2, sheet.LineCount());
}

// Covers three ways to end without a schedule: a stop request, the month limit, and a run that
// pays off but is too long for the recorder.
void TestPayoffSchedule::aRunThatDidNotPayOffHasNoSchedule()
{
    // Stopped by the reader after month 14.
    RecordingHooks hooks;
    hooks.onPendingEvents = [](PayoffRun &run) {
        if (run.Months == 14)
            run.StopRequested = true;
    };
    MonthRecorder recorder;
    Recorded stopped = record(MakeRun(30, 10000, 256), PayoffVariant::CardCalculator, hooks, recorder);
    QCOMPARE(stopped.run.Months, 14);
    QVERIFY(!stopped.schedule);

    // Ended by the month counter.
    PayoffRun limited = MakeRun(30, 10000, 256);
    limited.MonthLimit = 700;
    RecordingHooks plainHooks;
    Recorded ended = record(limited, PayoffVariant::CardCalculator, plainHooks, recorder);
    QCOMPARE(ended.run.Months, 700);
    QVERIFY(!ended.schedule);

    // Too long to keep: the recorder gives its months up instead of growing.
    MonthRecorder small;
    // The limit is below the 3,144 months this run needs. Overflow doesn't stop the simulation:
    // the run still goes to its end, but the recorder drops the months it had, so no partial
    // schedule can come out.
    small.Limit = 3000;
    Recorded tooLong = record(MakeRun(30, 10000, 260), PayoffVariant::CardCalculator, plainHooks, small);
    QCOMPARE(tooLong.run.Months, 3144);
    QVERIFY(small.Overflowed);
    QVERIFY(small.Months.empty());
    QVERIFY(!tooLong.schedule);
}

void TestPayoffSchedule::csvOfAShortRunReadsBackLineByLine()
{
    // 12 % is a periodic rate of exactly 0.01.
    Recorded r = record(MakeRun(12, 1200, 700, PaymentMethod::pmConstant), PayoffVariant::ExtraMoneyCalculator);
    QVERIFY(r.schedule);
    const PayoffSheet sheet({"Short", false}, *r.schedule);
    // Every CSV line ends in CRLF, the last one too, so the split leaves an empty string at the
    // end. The file has no subtotal or total lines and no thousands separators. Month 2 owes
    // 512.00 + 5.12 = 517.12, less than the 700 payment, and pays only that.
    const QStringList lines = q(sheet.Csv()).split("\r\n");
    QCOMPARE(lines, (QStringList{"Month,Opening Balance,Payment,Interest,Principal,Balance,Interest to Date",
                                 "1,1200.00,700.00,12.00,688.00,512.00,12.00",
                                 "2,512.00,517.12,5.12,512.00,0.00,17.12", ""}));
}

void TestPayoffSchedule::comparisonCsvLeavesTheEndedRunEmpty()
{
    Recorded a = record(MakeRun(12, 1200, 700, PaymentMethod::pmConstant), PayoffVariant::ExtraMoneyCalculator);
    // The extra 500 makes the payment 1,200: 12.00 interest and 1,188.00 principal leave 12.00,
    // which month 2 clears with 12.12. Both runs therefore last two months.
    Recorded b = record(MakeRun(12, 1200, 700, PaymentMethod::pmConstant, 500), PayoffVariant::ExtraMoneyCalculator);
    const PayoffSheet sheet({"Short", false}, *a.schedule, *b.schedule);
    const QStringList lines = q(sheet.Csv()).split("\r\n");
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString("Month,Payment Without Extra,Interest Without Extra,Principal Without Extra,"
                               "Balance Without Extra,Interest to Date Without Extra,Payment With Extra,"
                               "Interest With Extra,Principal With Extra,Balance With Extra,Interest to Date With Extra"));
    QCOMPARE(lines[1], QString("1,700.00,12.00,688.00,512.00,12.00,1200.00,12.00,1188.00,12.00,12.00"));
    QCOMPARE(lines[2], QString("2,517.12,5.12,512.00,0.00,17.12,12.12,0.12,12.00,0.00,12.12"));
    QCOMPARE(lines[3], QString());
}

void TestPayoffSchedule::planCsvKeepsCardNamesAsText()
{
    // Names as a reader may type them: a comma and quotes stay inside one
    // field, and a name a spreadsheet would run as a formula stays text.
    const std::vector<PlanCard> cards{{"=HYPERLINK(\"x\")", StoreReal(12), StoreReal(100), StoreReal(60)},
                                      {"Smith, Jones \"Gold\"", StoreReal(12), StoreReal(200), StoreReal(60)}};
    const PlanResult plan = RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder);
    QVERIFY(plan.Completed);
    const PlanSheet sheet(PlanTerms{{cards[0].Name, cards[1].Name}, 0, PlanOrder::ReadersOrder, {}, {}, {}, {}, PlanBaseline::OwnPayments}, plan);
    const QString header = q(sheet.Csv()).section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY2(header.startsWith(QStringLiteral("Month,\"'=HYPERLINK(\"\"x\"\") Payment\",")), qPrintable(header));
    QVERIFY2(header.contains(QStringLiteral(",\"Smith, Jones \"\"Gold\"\" Payment\",")), qPrintable(header));
}

void TestPayoffSchedule::planSheetShowsEachCardUntilItIsPaid()
{
    // 12 % is 1 % a month. Month 1: A owes 101.00 and pays 60, B owes 202.00
    // and pays 60. Month 2: A owes 41.41 and pays it off; the 18.59 left of
    // its 60 goes to B, which owes 143.42 and pays 78.59. Month 3: B owes
    // 65.48 and has its own 60 and A's freed 60: paid off.
    const std::vector<PlanCard> cards{{"A", StoreReal(12), StoreReal(100), StoreReal(60)},
                                      {"B", StoreReal(12), StoreReal(200), StoreReal(60)}};
    const PlanSheet sheet(PlanTerms{{"A", "B"}, 0, PlanOrder::ReadersOrder, {}, {}, {}, {}, PlanBaseline::OwnPayments},
                          RunSnowballPlan(cards, 0, PlanOrder::ReadersOrder));
    QCOMPARE(sheet.MonthCount(), 3);
    QCOMPARE(sheet.ColumnCount(), 6);
    QCOMPARE(q(sheet.GroupHeading(1) + " " + sheet.Heading(1)), QString("A Payment"));
    QCOMPARE(q(sheet.GroupHeading(4) + " " + sheet.Heading(4)), QString("B Balance"));
    QCOMPARE(q(sheet.Heading(5)), QString("Interest"));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(1)), (QStringList{"1", "60.00", "41.00", "60.00", "142.00", "3.00"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(2)), (QStringList{"2", "41.41", "0.00", "78.59", "64.83", "1.83"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(3)), (QStringList{"3", "", "", "65.48", "0.00", "0.65"}));
    QCOMPARE(cells(sheet, 3), (QStringList{"Year 1", "101.41", "0.00", "204.07", "0.00", "5.48"}));
    QCOMPARE(cells(sheet, 4), (QStringList{"Total", "101.41", "0.00", "204.07", "0.00", "5.48"}));
    QCOMPARE(sheet.LineCount(), std::size_t(5));

    QCOMPARE(q(sheet.Readout(0)), QString("Start:  all cards owe $300.00"));
    QCOMPARE(q(sheet.Readout(2)), QString("Month 2 (year 1):  all cards owe $64.83,  interest this month $1.83"));
    const ChartAxis money = sheet.MoneyAxis();
    QCOMPARE(money.Maximum, 300.0);
    QCOMPARE(q(money.Ticks[1].Label), QString("$50"));
    QCOMPARE(figures(sheet.Totals()[0]),
             (QStringList{"Payoff Time 0 Yr 3 Mo", "Interest Paid $5.48", "Money Paid $305.48"}));
}

void TestPayoffSchedule::planSheetShowsAOneTimePaymentAndAChangedPledge()
{
    // The cards above with $50.00 paid once in month 1 and a $10 pledge from
    // month 2. Month 1: $170.00 to spend; A owes 101.00 and takes its 60 and
    // 41 more, B its 60 and the 9 left: 69.00, leaving 133.00. Month 2: $130;
    // B owes 134.33 and pays 130.00. Month 3: B owes 4.33 + 0.04.
    const std::vector<PlanCard> cards{{"A", StoreReal(12), StoreReal(100), StoreReal(60)},
                                      {"B", StoreReal(12), StoreReal(200), StoreReal(60)}};
    PlanMoney money(0);
    money.LumpSums = {{1, StoreReal(50)}};
    money.Changes = {{2, 10}};
    const PlanSheet sheet(PlanTerms{{"A", "B"}, 0, PlanOrder::ReadersOrder, {}, {}, money,
                                    {"One-time payment of $50.00 in month 1"}, PlanBaseline::OwnPayments},
                          RunSnowballPlan(cards, money, PlanOrder::ReadersOrder));
    QCOMPARE(sheet.ColumnCount(), 8);
    QCOMPARE(q(sheet.Heading(5)) + " " + q(sheet.Heading(6)) + " " + q(sheet.Heading(7)),
             QString("Pledge One-Time Interest"));
    QCOMPARE(sheet.ColumnGroup(5), 0);
    QCOMPARE(cells(sheet, sheet.LineOfMonth(1)),
             (QStringList{"1", "101.00", "0.00", "69.00", "133.00", "0.00", "50.00", "3.00"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(2)), (QStringList{"2", "", "", "130.00", "4.33", "10.00", "", "1.33"}));
    QCOMPARE(cells(sheet, sheet.LineOfMonth(3)), (QStringList{"3", "", "", "4.37", "0.00", "10.00", "", "0.04"}));
    QCOMPARE(cells(sheet, 3), (QStringList{"Year 1", "101.00", "0.00", "203.37", "0.00", "20.00", "50.00", "4.37"}));
    const QStringList csv = q(sheet.Csv()).split(QStringLiteral("\r\n"));
    QCOMPARE(csv[0], QString("Month,A Payment,A Balance,B Payment,B Balance,Pledge,One-Time,Interest"));
    QCOMPARE(csv[1], QString("1,101.00,0.00,69.00,133.00,0.00,50.00,3.00"));
    QCOMPARE(csv[2], QString("2,,,130.00,4.33,10.00,0.00,1.33"));
    QCOMPARE(sheet.NoteLines(), std::vector<std::string>{"One-time payment of $50.00 in month 1"});
}

void TestPayoffSchedule::planTotalsAreThoseOfTheComparisonChosen_data()
{
    QTest::addColumn<double>("payment");
    QTest::addColumn<bool>("minimumChosen");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("payoffTime"); // of the comparison, if shown
    // At 0 % and a cent a month the card takes 12,500 years alone, more than
    // is compared; paid only the issuer's minimum, the $15 floor from its
    // second month, it is done in 101 months.
    QTest::newRow("both made, own chosen") << 40.0 << false << QStringList{"With the Plan", "Without the Plan"}
                                           << "3 Yr 2 Mo";
    QTest::newRow("both made, minimum chosen")
        << 40.0 << true << QStringList{"With the Plan", "Paying Only the Minimum"} << "6 Yr 2 Mo";
    QTest::newRow("only minimum made, own chosen") << 0.01 << false << QStringList{"With the Plan"} << QString();
    QTest::newRow("only minimum made, minimum chosen")
        << 0.01 << true << QStringList{"With the Plan", "Paying Only the Minimum"} << "8 Yr 5 Mo";
}

void TestPayoffSchedule::planTotalsAreThoseOfTheComparisonChosen()
{
    QFETCH(double, payment);
    QFETCH(bool, minimumChosen);
    QFETCH(QStringList, headings);
    QFETCH(QString, payoffTime);
    const std::vector<PlanCard> cards{{"Card", StoreReal(0), StoreReal(1500), StoreReal(Working(payment))}};
    const PlanResult plan = RunSnowballPlan(cards, 100, PlanOrder::ReadersOrder);
    const PlanBaseline baseline = minimumChosen ? PlanBaseline::IssuerMinimum : PlanBaseline::OwnPayments;
    const PlanSheet sheet(PlanTerms{{"Card"}, 100, PlanOrder::ReadersOrder, {}, {}, {}, {}, baseline}, plan);
    const std::vector<SheetFigureBlock> totals = sheet.Totals();
    QStringList shown;
    for (const SheetFigureBlock &block : totals)
        shown << q(block.Caption);
    QCOMPARE(shown, headings);
    if (totals.size() < 2)
        return;
    QCOMPARE(figures(totals[1]).first(), "Payoff Time " + payoffTime);
    // The window's totals name the same comparison with the same interest.
    const QString window = q(PlanTotalsText(plan, {2027, 1}, baseline));
    QVERIFY2(window.contains(minimumChosen ? "Paying only the issuer's minimum" : "Without it"), qPrintable(window));
    QVERIFY2(window.contains(q(totals[1].Figures[1].Value)), qPrintable(window));
}

void TestPayoffSchedule::widestCellIsAsLongAsTheLongestTextOfItsColumn_data()
{
    QTest::addColumn<std::shared_ptr<const ScheduleSheet>>("sheet");
    static const Recorded two = record(MakeRun(17.9, 2100, 53));
    static const Recorded longRun = record(MakeRun(18.08, 21474836.47, 334292.00));
    static const Recorded shortRun = record(MakeRun(12, 300, 60));
    QTest::newRow("card 2") << std::shared_ptr<const ScheduleSheet>(new PayoffSheet({"", true}, *two.schedule));
    QTest::newRow("20,955 months") << std::shared_ptr<const ScheduleSheet>(new PayoffSheet({"", true}, *longRun.schedule));
    QTest::newRow("two runs, one ended")
        << std::shared_ptr<const ScheduleSheet>(new PayoffSheet({"", false}, *two.schedule, *shortRun.schedule));
    // The one-time column is blank in most months and largest in one.
    const std::vector<PlanCard> cards{{"A", StoreReal(12), StoreReal(100), StoreReal(60)},
                                      {"B", StoreReal(12), StoreReal(2000), StoreReal(60)}};
    PlanMoney money(0);
    money.LumpSums = {{30, StoreReal(12345.67)}};
    QTest::newRow("plan with a one-time payment")
        << std::shared_ptr<const ScheduleSheet>(new PlanSheet(
               PlanTerms{{"A", "B"}, 0, PlanOrder::ReadersOrder, {}, {}, money, {}, PlanBaseline::OwnPayments},
               RunSnowballPlan(cards, money, PlanOrder::ReadersOrder)));
}

void TestPayoffSchedule::widestCellIsAsLongAsTheLongestTextOfItsColumn()
{
    // The window and the printout size columns from it; a digit is as wide
    // as any other, so the length is what must be right.
    QFETCH(std::shared_ptr<const ScheduleSheet>, sheet);
    QVERIFY(sheet->MonthCount() > 0);
    for (int c = 0; c < sheet->ColumnCount(); ++c) {
        std::size_t longest = 0;
        for (std::size_t line = 0; line < sheet->LineCount(); ++line)
            longest = std::max(longest, sheet->Cell(line, c).size());
        QVERIFY2(sheet->WidestCell(c).size() == longest,
                 qPrintable(QString("column %1: %2").arg(c).arg(q(sheet->WidestCell(c)))));
    }
}

void TestPayoffSchedule::readoutNamesTheMonthAndItsBalance()
{
    Recorded a = record(MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 0), PayoffVariant::ExtraMoneyCalculator);
    Recorded b = record(MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 5), PayoffVariant::ExtraMoneyCalculator);
    const PayoffSheet single({"", true}, *a.schedule);
    QCOMPARE(q(single.Readout(0)), QString("Start:  balance $2,100.00"));
    QCOMPARE(q(single.Readout(2)),
             QString("Month 2 (year 1):  balance $2,057.33,  payment $52.00,  interest so far $62.33"));
    const PayoffSheet both({"", false}, *a.schedule, *b.schedule);
    // Month 150 lies in year 13, since twelve full years end at month 144. The run with extra
    // money ended earlier, so its payoff month takes the place of a balance.
    QVERIFY(q(both.Readout(150)).startsWith("Month 150 (year 13):  Without Extra Money $"));
    QVERIFY(q(both.Readout(150)).endsWith("With $5 Extra paid off in month 124"));
    // A month past the end gives the readout of the last month.
    QCOMPARE(both.Readout(9999), both.Readout(183));
}

void TestPayoffSchedule::chartAxesCoverTheRun()
{
    Recorded r = record(MakeRun(30, 10000, 260));
    const PayoffSheet sheet({"", true}, *r.schedule);
    const ChartAxis months = sheet.MonthAxis();
    QVERIFY(months.Maximum >= 3144);
    QVERIFY(months.Ticks.size() >= 3 && months.Ticks.size() <= 11);
    // Tick values are in months but labels are in years, so a tick at 600 would read 50.
    QCOMPARE(std::fmod(months.Ticks[1].Value, 12.0), 0.0); // ticks on whole years
    QCOMPARE(q(months.Ticks[1].Label), QString::number(months.Ticks[1].Value / 12));
    const ChartAxis money = sheet.MoneyAxis();
    // The money axis ends exactly at the opening balance, and its last tick is labelled with that
    // amount.
    QCOMPARE(money.Maximum, 10000.0);
    QCOMPARE(q(money.Ticks.back().Label), QString("$10,000"));
    QCOMPARE(q(money.Ticks.front().Label), QString("$0"));
}

// This main creates no application object, so tests here can't depend on one. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPayoffSchedule)
#include "tst_payoffschedule.moc"
