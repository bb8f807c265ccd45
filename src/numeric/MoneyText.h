#pragma once

// Amounts and whole numbers as the calculators write them, and such text read
// back. Commas are the only separator and "." the decimal point, whatever the
// user's regional settings.

#include "numeric/SixByteReal.h"

#include <cstdint>
#include <string>
#include <string_view>

// Two decimals with thousands commas: "1,234,567.89". Rounds half a cent up;
// amounts of 14 or more integer digits get no commas; a negative amount keeps
// its "-" even when it rounds to "0.00".
std::string RealToMoney(SixByteReal amount);

// The same with "$" in front, as the calculators show amounts: "$2,487.89".
std::string RealToDollars(SixByteReal amount);

// Two decimals without separators ("2100.00", "0.50"), rounded as RealToMoney:
// how the calculator fields show what they hold.
std::string RealToFixed2(SixByteReal amount);

// Whole number with thousands commas: "2,147,483,647".
std::string IntToCommaStr(std::int32_t value);

// Reads money text back: every "," and blank is dropped, then the rest is
// read as a decimal number (sign, digits, ".", digits, exponent) and stored
// with StoreReal; it is not rounded to cents. Empty text gives 0.
// Text that is not a number after dropping commas and blanks (a "$" or "%"
// left in it, a lone "-") also gives 0: no caller passes such text, and 0 is
// harmless to every calculation that reads a display field.
// A magnitude of 2^127 or more raises FloatingPointError (overflow).
SixByteReal MoneyToReal(std::string_view text);
