#pragma once

#include <stdexcept>

// Raised by a printer or its surface; the message is the reader's reason,
// shown as it stands.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
