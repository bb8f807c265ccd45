#pragma once

// What the calculators do with the rate, balance and payment fields, free of
// widgets: a handler asks for a verdict and the window applies it in order.

#include "numeric/FloatingPointError.h"
#include "numeric/SixByteReal.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class InputField { Apr = 0, Balance = 1, Payment = 2 };

// The values a calculator holds between handlers; all 0 on activation.
struct EnteredValues {
    SixByteReal Apr;
    SixByteReal Balance;
    SixByteReal Payment;
    SixByteReal MinimumFirstPayment;

    SixByteReal &operator[](InputField f);
};

struct InputMessage {
    enum class Kind { Information, Error };
    Kind kind = Kind::Information;
    std::string title;
    std::string text;
};

// One step for the window, applied in order. A message is preceded by the
// default beep.
struct InputAction {
    enum class Kind { SetFieldText, ShowMessage, FocusAndSelect };
    Kind kind = Kind::SetFieldText;
    InputField field = InputField::Apr;
    std::string text;     // SetFieldText
    InputMessage message; // ShowMessage
};

struct InputVerdict {
    std::vector<InputAction> actions;
    EnteredValues entered;
    // Set when the numeric model failed: the window ends the handler with an
    // error box showing failure->what(); the field keeps its text and the
    // entered value its previous value.
    std::optional<FloatingPointError> failure;
    bool run = false; // Calculate: the checks let the run start
};

// Which calculator; they differ only in how the zero-payment message is
// composed (from fixed text, or from the field's text like the low-payment one).
enum class CalculatorKind { Card, ExtraMoney };

inline constexpr int MaximumApr = 30;

// The field number rule: blanks skipped, then sign, digits, ".", digits and
// an exponent. When a character does not fit, reading stops and the result is
// every mantissa digit read so far as one whole number, the point and the
// sign disregarded ("12.5%" gives 125, "1,000" gives 1, "-5x" gives 5).
Working FieldNumber(std::string_view text);

// Amount text of a field: two decimals, no separators.
std::string FieldText(SixByteReal v);

// The rate message's text for the rate typed (before the cap).
std::string RateTooHighText(SixByteReal typed);
// The low-payment message: what the field holds and the payment it becomes.
std::string PaymentTooLowText(std::string_view fieldText, SixByteReal adjusted);

// StoreReal(IntPart(balance * t) + 1) with t = StoreReal(StoreReal(apr/1200) + 0.0005);
// 1 at a zero rate.
SixByteReal MinimumPayment(SixByteReal apr, SixByteReal balance);

// A field losing the focus (EditAprExit, EditBalExit, EditPmtExit).
InputVerdict FieldExit(InputField field, std::string_view text, const EnteredValues &entered);

// The checks of Calculate: the three field exits in order, the minimum first
// payment, the low-payment and zero-payment corrections. texts are the
// current field texts in InputField order.
InputVerdict CalculateChecks(const std::array<std::string, 3> &texts, const EnteredValues &entered,
                             CalculatorKind kind);
