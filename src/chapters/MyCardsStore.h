#pragma once

#include "payoff/MyCards.h"

#include <QObject>
#include <QString>

#include <vector>

class Platform;
class QWidget;

// The reader's cards as the book reads them: the snowball planner's kept
// cards and the book-wide "Read with" choice, both in the book's data
// folder. The choice is written only when the reader changes it. Every
// window that reads with my cards listens to changed().
class MyCardsStore : public QObject {
    Q_OBJECT
public:
    explicit MyCardsStore(Platform &platform, QObject *parent = nullptr);

    // Reads the kept cards and the choice again (after the planner closes).
    void Reload();

    const std::vector<BookCard> &Cards() const { return cards_; }
    bool HasCards() const { return !cards_.empty(); }
    // The cards chapters 6 to 8 read, in the planner's line.
    std::vector<BookCard> CardSet() const { return CardsForTheSet(cards_, order_); }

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

    Platform &platform_;
    std::vector<BookCard> cards_;
    PlanOrder order_ = PlanOrder::HighestRate;
    ReadWith choice_ = ReadWith::BooksExamples;
};
