// The fast kept-value arithmetic of the month loop against the plain
// working-precision model, bit for bit and error for error, on random values
// and on values built to sit on or one working ulp beside each rounding
// boundary.

#include "numeric/ReferenceModel.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

using numeric_detail::KeptAccess;

// The exact product of two 40-bit significands needs 80 bits.
__extension__ typedef unsigned __int128 U128;

namespace {

// What an operation gave: the double behind a kept value (so a stray sign of
// zero or a low bit shows too) or an integer; or the error it raised.
struct Outcome {
    std::uint64_t value = 0;
    int raised = -1; // FloatingPointError::Kind, or -1
    bool operator==(const Outcome &) const = default;
};

template <class F>
Outcome Catch(F f)
{
    try {
        const auto v = f();
        if constexpr (std::is_same_v<decltype(v), const SixByteReal>)
            return {std::bit_cast<std::uint64_t>(KeptAccess::get(v)), -1};
        else
            return {static_cast<std::uint64_t>(v), -1};
    } catch (const FloatingPointError &e) {
        return {0, int(e.kind())};
    }
}

QString Show(const Outcome &o)
{
    return o.raised >= 0 ? QString("raised %1").arg(o.raised) : QString("0x%1").arg(o.value, 16, 16, QChar('0'));
}

QString Show(Working x) { return QString::number(static_cast<double>(x), 'g', 17); }

// sig * 2^(exp - 39): a 40-bit significand with its leading bit, exp in -128..126.
SixByteReal Kept(std::uint64_t sig, int exp, bool negative = false)
{
    Q_ASSERT(sig >> 39 == 1 && exp >= -128 && exp <= 126);
    return SixByteReal::fromBits((std::uint64_t{negative} << 47) | ((sig & ((std::uint64_t{1} << 39) - 1)) << 8)
                                 | static_cast<std::uint64_t>(exp + 129));
}

// x as stored.
SixByteReal KeptOf(Working x) { return ref::StoreReal(x); }

// Where a working value sits against the boundaries of a 40-bit store.
enum class Near { Other, Tie, OneUlp };
Near Against40(Working w)
{
    const ref::X87Image image = ref::Decompose(w);
    const std::int64_t low = static_cast<std::int64_t>(image.significand & 0xffffff) - 0x800000;
    return low == 0 ? Near::Tie : (low == 1 || low == -1) ? Near::OneUlp : Near::Other;
}
// ... and against the half-integers of RoundEven.
Near AgainstHalf(Working w)
{
    if (!(std::fabs(w) < 0x1p62L))
        return Near::Other;
    const Working d = std::fabs(w - std::floor(w) - 0.5L);
    if (d == 0)
        return Near::Tie;
    const ref::X87Image image = ref::Decompose(w);
    return d == std::ldexp(1.0L, image.exponent - 63) ? Near::OneUlp : Near::Other;
}

struct Coverage {
    long cases = 0, ties = 0, oneUlp = 0, raised = 0;
    void count(Near n, const Outcome &o)
    {
        ++cases;
        ties += n == Near::Tie;
        oneUlp += n == Near::OneUlp;
        raised += o.raised >= 0;
    }
};

// Inverse of an odd number modulo 2^64 (Newton's iteration).
std::uint64_t InverseMod64(std::uint64_t a)
{
    std::uint64_t x = a;
    for (int i = 0; i < 6; ++i)
        x *= 2 - a * x;
    return x;
}

class Gen {
public:
    explicit Gen(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t bits(int n) { return n >= 64 ? rng_() : rng_() & ((std::uint64_t{1} << n) - 1); }
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin() { return rng_() & 1; }
    template <class T>
    T pick(std::initializer_list<T> list) { return list.begin()[range(0, int(list.size()) - 1)]; }

    // A 40-bit significand: uniform, short (trailing zeros, so sums and
    // products come out exact), all ones or a power of two.
    std::uint64_t significand()
    {
        std::uint64_t s = (std::uint64_t{1} << 39) | bits(39);
        switch (range(0, 7)) {
        case 0:
        case 1: s &= ~bits(range(0, 39)) | (std::uint64_t{1} << 39); break;
        case 2: s &= ~((std::uint64_t{1} << range(0, 39)) - 1); break;
        case 3: s = pick<std::uint64_t>({(std::uint64_t{1} << 40) - 1, std::uint64_t{1} << 39}); break;
        default: break;
        }
        return s | (std::uint64_t{1} << 39);
    }
    SixByteReal kept(int lo, int hi) { return keptAt(range(lo, hi)); }
    // Exponent e, or as near as the range allows.
    SixByteReal keptAt(int e) { return Kept(significand(), std::clamp(e, -128, 126), coin()); }

private:
    std::mt19937_64 rng_;
};

// Every field of a run, kept values as their doubles.
std::vector<std::uint64_t> Image(const PayoffRun &r)
{
    auto d = [](SixByteReal x) { return std::bit_cast<std::uint64_t>(KeptAccess::get(x)); };
    return {d(r.Apr), d(r.StartBalance), d(r.FirstPayment), std::uint64_t(r.Method), std::uint64_t(r.Extra),
            d(r.Rate), d(r.PaymentRatio), d(r.Balance), d(r.Payment), d(r.Interest), d(r.PrincipalPaid),
            d(r.TotalInterest), d(r.TotalPaid), std::uint64_t(r.Months), std::uint64_t(r.Years),
            std::uint64_t(r.RemMonths), d(r.AveragePayment), std::uint64_t(r.Progress), r.StopRequested,
            std::uint64_t(r.MonthLimit)};
}

// The fields in which two runs differ, or nothing.
QString Describe(const PayoffRun &a, const PayoffRun &b)
{
    if (Image(a) == Image(b))
        return {};
    QStringList diff;
    auto kept = [&](const char *name, SixByteReal x, SixByteReal y) {
        if (std::bit_cast<std::uint64_t>(KeptAccess::get(x)) != std::bit_cast<std::uint64_t>(KeptAccess::get(y)))
            diff << QString("%1 %2 / %3").arg(name, Show(x.value()), Show(y.value()));
    };
    auto whole = [&](const char *name, long long x, long long y) {
        if (x != y)
            diff << QString("%1 %2 / %3").arg(name).arg(x).arg(y);
    };
    kept("Apr", a.Apr, b.Apr);
    kept("StartBalance", a.StartBalance, b.StartBalance);
    kept("FirstPayment", a.FirstPayment, b.FirstPayment);
    whole("Method", int(a.Method), int(b.Method));
    whole("Extra", a.Extra, b.Extra);
    kept("Rate", a.Rate, b.Rate);
    kept("PaymentRatio", a.PaymentRatio, b.PaymentRatio);
    kept("Balance", a.Balance, b.Balance);
    kept("Payment", a.Payment, b.Payment);
    kept("Interest", a.Interest, b.Interest);
    kept("PrincipalPaid", a.PrincipalPaid, b.PrincipalPaid);
    kept("TotalInterest", a.TotalInterest, b.TotalInterest);
    kept("TotalPaid", a.TotalPaid, b.TotalPaid);
    whole("Months", a.Months, b.Months);
    whole("Years", a.Years, b.Years);
    whole("RemMonths", a.RemMonths, b.RemMonths);
    kept("AveragePayment", a.AveragePayment, b.AveragePayment);
    whole("Progress", a.Progress, b.Progress);
    whole("StopRequested", a.StopRequested, b.StopRequested);
    whole("MonthLimit", a.MonthLimit, b.MonthLimit);
    return diff.join(", ");
}

// Records every report, may change the run once from a chosen month on (as
// a window could: the engine must pick its figures up again), and stops it
// from another.
struct Recorder final : PayoffHooks {
    PayoffRun *run = nullptr;
    int stopFrom = 0;                // 0: never
    int changeFrom = 0, change = 0; // 0: never
    std::vector<PayoffRun> reports;
    void ReportProgress(const PayoffRun &r) override { reports.push_back(r); }
    void ProcessPendingEvents() override
    {
        PayoffRun &r = *run;
        if (changeFrom > 0 && r.Months >= changeFrom) {
            changeFrom = 0;
            switch (change) {
            case 0: // figures the engine shows but never reads, then stop: they must stay
                r.StopRequested = true;
                [[fallthrough]];
            case 1: // ... or be overwritten by the next month
                r.Progress = 4242;
                r.AveragePayment = StoreReal(1.5L);
                r.Years = -3;
                r.RemMonths = 99;
                break;
            case 2: r.Balance = StoreReal(r.Balance * 0x1p100L); break; // near the top of the range
            case 3: r.StartBalance = StoreReal(1e-30L); break;          // progress past the int32 range
            case 4: r.StartBalance = SixByteReal(); break;              // progress 0 / 0
            case 5: r.MonthLimit = r.Months + 3; break;
            case 6: r.Months = -2; break;                              // an average over 0 months
            default: r.Rate = StoreReal(r.Rate * 1e6L); break;         // interest past the cent count
            }
        }
        if (stopFrom > 0 && r.Months >= stopFrom)
            r.StopRequested = true;
    }
};

} // namespace

class TestFastPaths : public QObject {
    Q_OBJECT
private slots:
    void referenceStoreAgreesWithLibrary();
    void sums();
    void differencePlus();
    void products();
    void roundEvenOfProducts();
    void roundEvenOfQuotients();
    void centsOfEveryInt32();
    void roundToCents();
    void truncToCentsOfQuotients();
    void monthSteps();
    void wholeRuns();
};

// The reference store works on the x87 image, the library's on a double;
// both must be the same function.
void TestFastPaths::referenceStoreAgreesWithLibrary()
{
    Gen g(1);
    const std::uint64_t one = std::uint64_t{1} << 63, tie = std::uint64_t{1} << 23;
    std::vector<Working> specials = {0.0L, -0.0L, INFINITY, -INFINITY, NAN, 0x1p-16445L, 0x1p-128L, 0x1p127L,
                                     std::nextafter(0x1p-128L, 0.0L), std::nextafter(0x1p127L, 0.0L),
                                     0x1p127L - 0x1p86L, 0x1p127L - 0x1p87L, 1e4000L, -1e-4000L};
    long cases = 0;
    for (Working x : specials) {
        QCOMPARE(Show(Catch([&] { return StoreReal(x); })), Show(Catch([&] { return ref::StoreReal(x); })));
        ++cases;
    }
    for (int i = 0; i < 2000000; ++i) {
        std::uint64_t m = one | g.bits(63);
        switch (g.range(0, 5)) {
        case 0: m = (m & ~std::uint64_t{0xffffff}) | tie; break;                                  // exact tie
        case 1: m = (m & ~std::uint64_t{0xffffff}) | (tie + g.pick<std::uint64_t>({1, ~0ull})); break; // one ulp off
        case 2: m |= 0xffffff; break;                                                              // carries
        case 3: m &= ~std::uint64_t{0xffffff}; break;                                              // exact
        default: break;
        }
        if (g.range(0, 15) == 0)
            m = ~std::uint64_t{0}; // carries into the exponent
        const int e = g.coin() ? g.range(-131, 128) : g.range(-16382, 16383);
        const Working x = std::ldexp(static_cast<Working>(m), e - 63) * (g.coin() ? 1 : -1);
        const Outcome lib = Catch([&] { return StoreReal(x); }), reference = Catch([&] { return ref::StoreReal(x); });
        if (!(lib == reference))
            QFAIL(qPrintable(QString("StoreReal(%1): %2, reference %3").arg(Show(x), Show(lib), Show(reference))));
        ++cases;
    }
    qInfo("%ld stores", cases);
}

void TestFastPaths::sums()
{
    Gen g(2);
    Coverage cover;
    auto check = [&](SixByteReal a, SixByteReal b) {
        const Outcome sum = Catch([&] { return numeric_detail::StoreSum(a, b); });
        const Outcome refSum = Catch([&] { return ref::StoreReal(a + b); });
        const Outcome diff = Catch([&] { return numeric_detail::StoreDifference(a, b); });
        const Outcome refDiff = Catch([&] { return ref::StoreReal(a - b); });
        if (!(sum == refSum) || !(diff == refDiff))
            QFAIL(qPrintable(QString("%1 +- %2: %3 %4, reference %5 %6")
                                 .arg(Show(a.value()), Show(b.value()), Show(sum), Show(diff), Show(refSum), Show(refDiff))));
        cover.count(Against40(a + b), refSum);
        cover.count(Against40(a - b), refDiff);
    };
    // Random pairs, exponents apart by up to 70, across the whole range.
    for (int i = 0; i < 1000000; ++i) {
        const SixByteReal a = g.kept(-128, 126);
        const int e = int((a.bits() & 0xff)) - 129;
        check(a, g.keptAt(e - g.range(-70, 70)));
    }
    // The addend's low bits put the exact sum on a 40-bit tie, one working
    // ulp beside it, or closer than a working ulp (the working rounding lands
    // on the tie or away from it).
    for (int i = 0; i < 1000000; ++i) {
        const int e = g.pick({g.range(-128, -100), g.range(-30, 40), g.range(100, 126)});
        const SixByteReal a = Kept(g.significand(), e, g.coin());
        const int k = g.range(1, 41);
        std::uint64_t low;
        const std::uint64_t half = std::uint64_t{1} << (k - 1);
        const std::uint64_t ulp = k > 24 ? std::uint64_t{1} << (k - 24) : 1;
        switch (g.range(0, 5)) {
        case 0: low = half; break;
        case 1: low = half + ulp; break;
        case 2: low = half - ulp; break;
        case 3: low = half + (g.coin() ? 1 : -1) * std::int64_t(g.bits(std::max(0, k - 25))); break;
        case 4: low = half + (g.coin() ? 1 : -1) * std::int64_t(ulp / 2); break;
        default: low = (std::uint64_t{1} << k) - g.bits(std::max(1, k - 30)); break; // carries
        }
        std::uint64_t sig;
        int eb;
        if (k <= 39) {
            sig = (g.significand() >> k << k) | (low & ((std::uint64_t{1} << k) - 1)) | (std::uint64_t{1} << 39);
            eb = e - k;
        } else if (g.coin()) { // a hair above half an ulp of a
            sig = (std::uint64_t{1} << 39) + g.bits(g.range(0, 39));
            eb = e - 40;
        } else { // a hair below
            sig = (std::uint64_t{1} << 40) - 1 - g.bits(g.range(0, 38));
            eb = e - 41;
        }
        if (eb < -128)
            continue;
        const SixByteReal b = Kept(sig, eb, g.coin());
        check(a, b);
        check(b, a);
    }
    // An int32 added to a kept value (the extra money).
    for (int i = 0; i < 200000; ++i) {
        const SixByteReal a = g.kept(-40, 40);
        const std::int32_t n = static_cast<std::int32_t>(g.bits(g.range(1, 32)));
        const Outcome fast = Catch([&] { return numeric_detail::StoreSum(a, n); });
        const Outcome reference = Catch([&] { return ref::StoreReal(a + static_cast<Working>(n)); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("%1 + %2: %3, reference %4").arg(Show(a.value())).arg(n).arg(Show(fast), Show(reference))));
        cover.count(Against40(a + static_cast<Working>(n)), reference);
    }
    qInfo("%ld sums: %ld exact ties, %ld one working ulp off, %ld raised", cover.cases, cover.ties, cover.oneUlp, cover.raised);
    QVERIFY(cover.ties > 100000);
    QVERIFY(cover.oneUlp > 50000);
    QVERIFY(cover.raised > 1000);
}

// (a - b) + c, whose inner difference may need more than a double.
void TestFastPaths::differencePlus()
{
    Gen g(3);
    Coverage cover;
    long inexactInner = 0;
    for (int i = 0; i < 2000000; ++i) {
        const SixByteReal a = g.kept(-20, 40);
        const int e = int((a.bits() & 0xff)) - 129;
        const SixByteReal b = g.keptAt(e - g.range(-30, 30));
        SixByteReal c = g.keptAt(e - g.range(-45, 45));
        const Working t = a - b;
        if (g.coin() && t != 0 && static_cast<double>(t) == t) {
            // c's low bits put t + c on or beside a 40-bit tie.
            const int et = ref::Decompose(t).exponent;
            const int k = g.range(1, 39);
            const std::uint64_t half = std::uint64_t{1} << (k - 1);
            const std::int64_t ulp = k > 24 ? std::int64_t{1} << (k - 24) : 1; // of the working sum
            const std::uint64_t low = half + g.pick<std::int64_t>({0, 0, ulp, -ulp, 1, -1, std::int64_t(g.bits(4))});
            const std::uint64_t sig = ((g.significand() >> k << k) | (low & ((std::uint64_t{1} << k) - 1)))
                                      | (std::uint64_t{1} << 39);
            if (et - k >= -128 && et - k <= 126)
                c = Kept(sig, et - k, g.coin());
        }
        inexactInner += static_cast<double>(t) != t;
        const Outcome fast = Catch([&] { return numeric_detail::StoreDifferencePlus(a, b, c); });
        const Outcome reference = Catch([&] { return ref::StoreReal((a - b) + c); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("(%1 - %2) + %3: %4, reference %5")
                                 .arg(Show(a.value()), Show(b.value()), Show(c.value()), Show(fast), Show(reference))));
        cover.count(Against40((a - b) + c), reference);
    }
    qInfo("%ld cases: %ld exact ties, %ld one working ulp off, %ld with an inner difference beyond a double",
          cover.cases, cover.ties, cover.oneUlp, inexactInner);
    QVERIFY(cover.ties > 50000);
    QVERIFY(cover.oneUlp > 10000);
    QVERIFY(inexactInner > 100000);
}

void TestFastPaths::products()
{
    Gen g(4);
    Coverage cover;
    auto check = [&](SixByteReal a, SixByteReal b) {
        const Outcome fast = Catch([&] { return numeric_detail::StoreProduct(a, b); });
        const Outcome reference = Catch([&] { return ref::StoreReal(a * b); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("%1 * %2: %3, reference %4").arg(Show(a.value()), Show(b.value()), Show(fast), Show(reference))));
        cover.count(Against40(a * b), reference);
    };
    // Random pairs; their exponents reach past both ends of the range.
    for (int i = 0; i < 1000000; ++i)
        check(g.kept(-128, 126), g.kept(-128, 126));
    // A odd, B = (wanted low bits) / A modulo 2^39: the significand product
    // has its rounding bits chosen, on a tie, a working ulp or less beside it,
    // for 79- and 80-bit products alike.
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t A = g.significand() | 1;
        const int width = 39;
        const std::int64_t delta = g.pick<std::int64_t>(
            {0, 0, 1 << 15, -(1 << 15), 1 << 16, -(1 << 16), 1 << 14, -(1 << 14), 1, -1, std::int64_t(g.bits(15)), -std::int64_t(g.bits(15))});
        const std::uint64_t low = (g.coin() ? std::uint64_t{1} << 38 : 0) + delta;
        const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
        const std::uint64_t B = ((low * InverseMod64(A)) & mask) | (std::uint64_t{1} << 39);
        const int ea = g.pick({g.range(-20, 20), g.range(-128, 126)});
        const int eb = g.pick({g.range(-20, 20), g.range(-128, 126), g.range(-128 - ea - 2, -126 - ea), g.range(124 - ea, 127 - ea)});
        check(Kept(A, ea, g.coin()), Kept(B, std::clamp(eb, -128, 126), g.coin()));
    }
    // Significand products within 2^25 of 2^79 (about one in 2^14 is),
    // scaled to the ends of the range: the double product can round onto
    // 2^-128 from below.
    long edges = 0, crossing = 0;
    while (edges < 400) {
        const std::uint64_t A = (std::uint64_t{1} << 39) | g.bits(39);
        const int top = 79;
        const U128 target = U128{1} << top;
        const std::uint64_t B = std::uint64_t(target / A) + g.range(0, 1);
        const U128 p = U128{A} * B;
        const U128 gap = p > target ? p - target : target - p;
        if (B >> 39 != 1 || B >> 40 != 0 || gap >> 25 != 0)
            continue;
        ++edges;
        // a * b = p * 2^(ea + eb - 78), near 2^(top - 78 + ea + eb).
        for (int at : {-128, -127, 126, 127}) {
            const int ea = g.range(-60, 60), eb = at - (top - 78) - ea;
            if (eb < -128 || eb > 126)
                continue;
            const SixByteReal a = Kept(A, ea, g.coin()), b = Kept(B, eb, g.coin());
            check(a, b);
            crossing += std::fabs(a * b) < 0x1p-128L && std::fabs(KeptAccess::get(a) * KeptAccess::get(b)) == 0x1p-128;
        }
    }
    qInfo("%ld products at the ends of the range, %ld of them below 2^-128 but not in double", edges, crossing);
    QVERIFY(crossing > 10);
    qInfo("%ld products: %ld exact ties, %ld one working ulp off, %ld raised", cover.cases, cover.ties, cover.oneUlp, cover.raised);
    QVERIFY(cover.ties > 100000);
    QVERIFY(cover.oneUlp > 50000);
    QVERIFY(cover.raised > 10000);
}

