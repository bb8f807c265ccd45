#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;
class QWidget;

// A file read whole, or why not.
struct FileRead {
    QByteArray Bytes;
    QString Error;        // a sentence naming the file; empty when it was read
    bool Missing = false;  // nothing at all is at the path
    bool NotAFile = false; // a link, a folder, a FIFO or a device, left as it is
};

// A file renamed, or why not.
struct FileMove {
    bool Moved = false;
    bool Taken = false; // something is at the new name already
    QString Error;      // a sentence naming the file when it was not moved
};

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

    // A file the reader named, read whole if it is an ordinary file of at
    // most `maxBytes` (it may be reached through a link). Never waits on a
    // FIFO or a device.
    virtual FileRead readFile(const QString &path, qint64 maxBytes) = 0;

    // The book's own files in its data folder: read, written whole and
    // moved only as ordinary files, never through a link; a link or a
    // special file at the path is refused and left as it is.
    virtual FileRead readKeptFile(const QString &path, qint64 maxBytes) = 0;
    // Empty when written, otherwise the reason.
    virtual QString writeKeptFile(const QString &path, const QByteArray &bytes) = 0;
    // Renames `from` to `to` in the same folder, never over another file.
    virtual FileMove moveKeptFile(const QString &from, const QString &to) = 0;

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
