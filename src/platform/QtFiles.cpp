#include "platform/QtFiles.h"

#include "platform/OrdinaryFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString QtFiles::appDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return folder;
}

QString QtFiles::documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

FileRead QtFiles::readFile(const QString &path, qint64 maxBytes)
{
    return ReadOrdinaryFile(path, maxBytes, LinkRule::Follow);
}

FileRead QtFiles::readKeptFile(const QString &path, qint64 maxBytes)
{
    return ReadOrdinaryFile(path, maxBytes, LinkRule::Refuse);
}

QString QtFiles::writeKeptFile(const QString &path, const QByteArray &bytes) { return ReplaceOrdinaryFile(path, bytes); }

FileMove QtFiles::moveKeptFile(const QString &from, const QString &to) { return MoveOrdinaryFile(from, to); }

std::unique_ptr<QSaveFile> QtFiles::newSaveFile(const QString &path) { return std::make_unique<QSaveFile>(path); }

QString QtFiles::saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                                const QString &filter)
{
    // The dialog asks before it replaces an existing file.
    return QFileDialog::getSaveFileName(parent, title, QDir(documentsFolder()).filePath(suggestedName), filter);
}

QString QtFiles::openFileDialog(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, documentsFolder(), filter);
}