// RoundEven(a * b): the payment in whole dollars.
void TestFastPaths::roundEvenOfProducts()
{
    Gen g(5);
    Coverage cover;
    auto check = [&](SixByteReal a, SixByteReal b) {
        const Outcome fast = Catch([&] { return numeric_detail::RoundEvenProduct(a, b); });
        const Outcome reference = Catch([&] { return ref::RoundEven(a * b); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("RoundEven(%1 * %2): %3, reference %4").arg(Show(a.value()), Show(b.value()), Show(fast), Show(reference))));
        cover.count(AgainstHalf(a * b), reference);
    };
    for (int i = 0; i < 1000000; ++i) {
        const SixByteReal a = g.kept(-10, 40);
        const int e = int((a.bits() & 0xff)) - 129;
        check(a, g.kept(-e - 12, -e + 34)); // products up to past 2^32
    }
    // a = odd A of ka bits, b = B (40 bits) scaled so the product has F
    // fraction bits, B chosen modulo 2^F to put the fraction on or beside
    // one half; from 25 bits on, A * B is wider than working precision.
    for (int i = 0; i < 1000000; ++i) {
        const int ka = g.range(1, 30);
        const std::uint64_t A = (std::uint64_t{1} << (ka - 1)) | g.bits(ka - 1) | 1;
        const int F = g.range(std::max(1, ka + 9), 39);
        const int length = ka + 40; // about: the product's bit length
        const std::int64_t ulp = length > 64 ? std::int64_t{1} << (length - 64) : 1;
        const std::int64_t delta = g.pick<std::int64_t>({0, 0, ulp, -ulp, ulp / 2, -(ulp / 2), 1, -1, std::int64_t(g.bits(6)), -std::int64_t(g.bits(6))});
        const std::uint64_t low = (std::uint64_t{1} << (F - 1)) + delta;
        const std::uint64_t B = ((low * InverseMod64(A)) & ((std::uint64_t{1} << F) - 1)) | (g.bits(39) >> F << F)
                                | (std::uint64_t{1} << 39);
        // a = A * 2^xa, b = B * 2^xb with xa + xb = -F.
        const int xa = g.range(-30, 10), xb = -F - xa;
        const SixByteReal a = Kept(A << (40 - ka), ka - 1 + xa, g.coin());
        const SixByteReal b = Kept(B, 39 + xb, g.coin());
        check(a, b);
    }
    qInfo("%ld cases: %ld on a half-integer, %ld one working ulp off, %ld raised", cover.cases, cover.ties, cover.oneUlp, cover.raised);
    QVERIFY(cover.ties > 100000);
    QVERIFY(cover.oneUlp > 50000);
    QVERIFY(cover.raised > 10000);
}

