#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRect;
class QWidget;

// The product's icon drawn at a square size in device-independent pixels.
QPixmap ProductIconPixmap(int size);
// The product's icon at the sizes the desktop asks for (task bar, title bar).
QIcon ProductIcon();
// The contents window's picture drawn at the given size.
QPixmap ContentsPicture(const QSize &size);

// A font of the desktop's family at a fixed pixel size, so the fixed-size
// windows lay out the same whatever point size the desktop prefers.
QFont PixelFont(int pixelSize, bool bold = false);

// Gives a widget a solid background and a text colour.
void SetColours(QWidget *widget, const QColor &ground, const QColor &ink);

// A one-pixel bevel just inside r: light top-left and dark bottom-right, the
// other way round while the button is held down.
void DrawBevel(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark, bool down);
