#pragma once

// Every figure the book shows, prints or saves as text: money, whole
// numbers with or without commas, rates and shares, payoff times and
// payment runs; and money text read back. An amount
// becomes text in three steps: it is rounded to whole cents (a kept amount
// by its decimal expansion cut to 18 digits, half a cent up; a sum of cents
// is already whole), its whole dollars get their thousands commas from
// GroupThousands, and a MoneyStyle says whether the commas and a "$" are
// written. A negative amount puts its "-" before everything: "-$0.01".
// Commas are the only separator and "." the decimal point, whatever the
// user's regional settings.

#include "numeric/SixByteReal.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// ---- Commas --------------------------------------------------------------

// A run of decimal digits with a comma before every group of three counted
// from the right: "1234567" gives "1,234,567". The calculators' comma table
// stops at 13 digits, so a run of 14 or more is left as it is; no figure
// the book can reach in any other text is that long.
std::string GroupThousands(std::string_view digits);

// ---- Money with cents -----------------------------------------------------

struct MoneyStyle {
    bool commas = true;
    bool dollarSign = false;
};
inline constexpr MoneyStyle CommaMoney{true, false};       // "1,234.56"
inline constexpr MoneyStyle DollarMoney{true, true};       // "$1,234.56"
inline constexpr MoneyStyle PlainMoney{false, false};      // "1234.56"
inline constexpr MoneyStyle PlainDollarMoney{false, true}; // "$1234.56"

// A kept amount with two decimals, rounded half a cent up on its decimal
// expansion cut to 18 significant digits. A negative amount keeps its "-"
// even when it rounds to zero ("-0.00").
std::string MoneyText(SixByteReal amount, MoneyStyle style);

// The calculators' three forms of MoneyText.
std::string RealToMoney(SixByteReal amount);   // "1,234,567.89"
std::string RealToDollars(SixByteReal amount); // "$2,487.89", "-$0.01"
std::string RealToFixed2(SixByteReal amount);  // "2100.00": the calculator fields

// A kept amount that is a whole number of cents, as cents.
std::int64_t ToCents(SixByteReal amount);

// Whole cents with two decimals: a sum of monthly figures, or a price.
std::string CentsText(std::int64_t cents, MoneyStyle style);

// ---- Whole numbers ----------------------------------------------------------

// A whole number with thousands commas: "2,147,483,647", "-1,234".
std::string IntToCommaStr(std::int64_t value);

// A whole number without commas, as a field the reader types into, a
// schedule's month column and a page's number show it: "41210", "-5".
std::string PlainIntText(std::int64_t value);

// A whole number of tenths, hundredths ... with that many decimals and no
// commas, as rates and shares are written: (1790, 2) gives "17.90", (30, 1)
// "3.0", (-5, 2) "-0.05".
std::string DecimalText(std::int64_t scaled, int decimals);

// Whole dollars as the graphs, chart axes and sentences show them: "$1,234", "-$5".
std::string WholeDollarsText(std::int64_t dollars);
// A kept amount rounded to whole dollars, halves away from zero.
std::string WholeDollarsText(SixByteReal amount);

// Months as a payoff time: "4 Yr 9 Mo".
std::string MonthsText(std::int32_t months);

// Months in a row paid the same amount.
struct PaymentRun {
    std::int32_t Count = 0;
    SixByteReal Amount;
};

// A card's payments in words: "20 payments of $32.00, then 1 of $34.46";
// empty for none.
std::string PaymentRunsText(const std::vector<PaymentRun> &runs);

// ---- Axis steps -------------------------------------------------------------

// The step between an axis's labelled ticks: the smallest of `mantissas`
// times 1, 10, 100 ... times `unit` that covers `span` in at most `maxSteps`
// steps, never less than `unit` times the first mantissa. The mantissas are
// ascending and below 10.
double AxisStep(double span, double maxSteps, std::initializer_list<double> mantissas = {1, 2, 5}, double unit = 1);

// ---- Money text read back ---------------------------------------------------

// Every "," and blank is dropped, then the rest is read as a decimal number
// (sign, digits, ".", digits, exponent) and stored with StoreReal; it is not
// rounded to cents. Empty text gives 0.
// Text that is not a number after dropping commas and blanks (a "$" or "%"
// left in it, a lone "-") also gives 0: no caller passes such text, and 0 is
// harmless to every calculation that reads a display field.
// A magnitude of 2^127 or more raises FloatingPointError (overflow).
SixByteReal MoneyToReal(std::string_view text);
