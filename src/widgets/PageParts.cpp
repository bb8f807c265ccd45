#include "widgets/PageParts.h"

#include "widgets/ChapterFrame.h"
#include "widgets/Look.h"

#include <QLabel>

namespace PageParts {

QFont pixelFont(int pixelSize, bool bold) { return PixelFont(pixelSize, bold); }

QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, int pixelSize, bool bold,
                  const QColor &ink)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont(pixelSize, bold));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ink);
    label->setPalette(pal);
    return label;
}

QLabel *heading(QWidget *parent, const QString &text, int top)
{
    auto *label = textLabel(parent, QRect(12, top, ChapterFrame::PageWidth - 24, 26), text, 18, true, Maroon);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return label;
}

QLabel *colouredLabel(QWidget *parent, const QRect &geometry, const QString &text, const QColor &ink,
                      const QColor &background, int pixelSize, bool bold)
{
    auto *label = textLabel(parent, geometry, text, pixelSize, bold, ink);
    SetColours(label, background, ink);
    return label;
}

} // namespace PageParts
