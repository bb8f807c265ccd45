#include "schedule/SnowballPlannerKeptCards.h"

#include "numeric/NumberText.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlannerFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

QString Shown(const QString &path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The name a refused file is moved aside to: the day's, then a count after
// it when that is taken.
QString AsideName(const QString &path, const QDate &day, int n)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName() + QStringLiteral(".refused-") + day.toString(Qt::ISODate);
    if (n > 1)
        name += QStringLiteral("-%1").arg(n);
    return info.dir().filePath(name + QLatin1Char('.') + info.suffix());
}

// Enough names for a refused file every few minutes all day.
constexpr int AsideNames = 1000;

const QString kNoFolder = QStringLiteral("There is no folder to keep them in.");
const QString kLocked = QStringLiteral("They are open in another planner window or copy of the book.");

} // namespace

PlannerKeptCards::PlannerKeptCards(Files &files, Clock &clock) : files_(files), clock_(clock)
{
    const QString folder = files.appDataFolder();
    if (!folder.isEmpty())
        kept_ = path_ = QDir(folder).filePath(QLatin1String(PlannerAutosaveName));
}

PlannerKeptCards::~PlannerKeptCards() = default;

bool PlannerKeptCards::lock()
{
    if (lock_)
        return true;
    if (kept_.isEmpty())
        return false;
    auto file = std::make_unique<QLockFile>(kept_ + QStringLiteral(".lock"));
    // A window may stay open for hours: only a lock whose process is gone
    // is stale.
    file->setStaleLockTime(0);
    if (!file->tryLock(0))
        return false;
    lock_ = std::move(file);
    return true;
}

QString PlannerKeptCards::versionCopy() const
{
    const QFileInfo kept(kept_);
    return kept.dir().filePath(
        QStringLiteral("%1.version-%2.%3").arg(kept.completeBaseName()).arg(PlannerFileVersion).arg(kept.suffix()));
}

PlannerKeptCards::Attempt PlannerKeptCards::read(const QString &path, bool setAside)
{
    Attempt attempt;
    const FileRead file = files_.readKeptFile(path, PlannerFileMaxBytes);
    if (file.Missing)
        return attempt;
    if (file.NotAFile) {
        // Nothing is done to it, and nothing can be written there while it is.
        attempt.Trouble = file.Error;
        return attempt;
    }
    PlannerFileRead cards = file.Error.isEmpty() ? ReadPlannerFile(file.Bytes) : PlannerFileRead{std::nullopt, file.Error};
    if (cards.Entries) {
        attempt.Entries = std::move(cards.Entries);
        return attempt;
    }
    attempt.Newer = cards.Newer;
    if (cards.Newer || !setAside) {
        attempt.Trouble = cards.Error;
        return attempt;
    }
    // Kept, out of the way, before anything is written in its place.
    const QDate today = clock_.today();
    for (int n = 1; n <= AsideNames; ++n) {
        const QString aside = AsideName(path, today, n);
        const FileMove move = files_.moveKeptFile(path, aside);
        if (move.Taken)
            continue;
        if (move.Moved) {
            attempt.Trouble = QStringLiteral("%1\n\nThe file has been moved aside to %2, so nothing of it is lost, "
                                             "and the planner starts afresh.")
                                  .arg(cards.Error, Shown(aside));
            return attempt;
        }
        attempt.Trouble = QStringLiteral("%1\n\n%2 Your cards are not kept over it.").arg(cards.Error, move.Error);
        break;
    }
    if (attempt.Trouble.isEmpty())
        attempt.Trouble = QStringLiteral("%1\n\nThe folder already holds %2 files set aside today, so this one is left "
                                         "where it is, and your cards are not kept over it.")
                              .arg(cards.Error)
                              .arg(AsideNames);
    blocked_ =
        QStringLiteral("%1 could not be read, and it could not be moved aside, so it is not written over.").arg(Shown(path));
    return attempt;
}

PlannerKeptCards::Restored PlannerKeptCards::restore()
{
    blocked_.clear();
    path_ = kept_;
    if (kept_.isEmpty())
        return {};
    const QString restoreFailed = QStringLiteral("Your cards kept from last time could not be restored.\n\n");
    Attempt kept = read(kept_, locked());
    if (!kept.Newer) {
        if (kept.Trouble.isEmpty())
            return {std::move(kept.Entries), QString()};
        return {std::nullopt, restoreFailed + kept.Trouble};
    }
    // The newer version's file stays as it is; this version works on its
    // own copy.
    path_ = versionCopy();
    Restored restored;
    restored.Message = QStringLiteral("%1\n\nThat file, %2, is left as it is for the newer version. This planner keeps "
                                      "its cards in %3.")
                           .arg(kept.Trouble, Shown(kept_), Shown(path_));
    Attempt copy = read(path_, locked());
    if (!copy.Trouble.isEmpty())
        restored.Message += QStringLiteral("\n\nIts cards could not be restored from there either.\n\n") + copy.Trouble;
    restored.Entries = std::move(copy.Entries);
    return restored;
}

QString PlannerKeptCards::keep(const PlannerEntries &entries)
{
    if (path_.isEmpty())
        return kNoFolder;
    if (!lock_)
        return kLocked;
    if (!blocked_.isEmpty())
        return blocked_;
    return files_.writeKeptFile(path_, PlannerFileBytes(entries));
}

QString PlannerKeptCards::addCard(const PlannerRow &card, PlannerMonth firstPayment)
{
    const bool held = locked();
    if (!lock())
        return kept_.isEmpty() ? kNoFolder : kLocked;
    PlannerEntries entries;
    entries.Start = firstPayment;
    entries.Rows.clear();
    Attempt kept = read(kept_, false);
    if (kept.Newer) {
        path_ = versionCopy();
        kept = read(path_, false);
    }
    QString reason = kept.Trouble;
    if (kept.Entries)
        entries = *kept.Entries;
    // A card typed over an empty first row takes its place.
    if (reason.isEmpty()) {
        if (entries.Rows.size() == 1 && entries.Rows.front().Empty())
            entries.Rows.clear();
        if (entries.Rows.size() >= std::size_t(MaximumPlanCards))
            reason = QStringLiteral("The planner already holds %1 cards.").arg(ToQt(PlainIntText(MaximumPlanCards)));
    }
    if (reason.isEmpty()) {
        entries.Rows.push_back(card);
        reason = keep(entries);
    }
    if (!held)
        lock_.reset();
    return reason;
}
