/*
 * Checks the six-byte real and the arithmetic around it: how StoreReal rounds and limits a working
 * value, how the bits are laid out, and how values are rounded or cut to integers and cents. The
 * store tests build inputs bit by bit, so ties and range ends are hit exactly. Out-of-range and
 * invalid inputs must throw FloatingPointError, while values that are too small become zero. The
 * last test checks that the working type and its constants carry 64 significant bits.
 */
#include "numeric/SixByteReal.h"

#include <QtTest>
#include <cmath>

// Builds a working value from a 64-bit significand and a binary exponent:
// mant * 2^(exp - 63).
static Working fromParts(std::uint64_t mant, int exp, bool negative = false)
{
    // With the top bit of mant set, the result lies in [2^exp, 2^(exp+1)). The cast is exact only
    // if Working holds 64 significant bits.
    const Working v = std::ldexp(static_cast<Working>(mant), exp - 63);
    return negative ? -v : v;
}

class TestSixByteReal : public QObject {
    Q_OBJECT
private slots:
    void storeRounding_data();
    void storeRounding();
    void storeRange_data();
    void storeRange();
    void storageImage();
    void roundEven_data();
    void roundEven();
    void intAndFracPart();
    void cents_data();
    void cents();
    void constantsAreNearestWorkingValues();
};

void TestSixByteReal::storeRounding_data()
{
    QTest::addColumn<quint64>("mantissa"); // 64-bit significand, leading bit set
    QTest::addColumn<bool>("negative");
    QTest::addColumn<quint64>("expected"); // significand after the store
    QTest::addColumn<int>("exponentShift");

    const quint64 one = quint64(1) << 63;
    // The store keeps the top 40 of the 64 bits, so bit 24 is the last one kept and bits 0 to 23
    // decide the rounding.
    const quint64 ulp = quint64(1) << 24;  // last kept bit
    const quint64 half = quint64(1) << 23; // first dropped bit
    QTest::newRow("exact") << (one | ulp) << false << (one | ulp) << 0;
    QTest::newRow("below half drops") << (one | (half - 1)) << false << one << 0;
    // This row tells the tie rules apart: half to even would drop back to one, while rounding away
    // from zero adds an ulp.
    QTest::newRow("tie rounds away") << (one | half) << false << (one | ulp) << 0;
    QTest::newRow("tie rounds away, odd") << (one | ulp | half) << false << (one | (2 * ulp)) << 0;
    QTest::newRow("negative tie away") << (one | half) << true << (one | ulp) << 0;
    QTest::newRow("above half") << (one | half | 1) << false << (one | ulp) << 0;
    // All ones round up past the top bit, so the significand returns to one and the exponent grows
    // by 1.
    QTest::newRow("carry into exponent") << ~quint64(0) << false << one << 1;
}

void TestSixByteReal::storeRounding()
{
    QFETCH(quint64, mantissa);
    QFETCH(bool, negative);
    QFETCH(quint64, expected);
    QFETCH(int, exponentShift);
    // These exponents stay inside the stored range even after the carry, so only rounding is
    // tested here.
    for (int exp : {0, 10, -20, 100, -120}) {
        const SixByteReal s = StoreReal(fromParts(mantissa, exp, negative));
        QCOMPARE(s.value(), fromParts(expected, exp + exponentShift, negative));
    }
}

void TestSixByteReal::storeRange_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("outcome"); // 0 stored, 1 zero, 2 overflow, 3 invalid
    QTest::newRow("smallest kept") << std::ldexp(1.0, -128) << 0;
    // This is 0.9995 * 2^-128, yet it becomes zero instead of rounding up to the smallest kept
    // value.
    QTest::newRow("below smallest") << std::ldexp(1.999, -129) << 1;
    QTest::newRow("largest kept") << std::ldexp(1.0 - std::ldexp(1.0, -40), 127) << 0;
    QTest::newRow("2^127") << std::ldexp(1.0, 127) << 2;
    // The 41 one bits are a tie at the 40th, so the store rounds up to 2^127, which is already out
    // of range.
    QTest::newRow("rounds up to 2^127") << std::ldexp(1.0 - std::ldexp(1.0, -41), 127) << 2;
    QTest::newRow("-2^127") << -std::ldexp(1.0, 127) << 2;
    QTest::newRow("infinity") << HUGE_VAL << 2;
    QTest::newRow("nan") << std::nan("") << 3;
    QTest::newRow("negative zero") << -0.0 << 1;
}