// RoundEven(a * 100 / b): progress in percent. Such a quotient is never
// within a working ulp of a half-integer without being one, so exact halves
// and their kept neighbours are the edge cases.
void TestFastPaths::roundEvenOfQuotients()
{
    Gen g(6);
    Coverage cover;
    auto check = [&](SixByteReal a, SixByteReal b) {
        const Outcome fast = Catch([&] { return numeric_detail::RoundEvenHundredfoldQuotient(a, b); });
        const Outcome reference = Catch([&] { return ref::RoundEven(a * 100 / b); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("RoundEven(%1 * 100 / %2): %3, reference %4").arg(Show(a.value()), Show(b.value()), Show(fast), Show(reference))));
        cover.count(AgainstHalf(a * 100 / b), reference);
    };
    for (int i = 0; i < 1000000; ++i) {
        const SixByteReal b = g.kept(-20, 40);
        const int e = int((b.bits() & 0xff)) - 129;
        check(g.kept(e - 12, e + 28), b);
    }
    check(StoreReal(1), SixByteReal()); // division by zero
    check(SixByteReal(), SixByteReal());
    for (int i = 0; i < 500000; ++i) {
        // b = 200 u 2^j, a = (2n + 1) u 2^j: the quotient is n + 1/2.
        const std::uint64_t u = g.bits(g.range(0, 8)) | 1;
        const std::int64_t n = std::int64_t(g.bits(g.range(0, 31))) - (g.coin() ? std::int64_t(g.bits(31)) : 0);
        const int j = g.range(-40, 40);
        const SixByteReal b = KeptOf(std::ldexp(static_cast<Working>(200 * u), j));
        SixByteReal a = KeptOf(std::ldexp(static_cast<Working>((2 * n + 1) * std::int64_t(u)), j));
        if (g.coin()) // the kept neighbours
            a = SixByteReal::fromBits(a.bits() + (g.coin() ? 256 : -256));
        check(a, b);
    }
    qInfo("%ld cases: %ld on a half-integer, %ld raised", cover.cases, cover.ties, cover.raised);
    QVERIFY(cover.ties > 100000);
    QVERIFY(cover.raised > 1000);
}

