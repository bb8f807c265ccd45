#include "numeric/NumberText.h"

#include <QtTest>

#include <limits>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void realToMoney_data();
    void realToMoney();
    void commaTableOverEveryLength();
    void intToCommaStr_data();
    void intToCommaStr();
    void moneyToReal_data();
    void moneyToReal();
    void moneyToRealOverflow();
    void roundTripGivesTheCent();
    void moneyStyles_data();
    void moneyStyles();
    void centsText_data();
    void centsText();
    void groupThousands_data();
    void groupThousands();
    void decimalText_data();
    void decimalText();
    void wholeDollars_data();
    void wholeDollars();
    void monthsAndPaymentRuns();
    void axisStep_data();
    void axisStep();
};

void TestNumberText::realToMoney_data()
{
    // Column types must match the row values and the QFETCH types exactly, so zero is written as
    // 0.0 and not as 0.
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("half") << 0.5 << "0.50";
    QTest::newRow("999.99") << 999.99 << "999.99";
    // The carry from rounding adds an integer digit, so commas have to be placed after the
    // rounding.
    QTest::newRow("rounds into commas") << 999.996 << "1,000.00";
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
    // Grouping stops above 13 integer digits: this amount prints bare, while the 13-digit row
    // below still gets its four commas.
    QTest::newRow("14 digits, no commas") << 10000000000000.0 << "10000000000000.00";
    QTest::newRow("negative thousands") << -1234.5 << "-1,234.50";
    // The minus must not count as a digit. If it did, -123.45 would look four characters long and
    // print as -,123.45.
    QTest::newRow("negative hundreds") << -123.45 << "-123.45";
    QTest::newRow("negative 6 digits") << -123456.78 << "-123,456.78";
    QTest::newRow("negative rounds to zero") << -0.001 << "-0.00";
    // 0.125 is exact in binary, so this is a true tie. It goes up to 0.13, where rounding half to
    // even would give 0.12.
    QTest::newRow("half cent rounds up") << 0.125 << "0.13";
    QTest::newRow("13 digits") << 1000000000000.0 << "1,000,000,000,000.00";
    QTest::newRow("2^126 cut to 18 digits") << std::ldexp(1.0, 126)
                                            << "85070591730234615800000000000000000000.00";
}

void TestNumberText::realToMoney()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RealToMoney(StoreReal(amount))), text);
}

void TestNumberText::commaTableOverEveryLength()
{
    // Digits 1..9 repeating: each length from 1 to 16 integer digits.
    const char *expected[] = {
        "1.25", "12.25", "123.25", "1,234.25", "12,345.25", "123,456.25", "1,234,567.25",
        "12,345,678.25", "123,456,789.25", "1,234,567,891.25", "12,345,678,912.25",
        "123,456,789,123.00", "1,234,567,891,234.00",
        "12345678912352.00", // above 2^43 a kept value moves in steps of 16
    };
    std::string digits;
    for (int n = 1; n <= 14; ++n) {
        // Appends 1 to 9 and then starts again at 1: n = 9 adds 9 and n = 10 adds 1, giving
        // 1234567891.
        digits += char('0' + (n - 1) % 9 + 1);
        // The quarter is dropped for long numbers because kept values grow too far apart. Near 1.2
        // * 10^12 they are 2 apart, so the cents can only be .00.
        const Working v = std::stold(digits) + (n <= 11 ? 0.25L : 0.0L);
        QCOMPARE(QString::fromStdString(RealToMoney(StoreReal(v))), QString(expected[n - 1]));
    }
}

void TestNumberText::intToCommaStr_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("999") << qint64(999) << "999";
    QTest::newRow("1000") << qint64(1000) << "1,000";
    QTest::newRow("12345") << qint64(12345) << "12,345";
    QTest::newRow("123456") << qint64(123456) << "123,456";
    QTest::newRow("1234567") << qint64(1234567) << "1,234,567";
    QTest::newRow("12345678") << qint64(12345678) << "12,345,678";
    QTest::newRow("123456789") << qint64(123456789) << "123,456,789";
    QTest::newRow("max") << qint64(INT32_MAX) << "2,147,483,647";
    QTest::newRow("min") << qint64(INT32_MIN) << "-2,147,483,648";
    QTest::newRow("-1234") << qint64(-1234) << "-1,234";
    QTest::newRow("-123") << qint64(-123) << "-123";
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("beyond 32 bits") << qint64(4294967296) << "4,294,967,296";
}

