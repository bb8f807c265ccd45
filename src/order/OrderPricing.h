#pragma once

// The order form's arithmetic, free of widgets. A keystroke reaches it like
// this: the form hands the quantity field's text to ReadQuantity, which gives
// the copies ordered (and "1" for the field when the text names no order);
// OrderPricing then runs its recalculation chain, cost and discount into the
// subtotal, subtotal, tax and shipping into the total, and each step leaves
// its amount as the text of its price panel (CentsText without commas).
//
// Money is held exactly, as whole ten-thousandths of a dollar in 64-bit
// integers: $35 a copy, the 10/15/20/25 % discounts, 5 % tax and 50-cent
// shipping steps are all exact there, so the halfway rule of the display is
// applied to the true amount (5 % of 94.50 is 4.725 and shows as 4.73).

#include "numeric/NumberText.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// An amount of money in ten-thousandths of a dollar.
struct Money {
    static constexpr std::int64_t PerDollar = 10000;
    std::int64_t units = 0;

    static constexpr Money dollars(std::int64_t d) { return Money{d * PerDollar}; }
    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr Money operator+(Money a, Money b) { return Money{a.units + b.units}; }
    friend constexpr Money operator-(Money a, Money b) { return Money{a.units - b.units}; }

    // Rounded to the cent, an exact half cent away from zero.
    constexpr std::int64_t cents() const { return units < 0 ? -((50 - units) / 100) : (units + 50) / 100; }
};

// The quantity field's text read as a whole number: leading blanks, an
// optional sign, "$" for hexadecimal digits, and reading stops at the first
// character that cannot continue the number or before the value would
// overflow; when it stopped early the sign is dropped ("-5x" is 5). Returns 0
// when no digit was read.
std::int32_t ScanInteger(std::string_view text);

struct QuantityReading {
    std::int32_t quantity = 1;
    // The text names no order (empty, no number, zero or below): the field
    // is set to "1" and one copy is priced.
    bool resetText = false;
};

// What the quantity field's text orders. Any text that does not give at
// least one copy orders one copy; the text is otherwise kept as typed
// ("3 copies" orders 3).
QuantityReading ReadQuantity(std::string_view text);

// The State list: the empty entry, then the 50 states and "DC", sorted.
const std::array<std::string_view, 52> &StateEntries();
// The Country list, in the order it is offered; "USA" first.
const std::array<std::string_view, 49> &CountryEntries();

// The State field's text on leaving it: letters in capitals, and cleared
// when it is then no entry of the State list.
std::string NormaliseState(std::string_view text);

// The six price panels, in the order the form shows them.
enum class PricePanel { Cost, Discount, Subtotal, Tax, Shipping, Total };
inline constexpr int PricePanelCount = 6;

// The order state and its recalculation chain. Each Recalc step computes its
// own amount from the state, writes its panel text and runs the steps
// downstream of it, as the form's panels are kept in agreement.
class OrderPricing {
public:
    static constexpr std::int32_t UnitPriceDollars = 35;
    static constexpr const char *SourceTag = "Tovesk";

    OrderPricing();

    // Quantity 1 and the amounts for one copy untaxed; panel texts untouched.
    void InitOrder();

    void RecalcCost();
    void RecalcDiscount();
    void RecalcSubtotal();
    // The tax applies when the State field's text is exactly "MD".
    void RecalcTax(std::string_view state);
    void RecalcShipping();
    void RecalcTotal();
    void RecalcAll(std::string_view state);

    std::int32_t Quantity() const { return quantity_; }
    void setQuantity(std::int32_t quantity) { quantity_ = quantity; }

    Money Cost() const { return cost_; }
    Money Discount() const { return discount_; }
    Money Subtotal() const { return subtotal_; }
    Money SalesTax() const { return salesTax_; }
    Money Shipping() const { return shipping_; }
    Money TotalDue() const { return totalDue_; }

    // The text each panel shows (empty before its first recalculation).
    const std::string &panelText(PricePanel panel) const { return panels_[static_cast<std::size_t>(panel)]; }

private:
    void show(PricePanel panel, Money amount)
    {
        // No currency sign and no separators: "1404.63", "-105.00".
        panels_[static_cast<std::size_t>(panel)] = CentsText(amount.cents(), PlainMoney);
    }

    std::int32_t quantity_ = 1;
    Money cost_, discount_, subtotal_, salesTax_, shipping_, totalDue_;
    std::array<std::string, PricePanelCount> panels_;
};
