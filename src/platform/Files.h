#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;
class QWidget;

// The reader's files: the folders the book knows, reading a file, writing
// one whole, and the dialogs that choose one.
class Files {
public:
    virtual ~Files() = default;

    // The folder where the book keeps what the reader typed (created when
    // missing); empty when there is none.
    virtual QString appDataFolder() = 0;
    // The reader's documents folder, where a new file is proposed.
    virtual QString documentsFolder() = 0;

    // The whole file, or why it could not be read (`error` set).
    virtual QByteArray readFile(const QString &path, QString *error) = 0;

    // A file that replaces `path` only when it is committed whole: it is
    // written to a temporary file in the same folder, renamed over `path`
    // on commit and removed when it is not committed.
    virtual std::unique_ptr<QSaveFile> newSaveFile(const QString &path) = 0;

    // The save-file dialog over `parent`, offering `suggestedName` and files
    // matching `filter` ("CSV files (*.csv)"): the chosen path, or empty when
    // the reader cancelled. The dialog asks before an existing file is
    // replaced.
    virtual QString saveFileDialog(QWidget *parent, const QString &title, const QString &suggestedName,
                                   const QString &filter) = 0;
    // The open-file dialog: the chosen path, or empty when cancelled.
    virtual QString openFileDialog(QWidget *parent, const QString &title, const QString &filter) = 0;
};
