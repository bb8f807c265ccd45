#pragma once

#include "payoff/BookCard.h"
#include "payoff/ScheduleFigures.h"
#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

#include <QList>
#include <QPair>

class CellTable;
class MyCardsStore;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QWidget;
class ReadWithSwitch;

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

    const BookCard &CardShown() const { return card_; }
    bool ShowingMyCards() const { return showingMine_; }

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void BeforePageSwitch(int from, int to) override;

private:
    void buildPurchasePage(QWidget *page);
    void buildSkippedPage(QWidget *page);
    void apply(const Schedules::PageSteps &steps);

    QLabel *addTemplate(QWidget *page, const QRect &box, const QString &resource, int pixelSize = ProsePixelSize);
    void readCards();
    void fillTables();
    void fillProse();
    void cardsChanged();

    CellTable *purchases_ = nullptr;
    CellTable *skipped_ = nullptr;
    QWidget *Panel4thru6 = nullptr;

    MyCardsStore *myCards_ = nullptr;
    ReadWithSwitch *switch_ = nullptr;
    QLabel *showingLine_ = nullptr;
    QComboBox *picker_ = nullptr;
    QLabel *pickerLabel_ = nullptr;
    QDoubleSpinBox *purchase_ = nullptr; // the reader's own purchase amount
    QLabel *purchaseLabel_ = nullptr;
    QList<QPair<QLabel *, QString>> prose_; // each prose label and its template
    BookCard card_;
    bool showingMine_ = false;
    int picked_ = 0;
    Schedules::ScheduleFigures figures_;
};
