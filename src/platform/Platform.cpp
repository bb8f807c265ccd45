#include "platform/Platform.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

void WaitUntilTick(Platform &platform, std::int64_t deadline)
{
    // Short sleeps keep the wait accurate to a few milliseconds without
    // burning a core.
    for (std::int64_t now = platform.tickCount(); now < deadline; now = platform.tickCount())
        platform.sleepMs(static_cast<int>(std::min<std::int64_t>(deadline - now, 5)));
}

QString Platform::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

QByteArray Platform::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError && error)
        *error = file.errorString();
    return bytes;
}