void TestNumberText::intToCommaStr()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToCommaStr(value)), text);
    // The same figure without its commas, as a field or a month column
    // shows it.
    QCOMPARE(QString::fromStdString(PlainIntText(value)), QString(text).remove(','));
}

void TestNumberText::moneyToReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("commas") << "1,234.56" << 1234.56;
    // Blanks are dropped wherever they stand, so 1 and 234 join into 1234 instead of the reading
    // ending at the gap.
    QTest::newRow("blanks anywhere") << " 1 234 " << 1234.0;
    QTest::newRow("negative") << "-12.5" << -12.5;
    QTest::newRow("no integer digits") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("13 digits") << "1,234,567,890,123.45" << 1234567890123.45;
    // Reading keeps the third decimal; rounding to cents belongs to the printing side.
    QTest::newRow("not cut to cents") << "1,234.567" << 1234.567;
    QTest::newRow("display with trailing blanks") << "9,897.00   " << 9897.0;
    // Not numbers: the documented answer is 0.
    QTest::newRow("dollar sign") << "$25.00" << 0.0;
    QTest::newRow("percent") << "12%" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    // An exponent mark with no digits makes the whole text invalid, so the answer is 0 and not the
    // 1 before it.
    QTest::newRow("bare exponent") << "1e" << 0.0;
}

void TestNumberText::moneyToReal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // Storing the expected value too gives both sides the same rounding, so equality holds for
    // 1234.567, which is not exact in binary.
    QCOMPARE(MoneyToReal(text.toStdString()).value(), StoreReal(value).value());
}

void TestNumberText::moneyToRealOverflow()
{
    // Stored values end just below 2^127, about 1.7 * 10^38, so 1e39 is out of range.
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, MoneyToReal("1e39"));
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, MoneyToReal("1e99999999999"));
    // Too small is not an error: 1e-39 lies below 2^-128, about 2.9 * 10^-39, and becomes zero.
    QCOMPARE(MoneyToReal("1e-39").value(), 0.0L);
}

void TestNumberText::roundTripGivesTheCent()
{
    // Amounts across the calculators' range, read back from their own text.
    for (Working v : {0.0L, 0.004L, 0.005L, 17.985L, 2487.894L, 4587.885L, 240717.83L, 21474836.47L,
                      -52.5L}) {
        const SixByteReal stored = StoreReal(v);
        const SixByteReal back = MoneyToReal(RealToMoney(stored));
        // Printing a second time must give the same text, so repeated display and reading cannot
        // drift by a cent.
        QCOMPARE(RealToMoney(back), RealToMoney(stored));
        // Printing moves an amount by at most half a cent; 17.985 sits right on that limit, and
        // the 1e-9 leaves a little room for binary rounding.
        QVERIFY(std::fabs(back.value() - stored.value()) <= 0.005L + 1e-9L);
    }
}

void TestNumberText::moneyStyles_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("commas");
    QTest::addColumn<bool>("dollarSign");
    QTest::addColumn<QString>("text");
    QTest::newRow("dollars") << 2487.894 << true << true << "$2,487.89";
    // Putting the dollar sign in front of finished money text would give $-0.01, so the sign has
    // to be handled separately.
    QTest::newRow("a negative amount's sign goes before the $") << -0.01 << true << true << "-$0.01";
    QTest::newRow("negative thousands in dollars") << -1234.5 << true << true << "-$1,234.50";
    QTest::newRow("negative rounding to zero keeps its sign") << -0.001 << true << true << "-$0.00";
    QTest::newRow("dollars without commas") << 2100.0 << false << true << "$2100.00";
    QTest::newRow("plain") << 1234567.891 << false << false << "1234567.89";
    QTest::newRow("plain negative") << -1234.5 << false << false << "-1234.50";
    QTest::newRow("plain half cent up") << 0.125 << false << false << "0.13";
}

