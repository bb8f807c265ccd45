#pragma once

#include "platform/Files.h"

// The desktop's folders (Qt's standard paths), files on the disk and Qt's
// file dialogs.
class QtFiles : public virtual Files {
public:
    QString appDataFolder() override;
    QString documentsFolder() override;
    FileRead readFile(const QString &path, qint64 maxBytes) override;
    FileRead readKeptFile(const QString &path, qint64 maxBytes) override;
    QString writeKeptFile(const QString &path, const QByteArray &bytes) override;
    FileMove moveKeptFile(const QString &from, const QString &to) override;
    std::unique_ptr<QSaveFile> newSaveFile(const QString &path) override;
    QString saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                           const QString &filter) override;
    QString openFileDialog(QWidget *parent, const QString &title, const QString &filter) override;
};
