#pragma once

#include <QIcon>
#include <QPixmap>

// The product's icon drawn at a square size in device-independent pixels.
QPixmap ProductIconPixmap(int size);
// The product's icon at the sizes the desktop asks for (task bar, title bar).
QIcon ProductIcon();
// The contents window's picture drawn at the given size.
QPixmap ContentsPicture(const QSize &size);
