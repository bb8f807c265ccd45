/*
 * Converts kept values to and from their 48-bit image, and redoes in long double the steps that
 * the header's fast paths cannot settle in double. Each fallback widens an operand before the
 * arithmetic, so no intermediate result is rounded to double. Out-of-range results leave as
 * exceptions through RaiseFloatingPointError.
 */
#include "numeric/SixByteReal.h"

#include <bit>
#include <cmath>
#include <cstring>

[[noreturn]] void numeric_detail::RaiseFloatingPointError(FloatingPointError::Kind kind)
{
    throw FloatingPointError(kind);
}

std::uint64_t SixByteReal::bits() const
{
    // Zero has no leading 1 to imply, and its double exponent would give a negative exponent byte.
    if (v_ == 0.0)
        return 0;
    const auto d = std::bit_cast<std::uint64_t>(v_);
    const std::uint64_t sign = d >> 63;
    const int exponent = static_cast<int>((d >> 52) & 0x7ff) - 1023;
    const std::uint64_t fraction = (d & ((std::uint64_t{1} << 52) - 1)) >> 13; // 39 bits
    // -1.5 has exponent 0 and fraction bit 38 set, giving 0xC00000000081.
    return (sign << 47) | (fraction << 8) | static_cast<std::uint64_t>(exponent + 129);
}

SixByteReal SixByteReal::fromBits(std::uint64_t image)
{
    const int e = static_cast<int>(image & 0xff);
    // A zero exponent byte means zero, whatever the other bits hold.
    if (e == 0)
        return {};
    const std::uint64_t fraction = (image >> 8) & ((std::uint64_t{1} << 39) - 1);
    const std::uint64_t sign = (image >> 47) & 1;
    const std::uint64_t d = (sign << 63) | (static_cast<std::uint64_t>(e - 129 + 1023) << 52)
                            | (fraction << 13);
    SixByteReal r;
    r.v_ = std::bit_cast<double>(d);
    return r;
}

// The working-precision expressions behind the fast paths.

SixByteReal numeric_detail::SlowStoreSum(double a, double b) { return StoreReal(static_cast<Working>(a) + b); }

SixByteReal numeric_detail::SlowStoreDifferencePlus(double a, double b, double c)
{
    return StoreReal((static_cast<Working>(a) - b) + c);
}

SixByteReal numeric_detail::SlowStoreProduct(double a, double b) { return StoreReal(static_cast<Working>(a) * b); }

std::int32_t numeric_detail::SlowRoundEvenProduct(double a, double b)
{
    return RoundEven(static_cast<Working>(a) * b);
}

std::int32_t numeric_detail::SlowRoundEvenHundredfoldQuotient(double a, double b)
{
    return RoundEven(static_cast<Working>(a) * 100 / b);
}

SixByteReal numeric_detail::SlowRoundToCents(double x)
{
    // RoundEven raises InvalidOperation once the cents leave 32 bits, just above 21,474,836.47.
    return StoreReal(static_cast<Working>(RoundEven(static_cast<Working>(x) * 100)) * wp::Hundredth);
}

SixByteReal numeric_detail::SlowTruncToCentsQuotient(double a, std::int32_t n)
{
    return TruncToCents(static_cast<Working>(a) / static_cast<Working>(n));
}
