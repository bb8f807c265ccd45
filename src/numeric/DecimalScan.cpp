/*
 * Reads text once from left to right into sign, digits, decimal count and exponent, and leaves the
 * scaling to value(). The point is only counted while reading: "12.5e3" gives digits 125, decimals
 * 1 and exponent 3, so value() scales 125 by 10^2 to 12500.
 */
#include "numeric/DecimalScan.h"

#include <cmath>

namespace {

constexpr int kExponentLimit = 100000; // far beyond 10^±4951, the working range

constexpr Working kPowers[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

Working ScaleByPowerOfTen(Working value, int n)
{
    const bool up = n > 0;
    int k = up ? n : -n;
    // Stopping at zero or infinity spares a huge exponent thousands of useless rounds.
    while (k >= 32 && value != 0 && std::isfinite(value)) {
        value = up ? value * 1e32L : value / 1e32L;
        k -= 32;
    }
    if (k >= 32)
        return value; // already zero or infinite
    // k is 0 to 31 here, within the table. Negative powers divide, because 0.1 and its powers have
    // no exact binary form.
    return up ? value * kPowers[k] : value / kPowers[k];
}

Working DecimalScan::value() const
{
    const Working v = ScaleByPowerOfTen(digits, exponent - decimals);
    return negative ? -v : v;
}

DecimalScan ScanDecimal(std::string_view text)
{
    DecimalScan s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    while (i < n && isDigit(text[i]))
        s.digits = s.digits * 10 + (text[i++] - '0');
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            s.digits = s.digits * 10 + (text[i++] - '0');
            ++s.decimals;
        }
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        if (i >= n || !isDigit(text[i])) {
            s.stoppedAt = i;
            return s; // an exponent needs at least one digit
        }
        int e = 0;
        while (i < n && isDigit(text[i])) {
            // Further digits are read but not added, so e stays at most 999999 and cannot
            // overflow.
            if (e < kExponentLimit)
                e = e * 10 + (text[i] - '0');
            ++i;
        }
        s.exponent = expNegative ? -e : e;
    }
    s.stoppedAt = i;
    // No mantissa digit is required: empty text or a lone "-" fits with digits 0.
    s.fits = i == n;
    return s;
}
