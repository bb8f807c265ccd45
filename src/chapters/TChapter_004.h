#pragma once

#include "payoff/BookCard.h"
#include "payoff/ScheduleFigures.h"
#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

#include <array>

class CardsShown;
class CellTable;
class MyCardsStore;
class QLabel;

// Year to Date Totals: the card and the loan of chapter 3 carried on to five
// years, as each December's payment and as yearly totals, with the rows and
// columns the text discusses lit as the reader pages on. Read with my
// cards, the tables and the prose are the reader's card's (the CardPicker list
// picks which), under a line naming it.
class TChapter_004 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_004(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    const BookCard &CardShown() const;
    bool ShowingMyCards() const;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void BeforePageSwitch(int from, int to) override;

private:
    void buildDecemberPage(QWidget *page);
    void buildYearlyPage(QWidget *page);
    void buildClosingPage(QWidget *page);
    void buildPayment60(QWidget *page, bool loan);
    void apply(const Schedules::PageSteps &steps);

    void HighlightPayment24() { switchGroup(Schedules::Payment24, true); }
    void PlainPayment24() { switchGroup(Schedules::Payment24, false); }
    void switchGroup(const char *group, bool lit);

    void readCards();
    void fillTables();
    void fillProse();
    void cardsChanged();

    CellTable *december_ = nullptr;
    CellTable *yearly_ = nullptr;
    std::array<CellTable *, 2> payment60_{}; // card, loan
    QLabel *picture_ = nullptr;

    CardsShown *shown_ = nullptr;
    Schedules::ScheduleFigures figures_;
};
