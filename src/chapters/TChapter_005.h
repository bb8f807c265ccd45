#pragma once

#include "payoff/BookCard.h"
#include "payoff/ScheduleFigures.h"
#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

class CardsShown;
class CellTable;
class MyCardsStore;
class QDoubleSpinBox;
class QLabel;
class QWidget;

// New Purchases & Skipped Payments: the card of chapter 3 with $60.00 of
// new purchases after every three payments, its balances lit as the text
// compares them, and what skipping payment 12 does. Read with my cards, the
// tables and the prose are the reader's card's (the CardPicker list picks which) with
// purchases of the reader's own amount (PurchaseAmount, $60.00 at first),
// under a line naming it.
class TChapter_005 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_005(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    const BookCard &CardShown() const;
    bool ShowingMyCards() const;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void BeforePageSwitch(int from, int to) override;

private:
    void buildPurchasePage(QWidget *page);
    void buildSkippedPage(QWidget *page);
    void apply(const Schedules::PageSteps &steps);

    void readCards();
    void fillTables();
    void fillProse();
    void cardsChanged();

    CellTable *purchases_ = nullptr;
    CellTable *skipped_ = nullptr;
    QWidget *Panel4thru6 = nullptr;

    CardsShown *shown_ = nullptr;
    QDoubleSpinBox *purchase_ = nullptr; // the reader's own purchase amount
    QLabel *purchaseLabel_ = nullptr;
    Schedules::ScheduleFigures figures_;
};
