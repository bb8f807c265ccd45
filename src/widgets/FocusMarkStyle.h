#pragma once

#include <QProxyStyle>

// The desktop's own style, with one addition: once the reader moves the
// focus with the keys, the focused push button, tool button, check box,
// radio button, field, spin box, list and a table's current cell show the
// book's focus mark (`DrawFocusMark`) at their edge in place of the style's
// own faint outline. A text the keys reach, whose letters come up to its
// edge, and a table with no cells are surrounded by a `FocusRing` instead.
// Nothing changes for a reader who uses the mouse. Installed on the
// application before any window is made.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows or hides the ring around `widget` as its focus stands now.
    static void follow(QWidget *widget);
};

// Puts the style on the application, over the desktop's style.
void UseFocusMarks();
