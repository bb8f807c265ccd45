#include "widgets/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

QString BookFamily()
{
    static const QString family = [] {
        const QString liberation = QStringLiteral("Liberation Sans");
        if (QFontDatabase::families().contains(liberation))
            return liberation;
        // A font configuration that hides the family still leaves its files.
        const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation/");
        QString loaded;
        for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(folder + QLatin1String(file));
            if (id >= 0 && loaded.isEmpty())
                loaded = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return loaded.isEmpty() ? liberation : loaded;
    }();
    return family;
}

QFont PixelFont(int pixelSize, bool bold)
{
    QFont font(BookFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont DesktopFont(qreal scale, bool bold)
{
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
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

QPalette BookPalette()
{
    QPalette p(Qt::black, Colours::Silver, Qt::white, Colours::Grey, Colours::Grey, Qt::black, Qt::white,
               Qt::white, Colours::Silver);
    p.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Highlight, Colours::Navy);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Link, Colours::Navy);
    p.setColor(QPalette::LinkVisited, Colours::Maroon);
    p.setColor(QPalette::BrightText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Disabled, QPalette::Base, Colours::Silver);
    return p;
}

void UseBookPalette(QWidget *window)
{
    window->setPalette(BookPalette());
    window->setAutoFillBackground(true);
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

namespace {

// Keeps a widget's accent ink readable on whatever ground its palette gives.
class AccentKeeper : public QObject {
    Q_OBJECT
public:
    AccentKeeper(QWidget *widget, const QColor &accent) : QObject(widget), widget_(widget), accent_(accent)
    {
        widget->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_
            && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        const QColor ink = AccentOn(widget_->palette().color(widget_->backgroundRole()), accent_);
        if (widget_->palette().color(QPalette::WindowText) != ink)
            SetInk(widget_, ink);
    }

    QWidget *widget_;
    QColor accent_;
};

} // namespace

void SetAccentInk(QWidget *widget, const QColor &accent)
{
    for (auto *old : widget->findChildren<AccentKeeper *>(Qt::FindDirectChildrenOnly))
        delete old;
    new AccentKeeper(widget, accent);
}

QPixmap SharpPixmap(const QSize &size)
{
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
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

void DrawFocusMark(QPainter &painter, const QRect &r, const QColor &ground, const QColor &face)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ContrastingInk(ground), 0));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(ContrastingInk(face), 0));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.restore();
}

void DrawFocusMarkOver(QPainter &painter, const QRect &r, const std::function<QColor(const QPoint &)> &colourAt)
{
    for (int ring = 0; ring < 2; ++ring) {
        const QRect k = r.adjusted(ring, ring, -ring, -ring);
        const int away = ring == 0 ? 1 : -1;
        const auto dot = [&](int x, int y, const QPoint &normal) {
            painter.fillRect(x, y, 1, 1, ContrastingInk(colourAt(QPoint(x, y) + normal * away)));
        };
        for (int x = k.left(); x <= k.right(); ++x) {
            dot(x, k.top(), {0, -1});
            dot(x, k.bottom(), {0, 1});
        }
        for (int y = k.top() + 1; y < k.bottom(); ++y) {
            dot(k.left(), y, {-1, 0});
            dot(k.right(), y, {1, 0});
        }
    }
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

QColor AccentOn(const QColor &ground, const QColor &accent)
{
    constexpr double Enough = 4.5;
    if (ContrastRatio(ground, accent) >= Enough)
        return accent;
    // Towards white on a dark ground, towards black on a light one, in small
    // steps of lightness so the hue stays.
    const bool lighter = ContrastingInk(ground) == QColor(Qt::white);
    const QColor hsl = accent.toHsl();
    for (int step = 1; step <= 20; ++step) {
        const float part = float(step) / 20.0f;
        const float l = lighter ? hsl.lightnessF() + (1.0f - hsl.lightnessF()) * part : hsl.lightnessF() * (1.0f - part);
        const QColor shade = QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(), l);
        if (ContrastRatio(ground, shade) >= Enough)
            return shade.toRgb();
    }
    return ContrastingInk(ground);
}

#include "Look.moc"
