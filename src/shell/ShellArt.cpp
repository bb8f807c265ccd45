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
