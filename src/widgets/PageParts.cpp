#include "widgets/PageParts.h"

#include "widgets/Look.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace PageParts {

namespace {
const char *const HeadingProperty = "quillamyPageHeading";
const char *const WithinProperty = "quillamyReadWithin";
}

QFont pixelFont(int pixelSize, bool bold) { return PixelFont(pixelSize, bold); }

QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, const QFont &font,
                  Qt::Alignment alignment, const QColor &ink)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    // Left to itself a label guesses the format, and text that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    SetInk(label, ink);
    return label;
}

QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, int pixelSize, bool bold,
                  const QColor &ink)
{
    return textLabel(parent, geometry, text, pixelFont(pixelSize, bold), Qt::AlignLeft | Qt::AlignVCenter, ink);
}

QLabel *richText(QWidget *parent, const QRect &geometry, const QString &html, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    label->setText(html);
    return label;
}

QLabel *heading(QWidget *parent, const QString &text, int top)
{
    auto *label = textLabel(parent, QRect(12, top, PageWidth - 24, 26), text, 18, true,
                            Colours::Maroon);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setProperty(HeadingProperty, true);
    return label;
}

bool isHeading(const QLabel *label) { return label && label->property(HeadingProperty).toBool(); }

void readWithin(QLabel *part, QLabel *whole)
{
    part->setProperty(WithinProperty, QVariant::fromValue(static_cast<QObject *>(whole)));
    // Qt keeps the interface it made as the text was set: drop it, so that
    // the next ask reaches the book's factory.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(part))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QLabel *readWithinOf(const QObject *part)
{
    return part ? qobject_cast<QLabel *>(part->property(WithinProperty).value<QObject *>()) : nullptr;
}

QLabel *colouredLabel(QWidget *parent, const QRect &geometry, const QString &text, const QColor &ink,
                      const QColor &background, int pixelSize, bool bold)
{
    auto *label = textLabel(parent, geometry, text, pixelSize, bold, ink);
    SetColours(label, background, ink);
    return label;
}

QLabel *svgPicture(QWidget *parent, const QRect &geometry, const QString &resource, const QString &description)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    // Set before the picture is loaded, so the description is there even when the label stays
    // empty.
    label->setAccessibleName(description);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        // Drawn at the screen's pixel ratio so the picture stays sharp.
        const qreal ratio = label->devicePixelRatioF();
        // Sized in device pixels: at ratio 2 a 100 by 50 label gets a 200 by 100 pixmap, while the
        // painter below still works in 100 by 50 units.
        QPixmap pm(geometry.size() * ratio);
        pm.setDevicePixelRatio(ratio);
        // A new pixmap starts with undefined contents, which would show wherever the picture
        // paints nothing.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(geometry.size())));
        // Painting has to be finished before the pixmap is handed to the label.
        p.end();
        label->setPixmap(pm);
    }
    return label;
}

QWidget *dropShadow(QWidget *parent, const QRect &geometry, int offset)
{
    auto *shadow = new QFrame(parent);
    shadow->setGeometry(geometry.translated(offset, offset));
    // The frame has no text, so only the grey ground shows and the ink has no effect.
    SetColours(shadow, Colours::Grey, Qt::black);
    return shadow;
}

} // namespace PageParts
