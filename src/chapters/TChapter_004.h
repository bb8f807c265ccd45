#pragma once

#include "payoff/BookCard.h"
#include "payoff/ScheduleFigures.h"
#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

#include <QList>
#include <QPair>

#include <array>

class CellTable;
class MyCardsStore;
class QComboBox;
class QLabel;
class ReadWithSwitch;

// Year to Date Totals: the card and the loan of chapter 3 carried on to five
// years, as each December's payment and as yearly totals, with the rows and
// columns the text discusses lit as the reader pages on. Read with my
// cards, the tables and the prose are the reader's card's (the CardPicker list
// picks which), under a line naming it.
class TChapter_004 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_004(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    const BookCard &CardShown() const { return card_; }
    bool ShowingMyCards() const { return showingMine_; }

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

    QLabel *addTemplate(QWidget *page, const QRect &box, const QString &resource, int pixelSize = ProsePixelSize);
    void readCards();
    void fillTables();
    void fillProse();
    void cardsChanged();

    CellTable *december_ = nullptr;
    CellTable *yearly_ = nullptr;
    std::array<CellTable *, 2> payment60_{}; // card, loan
    QLabel *picture_ = nullptr;

    MyCardsStore *myCards_ = nullptr;
    ReadWithSwitch *switch_ = nullptr;
    QLabel *showingLine_ = nullptr;
    QComboBox *picker_ = nullptr;
    QLabel *pickerLabel_ = nullptr;
    QList<QPair<QLabel *, QString>> prose_; // each prose label and its template
    BookCard card_;
    bool showingMine_ = false;
    int picked_ = 0;
    Schedules::ScheduleFigures figures_;
};
