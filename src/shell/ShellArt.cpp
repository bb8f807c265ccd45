#include "shell/ShellArt.h"

#include "widgets/Look.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap renderSvg(QSvgRenderer &renderer, const QSize &size)
{
    QPixmap pixmap = SharpPixmap(size);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap renderSvg(const QString &resource, const QSize &size)
{
    QSvgRenderer renderer(resource);
    return renderSvg(renderer, size);
}

const QString IconResource = QStringLiteral(":/content/shell/icon.svg");

} // namespace

QPixmap ProductIconPixmap(int size)
{
    return renderSvg(IconResource, QSize(size, size));
}

QIcon ProductIcon()
{
    // One reading of the picture for all its sizes.
    QSvgRenderer renderer(IconResource);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(renderSvg(renderer, QSize(size, size)));
    return icon;
}

QPixmap ContentsPicture(const QSize &size)
{
    return renderSvg(QStringLiteral(":/content/shell/contents.svg"), size);
}
