// Any text in the order form's quantity field, read as the copies ordered,
// and the order priced for what it reads.
//
// Properties: no exception gets out; the integer reading ignores leading
// blanks and never overflows; a decimal number written out reads back as
// itself, and without its sign when anything follows it; the quantity is at
// least one copy, the text kept as typed exactly when it reads as one copy or
// more; the priced order adds up, its panels show its amounts, and no amount
// is negative.

#include "FuzzSupport.h"

#include "order/OrderPricing.h"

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

void CheckPricing(std::int32_t quantity, std::string_view input)
{
    OrderPricing order;
    for (const std::string_view state : {std::string_view("MD"), std::string_view("VA")}) {
        order.setQuantity(quantity);
        order.RecalcAll(state);
        FUZZ_CHECK(order.Subtotal() == order.Cost() - order.Discount(), input);
        FUZZ_CHECK(order.TotalDue() == order.Subtotal() + order.SalesTax() + order.Shipping(), input);
        FUZZ_CHECK(order.Discount().units >= 0 && order.Subtotal().units > 0 && order.SalesTax().units >= 0,
                   input);
        FUZZ_CHECK(state == "MD" || order.SalesTax().units == 0, input);
        FUZZ_CHECK(order.panelText(PricePanel::Cost) == CentsText(order.Cost().cents(), PlainMoney), input);
        FUZZ_CHECK(order.panelText(PricePanel::Total) == CentsText(order.TotalDue().cents(), PlainMoney), input);
    }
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
    }
    return 0;
}
