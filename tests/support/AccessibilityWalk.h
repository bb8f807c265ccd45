#pragma once

#include "support/AccessibilityRules.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// Gathers, from a shown and active window, the facts AccessibilityRules
// judges: every visible control a mouse can work (buttons, fields, lists,
// tables, charts, bars and hot spots that answer the pointer) and every
// figure the book computed, with its accessible name and value as the
// accessible tree gives them, and whether the keyboard reaches it. Reaching
// is tried with real key presses on the focused widget: Tab from wherever
// the focus is until the focus comes round again (or sticks, as in a table
// that keeps Tab to itself), then the arrow keys from every Tab stop, as a
// reader does inside a group of bars.
struct WalkedControl {
    QPointer<QWidget> widget;
    ControlFacts facts;
};

struct WalkOptions {
    QString where;              // "chapter 3, page 2": the start of every id
    // Object names of the labels that show computed figures, as a whole-name
    // pattern ("PCost|PTotal|Figure\\d+_\\d+"); empty for none.
    QString results;
};

QList<WalkedControl> WalkWindow(QWidget *window, const WalkOptions &options);

// The facts alone.
QList<ControlFacts> Facts(const QList<WalkedControl> &controls);

// Gathers the walks of one window's pages. Each fault is kept once, from the
// first page that shows it; for the counts a control counts as reached only
// if it was reached on every page that showed it.
class WalkCollector {
public:
    void add(const QList<WalkedControl> &controls);
    QList<AccessibilityFinding> findings() const { return findings_; }
    AccessibilityCounts counts() const;

private:
    QList<WalkedControl> controls_;
    QList<QPair<QPointer<QWidget>, AccessibilityFault>> faults_;
    QList<AccessibilityFinding> findings_;
};
