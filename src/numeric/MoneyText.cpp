#include "numeric/MoneyText.h"

#include "numeric/DecimalScan.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>

namespace {

// Where the commas go, by the number of integer digits: positions (1-based)
// in the unsigned text, each counted after the previous insertions. The
// book's figures stop at 13 integer digits; longer numbers get none.
struct CommaRule {
    int count;
    std::array<int, 4> before;
};
constexpr std::array<CommaRule, 14> kCommaRules = {{
    {0, {}}, {0, {}}, {0, {}}, {0, {}}, // 0..3 digits
    {1, {2}},          {1, {3}},          {1, {4}},          // 4..6
    {2, {2, 6}},       {2, {3, 7}},       {2, {4, 8}},       // 7..9
    {3, {2, 6, 10}},   {3, {3, 7, 11}},   {3, {4, 8, 12}},   // 10..12
    {4, {2, 6, 10, 14}},                                     // 13
}};

std::string insertCommas(std::string text, int integerDigits)
{
    if (integerDigits < 0 || integerDigits >= static_cast<int>(kCommaRules.size()))
        return text;
    const CommaRule &rule = kCommaRules[static_cast<std::size_t>(integerDigits)];
    for (int i = 0; i < rule.count; ++i)
        text.insert(static_cast<std::size_t>(rule.before[static_cast<std::size_t>(i)] - 1), 1, ',');
    return text;
}

// The unsigned amount with two decimals: the value cut to 18 significant
// decimal digits, then rounded half up to the cent.
std::string fixed2Digits(SixByteReal amount)
{
    const double v = std::fabs(static_cast<double>(amount.value()));
    if (v < 1e13) {
        // Exact in integers: v = m * 2^e with m below 2^53. Cutting to 18
        // digits cannot move a value across a half cent at this size, so
        // rounding the exact value is the same.
        int e = 0;
        const double frac = std::frexp(v, &e); // v = frac * 2^e, frac in [0.5, 1)
        const auto m = static_cast<std::uint64_t>(std::ldexp(frac, 53));
        e -= 53;
        std::uint64_t cents;
        const std::uint64_t scaled = m * 100; // below 2^60 for v < 1e13
        if (v == 0) {
            cents = 0;
        } else if (e >= 0) {
            cents = scaled << e;
        } else if (-e >= 64) {
            cents = 0;
        } else {
            const int shift = -e;
            const std::uint64_t whole = scaled >> shift;
            const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
            cents = whole + (rest >= (std::uint64_t{1} << (shift - 1)) ? 1 : 0);
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%llu.%02llu", static_cast<unsigned long long>(cents / 100),
                      static_cast<unsigned long long>(cents % 100));
        return buf;
    }
    // 2^40 and above every kept value is a whole number; print its exact
    // digits and cut them to 18 significant ones.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    std::string digits = buf;
    for (std::size_t i = 18; i < digits.size(); ++i)
        digits[i] = '0';
    return digits + ".00";
}

} // namespace

std::string RealToDollars(SixByteReal amount)
{
    std::string text = RealToMoney(amount);
    text.insert(text.begin(), '$');
    return text;
}

std::string RealToFixed2(SixByteReal amount)
{
    std::string text = fixed2Digits(amount);
    return amount.value() < 0 ? "-" + text : text;
}

std::string RealToMoney(SixByteReal amount)
{
    std::string text = fixed2Digits(amount);
    // The digit count is taken before the text is handed over: the order in
    // which a call's arguments are evaluated is unspecified.
    const int integerDigits = static_cast<int>(text.size()) - 3;
    text = insertCommas(std::move(text), integerDigits);
    return amount.value() < 0 ? "-" + text : text;
}

std::string IntToCommaStr(std::int32_t value)
{
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::string text = std::to_string(magnitude);
    // The rule for n integer digits of an amount is the rule for n digits here.
    const int digits = static_cast<int>(text.size());
    text = insertCommas(std::move(text), digits);
    return value < 0 ? "-" + text : text;
}

SixByteReal MoneyToReal(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ',' && c != ' ')
            kept += c;
    if (kept.empty())
        return {};
    const DecimalScan scan = ScanDecimal(kept);
    if (!scan.fits)
        return {};
    return StoreReal(scan.value());
}
