#include "shell/ShellArt.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace {

QPixmap renderSvg(const QString &resource, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QPixmap ProductIconPixmap(int size)
{
    return renderSvg(QStringLiteral(":/content/shell/icon.svg"), QSize(size, size));
}

QIcon ProductIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ProductIconPixmap(size));
    return icon;
}

QPixmap ContentsPicture(const QSize &size)
{
    return renderSvg(QStringLiteral(":/content/shell/contents.svg"), size);
}

QFont PixelFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget *widget, const QColor &ground, const QColor &ink)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, ink);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void DrawBevel(QPainter &painter, const QRect &r, const QColor &light, const QColor &dark, bool down)
{
    const QRect in = r.adjusted(1, 1, -2, -2);
    painter.setPen(down ? dark : light);
    painter.drawLine(in.topLeft(), in.topRight());
    painter.drawLine(in.topLeft(), in.bottomLeft());
    painter.setPen(down ? light : dark);
    painter.drawLine(in.bottomLeft(), in.bottomRight());
    painter.drawLine(in.topRight(), in.bottomRight());
}
