#include "shell/ShellArt.h"

#include "widgets/Look.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap renderSvg(const QString &resource, const QSize &size)
{
    QPixmap pixmap = SharpPixmap(size);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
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
