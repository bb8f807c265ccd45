#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The planner's windows make their buttons and captions alike.
namespace PlannerControls {

// A button in the desktop's bold font that Enter elsewhere does not press.
QPushButton *Button(const QString &text, const QString &name, QWidget *parent);
// A caption that names its control for the screen reader (the text less its
// "&") and gives it its Alt key.
QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent);

} // namespace PlannerControls