void TestSixByteReal::storeRange()
{
    QFETCH(double, input);
    QFETCH(int, outcome);
    try {
        const SixByteReal s = StoreReal(input);
        // An input that should have thrown but was stored fails here.
        QVERIFY(outcome == 0 || outcome == 1);
        if (outcome == 1) {
            QCOMPARE(s.bits(), quint64(0));
            // 0.0 and -0.0 compare equal, so the sign needs its own check.
            QVERIFY(!std::signbit(static_cast<double>(s.value())));
        } else {
            QCOMPARE(static_cast<double>(s.value()), input);
        }
    } catch (const FloatingPointError &e) {
        // An unexpected throw for outcome 0 or 1 fails here too, since the left side is always 2
        // or 3.
        QCOMPARE(int(e.kind() == FloatingPointError::Kind::Overflow ? 2 : 3), outcome);
        QCOMPARE(QString(e.what()), outcome == 2 ? QString("Floating point overflow")
                                                 : QString("Invalid floating point operation"));
    }
}

void TestSixByteReal::storageImage()
{
    // 1.0: exponent byte 129, fraction 0, sign 0.
    QCOMPARE(StoreReal(1.0L).bits(), quint64(129));
    // -0.75 = -1.1b * 2^-1: exponent byte 128, top fraction bit, sign bit.
    QCOMPARE(StoreReal(-0.75L).bits(), (quint64(1) << 47) | (quint64(1) << 46) | 128);
    for (Working v : {0.0149167L, 2100.0L, -31.33L, 1e30L, 3e-38L}) {
        const SixByteReal s = StoreReal(v);
        // The value is already stored, so going through the bits must return it unchanged,
        // whatever its sign or size.
        QCOMPARE(SixByteReal::fromBits(s.bits()).value(), s.value());
    }
}

void TestSixByteReal::roundEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    QTest::newRow("half to even down") << 2.5 << 2;
    QTest::newRow("half to even up") << 3.5 << 4;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("just above half") << 2.5000001 << 3;
    QTest::newRow("int max") << 2147483647.0 << INT32_MAX;
    QTest::newRow("int min") << -2147483648.0 << INT32_MIN;
}

void TestSixByteReal::roundEven()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(RoundEven(x), expected);
}

void TestSixByteReal::intAndFracPart()
{
    QCOMPARE(IntPart(254.9999L), 254.0L);
    // The cut is toward zero, where a floor would give -4. FracPart keeps the sign, so -3 and
    // -0.75 add up to -3.75 again.
    QCOMPARE(IntPart(-3.75L), -3.0L);
    QCOMPARE(IntPart(7.0L), 7.0L);
    // 2^70 is too big for a 64-bit integer, so a cut that goes through one would fail here.
    QCOMPARE(IntPart(0x1p70L + 0.0L), 0x1p70L);
    QCOMPARE(FracPart(-3.75L), -0.75L);
    QCOMPARE(FracPart(12.5L), 0.5L);
    // The first two values are one step outside the int range at either end.
    for (Working bad : {2147483648.0L, -2147483649.0L, 1e20L})
        QVERIFY_THROWS_EXCEPTION(FloatingPointError, RoundEven(bad));
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, RoundEven(std::nanl("")));
}

void TestSixByteReal::cents_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded"); // RoundToCents(StoreReal(x))
    QTest::addColumn<double>("cut");     // TruncToCents(x)
    QTest::newRow("interest of Card 2") << 31.32507 << 31.33 << 31.32;
    // 12.5 cents is a tie and goes to the even 12, unlike a tie in StoreReal, which moves away
    // from zero.
    QTest::newRow("half cent to even") << 0.125 << 0.12 << 0.12;
    QTest::newRow("negative") << -1.999 << -2.0 << -1.99;
}

void TestSixByteReal::cents()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    QFETCH(double, cut);
    QCOMPARE(RoundToCents(StoreReal(x)).value(), StoreReal(rounded).value());
    QCOMPARE(TruncToCents(x).value(), StoreReal(cut).value());
    // 21474836.48 is 2,147,483,648 cents, one more than a 32-bit int can hold.
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, RoundToCents(StoreReal(21474836.48L)));
}

void TestSixByteReal::constantsAreNearestWorkingValues()
{
    // Each constant times its denominator lands within half an ulp of 1.
    const Working ulpOfOne = 0x1p-63L;
    // A twelfth kept only to double precision would miss 1 by about 2^-54 and fail this bound.
    QVERIFY(std::fabs(wp::OneTwelfth * 12 - 1) <= ulpOfOne);
    QVERIFY(std::fabs(wp::OneTwelveHundredth * 1200 - 1) <= ulpOfOne);
    QVERIFY(std::fabs(wp::OneThirtySixth * 36 - 1) <= ulpOfOne);
    // A twelfth lies between 2^-4 and 2^-3, so with 64 significant bits its neighbour is 2^-67
    // away. A narrower Working type would show a larger gap.
    QCOMPARE(std::nextafter(wp::OneTwelfth, 1.0L) - wp::OneTwelfth, 0x1p-67L);
}

QTEST_APPLESS_MAIN(TestSixByteReal)
#include "tst_sixbytereal.moc"
