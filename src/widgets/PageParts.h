#pragma once

#include "widgets/Look.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The label builders every window uses: plain text lines, rich-text prose,
// headings, pictures from the content resources and their drop shadows, and
// short lines read within another label. One place, so
// that every window sets text format, font and colour the same way.
namespace PageParts {

// The colours pages use most, by their names in the book's colour set.
using Colours::DarkTeal;
using Colours::Green;
using Colours::Maroon;
using Colours::Yellow;

// The size of a chapter's page (a Notebook1 page of the frame); a page
// heading spans its width.
inline constexpr int PageWidth = 624;
inline constexpr int PageHeight = 344;

QFont pixelFont(int pixelSize, bool bold = false);

// A plain-text label (leading and doubled blanks kept as written) in `font`,
// `ink` through the palette.
QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QColor &ink = Qt::black);
// The same at a pixel size of the desktop's family.
QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, int pixelSize, bool bold,
                  const QColor &ink = Qt::black);

// Word-wrapped rich text from the top left, as prose is set.
QLabel *richText(QWidget *parent, const QRect &geometry, const QString &html, const QFont &font);

// A page heading in bold maroon capitals or title case, as given, across
// the page.
QLabel *heading(QWidget *parent, const QString &text, int top = 4);
// Whether `label` was made by heading(): a page turn names the page by it.
bool isHeading(const QLabel *label);

// A screen reader reads a dialog's loose lines as it opens but leaves out
// those under three words: `part` (a web address, a signature) is read
// within `whole`'s accessible name instead, and passed by itself.
void readWithin(QLabel *part, QLabel *whole);
// The label `part` is read within, or null.
QLabel *readWithinOf(const QObject *part);

// A label with a solid background.
QLabel *colouredLabel(QWidget *parent, const QRect &geometry, const QString &text, const QColor &ink,
                      const QColor &background, int pixelSize, bool bold);

// An SVG picture from the content resources (":/content/..."), drawn at the
// label's size and named for screen readers; the label stays empty if the
// picture is missing.
QLabel *svgPicture(QWidget *parent, const QRect &geometry, const QString &resource, const QString &description);

// A flat grey copy of `geometry`, `offset` pixels right and down, under a
// picture built after it.
QWidget *dropShadow(QWidget *parent, const QRect &geometry, int offset = 4);

} // namespace PageParts
