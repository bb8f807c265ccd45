#pragma once

// The planner's cards kept in the book's data folder from one visit to the
// next, written again as the reader types. One window at a time edits them:
// it holds a lock file beside them for as long as it lives, and a second
// copy of the book that finds them locked reads them but writes nothing
// over them.
//
// The file is the book's own: it is read and written only as an ordinary
// file there, never through a link (a link or a special file at its place
// is refused and left as it is). A kept file that cannot be read is never
// written over: the window holding the lock moves it aside to a dated name
// beside it first ("snowball-cards.refused-2027-01-03.json"). A file of a
// newer version of the planner is left for that version, and this one
// keeps its cards in a copy of its own beside it
// ("snowball-cards.version-2.json", named by the version it writes).

#include "payoff/SnowballPlanModel.h"

#include <QString>

#include <memory>
#include <optional>

class Clock;
class Files;
class QLockFile;

class PlannerKeptCards {
public:
    PlannerKeptCards(Files &files, Clock &clock);
    ~PlannerKeptCards();
    PlannerKeptCards(const PlannerKeptCards &) = delete;
    PlannerKeptCards &operator=(const PlannerKeptCards &) = delete;

    // Takes the lock: false when another window or copy holds it, or there
    // is no folder to keep the cards in.
    bool lock();
    bool locked() const { return lock_ != nullptr; }
    // Where the cards are kept; empty without a data folder.
    const QString &path() const { return path_; }

    struct Restored {
        std::optional<PlannerEntries> Entries; // the cards kept last time
        QString Message; // what the reader is told about the kept file; empty when all is well
    };
    // Reads the cards kept last time, and settles where the cards are kept
    // from now on (a refused file is moved aside only under the lock).
    Restored restore();

    // Writes the cards whole: empty on success, otherwise why not. Nothing
    // is written without the lock.
    QString keep(const PlannerEntries &entries);
    // One card added to the kept ones (under the lock for the moment it
    // takes; `firstPayment` when none are kept yet): empty on success,
    // otherwise why not. A kept file that cannot be read is left as it is.
    QString addCard(const PlannerRow &card, PlannerMonth firstPayment);

private:
    struct Attempt {
        std::optional<PlannerEntries> Entries;
        QString Trouble; // what went wrong, and what was done about it
        bool Newer = false;
    };
    Attempt read(const QString &path, bool setAside);
    // The copy this version keeps beside a newer version's file.
    QString versionCopy() const;

    Files &files_;
    Clock &clock_;
    QString kept_;    // snowball-cards.json, whose lock every window takes
    QString path_;    // where the cards are written: kept_, or the version's copy
    QString blocked_; // why nothing may be written at path_
    std::unique_ptr<QLockFile> lock_;
};
