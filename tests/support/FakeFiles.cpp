#include "support/FakeFiles.h"

#include "platform/OrdinaryFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

// A save file on a disk that fills up after `room` bytes.
class FillingFile final : public QSaveFile {
public:
    FillingFile(const QString &path, qint64 room) : QSaveFile(path), room_(room) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        if (length > room_) {
            setErrorString(QString::fromLocal8Bit(std::strerror(ENOSPC)));
            room_ = 0;
            return -1;
        }
        room_ -= length;
        return QSaveFile::writeData(data, length);
    }

private:
    qint64 room_;
};

} // namespace

std::unique_ptr<QSaveFile> FakeFiles::newSaveFile(const QString &path)
{
    if (filesFailAfterBytes < 0)
        return QtFiles::newSaveFile(path);
    return std::make_unique<FillingFile>(path, filesFailAfterBytes);
}

QString FakeFiles::writeKeptFile(const QString &path, const QByteArray &bytes)
{
    if (filesFailAfterBytes >= 0 && bytes.size() > filesFailAfterBytes)
        return WriteFailureReason(ENOSPC); // nothing is written
    return QtFiles::writeKeptFile(path, bytes);
}
