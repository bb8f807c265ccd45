// Any text in the order form's quantity field, read as the copies ordered,
// and the order priced for what it reads.
//
// Properties: no exception gets out; the integer reading ignores leading
// blanks and never overflows; a decimal number written out reads back as
// itself, and without its sign when anything follows it; the quantity is at
// least one copy, the text kept as typed exactly when it reads as one copy or
// more. The order is priced for what the text reads, for the number of copies
// the first byte names (1 to 64: every discount tier and its edges) and for
// the number the first four bytes write, to Maryland and elsewhere; every
// amount and every panel's text is the one worked out here apart from the
// book, in exact fractions of a dollar from the price list (35 dollars a
// copy; 10 % off for 2 to 4 copies, 15 % for 5 to 24, 20 % for 25 to 49, 25 %
// from 50; 5 % tax to Maryland; 2 dollars shipping and 50 cents for each
// further copy), each shown rounded to the cent, a half cent away from zero.

#include "FuzzSupport.h"

#include "order/OrderPricing.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

std::int32_t Scan(std::string_view text, std::string_view input)
{
    try {
        return ScanInteger(text);
    } catch (...) {
        FUZZ_FAIL("ScanInteger lets no exception out", input);
    }
}

// A dollar amount as an exact fraction, kept in lowest terms.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;

    static Fraction Of(std::int64_t n, std::int64_t d = 1)
    {
        std::int64_t a = n < 0 ? -n : n, b = d;
        while (b != 0) {
            const std::int64_t t = a % b;
            a = b;
            b = t;
        }
        const std::int64_t g = a == 0 ? 1 : a;
        return {n / g, d / g};
    }
    friend Fraction operator+(Fraction a, Fraction b) { return Of(a.num * b.den + b.num * a.den, a.den * b.den); }
    friend Fraction operator-(Fraction a, Fraction b) { return Of(a.num * b.den - b.num * a.den, a.den * b.den); }
    friend Fraction operator*(Fraction a, Fraction b) { return Of(a.num * b.num, a.den * b.den); }
    friend bool operator==(Fraction a, Fraction b) { return a.num == b.num && a.den == b.den; }
};

Fraction DiscountRate(std::int32_t copies)
{
    if (copies == 1)
        return Fraction::Of(0);
    if (copies >= 2 && copies <= 4)
        return Fraction::Of(1, 10);
    if (copies >= 5 && copies <= 24)
        return Fraction::Of(15, 100);
    if (copies >= 25 && copies <= 49)
        return Fraction::Of(2, 10);
    return Fraction::Of(1, 4);
}

// A price panel's text: the amount rounded to the cent, a half cent away
// from zero, "-", whole dollars, "." and two decimals.
std::string PanelOf(Fraction amount)
{
    const bool negative = amount.num < 0;
    const std::int64_t hundredfold = (negative ? -amount.num : amount.num) * 100;
    const std::int64_t cents = (2 * hundredfold + amount.den) / (2 * amount.den);
    char text[64];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative && cents != 0 ? "-" : "",
                  static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
    return text;
}

// Money in ten-thousandths as a fraction of a dollar.
Fraction AsFraction(Money m) { return Fraction::Of(m.units, Money::PerDollar); }

void CheckPricing(std::int32_t quantity, std::string_view state, std::string_view input)
{
    OrderPricing order;
    order.setQuantity(quantity);
    order.RecalcAll(state);
    const Fraction cost = Fraction::Of(quantity) * Fraction::Of(35);
    const Fraction discount = cost * DiscountRate(quantity);
    const Fraction subtotal = cost - discount;
    const Fraction tax = state == "MD" ? subtotal * Fraction::Of(5, 100) : Fraction::Of(0);
    const Fraction shipping = quantity == 1 ? Fraction::Of(2)
                                            : Fraction::Of(quantity - 1) * Fraction::Of(1, 2) + Fraction::Of(2);
    const Fraction total = subtotal + tax + shipping;
    const Fraction expected[PricePanelCount] = {cost, discount, subtotal, tax, shipping, total};
    const Money held[PricePanelCount] = {order.Cost(),     order.Discount(), order.Subtotal(),
                                         order.SalesTax(), order.Shipping(), order.TotalDue()};
    for (int p = 0; p < PricePanelCount; ++p) {
        FUZZ_CHECK(AsFraction(held[p]) == expected[p], input);
        FUZZ_CHECK(order.panelText(static_cast<PricePanel>(p)) == PanelOf(expected[p]), input);
    }
}

void CheckPricing(std::int32_t quantity, std::string_view input)
{
    for (const std::string_view state : {std::string_view("MD"), std::string_view("VA"), input})
        CheckPricing(quantity, state, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    const std::int32_t read = Scan(input, input);
    FUZZ_CHECK(Scan(fuzz::Padded(input), input) == read, input);

    QuantityReading reading;
    try {
        reading = ReadQuantity(input);
    } catch (...) {
        FUZZ_FAIL("ReadQuantity lets no exception out", input);
    }
    FUZZ_CHECK(reading.quantity >= 1, input);
    FUZZ_CHECK(reading.resetText == (read < 1), input);
    FUZZ_CHECK(reading.quantity == (reading.resetText ? 1 : read), input);
    CheckPricing(reading.quantity, input);
    if (size >= 1)
        CheckPricing(1 + data[0] % 64, input);

    // The first four bytes as a number written out, then the rest after it.
    if (size >= 4) {
        std::int32_t n = 0;
        std::memcpy(&n, data, sizeof n);
        const std::string written = std::to_string(n);
        FUZZ_CHECK(Scan(written, input) == n, input);
        const std::string_view rest = input.substr(4);
        if (!rest.empty() && !fuzz::IsDigit(rest[0])) {
            // Stopped early, the sign is dropped; the smallest number's
            // magnitude has no positive twin and loses its last digit.
            const std::int64_t magnitude = n < 0 ? -std::int64_t{n} : n;
            const std::int64_t expected = magnitude > std::numeric_limits<std::int32_t>::max() ? magnitude / 10 : magnitude;
            FUZZ_CHECK(Scan(written + std::string(rest), input) == expected, input);
        }
        const QuantityReading copies = ReadQuantity(written);
        FUZZ_CHECK(copies.quantity == (n >= 1 ? n : 1) && copies.resetText == (n < 1), input);
        CheckPricing(copies.quantity, input);
    }
    return 0;
}
