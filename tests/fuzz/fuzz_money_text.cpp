// Money text both ways: any text read by MoneyToReal, and the amount and the
// whole number in the input's first bytes written by RealToMoney and
// IntToCommaStr.
//
// Properties: MoneyToReal lets out only the overflow error, returns a kept
// value, ignores commas and blanks wherever they stand, reads a short
// decimal number as its correctly rounded value and anything else that is no
// number as 0. RealToMoney writes "-", digits grouped by threes with commas
// from 4 to 13 integer digits, "." and two decimals, within half a cent of
// the amount; below 2^33 dollars, where every cent can be kept, its text
// reads back to an amount that writes the same text. Its text is the one
// worked out here from the exact decimal expansion of the amount, and
// RealToDollars puts "$" after the sign ("-$0.01"). IntToCommaStr writes the
// decimal digits grouped the same way, and reads back to the same number.

#include "FuzzSupport.h"

#include "numeric/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace {

bool SameKept(SixByteReal a, SixByteReal b) { return a.bits() == b.bits(); }

SixByteReal Read(std::string_view text, std::string_view input)
{
    try {
        return MoneyToReal(text);
    } catch (const FloatingPointError &e) {
        FUZZ_CHECK(e.kind() == FloatingPointError::Kind::Overflow, input);
        throw;
    } catch (...) {
        FUZZ_FAIL("MoneyToReal lets out only FloatingPointError", input);
    }
}

// Whether MoneyToReal overflows on the text.
bool Overflows(std::string_view text, std::string_view input)
{
    try {
        Read(text, input);
        return false;
    } catch (const FloatingPointError &) {
        return true;
    }
}

std::string WithoutCommasAndBlanks(std::string_view text)
{
    std::string s;
    for (const char c : text)
        if (c != ',' && c != ' ')
            s += c;
    return s;
}

// Digits grouped by threes with commas when there are 4 to limit of them,
// no commas otherwise: the integer part the money text writes.
bool GroupedDigits(std::string_view text, std::size_t limit)
{
    const std::string digits = WithoutCommasAndBlanks(text);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
        return false;
    for (const char c : digits)
        if (!fuzz::IsDigit(c))
            return false;
    const bool grouped = digits.size() >= 4 && digits.size() <= limit;
    std::string expected;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0)
            expected += ',';
        expected += digits[i];
    }
    return text == expected;
}

void CheckReading(std::string_view text)
{
    if (Overflows(text, text)) {
        FUZZ_CHECK(Overflows(WithoutCommasAndBlanks(text), text), text);
        return;
    }
    const SixByteReal read = Read(text, text);
    FUZZ_CHECK(SameKept(StoreReal(read), read), text);

    // A comma and a blank put anywhere change nothing.
    const std::size_t at = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);
    std::string salted(text);
    salted.insert(at, ", ");
    FUZZ_CHECK(SameKept(Read(salted, text), read), text);

    const std::string plain = WithoutCommasAndBlanks(text);
    if (const auto exact = fuzz::ShortDecimal(plain))
        FUZZ_CHECK(SameKept(read, StoreReal(*exact)), text);
    else if (!fuzz::Shape(plain).fits)
        FUZZ_CHECK(read.value() == 0, text);
}

// The money text of a kept amount worked out apart from the library: the
// exact decimal expansion of its value (glibc prints every digit), cut to 18
// significant digits, rounded half a cent up, commas by threes from 4 to 13
// integer digits, "-" for a negative amount.
std::string ExpectedMoney(SixByteReal amount)
{
    static char exact[16384];
    std::snprintf(exact, sizeof exact, "%.200Lf", std::fabs(amount.value()));
    std::string digits(exact);
    const std::size_t point = digits.find('.');
    digits.erase(point, 1);
    // Cut to 18 significant digits.
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos)
        for (std::size_t i = first + 18; i < digits.size(); ++i)
            digits[i] = '0';
    // Keep the cents; half a cent or more rounds up.
    std::string kept = digits.substr(0, point + 2);
    if (digits[point + 2] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    std::string whole = kept.substr(0, kept.size() - 2);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole.size() >= 4 && whole.size() <= 13 && i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    return (amount.value() < 0 ? "-" : "") + grouped + "." + kept.substr(kept.size() - 2);
}

void CheckAmount(SixByteReal amount, std::string_view input)
{
    std::string text;
    try {
        text = RealToMoney(amount);
    } catch (...) {
        FUZZ_FAIL("RealToMoney never fails for a kept amount", input);
    }
    FUZZ_CHECK(text == ExpectedMoney(amount), input);
    // The dollar sign comes after a negative amount's "-".
    const bool minus = amount.value() < 0;
    FUZZ_CHECK(RealToDollars(amount) == (minus ? "-$" + text.substr(1) : "$" + text), input);
    FUZZ_CHECK(RealToFixed2(amount) == WithoutCommasAndBlanks(text), input);

    const bool negative = !text.empty() && text[0] == '-';
    FUZZ_CHECK(negative == (amount.value() < 0), input);
    const std::string_view unsigned_ = std::string_view(text).substr(negative ? 1 : 0);
    FUZZ_CHECK(unsigned_.size() >= 4 && unsigned_[unsigned_.size() - 3] == '.', input);
    FUZZ_CHECK(fuzz::IsDigit(unsigned_[unsigned_.size() - 2]) && fuzz::IsDigit(unsigned_.back()), input);
    FUZZ_CHECK(GroupedDigits(unsigned_.substr(0, unsigned_.size() - 3), 13), input);

    const long double magnitude = std::fabs(amount.value());
    if (magnitude >= 0x1p33L)
        return;
    // Half a cent from the amount to its text, and at most half a unit of
    // the kept value's last bit from the text back to an amount.
    const SixByteReal back = Read(text, input);
    FUZZ_CHECK(std::fabs(back.value() - amount.value()) <= 0.005L + (magnitude + 1) * 0x1p-40L, input);
    // The one text that does not come back: a negative amount shown as
    // "-0.00" reads as 0, which shows as "0.00".
    if (text != "-0.00")
        FUZZ_CHECK(RealToMoney(back) == text, input);
}

void CheckWholeNumber(std::int32_t value, std::string_view input)
{
    const std::string text = IntToCommaStr(value);
    const bool negative = value < 0;
    FUZZ_CHECK(negative == (!text.empty() && text[0] == '-'), input);
    const std::string_view unsigned_ = std::string_view(text).substr(negative ? 1 : 0);
    FUZZ_CHECK(GroupedDigits(unsigned_, 10), input);
    FUZZ_CHECK(WithoutCommasAndBlanks(text) == std::to_string(value), input);
    FUZZ_CHECK(Read(text, input).value() == value, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    CheckReading(input);

    // The first eight bytes as an amount, from every kept value's storage
    // image and from the double they spell; the first four as an integer.
    if (size >= 8) {
        std::uint64_t image = 0;
        std::memcpy(&image, data, sizeof image);
        CheckAmount(SixByteReal::fromBits(image & ((std::uint64_t{1} << 48) - 1)), input);
        const double d = std::bit_cast<double>(image);
        if (std::isfinite(d) && std::fabs(d) < 0x1p126)
            CheckAmount(StoreReal(d), input);
    }
    if (size >= 4) {
        std::int32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        CheckWholeNumber(value, input);
    }
    return 0;
}
