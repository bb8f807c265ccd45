/*
 * Checks money text in both directions: amounts printed with two decimals and commas, integers
 * printed with commas, and typed text read back as a number. Amounts pass through StoreReal first,
 * so the printed text reflects the six-byte value and not the raw double. A slot ending in _data
 * fills a table, and Qt Test then runs the slot of the same name once per row; the other slots
 * carry their own inputs. The round-trip test joins both directions by printing an amount and
 * reading that text back.
 */
#include "numeric/MoneyText.h"

#include <QtTest>

class TestMoneyText : public QObject {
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
};

void TestMoneyText::realToMoney_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("half") << 0.5 << "0.50";
    QTest::newRow("999.99") << 999.99 << "999.99";
    // Rounding has to come before grouping: 999.996 has three integer digits, but its rounded text
    // has four and needs a comma.
    QTest::newRow("rounds into commas") << 999.996 << "1,000.00";
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
    QTest::newRow("14 digits, no commas") << 10000000000000.0 << "10000000000000.00";
    QTest::newRow("negative thousands") << -1234.5 << "-1,234.50";
    QTest::newRow("negative hundreds") << -123.45 << "-123.45";
    QTest::newRow("negative 6 digits") << -123456.78 << "-123,456.78";
    // The minus comes from the amount itself, so it stays even when the rounded digits are all
    // zero.
    QTest::newRow("negative rounds to zero") << -0.001 << "-0.00";
    QTest::newRow("half cent rounds up") << 0.125 << "0.13";
    QTest::newRow("13 digits") << 1000000000000.0 << "1,000,000,000,000.00";
    // 2^126 has 38 digits and starts 85070591730234615865. The first 18 are kept and the rest
    // become zeros; the next digit is 6, so rounding would have ended in 159 instead of 158.
    QTest::newRow("2^126 cut to 18 digits") << std::ldexp(1.0, 126)
                                            << "85070591730234615800000000000000000000.00";
}

void TestMoneyText::realToMoney()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RealToMoney(StoreReal(amount))), text);
}

void TestMoneyText::commaTableOverEveryLength()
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
        digits += char('0' + (n - 1) % 9 + 1);
        // A quarter is exact in binary, so these rows test the commas and not the rounding. At 13
        // digits kept values are 2 apart and could not hold it.
        const Working v = std::stold(digits) + (n <= 11 ? 0.25L : 0.0L);
        QCOMPARE(QString::fromStdString(RealToMoney(StoreReal(v))), QString(expected[n - 1]));
    }
}

void TestMoneyText::intToCommaStr_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1000") << 1000 << "1,000";
    QTest::newRow("12345") << 12345 << "12,345";
    QTest::newRow("123456") << 123456 << "123,456";
    QTest::newRow("1234567") << 1234567 << "1,234,567";
    QTest::newRow("12345678") << 12345678 << "12,345,678";
    QTest::newRow("123456789") << 123456789 << "123,456,789";
    QTest::newRow("max") << INT32_MAX << "2,147,483,647";
    // The magnitude 2,147,483,648 does not fit in an int, so simply negating the value would
    // overflow.
    QTest::newRow("min") << INT32_MIN << "-2,147,483,648";
    QTest::newRow("-1234") << -1234 << "-1,234";
    QTest::newRow("-123") << -123 << "-123";
    QTest::newRow("0") << 0 << "0";
}

void TestMoneyText::intToCommaStr()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToCommaStr(value)), text);
}

void TestMoneyText::moneyToReal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("commas") << "1,234.56" << 1234.56;
    QTest::newRow("blanks anywhere") << " 1 234 " << 1234.0;
    QTest::newRow("negative") << "-12.5" << -12.5;
    QTest::newRow("no integer digits") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("13 digits") << "1,234,567,890,123.45" << 1234567890123.45;
    QTest::newRow("not cut to cents") << "1,234.567" << 1234.567;
    QTest::newRow("display with trailing blanks") << "9,897.00   " << 9897.0;
    // Not numbers: the documented answer is 0.
    QTest::newRow("dollar sign") << "$25.00" << 0.0;
    QTest::newRow("percent") << "12%" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("bare exponent") << "1e" << 0.0;
}

void TestMoneyText::moneyToReal()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // The expected value takes the same store rounding, because 1234.56 has no exact binary form.
    QCOMPARE(MoneyToReal(text.toStdString()).value(), StoreReal(value).value());
}

void TestMoneyText::moneyToRealOverflow()
{
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, MoneyToReal("1e39"));
    // Here the exponent itself is too big for a 32-bit integer, yet the result must still be an
    // overflow error.
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, MoneyToReal("1e99999999999"));
    QCOMPARE(MoneyToReal("1e-39").value(), 0.0L);
}

void TestMoneyText::roundTripGivesTheCent()
{
    // Amounts across the calculators' range, read back from their own text.
    for (Working v : {0.0L, 0.004L, 0.005L, 17.985L, 2487.894L, 4587.885L, 240717.83L, 21474836.47L,
                      -52.5L}) {
        const SixByteReal stored = StoreReal(v);
        const SixByteReal back = MoneyToReal(RealToMoney(stored));
        // 2487.894 prints as 2,487.89 and reads back 0.004 lower, so the texts must agree while
        // the values may differ by half a cent.
        QCOMPARE(RealToMoney(back), RealToMoney(stored));
        QVERIFY(std::fabs(back.value() - stored.value()) <= 0.005L + 1e-9L);
    }
}

QTEST_APPLESS_MAIN(TestMoneyText)
#include "tst_moneytext.moc"
