/*
 * Makes fonts, colours widgets through their palettes, draws one-pixel edges, hands on the focus
 * and measures contrast. DrawBevel insets its rectangle and leaves the lines to DrawEdge;
 * ContrastingInk decides by ContrastRatio, which rests on relativeLuminance. The functions keep no
 * state of their own between calls.
 */
#include "widgets/Look.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

QFont PixelFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ArialFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget *widget, const QColor &ground, const QColor &ink)
{
    // Starting from the widget's current palette keeps the roles that are not set here.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, ink);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetInk(QWidget *widget, const QColor &ink)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ink);
    widget->setPalette(palette);
}

void DrawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so this colour wins the top-right and bottom-left corners, which both pairs of
    // lines cover.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void DrawBevel(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark, bool down)
{
    // For a 20 by 20 r at the origin, whose right and bottom are 19, the bevel runs from 1 to 17
    // both ways.
    const QRect in = r.adjusted(1, 1, -2, -2);
    DrawEdge(painter, in, down ? dark : light, down ? light : dark);
}

bool ReleaseFocus(QWidget *control, QWidget *heir)
{
    // The window's focus widget, whether or not the window is active now.
    if (control->window()->focusWidget() != control)
        return false;
    // isVisible is also false while an ancestor is hidden, so an heir on a hidden page is passed
    // over and the focus is cleared.
    if (heir && heir->isVisible() && heir->isEnabled())
        heir->setFocus(Qt::OtherFocusReason);
    else
        control->clearFocus();
    return true;
}

bool KeyboardFocusShown(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {

double relativeLuminance(const QColor &c)
{
    // sRGB channels are stored gamma-encoded; they must be made linear before the weighted sum
    // below means luminance.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Taking the lighter colour first makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ContrastingInk(const QColor &ground)
{
    const QColor black(Qt::black), white(Qt::white);
    // Mid grey (0x80 in each channel) has a luminance near 0.216, so about 5.3 against black and
    // 3.9 against white: black is chosen. A tie also goes to black.
    return ContrastRatio(ground, black) >= ContrastRatio(ground, white) ? black : white;
}
