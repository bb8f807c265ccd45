#pragma once

// What every fuzz target shares: the input as text, a property check that
// stops the run with the input printed, and an exact reading of short
// decimal numbers to compare the book's own readers against.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// Prints the broken property and the input (escaped), then aborts: libFuzzer
// keeps the input as a crash, and the corpus replay fails.
[[noreturn]] inline void Fail(const char *property, std::string_view input, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\ninput (%zu bytes): \"", file, line, property,
                 input.size());
    for (const char c : input) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            std::fprintf(stderr, "\\%c", c);
        else if (u >= 32 && u < 127)
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", u);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// Two working values that are the same number, NaN included.
inline bool Same(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How a text stands against the decimal form the book reads: an optional
// sign, digits, an optional "." and digits, an optional exponent ("E" or
// "e", an optional sign, at least one digit).
struct DecimalShape {
    bool fits = false;      // the whole text has that form
    int digits = 0;         // mantissa digits read, on both sides of the point
    int decimals = 0;       // of which after the point
    long exponent = 0;      // capped far beyond any finite working value
    std::size_t mantissaEnd = 0;
};

inline DecimalShape Shape(std::string_view text)
{
    DecimalShape s;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++s.digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++s.digits;
            ++s.decimals;
        }
    }
    s.mantissaEnd = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == n || !IsDigit(text[i]))
            return s;
        while (i < n && IsDigit(text[i])) {
            if (s.exponent < 1000000)
                s.exponent = s.exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative)
            s.exponent = -s.exponent;
    }
    s.fits = i == n;
    return s;
}

// The value of a text that is wholly a short decimal number: at most 19
// mantissa digits (at least one) and a power of ten within 10^+-27. Its
// digits are a whole number exact in working precision, one correctly
// rounded step from the value; strtold, which rounds correctly, must then
// give exactly what the book's own readers compute. Nothing otherwise.
inline std::optional<long double> ShortDecimal(std::string_view text)
{
    const DecimalShape s = Shape(text);
    if (!s.fits || s.digits < 1 || s.digits > 19 || std::labs(s.exponent - s.decimals) > 27)
        return std::nullopt;
    const std::string copy(text); // strtold needs a terminated string
    return std::strtold(copy.c_str(), nullptr);
}

// The whole number of the mantissa digits of a text, the sign and point
// disregarded, while it has at most 18 digits (exact in working precision).
inline std::optional<long double> MantissaDigits(std::string_view text)
{
    const DecimalShape s = Shape(text);
    if (s.digits > 18)
        return std::nullopt;
    long double value = 0;
    for (std::size_t i = 0; i < s.mantissaEnd; ++i)
        if (IsDigit(text[i]))
            value = value * 10 + (text[i] - '0');
    return value;
}

// The text with one blank in front.
inline std::string Padded(std::string_view text)
{
    std::string s(1, ' ');
    s += text;
    return s;
}

// The text from its first non-blank character on.
inline std::string_view SkipBlanks(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

} // namespace fuzz

#define FUZZ_CHECK(condition, input)                                                                 \
    do {                                                                                             \
        if (!(condition))                                                                            \
            ::fuzz::Fail(#condition, input, __FILE__, __LINE__);                                     \
    } while (false)

#define FUZZ_FAIL(what, input) ::fuzz::Fail(what, input, __FILE__, __LINE__)
