#pragma once

#include "support/AccessibilityWalk.h"
#include "support/FakePlatform.h"

#include <QString>
#include <functional>

// Opens the book's windows one by one on a fake platform, as a reader meets
// them, and hands each state to `visit`: the contents and the small windows,
// each chapter page by page, both calculators after a run, the schedule
// window, the order form and the snowball planner before and after a plan.
namespace WindowTour {

using Visit = std::function<void(QWidget &window, const WalkOptions &where)>;

// The tour's stops, by name: "contents", "splash", "stand-by", "reminder",
// "farewell", "chapter 1" .. "chapter 9", "chapter 2 calculator after a run",
// "chapter 7 calculator after a run", "schedule window", "order form",
// "planner", "planner after a plan".
QStringList Stops();

// Builds the stop's window, brings it to the state named, and runs `visit`
// for each of its pages. False when the state could not be reached.
bool Tour(const QString &stop, FakePlatform &platform, const Visit &visit);

// Runs `inspect` on the next modal window that opens while `open` runs,
// then closes it. False when none opened.
bool WithModal(const std::function<void()> &open, const std::function<void(QWidget &)> &inspect);

// Shows a window, makes it active and lets it settle.
bool ShowActive(QWidget &window);

} // namespace WindowTour
