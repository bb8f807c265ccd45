#pragma once

// The planner's cards as a small JSON file: what the reader typed in every
// cell (as text, so nothing typed is ever read as something else), the
// pledge, the order, the start month, the target month, the one-time
// payments, the pledge changes and the comparison, under a version number. A file from a newer version, a damaged one or one that is not the
// planner's is refused with a message, and the caller keeps what it has.

#include "payoff/SnowballPlanModel.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Version 2 adds each card's promotional rate and last promotional month,
// the one-time payments, the pledge changes and the comparison; a version 1
// file reads as one without them.
inline constexpr int PlannerFileVersion = 2;
// The file the planner keeps in the application data folder.
inline constexpr const char *PlannerAutosaveName = "snowball-cards.json";
// No file of twelve cards comes near this; a larger one is not the
// planner's and is not read.
inline constexpr qint64 PlannerFileMaxBytes = 1 << 20;

QByteArray PlannerFileBytes(const PlannerEntries &entries);

struct PlannerFileRead {
    std::optional<PlannerEntries> Entries;
    QString Error; // why the file was refused, in words for a message box
    bool Newer = false; // written by a newer version of the planner
};
PlannerFileRead ReadPlannerFile(const QByteArray &bytes);

class Files;
// Reads the cards from the file the reader chose at `path`, through the
// reader's files; a file that cannot be read, is not an ordinary file or is
// larger than PlannerFileMaxBytes is refused as a damaged one is.
PlannerFileRead ReadPlannerFileAt(Files &files, const QString &path);
// Reads the cards kept in the book's data folder at `path` by the book's own
// rules: never through a link, only an ordinary file of at most
// PlannerFileMaxBytes.
PlannerFileRead ReadKeptPlannerFile(Files &files, const QString &path);
