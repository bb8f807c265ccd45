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
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64,
              "Quillamy's numeric model needs long double with a 64-bit significand "
              "(x87 extended precision, as on x86-64 Linux). On other targets supply a "
              "software type with a 64-bit significand rounded to nearest even.");

// Working precision.
using Working = long double;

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

inline SixByteReal RoundToCents(SixByteReal x)
{
    return StoreReal(static_cast<Working>(RoundEven(x.value() * 100)) * wp::Hundredth);
}

inline SixByteReal TruncToCents(Working x) { return StoreReal(IntPart(x * 100) * wp::Hundredth); }