void TestNumberText::moneyStyles()
{
    QFETCH(double, amount);
    QFETCH(bool, commas);
    QFETCH(bool, dollarSign);
    QFETCH(QString, text);
    // The style is filled by position, commas first and then the dollar sign. Both are bools, so a
    // swap would still compile.
    QCOMPARE(QString::fromStdString(MoneyText(StoreReal(amount), {commas, dollarSign})), text);
    // The calculators' named forms are the same texts.
    if (commas && dollarSign)
        QCOMPARE(QString::fromStdString(RealToDollars(StoreReal(amount))), text);
    // The row with a dollar sign but no commas meets neither condition, so only MoneyText is
    // checked there.
    if (!commas && !dollarSign)
        QCOMPARE(QString::fromStdString(RealToFixed2(StoreReal(amount))), text);
}

void TestNumberText::centsText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<bool>("commas");
    QTest::addColumn<QString>("text");
    // The qint64 casts are needed because a plain 0 is an int, which does not match the column
    // type.
    QTest::newRow("zero") << qint64(0) << true << "0.00";
    QTest::newRow("under a dime") << qint64(5) << true << "0.05";
    QTest::newRow("a year's payments") << qint64(60000) << true << "600.00";
    QTest::newRow("millions") << qint64(123456789) << true << "1,234,567.89";
    QTest::newRow("without commas") << qint64(140463) << false << "1404.63";
    QTest::newRow("negative") << qint64(-10500) << false << "-105.00";
    // -5 / 100 is 0 in integers and carries no sign, so the minus has to be taken from the cents
    // and not from the dollar part.
    QTest::newRow("negative cents") << qint64(-5) << true << "-0.05";
    // The magnitude is one more than the largest qint64, so the digits cannot come from a plain
    // negation.
    QTest::newRow("the smallest 64-bit number") << std::numeric_limits<qint64>::min() << false
                                                << "-92233720368547758.08";
}

void TestNumberText::centsText()
{
    QFETCH(qint64, cents);
    QFETCH(bool, commas);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CentsText(cents, {commas, false})), text);
}

void TestNumberText::groupThousands_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("three") << "999" << "999";
    QTest::newRow("four") << "1000" << "1,000";
    // Groups are counted from the right: ten digits leave one in front and then three groups of
    // three.
    QTest::newRow("ten") << "2147483647" << "2,147,483,647";
    QTest::newRow("thirteen") << "1000000000000" << "1,000,000,000,000";
    QTest::newRow("fourteen: none") << "10000000000000" << "10000000000000";
}

void TestNumberText::groupThousands()
{
    QFETCH(QString, digits);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(GroupThousands(digits.toStdString())), text);
}

void TestNumberText::decimalText_data()
{
    QTest::addColumn<qint64>("scaled");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("a rate in hundredths") << qint64(1790) << 2 << "17.90";
    QTest::newRow("a share in tenths") << qint64(30) << 1 << "3.0";
    QTest::newRow("below one") << qint64(5) << 2 << "0.05";
    QTest::newRow("zero") << qint64(0) << 1 << "0.0";
    QTest::newRow("negative below one") << qint64(-5) << 2 << "-0.05";
    QTest::newRow("no decimals") << qint64(7) << 0 << "7";
    QTest::newRow("no commas") << qint64(123456) << 2 << "1234.56";
    QTest::newRow("the lowest") << std::numeric_limits<qint64>::min() << 2 << "-92233720368547758.08";
}

void TestNumberText::decimalText()
{
    QFETCH(qint64, scaled);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(DecimalText(scaled, decimals)), text);
}

