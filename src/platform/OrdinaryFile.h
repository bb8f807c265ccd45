#pragma once

// Reading and writing files that must be ordinary files, on the system's
// own calls so that what is opened is what is checked: a file is opened
// without blocking (a FIFO with no writer would otherwise hang the book),
// its type and size are taken from the open file itself, and it is read up
// to a limit (/dev/zero would otherwise fill the memory). The book's own
// files are also opened without following a link, and replaced by a
// temporary file written beside them and renamed over them, which replaces
// a link itself and never the file it points to.
//
// Every failure comes back as a sentence in the book's words that names the
// file.

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

enum class LinkRule {
    Follow, // a file the reader named may be reached through a link
    Refuse, // the book's own file must not be
};

// The whole file at `path`, at most `maxBytes` long.
FileRead ReadOrdinaryFile(const QString &path, qint64 maxBytes, LinkRule links);

// Replaces the file at `path` (or creates it) with `bytes`, whole or not at
// all: empty when written, otherwise the reason. Whatever is at `path` that
// is not an ordinary file (a link, a folder, a FIFO, a device) is refused and
// left as it is. The new file is readable by its owner only.
QString ReplaceOrdinaryFile(const QString &path, const QByteArray &bytes);

// Renames the ordinary file `from` to `to` in the same folder, never over a
// file already there (Taken), nor a link.
FileMove MoveOrdinaryFile(const QString &from, const QString &to);

// The reader's reason for a failed write with the system's error number
// `error` ("The disk is full."); empty for an error number it has no words
// for.
QString WriteFailureReason(int error);
