#pragma once

#include <functional>

class QWidget;

// The windows that live for the whole run, as the runner hands them to a
// chapter window: a chapter reaches them only through these calls, never
// through globals. An empty call does nothing (a chapter built on its own,
// in a test or for a picture).
struct ChapterServices {
    // Shows the out-of-date reminder modally over `over`.
    std::function<void(QWidget *over)> showReminder;
    // Shows the order form modally over `over`.
    std::function<void(QWidget *over)> showOrderForm;
};