void TestNumberText::wholeDollars_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "$0";
    QTest::newRow("thousands") << 3294.0 << "$3,294";
    QTest::newRow("rounds to the dollar") << 1234.49 << "$1,234";
    // Ties move away from zero here, so 2.5 gives $3 and -2.5 gives -$3; rounding half to even
    // would give 2 for both.
    QTest::newRow("a half dollar away from zero") << 2.5 << "$3";
    QTest::newRow("negative half away from zero") << -2.5 << "-$3";
    QTest::newRow("millions") << 21474836.47 << "$21,474,836";
}

void TestNumberText::wholeDollars()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(WholeDollarsText(StoreReal(amount))), text);
}

void TestNumberText::monthsAndPaymentRuns()
{
    QCOMPARE(QString::fromStdString(MonthsText(0)), QString("0 Yr 0 Mo"));
    QCOMPARE(QString::fromStdString(MonthsText(57)), QString("4 Yr 9 Mo"));
    QCOMPARE(QString::fromStdString(MonthsText(3144)), QString("262 Yr 0 Mo"));
    // 178956970 * 12 + 7 is exactly 2147483647, so the largest int must split without overflow.
    QCOMPARE(QString::fromStdString(MonthsText(INT32_MAX)), QString("178956970 Yr 7 Mo"));

    // No runs give empty text, with no stray noun or separator.
    QCOMPARE(QString::fromStdString(PaymentRunsText({})), QString());
    QCOMPARE(QString::fromStdString(PaymentRunsText({{1, StoreReal(34.46L)}})), QString("1 payment of $34.46"));
    // Only the first run carries the noun, plural for 20 and singular for 1; later runs are joined
    // with ", then" and give just count and amount.
    QCOMPARE(QString::fromStdString(PaymentRunsText({{20, StoreReal(32)}, {1, StoreReal(34.46L)}})),
             QString("20 payments of $32.00, then 1 of $34.46"));
    QCOMPARE(QString::fromStdString(
                 PaymentRunsText({{2, StoreReal(1500)}, {3, StoreReal(25)}, {1, StoreReal(0.07L)}})),
             QString("2 payments of $1,500.00, then 3 of $25.00, then 1 of $0.07"));
}

void TestNumberText::axisStep_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("maxSteps");
    QTest::addColumn<bool>("quarters"); // the ladder 1, 2, 2.5, 5 instead of 1, 2, 5
    QTest::addColumn<double>("step");
    QTest::newRow("nothing to cover") << 0.0 << 6.0 << true << 1.0;
    // 3 / 6 would allow a step of 0.5, but the result does not go below one unit.
    QTest::newRow("never below one") << 3.0 << 6.0 << true << 1.0;
    // The limit is inclusive: six steps of 1 cover 6 exactly, while a span of 6.01 needs the next
    // rung, 2.
    QTest::newRow("exactly six steps") << 6.0 << 6.0 << true << 1.0;
    QTest::newRow("just over six") << 6.01 << 6.0 << true << 2.0;
    QTest::newRow("two and a half") << 2100.0 << 6.0 << true << 500.0;
    // 1400 / 6 is about 233.3. With 2.5 on the ladder 250 is the first step that is large enough;
    // without it the next one is 500.
    QTest::newRow("quarters of a power") << 1400.0 << 6.0 << true << 250.0;
    QTest::newRow("the 1-2-5 ladder skips 2.5") << 1400.0 << 6.0 << false << 500.0;
    QTest::newRow("ten years in ten steps") << 10.0 << 10.0 << false << 1.0;
    QTest::newRow("262 years") << 262.0 << 10.0 << false << 50.0;
    QTest::newRow("a power of ten") << 1000.0 << 10.0 << false << 100.0;
}

void TestNumberText::axisStep()
{
    QFETCH(double, span);
    QFETCH(double, maxSteps);
    QFETCH(bool, quarters);
    QFETCH(double, step);
    QCOMPARE(quarters ? AxisStep(span, maxSteps, {1, 2, 2.5, 5}) : AxisStep(span, maxSteps), step);
    // Units scale the whole ladder: twelve months to a year.
    if (!quarters)
        QCOMPARE(AxisStep(span * 12, maxSteps, {1, 2, 5}, 12), step * 12);
}

// The tests need no QCoreApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
