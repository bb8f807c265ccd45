#pragma once

#include "numeric/SixByteReal.h"

#include <cstddef>
#include <string_view>

// Reads the decimal number syntax shared by the money text and the
// calculator fields: an optional sign, digits, an optional "." and digits,
// an optional exponent ("E" or "e", an optional sign, at least one digit).
struct DecimalScan {
    bool fits = false;         // the whole text has that form
    bool negative = false;
    Working digits = 0;        // every mantissa digit read, as one whole number
    int decimals = 0;          // mantissa digits after the point
    int exponent = 0;          // saturates far beyond any storable value
    std::size_t stoppedAt = 0; // where reading stopped

    // The number the text stands for (meaningful when fits).
    Working value() const;
};

DecimalScan ScanDecimal(std::string_view text);

// value * 10^n in working precision, the powers taken in factors of 10^32.
Working ScaleByPowerOfTen(Working value, int n);
