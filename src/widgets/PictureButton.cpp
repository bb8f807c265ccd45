#include "widgets/PictureButton.h"

#include "widgets/Look.h"

#include <QPainter>
#include <QPaintEvent>

PictureButton::PictureButton(const QString &label, QWidget *parent)
    : QPushButton(label, parent), face_(0xC0, 0xC0, 0xC0)
{
    setAccessibleName(label);
    setFont(PixelFont(12, true));
}

void PictureButton::setFaceColour(const QColor &colour)
{
    face_ = colour;
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown() || isChecked();
    const bool enabled = isEnabled();

    p.fillRect(r, face_);

    // Bevel: light top-left, dark bottom-right; reversed while pressed.
    const QColor light = face_.lighter(160);
    const QColor dark = face_.darker(200);
    const QColor frame = isDefault() && enabled ? Qt::black : face_.darker(300);
    p.setPen(frame);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    DrawBevel(p, r, light, dark, down);

    QRect textRect = r.adjusted(3, 2, -3, -2);
    if (down)
        textRect.translate(1, 1);

    const QColor ink = face_.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white);
    p.setFont(font());
    if (enabled) {
        p.setPen(ink);
        p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    } else {
        // Greyed image: an embossed white copy under a grey one.
        p.setPen(Qt::white);
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter | Qt::TextWordWrap, text());
        p.setPen(face_.darker(160));
        p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    if (!enabled)
        return;
    if (KeyboardFocusShown(this)) {
        // Two pixels in the ink, which stands out from the face.
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(4, 4, -4, -4));
    } else if (!keyboardOutlineOnly_ && hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void PictureButton::setKeyboardOutlineOnly(bool only)
{
    keyboardOutlineOnly_ = only;
    update();
}
