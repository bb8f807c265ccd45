#pragma once

#include <stdexcept>

// A floating-point error of the numeric model. The windows show what() in an
// error box; the texts are the ones the reader sees.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { Overflow, InvalidOperation };

    explicit FloatingPointError(Kind kind)
        : std::runtime_error(kind == Kind::Overflow ? "Floating point overflow"
                                                    : "Invalid floating point operation"),
          kind_(kind)
    {
    }

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
