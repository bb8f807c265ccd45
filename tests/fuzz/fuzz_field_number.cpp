// Any text typed into a calculator's rate, balance or payment field, read by
// the field number rule and converted as the field is left.
//
// Properties: leading blanks change nothing; a short decimal number reads as
// its correctly rounded value, and any text that is not a number reads as
// the whole number of its mantissa digits; leaving a field never lets an
// exception out, and either reports the numeric model's failure (the entered
// values and the field untouched; exactly the amounts beyond 21,474,836.47)
// or shows a whole number of cents from 0 up (the rate at most 30) whose text
// reads back to the same value without a message.

#include "FuzzSupport.h"

#include "payoff/CalculatorInputs.h"

#include <array>

namespace {

bool SameKept(SixByteReal a, SixByteReal b) { return a.bits() == b.bits(); }

bool SameEntered(const EnteredValues &a, const EnteredValues &b)
{
    return SameKept(a.Apr, b.Apr) && SameKept(a.Balance, b.Balance) && SameKept(a.Payment, b.Payment)
           && SameKept(a.MinimumFirstPayment, b.MinimumFirstPayment);
}

bool IsFieldText(const std::string &s)
{
    const std::size_t point = s.find('.');
    if (point == std::string::npos || point == 0 || point + 3 != s.size())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point && !fuzz::IsDigit(s[i]))
            return false;
    return true;
}

InputVerdict Exit(InputField field, std::string_view text, const EnteredValues &entered,
                  std::string_view input)
{
    try {
        return FieldExit(field, text, entered);
    } catch (...) {
        FUZZ_FAIL("FieldExit lets no exception out", input);
    }
}

const InputAction *LastSetText(const InputVerdict &v)
{
    const InputAction *last = nullptr;
    for (const InputAction &a : v.actions)
        if (a.kind == InputAction::Kind::SetFieldText)
            last = &a;
    return last;
}

int MessageCount(const InputVerdict &v)
{
    int count = 0;
    for (const InputAction &a : v.actions)
        count += a.kind == InputAction::Kind::ShowMessage;
    return count;
}

void CheckFieldNumber(std::string_view text)
{
    Working read = 0;
    try {
        read = FieldNumber(text);
    } catch (...) {
        FUZZ_FAIL("FieldNumber throws nothing", text);
    }
    FUZZ_CHECK(fuzz::Same(read, FieldNumber(fuzz::Padded(text))), text);

    const std::string_view number = fuzz::SkipBlanks(text);
    if (const auto exact = fuzz::ShortDecimal(number))
        FUZZ_CHECK(fuzz::Same(read, *exact), text);
    if (fuzz::Shape(number).fits) {
        FUZZ_CHECK(number.empty() || number[0] != '-' || !(read > 0), text);
        FUZZ_CHECK(number.empty() || number[0] == '-' || !(read < 0), text);
        return;
    }
    // Not a number: the mantissa digits read, as one whole number.
    FUZZ_CHECK(read >= 0 && (std::isinf(read) || read == std::floor(read)), text);
    if (const auto digits = fuzz::MantissaDigits(number))
        FUZZ_CHECK(read == *digits, text);
}

void CheckFieldExit(InputField field, std::string_view text, const EnteredValues &before,
                    std::string_view input)
{
    const InputVerdict v = Exit(field, text, before, input);
    FUZZ_CHECK(!v.run, input);
    if (v.failure) {
        FUZZ_CHECK(v.actions.empty(), input);
        FUZZ_CHECK(SameEntered(v.entered, before), input);
        if (const auto exact = fuzz::ShortDecimal(fuzz::SkipBlanks(text)))
            FUZZ_CHECK(std::fabs(*exact) > 21474836.47L, input);
        return;
    }
    if (const auto exact = fuzz::ShortDecimal(fuzz::SkipBlanks(text)))
        FUZZ_CHECK(std::fabs(*exact) < 21474836.49L, input);

    EnteredValues after = v.entered;
    const SixByteReal value = after[field];
    FUZZ_CHECK(value.value() >= 0 && value.value() <= StoreReal(21474836.47L).value(), input);
    FUZZ_CHECK(field != InputField::Apr || value.value() <= MaximumApr, input);
    FUZZ_CHECK(SameKept(RoundToCents(value), value), input);
    EnteredValues others = before;
    others[field] = value;
    FUZZ_CHECK(SameEntered(after, others), input);

    const InputAction *shown = LastSetText(v);
    FUZZ_CHECK(shown != nullptr && shown->field == field, input);
    FUZZ_CHECK(IsFieldText(shown->text) && shown->text == FieldText(value), input);
    const int messages = MessageCount(v);
    FUZZ_CHECK(messages == 0 || (field == InputField::Apr && messages == 1 && value.value() == MaximumApr),
               input);

    // What the field shows reads back as the same value, with no message.
    const InputVerdict again = Exit(field, shown->text, after, input);
    FUZZ_CHECK(!again.failure && MessageCount(again) == 0, input);
    FUZZ_CHECK(SameEntered(again.entered, after), input);
    const InputAction *shownAgain = LastSetText(again);
    FUZZ_CHECK(shownAgain != nullptr && shownAgain->text == shown->text, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    CheckFieldNumber(text);

    EnteredValues fresh;
    EnteredValues earlier;
    earlier.Apr = StoreReal(17.9L);
    earlier.Balance = StoreReal(2100);
    earlier.Payment = StoreReal(33);
    earlier.MinimumFirstPayment = StoreReal(33);
    for (InputField field : {InputField::Apr, InputField::Balance, InputField::Payment}) {
        CheckFieldExit(field, text, fresh, text);
        CheckFieldExit(field, text, earlier, text);
    }
    return 0;
}
