#pragma once

// The planner's cards as a small JSON file: what the reader typed in every
// cell (as text, so nothing typed is ever read as something else), the
// pledge, the order, the start month and the target month, under a version
// number. A file from a newer version, a damaged one or one that is not the
// planner's is refused with a message, and the caller keeps what it has.

#include "payoff/SnowballPlanModel.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

inline constexpr int PlannerFileVersion = 1;
// The file the planner keeps in the application data folder.
inline constexpr const char *PlannerAutosaveName = "snowball-cards.json";

QByteArray PlannerFileBytes(const PlannerEntries &entries);

struct PlannerFileRead {
    std::optional<PlannerEntries> Entries;
    QString Error; // why the file was refused, in words for a message box
};
PlannerFileRead ReadPlannerFile(const QByteArray &bytes);

class Files;
// Reads the cards from the file at `path`, through the reader's files; a file that
// cannot be read is refused as a damaged one is.
PlannerFileRead ReadPlannerFileAt(Files &files, const QString &path);

class QLockFile;

// The cards kept in the application data folder as the reader types them.
// One window at a time edits them: it holds a lock file beside them for as
// long as it lives, and a second copy of the book that finds them locked
// reads them but writes nothing over them.
class PlannerKeptCards {
public:
    explicit PlannerKeptCards(Files &files);
    ~PlannerKeptCards();
    PlannerKeptCards(const PlannerKeptCards &) = delete;
    PlannerKeptCards &operator=(const PlannerKeptCards &) = delete;

    // Takes the lock: false when another window or copy holds it, or there
    // is no folder to keep the cards in.
    bool lock();
    bool locked() const { return lock_ != nullptr; }
    // The kept file's path; empty without a data folder.
    const QString &path() const { return path_; }
    // The kept cards; none when nothing is kept yet.
    std::optional<PlannerFileRead> read() const;
    // Writes the cards whole: empty on success, otherwise why not. Nothing
    // is written without the lock.
    QString keep(const PlannerEntries &entries);
    // One card added to the kept ones (under the lock for the moment it
    // takes; `firstPayment` when none are kept yet): empty on success,
    // otherwise why not.
    QString addCard(const PlannerRow &card, PlannerMonth firstPayment);

private:
    Files &files_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
