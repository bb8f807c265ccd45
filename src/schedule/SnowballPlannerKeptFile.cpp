#include "schedule/SnowballPlannerKeptFile.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "schedule/SnowballPlannerFile.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace

PlannerKeptFile::PlannerKeptFile(Files &files, Clock &clock) : files_(files), clock_(clock) {}

PlannerKeptFile::Attempt PlannerKeptFile::read(const QString &path)
{
    Attempt attempt;
    const FileRead file = files_.readKeptFile(path, PlannerFileMaxBytes);
    if (file.Missing)
        return attempt;
    if (file.NotAFile) {
        // Nothing is done to it, and nothing is written there while it is.
        attempt.Trouble = file.Error;
        return attempt;
    }
    PlannerFileRead cards = file.Error.isEmpty() ? ReadPlannerFile(file.Bytes) : PlannerFileRead{std::nullopt, file.Error};
    if (cards.Entries) {
        attempt.Entries = std::move(cards.Entries);
        return attempt;
    }
    if (cards.Newer) {
        attempt.Newer = true;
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
        } else {
            blocked_ = QStringLiteral("%1 could not be read, and it could not be moved aside, so it is not written "
                                      "over.")
                           .arg(Shown(path));
            attempt.Trouble = QStringLiteral("%1\n\n%2 Your cards are not kept over it.").arg(cards.Error, move.Error);
        }
        return attempt;
    }
    blocked_ = QStringLiteral("%1 could not be read, and it could not be moved aside, so it is not written over.")
                   .arg(Shown(path));
    attempt.Trouble = QStringLiteral("%1\n\nThe folder already holds %2 files set aside today, so this one is left "
                                     "where it is, and your cards are not kept over it.")
                          .arg(cards.Error)
                          .arg(AsideNames);
    return attempt;
}

PlannerKeptFile::Restored PlannerKeptFile::restore()
{
    blocked_.clear();
    const QString folder = files_.appDataFolder();
    path_ = folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(PlannerAutosaveName));
    if (path_.isEmpty())
        return {};
    const QString restoreFailed = QStringLiteral("Your cards kept from last time could not be restored.\n\n");
    Attempt kept = read(path_);
    if (!kept.Newer) {
        if (kept.Trouble.isEmpty())
            return {std::move(kept.Entries), QString()};
        return {std::nullopt, restoreFailed + kept.Trouble};
    }
    // The newer version's file stays as it is; this version works on its
    // own copy.
    const QString newer = path_;
    path_ = QDir(folder).filePath(QStringLiteral("%1.version-%2.%3")
                                      .arg(QFileInfo(newer).completeBaseName())
                                      .arg(PlannerFileVersion)
                                      .arg(QFileInfo(newer).suffix()));
    Restored restored;
    restored.Message = QStringLiteral("%1\n\nThat file, %2, is left as it is for the newer version. This planner keeps "
                                      "its cards in %3.")
                           .arg(kept.Trouble, Shown(newer), Shown(path_));
    Attempt copy = read(path_);
    if (!copy.Trouble.isEmpty())
        restored.Message += QStringLiteral("\n\nIts cards could not be restored from there either.\n\n") + copy.Trouble;
    restored.Entries = std::move(copy.Entries);
    return restored;
}

QString PlannerKeptFile::keep(const PlannerEntries &entries)
{
    if (path_.isEmpty())
        return QStringLiteral("There is no folder to keep them in.");
    if (!blocked_.isEmpty())
        return blocked_;
    return files_.writeKeptFile(path_, PlannerFileBytes(entries));
}
