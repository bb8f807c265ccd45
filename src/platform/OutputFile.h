#pragma once

// Every file the reader names for the book to write (a printout to PDF, a
// schedule as CSV, the planner's cards saved as) is written whole or not at
// all, through the save file of Files: a temporary file beside the target,
// renamed over it only once every byte is written. These helpers put what
// went wrong in the reader's words. The book's own files in its data folder
// go through Files::writeKeptFile instead.

#include <QByteArray>
#include <QString>

class QFileDevice;

class Files;

// Empty when a file can be written at `path`; otherwise why not and what to
// choose instead: a folder that does not exist, or a target that is not an
// ordinary file (a device such as /dev/full, a folder), which replacing
// would destroy.
QString OutputTargetProblem(const QString &path);

// The reader's reason why writing `file` failed, from its error text, with
// what they can do about it ("The disk is full. Make room on it, ..." for
// "No space left on device"). A disk that fills up part
// way through a write may leave no error text at all; the disk is then
// asked whether it has room left for the `bytes` written so far.
QString FileFailureReason(const QFileDevice &file, qint64 bytes);

// Writes `bytes` to `path` whole or not at all: empty when written,
// otherwise the reader's reason.
QString SaveWhole(Files &files, const QString &path, const QByteArray &bytes);

// The longest file name, in bytes, that the file systems the book meets
// take.
inline constexpr int FileNameBytes = 255;

// A file name for a document called `name` ending in `suffix` (".pdf"):
// letters, digits, blanks, dashes and commas kept, every other character
// left out, and cut between characters so that the name stays within
// FileNameBytes as UTF-8. "Document" when nothing is left.
QString FileNameFor(const QString &name, const QString &suffix);
