#pragma once

#include "payoff/MyCards.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class Platform;
class QWidget;

// The reader's cards as the book reads them: the snowball planner's kept
// cards, the book-wide "Read with" choice and the cards chapters 6 to 8
// show, all in the book's data folder. A choice is written only when the
// reader changes it. Every
// window that reads with my cards listens to changed().
class MyCardsStore : public QObject {
    Q_OBJECT
public:
    explicit MyCardsStore(Platform &platform, QObject *parent = nullptr);

    // Reads the kept cards and the choice again (after the planner closes).
    void Reload();

    const std::vector<BookCard> &Cards() const { return cards_; }
    bool HasCards() const { return !cards_.empty(); }
    // The cards chapters 6 to 8 read, as the kept cards list them: the ones
    // the reader chose, or the first five in the planner's line.
    std::vector<BookCard> CardSet() const { return ChosenCards(cards_, chosen_); }
    const CardChoice &Chosen() const { return chosen_; }
    // Keeps the reader's choice of the set; empty when kept, otherwise the
    // reader's reason.
    QString SetChosen(const CardChoice &chosen);

    // What the pages show: my cards only when some are kept.
    ReadWith Choice() const { return HasCards() ? choice_ : ReadWith::BooksExamples; }
    // Keeps the choice; empty when kept, otherwise the reader's reason.
    QString SetChoice(ReadWith choice);

    // Adds a card to the planner's kept cards; empty when kept, otherwise
    // why not.
    QString KeepCard(const BookCard &card);

    // Where the cards are kept, for the reader: the planner's file.
    QString CardsPath() const;

    Platform &platform() const { return platform_; }

    // Opens the snowball planner over `over` and reads its cards after.
    void OpenPlanner(QWidget *over);

signals:
    void changed();

private:
    QString choicePath() const;
    QString chosenPath() const;

    Platform &platform_;
    std::vector<BookCard> cards_;
    PlanOrder order_ = PlanOrder::HighestRate;
    ReadWith choice_ = ReadWith::BooksExamples;
    CardChoice chosen_;
    // The chosen cards' names, read from the file once: a choice that could
    // not be kept still holds when the cards are read again.
    std::string chosenNames_;
    bool chosenRead_ = false;
};
