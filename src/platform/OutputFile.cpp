#include "platform/OutputFile.h"

#include "platform/Files.h"
#include "platform/OrdinaryFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace {

// The reader chose this file, so each reason ends with what they can do
// about it. The book's own data folder is not theirs to choose, which is why
// WriteFailureReason itself gives no advice.
QString ChosenFileFailure(int error)
{
    const QString reason = WriteFailureReason(error);
    switch (error) {
    case ENOSPC:
    case EDQUOT: return reason + QStringLiteral(" Make room on it, or choose a folder on another disk.");
    case EROFS: return reason + QStringLiteral(" Choose a folder on another disk.");
    case EACCES:
    case EPERM: return reason + QStringLiteral(" Choose a folder you may write to.");
    case ENAMETOOLONG: return reason + QStringLiteral(" Choose a shorter name.");
    case EIO: return reason + QStringLiteral(" Try again, or choose a folder on another disk.");
    default: return reason;
    }
}

} // namespace

QString OutputTargetProblem(const QString &path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("The folder %1 does not exist. Choose a folder that does.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (target.exists() && !target.isFile())
        return QStringLiteral("%1 is not an ordinary file (it is a device or a folder), and it is left as it is. "
                              "Choose a file name.")
            .arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    return QString();
}

QString FileFailureReason(const QFileDevice &file, qint64 bytes)
{
    // Qt's file errors carry the system's own text for the error number;
    // the reader is given the book's words for it, never Qt's text.
    const QString errorString = file.errorString();
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < bytes)
        return ChosenFileFailure(ENOSPC);
    for (const int code : {ENOSPC, EDQUOT, EROFS, EACCES, EPERM, ENAMETOOLONG, EIO})
        if (errorString.contains(QString::fromLocal8Bit(std::strerror(code))))
            return ChosenFileFailure(code);
    // Qt's save file refuses an existing file it may not write with a text
    // of its own.
    const QFileInfo target(file.fileName());
    if (target.exists() && !target.isWritable())
        return ChosenFileFailure(disk.isValid() && disk.isReadOnly() ? EROFS : EACCES);
    return QStringLiteral("The file could not be written.");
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
    // ".pdf" takes 4 bytes and leaves 251: a name of 200 two-byte letters (400 bytes) is cut to
    // 125 letters, 250 bytes. Trimming after each cut keeps a blank from ending up before the
    // suffix.
    const qsizetype room = FileNameBytes - suffix.toUtf8().size();
    // Whole characters only (a surrogate pair is one).
    while (kept.toUtf8().size() > room) {
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
        kept = kept.trimmed();
    }
    return kept + suffix;
}
