#include "platform/QtFiles.h"

#include <QDir>
#include <QFile>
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

QByteArray QtFiles::readFile(const QString &path, QString *error)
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
