#pragma once

// The numeric model of the calculators. Kept quantities (money, rates,
// ratios) have a 40-bit significand and an 8-bit exponent; every arithmetic
// step is done in working precision, a 64-bit significand rounded to nearest
// even, which is the x87 extended `long double` of x86-64 Linux. The book's
// sample figures agree to the cent only under exactly this arithmetic, so the
// rounding of each store is fixed here rather than left to the compiler.

#include "numeric/FloatingPointError.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

static_assert(LDBL_MANT_DIG == 64,
              "Quillamy's numeric model needs long double with a 64-bit significand "
              "(x87 extended precision, as on x86-64 Linux). On other targets supply a "
              "software type with a 64-bit significand rounded to nearest even.");

// The fast paths below reason about double arithmetic rounded once per step.
static_assert(FLT_EVAL_METHOD == 0, "Quillamy's numeric model needs double arithmetic in double precision (SSE2).");

// Working precision.
using Working = long double;

namespace numeric_detail {
struct KeptAccess;
} // namespace numeric_detail

// A kept value: zero, or a magnitude from 2^-128 to just under 2^127 with a
// 40-bit significand. It converts to working precision exactly. The value is
// held in a double, which represents every such number exactly.
class SixByteReal {
public:
    constexpr SixByteReal() = default;

    constexpr Working value() const { return static_cast<Working>(v_); }
    constexpr operator Working() const { return value(); }

    // The 48-bit storage image: exponent byte (bits 0..7), the 39 fraction
    // bits below the implied leading 1 (bits 8..46) and the sign (bit 47).
    // Zero is all bits clear.
    std::uint64_t bits() const;
    static SixByteReal fromBits(std::uint64_t image);

private:
    friend SixByteReal StoreReal(Working x);
    friend struct numeric_detail::KeptAccess;
    double v_ = 0.0;
};

namespace numeric_detail {
[[noreturn]] void RaiseFloatingPointError(FloatingPointError::Kind kind);
} // namespace numeric_detail

// Rounds x to 40 significant bits, to nearest with ties away from zero.
// Magnitudes below 2^-128 store as 0; 2^127 or more (after rounding), an
// infinity or a NaN raise FloatingPointError (overflow; invalid for NaN).
inline SixByteReal StoreReal(Working x);

// Nearest integer to x, ties to even; outside the signed 32-bit range (or a
// NaN) raises FloatingPointError::InvalidOperation.
inline std::int32_t RoundEven(Working x);

// x truncated toward zero, and what is left.
inline Working IntPart(Working x);
inline Working FracPart(Working x) { return x - IntPart(x); }

// StoreReal(RoundEven(x * 100) * 0.01) for a kept value: half-even to cents.
inline SixByteReal RoundToCents(SixByteReal x);
// StoreReal(IntPart(x * 100) * 0.01) for a working value: cut to cents.
inline SixByteReal TruncToCents(Working x);

// Working-precision constants: the nearest 64-bit-significand values.
namespace wp {
inline constexpr Working OneTwelfth = 1.0L / 12.0L;
inline constexpr Working OneTwelveHundredth = 1.0L / 1200.0L;
inline constexpr Working OneThirtySixth = 1.0L / 36.0L;
inline constexpr Working Hundredth = 0.01L;
inline constexpr Working FiveTenThousandths = 0.0005L;
inline constexpr Working TenMillionth = 1e-7L;
} // namespace wp

// The month loop stores and rounds a dozen times a month, so these stay
// inline and avoid moving x87 values through memory in mismatched sizes
// (a store-forwarding stall costs more than the arithmetic).

