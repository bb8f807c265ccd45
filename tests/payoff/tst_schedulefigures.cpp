// Every stored figure of the schedule chapters, rebuilt month by month with
// the payoff engine (2,100.00 at 17.9 %, first payment 53.00) and compared
// cell for cell, so a typo in a table, or a table that disagrees with the
// calculators, fails here.

#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"
#include "payoff/ScheduleTables.h"

#include <QtTest>

#include <array>
#include <cstdint>
#include <vector>

using namespace Schedules;

namespace {

struct NoReports final : PayoffHooks {
    void ReportProgress(const PayoffRun &) override {}
    void ProcessPendingEvents() override {}
};

// One simulated month as the tables show it.
struct Month {
    SixByteReal opening, payment, interest, closing;
    SixByteReal totalPaid, totalInterest, principalPaid;
};

// The engine's run after its first month (it sets up the rate and the
// payment ratio itself); later months go through MonthStep.
PayoffRun StartRun(PaymentMethod method)
{
    PayoffRun r;
    r.Apr = StoreReal(17.9L);
    r.StartBalance = StoreReal(2100.0L);
    r.FirstPayment = StoreReal(53.0L);
    r.Method = method;
    r.MonthLimit = 1;
    NoReports hooks;
    SimulatePayoff(r, PayoffVariant::ExtraMoneyCalculator, hooks);
    r.StopRequested = false;
    r.MonthLimit = std::numeric_limits<std::int32_t>::max();
    return r;
}

Month Record(const PayoffRun &r, SixByteReal opening)
{
    return {opening, r.Payment, r.Interest, r.Balance, r.TotalPaid, r.TotalInterest, r.PrincipalPaid};
}

Month Step(PayoffRun &r)
{
    const SixByteReal opening = r.Balance;
    MonthStep(r, PayoffVariant::ExtraMoneyCalculator);
    return Record(r, opening);
}

// Months 1..count of an uninterrupted run.
std::vector<Month> Run(PaymentMethod method, int count)
{
    PayoffRun r = StartRun(method);
    std::vector<Month> months{Record(r, r.StartBalance)};
    while (int(months.size()) < count)
        months.push_back(Step(r));
    return months;
}

std::int64_t Cents(Working x) { return std::llround(x * 100); }

QString Dollars(SixByteReal x) { return QStringLiteral("$") + QString::fromStdString(RealToMoney(x)); }
QString Dollars(Working x) { return Dollars(StoreReal(x)); }

// A share as the tables write it ("59.24%") in hundredths of a percent.
std::int64_t Hundredths(const QString &share)
{
    return std::llround(share.chopped(1).toDouble() * 100);
}

// The tables cut each interest share to two decimals, mostly rounded, on the
// loan's yearly rows truncated, and write the principal share as what is
// left of 100 %. So a share must lie within the hundredth around the exact
// part / whole (from the cents), and the two shares of a row must add up to
// 100.00%.
bool ShareFits(const QString &share, SixByteReal part, SixByteReal whole)
{
    const std::int64_t num = Cents(part) * 10000, den = Cents(whole);
    const std::int64_t floor = num / den, ceil = floor + (num % den != 0 ? 1 : 0);
    const std::int64_t shown = Hundredths(share);
    return shown == floor || shown == ceil;
}

// A table row as text.
template <std::size_t N>
QStringList Row(const std::array<const char *, N> &cells)
{
    QStringList out;
    for (const char *c : cells)
        out << QString::fromLatin1(c);
    return out;
}

QStringList MonthRow(int number, const Month &m)
{
    return {QString::number(number), Dollars(m.opening), Dollars(m.payment), Dollars(m.interest),
            Dollars(m.payment - m.interest), Dollars(m.closing)};
}

} // namespace

class TestScheduleFigures : public QObject {
    Q_OBJECT
private slots:
    void paymentScheduleRows_data();
    void paymentScheduleRows();
    void decemberRowsAndYearlyTotals_data();
    void decemberRowsAndYearlyTotals();
    void payment60Shares();
    void newPurchases();
    void skippedPayment();
};

void TestScheduleFigures::paymentScheduleRows_data()
{
    QTest::addColumn<bool>("loan");
    QTest::newRow("card") << false;
    QTest::newRow("loan") << true;
}

void TestScheduleFigures::paymentScheduleRows()
{
    QFETCH(bool, loan);
    const std::vector<Month> months = Run(loan ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining, 12);
    PaymentSchedule schedule;
    schedule.Load(loan ? LoanExample() : CardExample());
    schedule.Reset();
    for (int k = 1; k <= ScheduleMonths; ++k) {
        const Month &m = months[std::size_t(k - 1)];
        const ScheduleRowText row = schedule.ShowNext();
        const auto money = [](Working x) { return QString::asprintf("$%.2f", double(Cents(x)) / 100); };
        const QStringList shown{QString::fromStdString(row.number),     QString::fromStdString(row.balance),
                                QString::fromStdString(row.payment),    QString::fromStdString(row.interest),
                                QString::fromStdString(row.principal),  QString::fromStdString(row.newBalance),
                                QString::fromStdString(row.totalPayment), QString::fromStdString(row.totalInterest),
                                QString::fromStdString(row.totalPrincipal)};
        const QStringList engine{QString::number(k),           money(m.opening),   money(m.payment),
                                 money(m.interest),            money(m.payment - m.interest), money(m.closing),
                                 money(m.totalPaid),           money(m.totalInterest), money(m.principalPaid)};
        QCOMPARE(shown, engine);
    }
    QVERIFY(schedule.Complete());
}

