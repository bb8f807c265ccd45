#pragma once

// The numeric model and the month step written the plain way: every step in
// working precision, the store on the x87 image of the value. The library's
// fast paths are checked against this, so it shares none of their code.

#include "numeric/SixByteReal.h"
#include "payoff/PayoffEngine.h"

#include <cstdint>
#include <cstring>

namespace ref {

// The book's constants, written out here so that a wrong one in the library
// shows as a difference.
inline constexpr Working Hundredth = 0.01L;
inline constexpr Working OneTwelfth = 1.0L / 12.0L;
inline constexpr Working TenMillionth = 1e-7L;
inline constexpr std::int32_t LowestDecliningPayment = 15; // dollars
inline constexpr std::int32_t MonthsBetweenReports = 7;

[[noreturn]] inline void Raise(FloatingPointError::Kind kind) { throw FloatingPointError(kind); }

// The x87 extended image: a 64-bit significand with its leading bit, a
// 15-bit exponent biased by 16383, the sign.
struct X87Image {
    std::uint64_t significand;
    int exponent; // unbiased
    int biased;
    bool negative;
};

inline X87Image Decompose(Working x)
{
    unsigned char bytes[sizeof(Working)];
    std::memcpy(bytes, &x, sizeof x);
    X87Image image;
    std::uint16_t signAndExponent;
    std::memcpy(&image.significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    image.biased = signAndExponent & 0x7fff;
    image.exponent = image.biased - 16383;
    image.negative = (signAndExponent >> 15) != 0;
    return image;
}

inline SixByteReal StoreReal(Working x)
{
    const X87Image image = Decompose(x);
    if (image.biased == 0x7fff)
        Raise(image.significand << 1 == 0 ? FloatingPointError::Kind::Overflow
                                          : FloatingPointError::Kind::InvalidOperation);
    // Zero, x87 denormals and everything below 2^-128 store as zero.
    if (image.significand == 0 || image.biased == 0 || image.exponent < -128)
        return {};
    int exponent = image.exponent;
    // The first dropped bit alone decides: ties away from zero.
    std::uint64_t kept = (image.significand >> 24) + ((image.significand >> 23) & 1);
    if (kept >> 40) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 127)
        Raise(FloatingPointError::Kind::Overflow);
    const std::uint64_t fraction = kept & ((std::uint64_t{1} << 39) - 1);
    return SixByteReal::fromBits((std::uint64_t{image.negative} << 47) | (fraction << 8)
                                 | static_cast<std::uint64_t>(exponent + 129));
}

inline std::int64_t NearestInt64(Working x)
{
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

inline std::int32_t RoundEven(Working x)
{
    const std::int64_t r = NearestInt64(x);
    if (r < INT32_MIN || r > INT32_MAX)
        Raise(FloatingPointError::Kind::InvalidOperation);
    return static_cast<std::int32_t>(r);
}

inline Working IntPart(Working x)
{
    if (!(x < 0x1p63L && x > -0x1p63L))
        return x;
    const auto n = static_cast<Working>(NearestInt64(x));
    if (x >= 0)
        return n > x ? n - 1 : n;
    return n < x ? n + 1 : n;
}

inline SixByteReal RoundToCents(SixByteReal x)
{
    return StoreReal(static_cast<Working>(RoundEven(x.value() * 100)) * ref::Hundredth);
}

inline SixByteReal TruncToCents(Working x) { return StoreReal(IntPart(x * 100) * ref::Hundredth); }

inline void MonthStep(PayoffRun &r, PayoffVariant variant)
{
    if (r.Months == 0) {
        r.Payment = r.FirstPayment;
    } else if (r.Method == PaymentMethod::pmDeclining) {
        std::int32_t dollars = RoundEven(r.Balance * r.PaymentRatio);
        if (dollars < LowestDecliningPayment)
            dollars = LowestDecliningPayment;
        r.Payment = StoreReal(dollars);
    } else {
        r.Payment = r.FirstPayment;
    }
    if (r.Extra != 0)
        r.Payment = StoreReal(r.Payment + static_cast<Working>(r.Extra));

    if (r.Apr.value() == 0) {
        r.Interest = SixByteReal();
    } else {
        r.Interest = ref::RoundToCents(StoreReal(r.Balance * r.Rate));
    }
    r.Balance = StoreReal(r.Interest + r.Balance);
    if (!(r.Payment < r.Balance))
        r.Payment = r.Balance;
    r.Balance = StoreReal(r.Balance - r.Payment);
    if (r.Balance.value() < Working(0.005)) // less than half a cent is no debt
        r.Balance = SixByteReal();

    r.PrincipalPaid = StoreReal((r.Payment - r.Interest) + r.PrincipalPaid);
    r.TotalInterest = StoreReal(r.TotalInterest + r.Interest);
    r.TotalPaid = StoreReal(r.TotalPaid + r.Payment);

    ++r.Months;
    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    if (variant == PayoffVariant::CardCalculator)
        r.AveragePayment = TruncToCents(r.TotalPaid / static_cast<Working>(r.Months));

    r.Progress = RoundEven(r.PrincipalPaid * 100 / r.StartBalance);
    if (r.Progress == 100)
        r.Progress = 99;
}

inline SixByteReal PeriodicRate(SixByteReal apr)
{
    const std::int32_t k = RoundEven(apr.value() * ref::OneTwelfth * 100000);
    return StoreReal(static_cast<Working>(k) * ref::TenMillionth);
}

// The smallest first payment the calculators accept: the whole dollars of
// the balance times the periodic rate plus 0.05 %, and one dollar more; one
// dollar when there is no interest.
inline SixByteReal MinimumFirstPayment(SixByteReal apr, SixByteReal balance)
{
    if (!(apr.value() > 0))
        return StoreReal(1);
    const SixByteReal t = StoreReal(StoreReal(apr * (1.0L / 1200.0L)) + 0.0005L);
    return StoreReal(IntPart(balance * t) + 1);
}

inline void SimulatePayoff(PayoffRun &r, PayoffVariant variant, PayoffHooks &hooks)
{
    if (!(r.StartBalance.value() > 0))
        return;
    r.Rate = r.Apr.value() > 0 ? ref::PeriodicRate(r.Apr) : SixByteReal();
    r.PrincipalPaid = r.TotalInterest = r.TotalPaid = SixByteReal();
    r.Months = 0;
    r.Balance = r.StartBalance;
    r.PaymentRatio = StoreReal(r.FirstPayment / r.StartBalance);

    ref::MonthStep(r, variant);
    hooks.ReportProgress(r);

    while (r.Balance.value() > 0 && !r.StopRequested) {
        if (r.Months >= r.MonthLimit) {
            r.StopRequested = true;
            break;
        }
        ref::MonthStep(r, variant);
        if (r.Months % MonthsBetweenReports == 0) {
            hooks.ReportProgress(r);
            hooks.ProcessPendingEvents();
        }
    }

    r.Years = r.Months / 12;
    r.RemMonths = r.Months % 12;
    if (variant == PayoffVariant::CardCalculator)
        r.AveragePayment = TruncToCents(r.TotalPaid / static_cast<Working>(r.Months));

    if (!r.StopRequested) {
        r.Progress = 100;
        hooks.ReportProgress(r);
    } else if (variant == PayoffVariant::CardCalculator) {
        hooks.ReportProgress(r);
    }
}

} // namespace ref
