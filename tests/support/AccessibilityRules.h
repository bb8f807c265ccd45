#pragma once

#include <QList>
#include <QString>

// What a keyboard or screen-reader user meets in one control, gathered from
// a window by the accessibility walk and judged here without any widget, so
// that the rules themselves are tested on plain records.
struct ControlFacts {
    QString id;    // how a failure names it: window, page, object name
    // A mouse can work it: a button, a field, a list, a bar, a result field
    // whose figure can be selected. A figure only to be read is not.
    bool mouseWorks = true;
    QString name;  // the accessible name
    QString value; // what it shows: a field's text, a list's choice, a figure
    bool tabStop = false;    // Tab presses alone gave it the focus
    bool keyReached = false; // Tab, then the arrow keys of its group, gave it the focus
};

enum class AccessibilityFault {
    Unnamed,         // a screen reader says nothing but its kind
    NamedByValue,    // the name says what it shows, not what it is
    UnreachableByKeys, // a mouse can work it, the keyboard never gets there
};

struct AccessibilityFinding {
    QString id;
    AccessibilityFault fault;
};

// True when `name` says nothing but the value: it is the value itself
// (blanks and case aside) without a caption of its own ("Credit Card",
// "15 Yr 3 Mo", not "With the plan: 7 Yr 2 Mo"), or it is only a figure
// ("1", "$2,487.89", "5 %").
bool NameIsOnlyValue(const QString &name, const QString &value);

// Every fault of every control, in the order given: each must have a name
// that is not only its value, and what a mouse can work the keyboard must reach.
QList<AccessibilityFinding> CheckControls(const QList<ControlFacts> &controls);

// One line per finding: "<id>: <what is wrong>".
QString DescribeFindings(const QList<AccessibilityFinding> &findings);

// How a window fares as a whole, for the before-and-after table.
struct AccessibilityCounts {
    int controls = 0;   // what a mouse reader can work or read
    int mouse = 0;      // what a mouse can work
    int byTab = 0;      // Tab stops among them
    int byKeys = 0;     // reached by Tab and the arrow keys
    int named = 0;      // with a name that is not only their value
};
AccessibilityCounts CountControls(const QList<ControlFacts> &controls);
