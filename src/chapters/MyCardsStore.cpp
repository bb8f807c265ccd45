#include "chapters/MyCardsStore.h"

#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "schedule/SnowballPlanner.h"
#include "schedule/SnowballPlannerFile.h"
#include "schedule/SnowballPlannerKeptCards.h"

#include <QDir>
#include <QFile>

namespace {

const char *const ChoiceFileName = "read-with.txt";
const char *const ChosenFileName = "cards-shown.txt";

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

QString MyCardsStore::chosenPath() const
{
    const QString folder = platform_.appDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(ChosenFileName));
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
    // Names of cards no longer kept are passed by; a file that cannot be
    // read leaves the first five.
    if (!chosenRead_) {
        const QString chosen = chosenPath();
        if (!chosen.isEmpty() && QFile::exists(chosen))
            chosenNames_ = platform_.readKeptFile(chosen, 64 * 1024).Bytes.toStdString();
        chosenRead_ = true;
    }
    chosen_ = CardChoiceFrom(cards_, order_, chosenNames_);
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

QString MyCardsStore::SetChosen(const CardChoice &chosen)
{
    if (chosen == chosen_ || chosen.empty())
        return QString();
    chosen_ = chosen;
    chosenNames_ = CardChoiceText(cards_, chosen_);
    emit changed();
    const QString path = chosenPath();
    if (path.isEmpty())
        return QStringLiteral("There is no folder to keep the choice in.");
    return platform_.writeKeptFile(path, QByteArray::fromStdString(CardChoiceText(cards_, chosen_)));
}

QString MyCardsStore::KeepCard(const BookCard &card)
{
    // Through the planner's lock, so a planner window open on the same cards
    // never writes over the card kept here, nor this over its edits.
    PlannerKeptCards kept(platform_, platform_);
    if (kept.path().isEmpty())
        return QStringLiteral("There is no folder to keep the card in.");
    if (!kept.lock())
        return QStringLiteral("My cards are open in the snowball planner in another window or copy of the book, so "
                              "nothing was added to them. Close the planner there, then keep this card again.");
    const QString error =
        kept.addCard(KeptCardRow(card), {platform_.today().year(), platform_.today().month()});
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
