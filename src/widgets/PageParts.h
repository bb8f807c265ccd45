#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Small builders shared by the chapter pages.
namespace PageParts {

inline const QColor Maroon(0x80, 0x00, 0x00);
inline const QColor Green(0x00, 0x80, 0x00);
inline const QColor Yellow(0xFF, 0xFF, 0x00);
inline const QColor DarkTeal(0x00, 0x40, 0x40);

QFont pixelFont(int pixelSize, bool bold = false);

// A plain-text label (leading and doubled blanks kept as written).
QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, int pixelSize, bool bold,
                  const QColor &ink = Qt::black);

// A page heading in bold maroon capitals or title case, as given.
QLabel *heading(QWidget *parent, const QString &text, int top = 4);

// A label with a solid background.
QLabel *colouredLabel(QWidget *parent, const QRect &geometry, const QString &text, const QColor &ink,
                      const QColor &background, int pixelSize, bool bold);

} // namespace PageParts