// k * 0.01 in double, rounded to 40 bits, against the store of the working
// product, for every int32 k.
void TestFastPaths::centsOfEveryInt32()
{
    const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::atomic<std::int64_t> firstBad{INT64_MAX};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (std::int64_t k = INT32_MIN + std::int64_t(t); k <= INT32_MAX; k += threads) {
                const double fast = KeptAccess::get(numeric_detail::CentsToKept(static_cast<double>(k)));
                const double reference = KeptAccess::get(ref::StoreReal(static_cast<Working>(k) * wp::Hundredth));
                if (std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(reference)) {
                    std::int64_t seen = firstBad.load();
                    while (k < seen && !firstBad.compare_exchange_weak(seen, k)) {
                    }
                    return;
                }
            }
        });
    for (std::thread &t : pool)
        t.join();
    QCOMPARE(firstBad.load(), INT64_MAX);
}

void TestFastPaths::roundToCents()
{
    Gen g(7);
    Coverage cover;
    auto check = [&](SixByteReal x) {
        const Outcome fast = Catch([&] { return RoundToCents(x); });
        const Outcome reference = Catch([&] { return ref::RoundToCents(x); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("RoundToCents(%1): %2, reference %3").arg(Show(x.value()), Show(fast), Show(reference))));
        cover.count(AgainstHalf(x * 100), reference);
    };
    for (int i = 0; i < 1000000; ++i)
        check(g.kept(-40, 40));
    // Half-cent ties: (2m + 1) / 8 dollars is 25m + 12.5 cents; and their
    // kept neighbours.
    for (int i = 0; i < 500000; ++i) {
        const std::int64_t m = std::int64_t(g.bits(g.range(0, 28))) * (g.coin() ? 1 : -1);
        SixByteReal x = KeptOf((2 * m + 1) / 8.0L);
        if (g.coin())
            x = SixByteReal::fromBits(x.bits() + (g.coin() ? 256 : -256));
        check(x);
    }
    // Around the ends of the int32 cent count.
    for (Working edge : {21474836.47L, 21474836.475L, 21474836.48L, 21474836.485L, 10737418.235L, 10737418.24L})
        for (int sign : {1, -1})
            for (int step = -300; step <= 300; ++step)
                check(SixByteReal::fromBits(KeptOf(edge * sign).bits() + std::int64_t(step) * 256));
    qInfo("%ld cases: %ld on a half cent, %ld raised", cover.cases, cover.ties, cover.raised);
    QVERIFY(cover.ties > 100000);
    QVERIFY(cover.raised > 1000);
}

