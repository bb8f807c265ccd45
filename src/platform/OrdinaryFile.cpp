#include "platform/OrdinaryFile.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString Shown(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

QString KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something other than a file");
}

// `doing` is what is not done to it: "read", "written over".
QString NotOrdinary(const QString &path, mode_t mode, const QString &doing)
{
    if (S_ISLNK(mode))
        return QStringLiteral("%1 is a symbolic link, and the book does not follow links to its own files, so it is "
                              "not %2; it is left as it is.")
            .arg(Shown(path), doing);
    return QStringLiteral("%1 is %2, not an ordinary file, so it is not %3; it is left as it is.")
        .arg(Shown(path), KindOf(mode), doing);
}

QString ReadFailure(const QString &path, int error)
{
    switch (error) {
    case ENOENT: return QStringLiteral("%1 does not exist.").arg(Shown(path));
    case ENOTDIR: return QStringLiteral("The folder of %1 does not exist.").arg(Shown(path));
    case EACCES:
    case EPERM: return QStringLiteral("You do not have permission to read %1.").arg(Shown(path));
    case ENAMETOOLONG: return QStringLiteral("The name %1 is too long.").arg(Shown(path));
    case EIO: return QStringLiteral("%1 could not be read (an input/output error).").arg(Shown(path));
    default: return QStringLiteral("%1 could not be read.").arg(Shown(path));
    }
}

QString TooLarge(const QString &path, qint64 maxBytes)
{
    return QStringLiteral("%1 is larger than any file the book reads (more than %2 bytes), so it is not read.")
        .arg(Shown(path), ToQt(IntToCommaStr(maxBytes)));
}

QString WriteFailure(const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return QStringLiteral("The folder %1 does not exist.").arg(Shown(QFileInfo(path).absolutePath()));
    const QString reason = WriteFailureReason(error);
    return reason.isEmpty() ? QStringLiteral("%1 could not be written.").arg(Shown(path)) : reason;
}

} // namespace

QString WriteFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("The disk is full.");
    case EROFS: return QStringLiteral("The disk cannot be written to.");
    case EACCES:
    case EPERM: return QStringLiteral("You do not have permission to write there.");
    case ENAMETOOLONG: return QStringLiteral("The file name is too long.");
    case EIO: return QStringLiteral("The disk could not be written (an input/output error).");
    default: return QString();
    }
}

FileRead ReadOrdinaryFile(const QString &path, qint64 maxBytes, LinkRule links)
{
    FileRead read;
    const QByteArray name = QFile::encodeName(path);
    // Asked before opening, so that a device is never opened at all (opening
    // some has effects of its own); asked again of what was opened, in case
    // the path changed in between.
    struct stat before {};
    const int found = links == LinkRule::Refuse ? ::lstat(name.constData(), &before) : ::stat(name.constData(), &before);
    if (found != 0) {
        read.Missing = errno == ENOENT;
        read.Error = ReadFailure(path, errno);
        return read;
    }
    if (!S_ISREG(before.st_mode)) {
        read.NotAFile = true;
        read.Error = NotOrdinary(path, before.st_mode, QStringLiteral("read"));
        return read;
    }
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == LinkRule::Refuse ? O_NOFOLLOW : 0);
    const Descriptor fd(::open(name.constData(), flags));
    if (fd.get() < 0) {
        const int error = errno;
        read.Missing = error == ENOENT;
        read.NotAFile = error == ELOOP && links == LinkRule::Refuse;
        if (read.NotAFile)
            read.Error = NotOrdinary(path, S_IFLNK, QStringLiteral("read"));
        else
            read.Error = ReadFailure(path, error);
        return read;
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        read.Error = ReadFailure(path, errno);
        return read;
    }
    if (!S_ISREG(opened.st_mode)) {
        read.NotAFile = true;
        read.Error = NotOrdinary(path, opened.st_mode, QStringLiteral("read"));
        return read;
    }
    if (opened.st_size > maxBytes) {
        read.Error = TooLarge(path, maxBytes);
        return read;
    }
    // The size is taken again from what the reads give: a file may grow
    // while it is read.
    QByteArray bytes(static_cast<qsizetype>(opened.st_size) + 1, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > maxBytes) {
                read.Error = TooLarge(path, maxBytes);
                return read;
            }
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(maxBytes + 1, 2 * size + 4096)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.Error = ReadFailure(path, errno);
            return read;
        }
        if (n == 0)
            break;
        size += n;
    }
    if (size > maxBytes) {
        read.Error = TooLarge(path, maxBytes);
        return read;
    }
    bytes.resize(static_cast<qsizetype>(size));
    read.Bytes = std::move(bytes);
    return read;
}

QString ReplaceOrdinaryFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (::lstat(name.constData(), &target) == 0) {
        if (!S_ISREG(target.st_mode))
            return NotOrdinary(path, target.st_mode, QStringLiteral("written over"));
    } else if (errno != ENOENT) {
        return WriteFailure(path, errno);
    }
    // The temporary file is made new (never an existing file or a link) in
    // the target's folder, so the rename cannot cross disks.
    const QFileInfo info(path);
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        return WriteFailure(path, errno);
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return WriteFailure(path, error);
    };
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd.get(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        done += n;
    }
    // A full disk may refuse the last bytes only as the file is closed.
    if (::close(fd.release()) != 0)
        return fail(errno);
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        struct stat now {};
        if (::lstat(name.constData(), &now) == 0 && !S_ISREG(now.st_mode))
            return NotOrdinary(path, now.st_mode, QStringLiteral("written over"));
        return WriteFailure(path, error);
    }
    return QString();
}

FileMove MoveOrdinaryFile(const QString &from, const QString &to)
{
    FileMove move;
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    struct stat found {};
    if (::lstat(source.constData(), &found) != 0) {
        move.Error = ReadFailure(from, errno);
        return move;
    }
    if (!S_ISREG(found.st_mode)) {
        move.Error = NotOrdinary(from, found.st_mode, QStringLiteral("moved"));
        return move;
    }
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without a rename that keeps what is there: a second
        // name, then the first one taken away.
        result = ::link(source.constData(), target.constData());
        if (result == 0)
            ::unlink(source.constData());
    }
    if (result == 0) {
        move.Moved = true;
    } else if (errno == EEXIST) {
        move.Taken = true;
    } else {
        const QString reason = WriteFailureReason(errno);
        move.Error = QStringLiteral("%1 could not be moved to %2.%3")
                         .arg(Shown(from), Shown(to), reason.isEmpty() ? QString() : QLatin1Char(' ') + reason);
    }
    return move;
}
