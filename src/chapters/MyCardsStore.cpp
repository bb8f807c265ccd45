#include "chapters/MyCardsStore.h"

#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlanner.h"
#include "schedule/SnowballPlannerFile.h"

#include <QDir>
#include <QFile>

namespace {

const char *const ChoiceFileName = "read-with.txt";

} // namespace

MyCardsStore::MyCardsStore(Platform &platform, QObject *parent) : QObject(parent), platform_(platform)
{
    Reload();
}

QString MyCardsStore::CardsPath() const
{
    const QString folder = platform_.appDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(PlannerAutosaveName));
}

QString MyCardsStore::choicePath() const
{
    const QString folder = platform_.appDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(ChoiceFileName));
}

void MyCardsStore::Reload()
{
    cards_.clear();
    order_ = PlanOrder::HighestRate;
    const QString cards = CardsPath();
    if (!cards.isEmpty() && QFile::exists(cards)) {
        // A file the planner cannot read holds no cards for the book either;
        // the planner says why when it is opened.
        const PlannerFileRead read = ReadKeptPlannerFile(platform_, cards);
        if (read.Entries) {
            cards_ = MyCardsFrom(*read.Entries);
            order_ = read.Entries->Order;
        }
    }
    choice_ = ReadWith::BooksExamples;
    const QString choice = choicePath();
    if (!choice.isEmpty() && QFile::exists(choice)) {
        choice_ = ReadWithFrom(platform_.readKeptFile(choice, 64).Bytes.toStdString());
    }
    emit changed();
}

QString MyCardsStore::SetChoice(ReadWith choice)
{
    if (choice == choice_)
        return QString();
    choice_ = choice;
    emit changed();
    const QString path = choicePath();
    if (path.isEmpty())
        return QStringLiteral("There is no folder to keep the choice in.");
    return platform_.writeKeptFile(path, QByteArray::fromStdString(ReadWithText(choice) + "\n"));
}

QString MyCardsStore::KeepCard(const BookCard &card)
{
    const QString path = CardsPath();
    if (path.isEmpty())
        return QStringLiteral("There is no folder to keep the card in.");
    PlannerEntries entries;
    if (QFile::exists(path)) {
        const PlannerFileRead read = ReadKeptPlannerFile(platform_, path);
        if (!read.Entries) // never written over: the reader's cards may still be in it
            return QStringLiteral("Your kept cards could not be read, so nothing was added to them.\n\n%1")
                .arg(read.Error);
        entries = *read.Entries;
    }
    const std::optional<PlannerEntries> kept = WithCardKept(entries, card);
    if (!kept)
        return QStringLiteral("My cards already holds %1 cards, as many as the planner takes.").arg(MaximumPlanCards);
    const QString error = platform_.writeKeptFile(path, PlannerFileBytes(*kept));
    if (error.isEmpty())
        Reload();
    return error;
}

void MyCardsStore::OpenPlanner(QWidget *over)
{
    {
        SnowballPlanner planner(platform_, over);
        planner.exec();
    }
    Reload();
}
