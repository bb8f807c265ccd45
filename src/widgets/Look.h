#pragma once

#include <QColor>
#include <QFont>

class QPainter;
class QRect;
class QWidget;

// The book's fixed colours, named once for every window.
namespace Colours {
inline const QColor Silver(0xC0, 0xC0, 0xC0);
inline const QColor Maroon(0x80, 0x00, 0x00);
inline const QColor Green(0x00, 0x80, 0x00);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor Teal(0x00, 0x80, 0x80);
inline const QColor TealGrey(0x40, 0x80, 0x80);
inline const QColor DarkTeal(0x00, 0x40, 0x40);
inline const QColor Navy(0x00, 0x00, 0x80);
inline const QColor Olive(0x80, 0x80, 0x00);
inline const QColor Grey(0x80, 0x80, 0x80);
} // namespace Colours

// A font of the desktop's family at a fixed pixel size, so the fixed-size
// windows lay out the same whatever point size the desktop prefers.
QFont PixelFont(int pixelSize, bool bold = false);
// Arial at a fixed pixel size, the face the book's tables are set in: where
// Arial itself is missing the font configuration gives its metric twin
// (Liberation Sans), and failing that the desktop's sans-serif.
QFont ArialFont(int pixelSize, bool bold = false);

// Gives a widget a solid background and a text colour, through its palette
// (Window and WindowText), the one way the book colours a control.
void SetColours(QWidget *widget, const QColor &ground, const QColor &ink);
// Sets only the text colour (WindowText).
void SetInk(QWidget *widget, const QColor &ink);

// One-pixel lines along r's own edges: `topLeft` along the top and left,
// `bottomRight` along the bottom and right (a raised or sunken face).
void DrawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight);

// A one-pixel bevel just inside r: light top-left and dark bottom-right, the
// other way round while the button is held down.
void DrawBevel(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark, bool down);

// Hiding or disabling a focused control makes Qt pass the focus down the tab
// chain, into a field (with its text selected) or onto a button that Enter
// then presses. Call this first: when `control` has the focus it goes to
// `heir` if one is given and visible, and otherwise the window keeps no
// focus widget until the reader gives it one. Returns whether `control` had
// the focus.
bool ReleaseFocus(QWidget *control, QWidget *heir = nullptr);

// Whether `widget` should draw its focus outline: it has the focus and the
// reader has moved the focus with the keyboard in its window. A focus put
// there by the program (a window's first control) shows no outline until
// the reader starts using the keys.
bool KeyboardFocusShown(const QWidget *widget);

// The contrast ratio of two colours, 1 (none) to 21 (black on white), from
// their relative luminance in the sRGB space, as accessibility guidelines
// measure it.
double ContrastRatio(const QColor &a, const QColor &b);
// Black or white, whichever stands out more from `ground`: at least 4.5 to 1
// for any colour.
QColor ContrastingInk(const QColor &ground);
