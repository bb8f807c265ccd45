#pragma once

#include <QValidator>

// Keeps a one-line field on one line: a line break or a tab typed or pasted
// into it becomes a single blank in the field itself, so the field holds
// what it shows and the printout prints the same. Accepts every text.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override;
};