// TruncToCents(a / n): the average payment. Near whole cents the working
// chain a / n * 100 may round either way, so those are built on purpose.
void TestFastPaths::truncToCentsOfQuotients()
{
    Gen g(8);
    long cases = 0, nearWhole = 0;
    auto check = [&](SixByteReal a, std::int32_t n) {
        const Outcome fast = Catch([&] { return numeric_detail::TruncToCentsQuotient(a, n); });
        const Outcome reference = Catch([&] { return ref::TruncToCents(a / static_cast<Working>(n)); });
        if (!(fast == reference))
            QFAIL(qPrintable(QString("TruncToCents(%1 / %2): %3, reference %4").arg(Show(a.value())).arg(n).arg(Show(fast), Show(reference))));
        ++cases;
        const Working cents = a / static_cast<Working>(n) * 100;
        nearWhole += std::fabs(cents - std::nearbyint(cents)) < 0x1p-18L;
    };
    for (int i = 0; i < 1000000; ++i) {
        const std::int32_t n = static_cast<std::int32_t>(g.bits(g.range(1, 31))) * (g.range(0, 9) == 0 ? -1 : 1);
        check(g.kept(-30, 42), n);
    }
    check(StoreReal(1), 0);
    check(SixByteReal(), 0);
    for (int i = 0; i < 1000000; ++i) {
        const std::int32_t n = static_cast<std::int32_t>(g.bits(g.range(1, 20))) | 1;
        const std::int64_t j = std::int64_t(g.bits(g.range(1, 31))) * (g.coin() ? 1 : -1);
        SixByteReal a;
        switch (g.range(0, 3)) {
        case 0: a = KeptOf(static_cast<Working>(j) * n / 100); break; // nearest kept value to j cents a month
        case 1: a = KeptOf(static_cast<Working>(j)); break;            // whole dollars, as the payments mostly are
        case 2: a = KeptOf(std::ldexp(static_cast<Working>(j), -g.range(0, 40))); break;
        default: // a kept neighbour of j cents a month
            a = KeptOf(static_cast<Working>(j) * n / 100);
            a = SixByteReal::fromBits(a.bits() + g.pick<std::int64_t>({256, -256, 512, -512}));
            break;
        }
        check(a, n);
    }
    qInfo("%ld cases, %ld within 2^-18 of a whole cent", cases, nearWhole);
    QVERIFY(nearWhole > 100000);
}