inline SixByteReal StoreReal(Working x)
{
    using numeric_detail::RaiseFloatingPointError;
    using Kind = FloatingPointError::Kind;
    const Working magnitude = x < 0 ? -x : x;
    if (!(magnitude >= 0x1p-128L)) {
        if (magnitude != magnitude)
            RaiseFloatingPointError(Kind::InvalidOperation);
        return {}; // below the kept range, zero included
    }
    // Round to double first (53 bits, ties to even), then to 40 bits on the
    // double's bits. The first rounding can only mislead at an exact 40-bit
    // tie, and the sign of what it dropped settles that case.
    const double d = static_cast<double>(x);
    std::uint64_t b = std::bit_cast<std::uint64_t>(d);
    if (((b >> 52) & 0x7ff) == 0x7ff)
        RaiseFloatingPointError((b << 12) == 0 ? Kind::Overflow : Kind::InvalidOperation);
    constexpr std::uint64_t kDropped = (std::uint64_t{1} << 13) - 1; // 52 - 39 fraction bits
    constexpr std::uint64_t kTie = std::uint64_t{1} << 12;
    const std::uint64_t dropped = b & kDropped;
    const bool up = dropped > kTie
                    || (dropped == kTie && (d > 0 ? x >= static_cast<Working>(d) : x <= static_cast<Working>(d)));
    b &= ~kDropped;
    if (up)
        b += kDropped + 1; // a carry out of the fraction moves the exponent, as it should
    if (((b >> 52) & 0x7ff) > 126 + 1023)
        RaiseFloatingPointError(Kind::Overflow);
    SixByteReal r;
    r.v_ = std::bit_cast<double>(b);
    return r;
}

namespace numeric_detail {
// Nearest integer in the x87 rounding mode (nearest even) as int64; NaN and
// values out of range give INT64_MIN, the "integer indefinite".
inline std::int64_t NearestInt64(Working x)
{
#if defined(__x86_64__) && defined(__GNUC__)
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
#else
    return static_cast<std::int64_t>(__builtin_llrintl(x));
#endif
}
} // namespace numeric_detail

inline std::int32_t RoundEven(Working x)
{
    const std::int64_t r = numeric_detail::NearestInt64(x);
    if (r < INT32_MIN || r > INT32_MAX)
        numeric_detail::RaiseFloatingPointError(FloatingPointError::Kind::InvalidOperation);
    return static_cast<std::int32_t>(r);
}

inline Working IntPart(Working x)
{
    // Values of 2^63 or more are integers already (64-bit significand).
    if (!(x < 0x1p63L && x > -0x1p63L))
        return x;
    const auto n = static_cast<Working>(numeric_detail::NearestInt64(x));
    if (x >= 0)
        return n > x ? n - 1 : n;
    return n < x ? n + 1 : n;
}

inline SixByteReal TruncToCents(Working x) { return StoreReal(IntPart(x * 100) * wp::Hundredth); }

// Fast paths for the month loop, bit-identical to the working-precision
// expressions they replace.
//
// Let v be the exact result of an operation on exact doubles. Double
// arithmetic gives s = v rounded to 53 bits, working precision w = v rounded
// to 64 bits, both to nearest. Every point where the next rounding changes its
// answer (a 40-bit midpoint, a half-integer, an integer) is representable in
// both formats, and rounding is monotonic, so s and w lie on the same side of
// each such point unless s is the point itself. Only then, or outside the
// plain range, is the step redone in working precision.
//
// These rely on the default SSE rounding (nearest even), as the model relies on
// the default x87 control word.
namespace numeric_detail {

struct KeptAccess {
    static constexpr double get(SixByteReal x) { return x.v_; }
    static SixByteReal make(double d)
    {
        SixByteReal r;
        r.v_ = d;
        return r;
    }
};

inline constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 13) - 1; // below the 40-bit significand
inline constexpr std::uint64_t kHalfUlp = std::uint64_t{1} << 12;

// 2^-127 <= |s| < 2^126: the 40-bit rounding of s, or of any value rounding
// to s, is kept, with no underflow or overflow to decide.
inline bool InPlainRange(std::uint64_t bits) { return ((bits << 1) >> 53) - (1023 - 127) < 253; }
inline bool IsMidpoint40(std::uint64_t bits) { return (bits & kDroppedBits) == kHalfUlp; }

