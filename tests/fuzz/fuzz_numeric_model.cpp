// The numeric model's fast paths on any kept values, against the reference
// model written the plain way (tests/numeric/ReferenceModel.h): every store,
// sum, product, rounding to cents and whole-dollar rounding the payoff
// engine uses.
//
// The input is read as values of nine bytes: a byte that says how to read
// the next eight, then the eight. Values come from any 48-bit image, from
// whole cents, from odd eighths of a dollar (the half cents a kept value can
// hold exactly, where rounding to cents is a tie) and from a few ulps beside
// them, since that is where a rounding rule shows.
//
// Property: each operation gives the reference's kept value, or raises the
// reference's error.

#include "FuzzSupport.h"

#include "numeric/ReferenceModel.h"

#include <cstring>
#include <optional>

namespace {

struct Reader {
    const std::uint8_t *data;
    std::size_t size;
    std::optional<SixByteReal> next()
    {
        if (size < 9)
            return std::nullopt;
        const std::uint8_t how = data[0];
        std::uint64_t raw = 0;
        std::memcpy(&raw, data + 1, 8);
        data += 9;
        size -= 9;
        const auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
        const int ulps = static_cast<std::int8_t>(raw >> 32) % 4;
        switch (how % 4) {
        case 0: return SixByteReal::fromBits(raw & ((std::uint64_t{1} << 48) - 1));
        case 1: return ref::StoreReal(static_cast<Working>(k) * wp::Hundredth);
        case 2: return ref::StoreReal(static_cast<Working>(k | 1) * 0.125L);
        default: {
            const SixByteReal eighth = ref::StoreReal(static_cast<Working>(k | 1) * 0.125L);
            if (eighth.value() == 0)
                return eighth;
            // A few 40-bit ulps beside the tie.
            const Working ulp = std::ldexp(1.0L, std::ilogb(eighth.value()) - 39);
            return ref::StoreReal(eighth.value() + ulps * ulp);
        }
        }
    }
};

// A result or the error raised, compared as one.
struct Outcome {
    bool raised = false;
    FloatingPointError::Kind kind{};
    std::uint64_t bits = 0;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

template <class F>
Outcome Catch(F f)
{
    try {
        const auto v = f();
        if constexpr (std::is_same_v<decltype(v), const SixByteReal>)
            return {false, {}, v.bits()};
        else
            return {false, {}, static_cast<std::uint64_t>(static_cast<std::int64_t>(v))};
    } catch (const FloatingPointError &e) {
        return {true, e.kind(), 0};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    Reader r{data, size};
    const std::optional<SixByteReal> a = r.next();
    if (!a)
        return 0;
    const SixByteReal b = r.next().value_or(*a);
    const SixByteReal c = r.next().value_or(b);
    using namespace numeric_detail;

    FUZZ_CHECK(Catch([&] { return RoundToCents(*a); }) == Catch([&] { return ref::RoundToCents(*a); }), input);
    FUZZ_CHECK(Catch([&] { return StoreSum(*a, b); }) == Catch([&] { return ref::StoreReal(*a + b); }), input);
    FUZZ_CHECK(Catch([&] { return StoreDifference(*a, b); }) == Catch([&] { return ref::StoreReal(*a - b); }),
               input);
    FUZZ_CHECK(Catch([&] { return StoreDifferencePlus(*a, b, c); })
                   == Catch([&] { return ref::StoreReal((*a - b) + c); }),
               input);
    FUZZ_CHECK(Catch([&] { return StoreProduct(*a, b); }) == Catch([&] { return ref::StoreReal(*a * b); }), input);
    // The interest of a month: the product stored, then rounded to cents.
    FUZZ_CHECK(Catch([&] { return RoundKeptToCents(StoreProduct(*a, b)); })
                   == Catch([&] { return ref::RoundToCents(ref::StoreReal(*a * b)); }),
               input);
    FUZZ_CHECK(Catch([&] { return RoundEvenProduct(*a, b); }) == Catch([&] { return ref::RoundEven(*a * b); }),
               input);
    if (b.value() != 0)
        FUZZ_CHECK(Catch([&] { return RoundEvenHundredfoldQuotient(*a, b); })
                       == Catch([&] { return ref::RoundEven(*a * 100 / b); }),
                   input);
    const auto n = static_cast<std::int32_t>(c.bits() % 100000) + 1;
    FUZZ_CHECK(Catch([&] { return TruncToCentsQuotient(*a, n); })
                   == Catch([&] { return ref::TruncToCents(*a / static_cast<Working>(n)); }),
               input);
    if (a->value() >= 0 && a->value() <= 30)
        FUZZ_CHECK(Catch([&] { return PeriodicRate(*a); }) == Catch([&] { return ref::PeriodicRate(*a); }), input);
    return 0;
}
