// The checks of Calculate on any three texts in the rate, balance and
// payment fields (the input's lines, in that order).
//
// Properties: no exception gets out; both calculators reach the same
// verdict; unless the numeric model failed, the rate is at most 30 and every
// amount a whole number of cents from 0 up; a run starts only with a payment
// that the checks accept, and otherwise one error message raises the
// payment, which the field then shows with the focus on it; pressing
// Calculate again on what the fields show starts the run, with no message
// and the same values. The smallest first payment and the 36-month payment
// of an interest-free balance are the reference model's
// (tests/numeric/ReferenceModel.h), and a run starts exactly when the
// payment reaches that smallest first payment.

#include "FuzzSupport.h"

#include "numeric/ReferenceModel.h"
#include "payoff/CalculatorInputs.h"

#include <array>

namespace {

constexpr std::array<InputField, 3> kFields{InputField::Apr, InputField::Balance, InputField::Payment};

bool SameKept(SixByteReal a, SixByteReal b) { return a.bits() == b.bits(); }

bool SameAction(const InputAction &a, const InputAction &b)
{
    return a.kind == b.kind && a.field == b.field && a.text == b.text && a.message.kind == b.message.kind
           && a.message.title == b.message.title && a.message.text == b.message.text;
}

bool SameVerdict(const InputVerdict &a, const InputVerdict &b)
{
    if (a.actions.size() != b.actions.size() || a.run != b.run || a.failure.has_value() != b.failure.has_value())
        return false;
    for (std::size_t i = 0; i < a.actions.size(); ++i)
        if (!SameAction(a.actions[i], b.actions[i]))
            return false;
    if (a.failure && a.failure->kind() != b.failure->kind())
        return false;
    return SameKept(a.entered.Apr, b.entered.Apr) && SameKept(a.entered.Balance, b.entered.Balance)
           && SameKept(a.entered.Payment, b.entered.Payment)
           && SameKept(a.entered.MinimumFirstPayment, b.entered.MinimumFirstPayment);
}

int Messages(const InputVerdict &v, InputMessage::Kind kind)
{
    int count = 0;
    for (const InputAction &a : v.actions)
        count += a.kind == InputAction::Kind::ShowMessage && a.message.kind == kind;
    return count;
}

InputVerdict Calculate(const std::array<std::string, 3> &texts, const EnteredValues &entered,
                       CalculatorKind kind, std::string_view input)
{
    try {
        return CalculateChecks(texts, entered, kind);
    } catch (...) {
        FUZZ_FAIL("CalculateChecks lets no exception out", input);
    }
}

bool WholeCents(SixByteReal v) { return v.value() >= 0 && SameKept(RoundToCents(v), v); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    std::array<std::string, 3> texts;
    std::string_view rest = input;
    for (std::size_t f = 0; f < 2 && !rest.empty(); ++f) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        texts[f] = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    texts[2] = std::string(rest);

    const EnteredValues activated;
    const InputVerdict card = Calculate(texts, activated, CalculatorKind::Card, input);
    const InputVerdict extra = Calculate(texts, activated, CalculatorKind::ExtraMoney, input);
    FUZZ_CHECK(SameVerdict(card, extra), input);
    if (card.failure) {
        FUZZ_CHECK(!card.run, input);
        return 0;
    }

    const EnteredValues &e = card.entered;
    // The payment as typed, before the checks raise it.
    const auto typedPayment = [&] { return FieldExit(InputField::Payment, texts[2], activated).entered.Payment; };
    if (e.Apr.value() > 0) {
        const SixByteReal least = ref::MinimumFirstPayment(e.Apr, e.Balance);
        FUZZ_CHECK(SameKept(e.MinimumFirstPayment, least), input);
        FUZZ_CHECK(card.run == !(typedPayment().value() < least.value()), input);
        FUZZ_CHECK(SameKept(e.Payment, card.run ? typedPayment() : least), input);
    } else if (e.Balance.value() > 0 && typedPayment().value() == 0) {
        SixByteReal payment = ref::RoundToCents(ref::StoreReal(e.Balance * (1.0L / 36.0L)));
        if (payment.value() < ref::Hundredth)
            payment = ref::StoreReal(ref::Hundredth);
        FUZZ_CHECK(!card.run && SameKept(e.Payment, payment), input);
    }
    FUZZ_CHECK(WholeCents(e.Apr) && e.Apr.value() <= MaximumApr, input);
    FUZZ_CHECK(WholeCents(e.Balance) && WholeCents(e.Payment), input);
    if (e.Apr.value() > 0)
        FUZZ_CHECK(e.MinimumFirstPayment.value() >= 1
                       && e.MinimumFirstPayment.value() == std::floor(e.MinimumFirstPayment.value()),
                   input);
    FUZZ_CHECK(Messages(card, InputMessage::Kind::Information) <= 1, input);
    if (card.run) {
        FUZZ_CHECK(Messages(card, InputMessage::Kind::Error) == 0, input);
        FUZZ_CHECK(e.Apr.value() == 0 || e.Payment.value() >= e.MinimumFirstPayment.value(), input);
        FUZZ_CHECK(!(e.Apr.value() == 0 && e.Balance.value() > 0 && e.Payment.value() == 0), input);
    } else {
        FUZZ_CHECK(Messages(card, InputMessage::Kind::Error) == 1, input);
        FUZZ_CHECK(e.Payment.value() > 0, input);
        const std::size_t n = card.actions.size();
        FUZZ_CHECK(n >= 2, input);
        const InputAction &shown = card.actions[n - 2];
        const InputAction &focus = card.actions[n - 1];
        FUZZ_CHECK(shown.kind == InputAction::Kind::SetFieldText && shown.field == InputField::Payment
                       && shown.text == FieldText(e.Payment),
                   input);
        FUZZ_CHECK(focus.kind == InputAction::Kind::FocusAndSelect && focus.field == InputField::Payment, input);
    }

    // The window applies the verdict; the reader presses Calculate again.
    std::array<std::string, 3> shownTexts = texts;
    for (const InputAction &a : card.actions)
        if (a.kind == InputAction::Kind::SetFieldText)
            shownTexts[static_cast<std::size_t>(a.field)] = a.text;
    for (InputField f : kFields)
        FUZZ_CHECK(shownTexts[static_cast<std::size_t>(f)] == FieldText(EnteredValues(e)[f]), input);
    const InputVerdict again = Calculate(shownTexts, e, CalculatorKind::Card, input);
    FUZZ_CHECK(!again.failure && again.run, input);
    FUZZ_CHECK(Messages(again, InputMessage::Kind::Information) == 0, input);
    FUZZ_CHECK(Messages(again, InputMessage::Kind::Error) == 0, input);
    FUZZ_CHECK(SameKept(again.entered.Apr, e.Apr) && SameKept(again.entered.Balance, e.Balance)
                   && SameKept(again.entered.Payment, e.Payment),
               input);
    return 0;
}
