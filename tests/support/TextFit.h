#pragma once

#include <QString>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QWidget;

// Whether the texts on a window fit their controls, as a reader sees them.
namespace TextFit {

// The text a label shows, its markup removed.
QString ShownText(const QLabel *label);

// What a label lacks to show its text: empty when it fits. Wrapped text
// needs the height of all its lines; a single line needs its width, and its
// letters (not the font's whole line box, which some families make tall)
// must lie inside the label's margins where its alignment puts them.
QString Shortfall(const QLabel *label);

// What a push button lacks to show its label inside the style's margins.
QString Shortfall(const QAbstractButton *button);

// "where, "text": shortfall" for every visible label and button under
// `window` that lacks room.
QStringList Faults(const QWidget *window, const QString &where);

} // namespace TextFit
