#include "numeric/NumberText.h"

#include "numeric/DecimalScan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Beyond 13 digits the calculators write no commas.
constexpr std::size_t LongestGroupedRun = 13;

// An amount rounded to the cent, its sign apart.
struct CentsParts {
    bool negative = false;
    std::string whole; // digits, no leading zeros ("0" for none)
    unsigned cents = 0;
};

std::string Compose(const CentsParts &parts, MoneyStyle style)
{
    std::string text;
    text.reserve(parts.whole.size() + parts.whole.size() / 3 + 5);
    if (parts.negative)
        text += '-';
    if (style.dollarSign)
        text += '$';
    text += style.commas ? GroupThousands(parts.whole) : parts.whole;
    text += '.';
    text += static_cast<char>('0' + parts.cents / 10);
    text += static_cast<char>('0' + parts.cents % 10);
    return text;
}

// The unsigned kept amount in cents: the value cut to 18 significant
// decimal digits, then rounded half up to the cent.
CentsParts KeptCents(SixByteReal amount)
{
    CentsParts parts;
    parts.negative = amount.value() < 0;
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
        parts.whole = std::to_string(cents / 100);
        parts.cents = static_cast<unsigned>(cents % 100);
        return parts;
    }
    // From 2^40 on every kept value is a whole number; print its exact
    // digits and cut them to 18 significant ones.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    parts.whole = buf;
    for (std::size_t i = 18; i < parts.whole.size(); ++i)
        parts.whole[i] = '0';
    return parts;
}

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

} // namespace

std::string GroupThousands(std::string_view digits)
{
    std::string text(digits);
    if (digits.size() > LongestGroupedRun)
        return text;
    for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3)
        text.insert(static_cast<std::size_t>(i), 1, ',');
    return text;
}

std::string MoneyText(SixByteReal amount, MoneyStyle style) { return Compose(KeptCents(amount), style); }

std::string RealToMoney(SixByteReal amount) { return MoneyText(amount, CommaMoney); }
std::string RealToDollars(SixByteReal amount) { return MoneyText(amount, DollarMoney); }
std::string RealToFixed2(SixByteReal amount) { return MoneyText(amount, PlainMoney); }

std::int64_t ToCents(SixByteReal amount) { return std::llround(static_cast<double>(amount.value() * 100)); }

std::string CentsText(std::int64_t cents, MoneyStyle style)
{
    const std::uint64_t magnitude = Magnitude(cents);
    return Compose({cents < 0, std::to_string(magnitude / 100), static_cast<unsigned>(magnitude % 100)}, style);
}

std::string IntToCommaStr(std::int64_t value)
{
    std::string text = GroupThousands(std::to_string(Magnitude(value)));
    return value < 0 ? "-" + text : text;
}

std::string PlainIntText(std::int64_t value)
{
    std::string text = std::to_string(Magnitude(value));
    return value < 0 ? "-" + text : text;
}

std::string DecimalText(std::int64_t scaled, int decimals)
{
    std::string digits = std::to_string(Magnitude(scaled));
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, 1, '.');
    return scaled < 0 ? "-" + digits : digits;
}

std::string WholeDollarsText(std::int64_t dollars)
{
    std::string text = dollars < 0 ? "-$" : "$";
    text += GroupThousands(std::to_string(Magnitude(dollars)));
    return text;
}

std::string WholeDollarsText(SixByteReal amount)
{
    return WholeDollarsText(static_cast<std::int64_t>(std::llround(static_cast<double>(amount.value()))));
}

std::string MonthsText(std::int32_t months)
{
    return std::to_string(months / 12) + " Yr " + std::to_string(months % 12) + " Mo";
}

std::string PaymentRunsText(const std::vector<PaymentRun> &runs)
{
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0)
            text += ", then ";
        text += std::to_string(runs[i].Count);
        if (i == 0)
            text += runs[i].Count == 1 ? " payment" : " payments";
        text += " of ";
        text += RealToDollars(runs[i].Amount);
    }
    return text;
}

double AxisStep(double span, double maxSteps, std::initializer_list<double> mantissas, double unit)
{
    const double raw = span / maxSteps;
    if (!(raw > 0))
        return unit * *mantissas.begin();
    // Ends: once the power overflows, every step covers a finite span.
    for (double power = unit;; power *= 10)
        for (double m : mantissas)
            if (m * power >= raw)
                return m * power;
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
