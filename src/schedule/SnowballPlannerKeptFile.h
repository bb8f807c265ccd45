#pragma once

// The planner's cards kept in the book's data folder from one visit to the
// next, written again as the reader types. The file is the book's own: it
// is read and written only as an ordinary file there, never through a link
// (a link or a special file at its place is refused and left as it is). A
// kept file that cannot be read is never written over: it is moved aside to
// a dated name beside it first ("snowball-cards.refused-2027-01-03.json").
// A file of a newer version of the planner is left for that version, and
// this one keeps its cards in a copy of its own beside it
// ("snowball-cards.version-1.json").

#include "payoff/SnowballPlanModel.h"

#include <QString>

#include <optional>

class Clock;
class Files;

class PlannerKeptFile {
public:
    PlannerKeptFile(Files &files, Clock &clock);

    struct Restored {
        std::optional<PlannerEntries> Entries; // the cards kept last time
        QString Message; // what the reader is told about the kept file; empty when all is well
    };
    // Reads the cards kept last time, and settles where the cards are kept
    // from now on.
    Restored restore();

    // Keeps `entries`: empty when they were kept, otherwise why not.
    QString keep(const PlannerEntries &entries);

private:
    struct Attempt {
        std::optional<PlannerEntries> Entries;
        QString Trouble; // what went wrong and what was done about it
        bool Newer = false;
    };
    Attempt read(const QString &path);

    Files &files_;
    Clock &clock_;
    QString path_;    // where the cards are written; empty when there is no folder
    QString blocked_; // why nothing may be written at path_
};