void TestScheduleFigures::decemberRowsAndYearlyTotals_data()
{
    QTest::addColumn<bool>("loan");
    QTest::newRow("card") << false;
    QTest::newRow("loan") << true;
}

void TestScheduleFigures::decemberRowsAndYearlyTotals()
{
    QFETCH(bool, loan);
    const std::vector<Month> months = Run(loan ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining, 60);
    const auto &december = loan ? DecemberLoan() : DecemberCard();
    const auto &yearly = loan ? YearlyLoan() : YearlyCard();
    for (int year = 1; year <= YearCount; ++year) {
        const Month &m = months[std::size_t(12 * year - 1)];
        QCOMPARE(Row(december[std::size_t(year - 1)]), MonthRow(12 * year, m));
        const QStringList stored = Row(yearly[std::size_t(year - 1)]);
        const QStringList totals{QString::number(year), Dollars(m.totalPaid),     Dollars(m.totalInterest), stored[3],
                                 Dollars(m.principalPaid), stored[5], Dollars(m.closing)};
        QCOMPARE(stored, totals);
        QVERIFY2(ShareFits(stored[3], m.totalInterest, m.totalPaid), qPrintable(stored[3]));
        QVERIFY2(ShareFits(stored[5], m.principalPaid, m.totalPaid), qPrintable(stored[5]));
        QCOMPARE(Hundredths(stored[3]) + Hundredths(stored[5]), 10000);
    }
}

void TestScheduleFigures::payment60Shares()
{
    for (bool loan : {false, true}) {
        const Month m = Run(loan ? PaymentMethod::pmConstant : PaymentMethod::pmDeclining, 60).back();
        const SixByteReal principal = StoreReal(m.payment - m.interest);
        const QStringList stored = Row(loan ? Payment60Loan() : Payment60Card());
        const QStringList engine{QStringLiteral("60"), Dollars(m.payment), Dollars(m.interest), stored[3],
                                 Dollars(principal),   stored[5]};
        QCOMPARE(stored, engine);
        QVERIFY2(ShareFits(stored[3], m.interest, m.payment), qPrintable(stored[3]));
        QVERIFY2(ShareFits(stored[5], principal, m.payment), qPrintable(stored[5]));
        QCOMPARE(Hundredths(stored[3]) + Hundredths(stored[5]), 10000);
    }
}

void TestScheduleFigures::newPurchases()
{
    const SixByteReal purchase = StoreReal(60.0L);
    QCOMPARE(QString::fromLatin1(PurchaseText), QStringLiteral("+   ") + Dollars(purchase));

    PayoffRun r = StartRun(PaymentMethod::pmDeclining);
    std::vector<Month> months{Record(r, r.StartBalance)};
    months.push_back(Step(r));
    months.push_back(Step(r));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(Row(PurchasesFirstBlock()[std::size_t(k)]), MonthRow(k + 1, months[std::size_t(k)]));

    r.Balance = StoreReal(r.Balance + purchase);
    QCOMPARE(QString::fromLatin1(NewBalance1Text), Dollars(r.Balance));

    // On the grown balance the table's minimum is 2.5 % of the balance in
    // whole dollars; the month itself (interest, principal, new balance) is
    // the engine's, run with that payment.
    for (int k = 0; k < 3; ++k) {
        const auto &row = PurchasesSecondBlock()[std::size_t(k)];
        const SixByteReal payment = MoneyToReal(std::string(row[2]).substr(1));
        QCOMPARE(Cents(payment), std::int64_t(RoundEven(r.Balance * 0.025L)) * 100);
        r.Method = PaymentMethod::pmConstant;
        r.FirstPayment = payment;
        QCOMPARE(Row(row), MonthRow(k + 4, Step(r)));
    }

    r.Balance = StoreReal(r.Balance + purchase);
    QCOMPARE(QString::fromLatin1(NewBalance2Text), Dollars(r.Balance));
}

void TestScheduleFigures::skippedPayment()
{
    PayoffRun r = StartRun(PaymentMethod::pmDeclining);
    while (r.Months < 9)
        Step(r);
    PayoffRun skipped = r;
    std::vector<Month> paid;
    for (int k = 10; k <= 12; ++k)
        paid.push_back(Step(r));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(Row(NoSkippedPayment()[std::size_t(k)]), MonthRow(k + 10, paid[std::size_t(k)]));

    Step(skipped);
    Step(skipped);
    skipped.Method = PaymentMethod::pmConstant;
    skipped.FirstPayment = SixByteReal(); // nothing paid: the interest joins the balance
    const Month m = Step(skipped);
    for (int k = 0; k < 2; ++k)
        QCOMPARE(Row(SkippedPayment12()[std::size_t(k)]), Row(NoSkippedPayment()[std::size_t(k)]));
    const QStringList engine{QStringLiteral("12"), Dollars(m.opening), Dollars(m.payment), Dollars(m.interest),
                             QStringLiteral("$0.00"), Dollars(m.closing)};
    QCOMPARE(Row(SkippedPayment12()[2]), engine);
}

QTEST_APPLESS_MAIN(TestScheduleFigures)
#include "tst_schedulefigures.moc"
