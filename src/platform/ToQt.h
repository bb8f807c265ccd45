#pragma once

// The one way plain C++ text reaches Qt, in a widget or on a printed page.
// The plain C++ layers hold text as UTF-8 in std::string (names the reader
// typed come back through QString::toStdString), so it is read as UTF-8.

#include <QString>

#include <string_view>

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
