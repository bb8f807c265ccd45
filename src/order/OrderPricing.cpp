#include "order/OrderPricing.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Money ShippingBase = Money::dollars(2);
constexpr Money ShippingStep{Money::PerDollar / 2};
constexpr std::int64_t TaxPercent = 5;

// Every discount and tax here is a whole percentage of an amount that is a
// multiple of $0.35, so the division is exact.
Money percentOf(Money amount, std::int64_t percent) { return Money{amount.units * percent / 100}; }

std::int64_t discountPercent(std::int32_t quantity)
{
    if (quantity == 1)
        return 0;
    if (quantity >= 2 && quantity <= 4)
        return 10;
    if (quantity >= 5 && quantity <= 24)
        return 15;
    if (quantity >= 25 && quantity <= 49)
        return 20;
    return 25; // 50 and more (and any value below 1)
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (base == 16 && upper(c) >= 'A' && upper(c) <= 'F')
        v = upper(c) - 'A' + 10;
    return v;
}

} // namespace

std::int32_t ScanInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // A negative number may reach one further than a positive one.
    const std::int64_t Limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0 || value * base + d > Limit)
            break;
        value = value * base + d;
        digits = true;
    }
    if (!digits)
        return 0;
    const bool complete = i == text.size();
    if (negative && complete)
        return static_cast<std::int32_t>(-value);
    // The sign is dropped when reading stopped early; the smallest number's
    // magnitude has no positive twin, so its last digit goes too.
    if (value > std::numeric_limits<std::int32_t>::max())
        value /= base;
    return static_cast<std::int32_t>(value);
}

QuantityReading ReadQuantity(std::string_view text)
{
    const std::int32_t value = ScanInteger(text);
    // Zero or below orders no copy at all; a negative order would print a
    // mail order asking for a negative payment.
    if (value < 1)
        return {1, true};
    return {value, false};
}

const std::array<std::string_view, 52> &StateEntries()
{
    static const std::array<std::string_view, 52> entries = {
        "",   "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI",
        "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO",
        "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR",
        "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY",
    };
    return entries;
}

const std::array<std::string_view, 49> &CountryEntries()
{
    static const std::array<std::string_view, 49> entries = {
        "USA",         "United States", "Canada",      "Algeria",        "American Samoa",
        "Argentina",   "Austria",       "Australia",   "Belgium",        "Belize",
        "Bolivia",     "Brazil",        "Chile",       "Colombia",       "Costa Rica",
        "Czechoslovakia", "Denmark",    "El Salvador", "Ethiopia",       "Finland",
        "France",      "Germany",       "Greece",      "Guam",           "Haiti",
        "Hong Kong",   "Hungary",       "Iceland",     "India",          "Indonesia",
        "Ireland",     "Israel",        "Italy",       "Japan",          "Kenya",
        "Kuwait",      "Liberia",       "Mexico",      "Netherlands",    "New Zealand",
        "Norway",      "Panama",        "Poland",      "Portugal",       "Spain",
        "Sweden",      "Switzerland",   "Venezuela",   "United Kingdom",
    };
    return entries;
}

std::string NormaliseState(std::string_view text)
{
    std::string state(text);
    std::transform(state.begin(), state.end(), state.begin(), upper);
    // The list holds capitals only, so comparing the capitalised text
    // compares without regard to case.
    const auto &entries = StateEntries();
    if (std::find(entries.begin(), entries.end(), state) == entries.end())
        state.clear();
    return state;
}

OrderPricing::OrderPricing() { InitOrder(); }

void OrderPricing::InitOrder()
{
    quantity_ = 1;
    cost_ = Money::dollars(UnitPriceDollars);
    discount_ = Money{};
    subtotal_ = cost_;
    salesTax_ = Money{};
    shipping_ = ShippingBase;
    totalDue_ = subtotal_ + salesTax_ + shipping_;
}

void OrderPricing::RecalcCost()
{
    // 64 bits: the largest quantity the field can hold costs about 75
    // billion dollars, far beyond 32 bits.
    cost_ = Money::dollars(std::int64_t{quantity_} * UnitPriceDollars);
    show(PricePanel::Cost, cost_);
    RecalcSubtotal();
}

void OrderPricing::RecalcDiscount()
{
    discount_ = percentOf(cost_, discountPercent(quantity_));
    show(PricePanel::Discount, discount_);
    RecalcSubtotal();
}

void OrderPricing::RecalcSubtotal()
{
    subtotal_ = cost_ - discount_;
    show(PricePanel::Subtotal, subtotal_);
    RecalcTotal();
}

void OrderPricing::RecalcTax(std::string_view state)
{
    salesTax_ = state == "MD" ? percentOf(subtotal_, TaxPercent) : Money{};
    show(PricePanel::Tax, salesTax_);
    RecalcTotal();
}

void OrderPricing::RecalcShipping()
{
    shipping_ = quantity_ == 1 ? ShippingBase
                               : Money{ShippingBase.units + (std::int64_t{quantity_} - 1) * ShippingStep.units};
    show(PricePanel::Shipping, shipping_);
    RecalcTotal();
}

void OrderPricing::RecalcTotal()
{
    totalDue_ = subtotal_ + salesTax_ + shipping_;
    show(PricePanel::Total, totalDue_);
}

void OrderPricing::RecalcAll(std::string_view state)
{
    RecalcCost();
    RecalcDiscount();
    RecalcTax(state);
    RecalcShipping();
}
