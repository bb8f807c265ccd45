#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <functional>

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

// The book's own typeface, Liberation Sans, which the package depends on.
// The pages are set in it at fixed pixel sizes, as a printed book names its
// face, so a page looks the same on every desktop and its texts fit by
// construction. Loaded from its files when the font configuration does not
// offer it by name.
QString BookFamily();
// The book's typeface at a fixed pixel size: every page and the book's own
// small windows.
QFont PixelFont(int pixelSize, bool bold = false);
// The desktop's font at `scale` times its size, for the windows beyond the
// book (the schedule window, the planner), which are laid out to fit it.
QFont DesktopFont(qreal scale = 1.0, bool bold = false);
// Arial at a fixed pixel size, the face the book's tables are set in: where
// Arial itself is missing the font configuration gives its metric twin
// (Liberation Sans), and failing that the desktop's sans-serif.
QFont ArialFont(int pixelSize, bool bold = false);

// Every colour the book's own windows rely on (ground, ink, fields, buttons,
// selection, tips), whatever the desktop's theme: the pages are designed on
// their silver ground and keep it under a dark or high-contrast palette.
QPalette BookPalette();
// Gives one of the book's windows that palette, set before its controls are
// made so that they inherit it.
void UseBookPalette(QWidget *window);

// Gives a widget a solid background and a text colour, through its palette
// (Window and WindowText), the one way the book colours a control.
void SetColours(QWidget *widget, const QColor &ground, const QColor &ink);
// Sets only the text colour (WindowText), for the book's own pages, whose
// ground the book sets too.
void SetInk(QWidget *widget, const QColor &ink);
// For the windows beyond the book, which take the desktop's palette: writes
// a text in `accent` where that stands out from the ground the widget shows,
// and otherwise in a lighter or darker shade of it that does, kept right when
// the desktop's palette changes.
void SetAccentInk(QWidget *widget, const QColor &accent);

// A transparent picture `size` pixels of the window large, held at the
// screens' pixel ratio so that it stays sharp at any desktop scale; paint
// on it in the window's pixels.
QPixmap SharpPixmap(const QSize &size);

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

// The keyboard focus mark: two one-pixel rings just inside r, the outer one
// black or white against `ground` (what lies outside r), the inner one
// against `face` (what lies inside the rings), so the mark is 2 px thick
// and stands out at least 4.5 to 1 from both whatever their colours.
void DrawFocusMark(QPainter &painter, const QRect &r, const QColor &ground, const QColor &face);
// The same mark over a picture or over neighbours of many colours: each
// pixel of the outer ring is black or white against what `colourAt` says
// lies just outside it, each of the inner ring against what lies just
// inside it (points in the painter's coordinates).
void DrawFocusMarkOver(QPainter &painter, const QRect &r, const std::function<QColor(const QPoint &)> &colourAt);

// The contrast ratio of two colours, 1 (none) to 21 (black on white), from
// their relative luminance in the sRGB space, as accessibility guidelines
// measure it.
double ContrastRatio(const QColor &a, const QColor &b);
// Black or white, whichever stands out more from `ground`: at least 4.5 to 1
// for any colour.
QColor ContrastingInk(const QColor &ground);
// `accent` when it stands 4.5 to 1 from `ground`, otherwise the nearest
// shade of it that does (lighter on a dark ground, darker on a light one).
QColor AccentOn(const QColor &ground, const QColor &accent);
