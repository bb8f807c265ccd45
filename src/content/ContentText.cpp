/*
 * Reads a whole file at once; a failed open gives a null string.
 */
#include "content/ContentText.h"

#include <QFile>

QString ContentText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