// s rounded to 40 bits, ties away: half an ulp added to the magnitude, the
// dropped bits cleared; a carry moves the exponent, as it should. Done in the
// vector unit so the value never leaves its register.
inline double Round40(double s)
{
#ifdef __SSE2__
    __m128i v = _mm_castpd_si128(_mm_set_sd(s));
    v = _mm_add_epi64(v, _mm_cvtsi64_si128(static_cast<long long>(kHalfUlp)));
    v = _mm_and_si128(v, _mm_cvtsi64_si128(static_cast<long long>(~kDroppedBits)));
    return _mm_cvtsd_f64(_mm_castsi128_pd(v));
#else
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(s) + kHalfUlp) & ~kDroppedBits);
#endif
}

// s to the nearest integer, ties to even, for |s| < 2^51: adding 1.5 * 2^52
// rounds at the units place.
inline double NearestIntegerOf(double s)
{
    constexpr double kShift = 0x1.8p52;
    return (s + kShift) - kShift;
}

// The rounding error of a + b, exactly (Knuth's TwoSum).
inline double SumError(double a, double b, double s)
{
    const double bb = s - a;
    return (a - (s - bb)) + (b - bb);
}

// Working-precision fallbacks, out of line.
[[gnu::cold]] SixByteReal SlowStoreSum(double a, double b);
[[gnu::cold]] SixByteReal SlowStoreDifferencePlus(double a, double b, double c);
[[gnu::cold]] SixByteReal SlowStoreProduct(double a, double b);
[[gnu::cold]] std::int32_t SlowRoundEvenProduct(double a, double b);
[[gnu::cold]] std::int32_t SlowRoundEvenHundredfoldQuotient(double a, double b);
[[gnu::cold]] SixByteReal SlowRoundToCents(double x);
[[gnu::cold]] SixByteReal SlowTruncToCentsQuotient(double a, std::int32_t n);

// Where its fast path does not apply, each helper below hands the
// working-precision fallback to onSlow, which by default runs it. The month
// loop passes a policy that gives up instead and redoes the month plainly.
struct RunFallback {
    template <class Slow>
    auto operator()(Slow slow) const
    {
        return slow();
    }
};

// StoreReal(a + b) for exact doubles a and b (kept values, int32 values).
template <class OnSlow = RunFallback>
inline SixByteReal StoreSumOf(double a, double b, OnSlow onSlow = {})
{
    const double s = a + b;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
    // At a midpoint only an exact sum rounds away as s does.
    if (!InPlainRange(bits) || (IsMidpoint40(bits) && SumError(a, b, s) != 0)) [[unlikely]]
        return onSlow([=] { return SlowStoreSum(a, b); });
    return KeptAccess::make(Round40(s));
}

template <class OnSlow = RunFallback>
inline SixByteReal StoreSum(SixByteReal a, SixByteReal b, OnSlow onSlow = {})
{
    return StoreSumOf(KeptAccess::get(a), KeptAccess::get(b), onSlow);
}
template <class OnSlow = RunFallback>
inline SixByteReal StoreSum(SixByteReal a, std::int32_t n, OnSlow onSlow = {})
{
    return StoreSumOf(KeptAccess::get(a), n, onSlow);
}
template <class OnSlow = RunFallback>
inline SixByteReal StoreDifference(SixByteReal a, SixByteReal b, OnSlow onSlow = {})
{
    return StoreSumOf(KeptAccess::get(a), -KeptAccess::get(b), onSlow);
}

// StoreReal((a - b) + c): the inner difference is held in working precision,
// so the double path is taken only when that difference is exact.
template <class OnSlow = RunFallback>
inline SixByteReal StoreDifferencePlus(SixByteReal a, SixByteReal b, SixByteReal c, OnSlow onSlow = {})
{
    const double x = KeptAccess::get(a), y = -KeptAccess::get(b), z = KeptAccess::get(c);
    const double t = x + y;
    const double s = t + z;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
    if (SumError(x, y, t) != 0 || !InPlainRange(bits) || (IsMidpoint40(bits) && SumError(t, z, s) != 0))
        [[unlikely]]
        return onSlow([=] { return SlowStoreDifferencePlus(x, -y, z); });
    return KeptAccess::make(Round40(s));
}

