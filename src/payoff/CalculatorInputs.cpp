/*
 * Turns the text of the rate, balance and payment fields into stored amounts and an ordered list
 * of steps for the window. Both entry points copy the caller's values into a verdict and pass each
 * field through exitField, which cleans the number, records it and queues the text to show.
 * CalculateChecks then compares the payment with the minimum and either corrects it or lets the
 * run start. A numeric failure while reading a field or working out a payment comes back in the
 * verdict.
 */
#include "payoff/CalculatorInputs.h"

#include "numeric/DecimalScan.h"
#include "numeric/NumberText.h"

namespace {

const char *const kPaymentProblem = "There's a problem with the payment you entered.\n\n$";
const char *const kTooLow = " is too low and will never pay off this debt.  It will automatically "
                            "be adjusted to $";

void setText(InputVerdict &v, InputField f, std::string text)
{
    v.actions.push_back({InputAction::Kind::SetFieldText, f, std::move(text), {}});
}

void showMessage(InputVerdict &v, InputMessage::Kind kind, std::string title, std::string text)
{
    v.actions.push_back({InputAction::Kind::ShowMessage, InputField::Apr, {},
                         {kind, std::move(title), std::move(text)}});
}

void focus(InputVerdict &v, InputField f)
{
    v.actions.push_back({InputAction::Kind::FocusAndSelect, f, {}, {}});
}

// One field exit applied to v; returns the field's text afterwards, or
// nothing when the numeric model failed (v.failure is then set).
std::optional<std::string> exitField(InputVerdict &v, InputField field, std::string_view typed)
{
    const std::string_view text = typed.empty() ? std::string_view("0.00") : typed;
    SixByteReal value;
    try {
        value = RoundToCents(StoreReal(FieldNumber(text)));
    } catch (const FloatingPointError &e) {
        v.failure = e;
        return std::nullopt;
    }
    if (value.value() < 0)
        value = SixByteReal();
    const bool capped = field == InputField::Apr && value.value() > MaximumApr;
    if (capped) {
        // Built before the cap is stored, so the message quotes the typed rate: 35 is reported as
        // 35.00 and the field then shows 30.00. The steps are queued as message, text, focus, so
        // the selection falls on the corrected text.
        showMessage(v, InputMessage::Kind::Information, "Information", RateTooHighText(value));
        value = StoreReal(MaximumApr);
    }
    v.entered[field] = value;
    std::string shown = FieldText(value);
    setText(v, field, shown);
    if (capped)
        focus(v, field);
    return shown;
}

} // namespace

SixByteReal &EnteredValues::operator[](InputField f)
{
    switch (f) {
    case InputField::Apr: return Apr;
    case InputField::Balance: return Balance;
    case InputField::Payment: break;
    }
    return Payment;
}

Working FieldNumber(std::string_view text)
{
    std::size_t start = 0;
    // A field of blanks alone leaves start equal to the size, for which substr gives an empty view
    // instead of throwing.
    while (start < text.size() && text[start] == ' ')
        ++start;
    const DecimalScan scan = ScanDecimal(text.substr(start));
    return scan.fits ? scan.value() : scan.digits;
}

std::string FieldText(SixByteReal v) { return RealToFixed2(v); }

std::string RateTooHighText(SixByteReal typed)
{
    return "The Annual Percentage Rate you entered of " + FieldText(typed)
           + "% is too high.\n\nThe Annual Percentage Rate will automatically be "
             "adjusted to 30.00%.\n";
}

std::string PaymentTooLowText(std::string_view fieldText, SixByteReal adjusted)
{
    return kPaymentProblem + std::string(fieldText) + kTooLow + FieldText(adjusted) + ".";
}

SixByteReal MinimumPayment(SixByteReal apr, SixByteReal balance)
{
    if (!(apr.value() > 0))
        return StoreReal(1);
    // A rate of 18 gives 0.015 + 0.0005 = 0.0155; on a balance of 2100 that is 32.55, cut to 32
    // and raised to 33, above the month's interest of 31.50. The intermediate StoreReal calls
    // round, so dropping one could move a result near a whole dollar.
    const SixByteReal t = StoreReal(StoreReal(apr * wp::OneTwelveHundredth) + wp::FiveTenThousandths);
    return StoreReal(IntPart(balance * t) + 1);
}

InputVerdict FieldExit(InputField field, std::string_view text, const EnteredValues &entered)
{
    InputVerdict v;
    v.entered = entered;
    exitField(v, field, text);
    return v;
}

InputVerdict CalculateChecks(const std::array<std::string, 3> &texts, const EnteredValues &entered,
                             CalculatorKind kind)
{
    InputVerdict v;
    v.entered = entered;
    std::string paymentText;
    for (InputField f : {InputField::Apr, InputField::Balance, InputField::Payment}) {
        // The enum value is the index into texts. A capped rate does not end the checks: the run
        // can still start at 30.
        const auto shown = exitField(v, f, texts[static_cast<std::size_t>(f)]);
        if (!shown)
            return v;
        if (f == InputField::Payment)
            paymentText = *shown;
    }

    EnteredValues &e = v.entered;
    try {
        e.MinimumFirstPayment = MinimumPayment(e.Apr, e.Balance);
        // The comparison is strict, so a payment equal to the minimum runs.
        if (e.Apr.value() > 0 && e.Payment.value() < e.MinimumFirstPayment.value()) {
            showMessage(v, InputMessage::Kind::Error, "Error",
                        PaymentTooLowText(paymentText, e.MinimumFirstPayment));
            e.Payment = e.MinimumFirstPayment;
        } else if (e.Apr.value() == 0 && e.Balance.value() > 0 && e.Payment.value() == 0) {
            // A zero rate with no payment spreads the balance over 36 months: 3600 becomes 100.00.
            e.Payment = RoundToCents(StoreReal(e.Balance * wp::OneThirtySixth));
            // A balance under 0.18 would round its 36th to 0.00, a payment
            // that can never start a run; one cent is the least that pays.
            if (e.Payment.value() < wp::Hundredth)
                e.Payment = StoreReal(wp::Hundredth);
            e.MinimumFirstPayment = e.Payment;
            showMessage(v, InputMessage::Kind::Error, "Error",
                        PaymentTooLowText(kind == CalculatorKind::Card ? "0.00" : paymentText,
                                          e.Payment));
        } else {
            // Only this branch starts a run; after a correction the checks must be made again.
            v.run = true;
            return v;
        }
    } catch (const FloatingPointError &err) {
        v.failure = err;
        return v;
    }
    // Both corrections end here, with run still false.
    setText(v, InputField::Payment, FieldText(e.Payment));
    focus(v, InputField::Payment);
    return v;
}
