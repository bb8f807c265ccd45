#pragma once

// Qt 6.8's QTRY_* macros narrow their std::chrono timeout to int without a
// cast, which -Wconversion reports at every use in a test. This is the same
// macro with the casts written out, so the tests keep -Wconversion for their
// own expressions; tests/CMakeLists.txt puts it ahead of every test source
// on the Qt versions that need it.
#include <QTest>

#include <chrono>

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeoutAsGiven)                                                                      \
    const auto qt_test_timeoutAsMs = [&] {                                                                   \
        using namespace std::chrono_literals;                                                                \
        return std::chrono::milliseconds{timeoutAsGiven};                                                    \
    }();                                                                                                     \
    const int qt_test_timeoutValue = static_cast<int>(qt_test_timeoutAsMs.count());                          \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50;                 \
    { QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step) }                                             \
    QTRY_TIMEOUT_DEBUG_IMPL(expr, qt_test_timeoutValue, qt_test_step)
