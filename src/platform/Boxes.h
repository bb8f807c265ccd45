#pragma once

#include <QString>

class QWidget;

// The desktop's message boxes and its beep.
class Boxes {
public:
    virtual ~Boxes() = default;

    virtual void beep() = 0;
    // Modal boxes with one OK button; they return when the box is closed.
    // A long text wraps inside the box. Every error box carries the one
    // title ErrorBoxTitle.
    virtual void informationBox(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void errorBox(QWidget *parent, const QString &text) = 0;
};

inline constexpr const char *ErrorBoxTitle = "Error";