// MonthStep against the reference step, month by month, every field.
void TestFastPaths::monthSteps()
{
    Gen g(9);
    long months = 0, raised = 0;
    for (int i = 0; i < 6000; ++i) {
        PayoffRun r;
        const bool wild = g.range(0, 9) == 0; // far outside what the calculators let through
        r.Apr = wild ? g.kept(-10, 12) : StoreReal(g.range(0, 3000) / 100.0L);
        r.StartBalance = wild ? g.kept(-20, 60) : StoreReal(g.range(1, 5000000) / 100.0L);
        r.FirstPayment = wild ? g.kept(-10, 50) : StoreReal(g.range(1, 200000) / 100.0L);
        if (!wild && g.coin()) // near the month's interest, so runs last long
            r.FirstPayment = StoreReal(IntPart(r.StartBalance * r.Apr / 1200) + g.range(1, 30));
        r.Method = g.coin() ? PaymentMethod::pmDeclining : PaymentMethod::pmConstant;
        r.Extra = g.pick<std::int32_t>({0, 0, 0, 5, 10, 20, 100, g.range(0, 100000)});
        const PayoffVariant variant = g.coin() ? PayoffVariant::CardCalculator : PayoffVariant::ExtraMoneyCalculator;
        try {
            r.Rate = ref::PeriodicRate(r.Apr);
            r.PaymentRatio = ref::StoreReal(r.FirstPayment / r.StartBalance);
        } catch (const FloatingPointError &) {
            continue;
        }
        r.Balance = r.StartBalance;
        PayoffRun reference = r;
        while (r.Balance.value() > 0 && r.Months < 3000) {
            const Outcome fast = Catch([&] { MonthStep(r, variant); return 0; });
            const Outcome slow = Catch([&] { ref::MonthStep(reference, variant); return 0; });
            ++months;
            const QString diff = Describe(r, reference);
            if (!diff.isEmpty() || !(fast == slow))
                QFAIL(qPrintable(QString("run %1, month %2: %3 %4/%5").arg(i).arg(reference.Months).arg(diff, Show(fast), Show(slow))));
            if (fast.raised >= 0) {
                ++raised;
                break;
            }
        }
    }
    qInfo("%ld months, %ld runs ended by an error", months, raised);
    QVERIFY(months > 1000000);
    QVERIFY(raised > 100);
}

