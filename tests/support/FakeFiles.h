#pragma once

#include "platform/QtFiles.h"

#include <functional>

// The disk itself, in folders of the test's, with dialogs played by the test
// and save files that can fail as a full disk does.
class FakeFiles : public QtFiles {
public:
    // A folder of the test's (a temporary one); empty: the desktop has none.
    QString dataFolder;
    QString documents = QStringLiteral("/nonexistent/Documents");
    // The files handed out for writing, and the kept files written, fail
    // once this many bytes have been written to them, as a full disk does
    // (-1: never).
    qint64 filesFailAfterBytes = -1;

    // Plays the reader's part in the save-file dialog: gets the suggested
    // name and returns the chosen path. Unset, every dialog is cancelled.
    std::function<QString(const QString &suggestedName)> onSaveDialog;
    int saveDialogs = 0;
    // Plays the reader's part in the open-file dialog. Unset: cancelled.
    std::function<QString()> onOpenDialog;

    QString appDataFolder() override { return dataFolder; }
    QString documentsFolder() override { return documents; }
    std::unique_ptr<QSaveFile> newSaveFile(const QString &path) override;
    QString writeKeptFile(const QString &path, const QByteArray &bytes) override;
    QString saveFileDialog(QWidget *, const QString &, const QString &suggestedName, const QString &) override
    {
        ++saveDialogs;
        return onSaveDialog ? onSaveDialog(suggestedName) : QString();
    }
    QString openFileDialog(QWidget *, const QString &, const QString &) override
    {
        return onOpenDialog ? onOpenDialog() : QString();
    }
};
