#include "platform/OutputFile.h"

#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

QString OutputTargetProblem(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1 is not an ordinary file (it is a device or a folder), and it is left as it is. "
                              "Choose a file name.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    return QString();
}

QString FileFailureReason(const QFileDevice &file, qint64 bytes)
{
    // Qt's file errors carry the system's own text for the error number.
    const QString errorString = file.errorString();
    const auto is = [&](int code) { return errorString.contains(QString::fromLocal8Bit(std::strerror(code))); };
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    const bool noRoom = disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes;
    if (is(ENOSPC) || is(EDQUOT) || noRoom)
        return QStringLiteral("The disk is full.");
    if (is(EROFS))
        return QStringLiteral("The disk cannot be written to.");
    if (is(EACCES) || is(EPERM))
        return QStringLiteral("You do not have permission to write there.");
    if (is(ENAMETOOLONG))
        return QStringLiteral("The file name is too long.");
    if (is(EIO))
        return QStringLiteral("The disk could not be written (an input/output error).");
    QString reason = errorString.trimmed();
    if (reason.isEmpty())
        return QStringLiteral("The file could not be written.");
    reason[0] = reason[0].toUpper();
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return reason;
}

QString SaveWhole(Files &files, const QString &path, const QByteArray &bytes)
{
    if (const QString problem = OutputTargetProblem(path); !problem.isEmpty())
        return problem;
    const std::unique_ptr<QSaveFile> file = files.newSaveFile(path);
    if (!file->open(QIODevice::WriteOnly))
        return FileFailureReason(*file, 0);
    // The last buffered bytes go out on flush, where a full disk may refuse
    // them unnoticed by the commit that follows.
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        const QString reason = FileFailureReason(*file, bytes.size());
        file->cancelWriting();
        return reason;
    }
    if (!file->commit())
        return FileFailureReason(*file, bytes.size());
    return QString();
}

QString FileNameFor(const QString &name, const QString &suffix)
{
    QString kept;
    for (const char32_t c : name.toUcs4())
        if (QChar::isLetterOrNumber(c) || c == U' ' || c == U'-' || c == U',')
            kept += QString::fromUcs4(&c, 1);
    kept = kept.simplified();
    if (kept.isEmpty())
        kept = QStringLiteral("Document");
    const qsizetype room = FileNameBytes - suffix.toUtf8().size();
    // Whole characters only (a surrogate pair is one).
    while (kept.toUtf8().size() > room) {
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
        kept = kept.trimmed();
    }
    return kept + suffix;
}