// SimulatePayoff against the reference loop: every report, the end state,
// Stop, the month limit, changes made by the hooks and errors mid-run.
void TestFastPaths::wholeRuns()
{
    Gen g(10);
    long reports = 0, stopped = 0, raised = 0;
    for (int i = 0; i < 6000; ++i) {
        PayoffRun r;
        const bool wild = g.range(0, 7) == 0;
        r.Apr = wild ? g.kept(-5, 10) : StoreReal(g.range(0, 3000) / 100.0L);
        r.StartBalance = wild ? g.kept(-5, 50) : StoreReal(g.range(1, 5000000) / 100.0L);
        r.FirstPayment = wild ? g.kept(-5, 45) : StoreReal(g.range(1, 100000) / 100.0L);
        r.Method = g.coin() ? PaymentMethod::pmDeclining : PaymentMethod::pmConstant;
        r.Extra = g.pick<std::int32_t>({0, 0, 5, 20});
        r.MonthLimit = g.pick<std::int32_t>({std::numeric_limits<std::int32_t>::max(), g.range(1, 3000)});
        const PayoffVariant variant = g.coin() ? PayoffVariant::CardCalculator : PayoffVariant::ExtraMoneyCalculator;
        const int stopFrom = g.pick({6000, 6000, g.range(1, 2000)}); // every run ends
        PayoffRun reference = r;
        Recorder fastHooks, refHooks;
        fastHooks.run = &r;
        refHooks.run = &reference;
        fastHooks.stopFrom = refHooks.stopFrom = stopFrom;
        if (g.coin()) {
            fastHooks.changeFrom = refHooks.changeFrom = g.range(1, 300);
            fastHooks.change = refHooks.change = g.range(0, 7);
        }
        const Outcome fast = Catch([&] { SimulatePayoff(r, variant, fastHooks); return 0; });
        const Outcome slow = Catch([&] { ref::SimulatePayoff(reference, variant, refHooks); return 0; });
        QVERIFY2(fast == slow, qPrintable(QString("run %1: %2, reference %3").arg(i).arg(Show(fast), Show(slow))));
        QCOMPARE(fastHooks.reports.size(), refHooks.reports.size());
        for (std::size_t k = 0; k < refHooks.reports.size(); ++k) {
            const QString diff = Describe(fastHooks.reports[k], refHooks.reports[k]);
            QVERIFY2(diff.isEmpty(), qPrintable(QString("run %1, report %2: %3").arg(i).arg(k).arg(diff)));
        }
        const QString diff = Describe(r, reference);
        QVERIFY2(diff.isEmpty(), qPrintable(QString("run %1, end: %2").arg(i).arg(diff)));
        reports += long(refHooks.reports.size());
        stopped += reference.StopRequested;
        raised += slow.raised >= 0;
    }
    qInfo("%ld reports compared, %ld runs stopped, %ld ended by an error", reports, stopped, raised);
    QVERIFY(stopped > 500);
    QVERIFY(raised > 20);
}

QTEST_APPLESS_MAIN(TestFastPaths)
#include "tst_fastpaths.moc"