// StoreReal(a * b).
template <class OnSlow = RunFallback>
inline SixByteReal StoreProduct(SixByteReal a, SixByteReal b, OnSlow onSlow = {})
{
    const double s = KeptAccess::get(a) * KeptAccess::get(b);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(s);
    if (!InPlainRange(bits) || IsMidpoint40(bits)) [[unlikely]]
        return onSlow([=] { return SlowStoreProduct(KeptAccess::get(a), KeptAccess::get(b)); });
    return KeptAccess::make(Round40(s));
}

// RoundEven of a value whose 53-bit rounding is s; false when s is a
// half-integer or too large to decide here.
inline bool PlainRoundEven(double s, std::int32_t &out)
{
    const double n = NearestIntegerOf(s);
    if (!(std::fabs(s) < 0x1p30) || std::fabs(s - n) == 0.5) // s - n is exact
        return false;
    out = static_cast<std::int32_t>(n);
    return true;
}

// RoundEven(a * b).
template <class OnSlow = RunFallback>
inline std::int32_t RoundEvenProduct(SixByteReal a, SixByteReal b, OnSlow onSlow = {})
{
    std::int32_t n;
    if (!PlainRoundEven(KeptAccess::get(a) * KeptAccess::get(b), n)) [[unlikely]]
        return onSlow([=] { return SlowRoundEvenProduct(KeptAccess::get(a), KeptAccess::get(b)); });
    return n;
}

// RoundEven(a * 100 / b); a * 100 is exact in both formats.
template <class OnSlow = RunFallback>
inline std::int32_t RoundEvenHundredfoldQuotient(SixByteReal a, SixByteReal b, OnSlow onSlow = {})
{
    std::int32_t n;
    if (!PlainRoundEven(KeptAccess::get(a) * 100 / KeptAccess::get(b), n)) [[unlikely]]
        return onSlow([=] { return SlowRoundEvenHundredfoldQuotient(KeptAccess::get(a), KeptAccess::get(b)); });
    return n;
}

// StoreReal(k * 0.01L) for an int32 k, given as a double: k * 0.01 in double
// lies far nearer k / 100 than any 40-bit midpoint does (the tests check every
// int32), so its 40-bit rounding is the store of the working product.
inline SixByteReal CentsToKept(double k) { return KeptAccess::make(Round40(k * 0.01)); }

// RoundToCents(x): x * 100 is exact, so RoundEven needs no care.
template <class OnSlow = RunFallback>
inline SixByteReal RoundKeptToCents(SixByteReal x, OnSlow onSlow = {})
{
    const double y = KeptAccess::get(x) * 100;
    if (!(std::fabs(y) < 0x1p30)) [[unlikely]]
        return onSlow([=] { return SlowRoundToCents(KeptAccess::get(x)); });
    return CentsToKept(NearestIntegerOf(y));
}

// TruncToCents(a / n). The working chain a / n * 100 rounds twice, yet stays
// within 2^-62 of a * 100 / n, nearer than s = a * 100 / n rounded once can
// be to an integer without being one. So unless s is an integer, both lie
// strictly between the same two integers.
template <class OnSlow = RunFallback>
inline SixByteReal TruncToCentsQuotient(SixByteReal a, std::int32_t n, OnSlow onSlow = {})
{
    const double s = KeptAccess::get(a) * 100 / n;
#ifdef __SSE2__
    const double cut = static_cast<double>(_mm_cvttsd_si64(_mm_set_sd(s))); // defined for any s
#else
    const double cut = std::fabs(s) < 0x1p30 ? std::trunc(s) : 0;
#endif
    if (!(std::fabs(s) < 0x1p30) || s == cut) [[unlikely]]
        return onSlow([=] { return SlowTruncToCentsQuotient(KeptAccess::get(a), n); });
    return CentsToKept(cut);
}

} // namespace numeric_detail

inline SixByteReal RoundToCents(SixByteReal x) { return numeric_detail::RoundKeptToCents(x); }
