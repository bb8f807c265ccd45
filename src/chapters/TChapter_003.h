#pragma once

#include "payoff/BookCard.h"
#include "payoff/ScheduleFigures.h"
#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

#include <QList>

#include <array>

class CardsShown;
class CellTable;
class MyCardsStore;
class QLabel;
class QPushButton;

// Minimum Payments vs Constant Payments: a year of card payments beside a
// year of loan payments, in one schedule table that the reader fills a row
// at a time or all at once; the pages under it light the columns they
// discuss. Read with my cards, the tables and the prose are the reader's
// card's (the CardPicker list picks which), under a line naming it.
class TChapter_003 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_003(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    // The card the pages show: the book's, or one of my cards.
    const BookCard &CardShown() const;
    bool ShowingMyCards() const;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

    void NextPmtClick();
    void ShowAllClick();

protected:
    void ChapterActivate() override;
    void BeforePageSwitch(int from, int to) override;
    void PageShown(int from, int to) override;

private:
    void buildSummaryPage(QWidget *page);
    void buildTablePage(QWidget *page);
    void buildLowerPages();
    QList<QLabel *> instructionLabels(QWidget *page, const QStringList &names, const QStringList &lines);

    void readCards();
    void fillProse();
    void cardsChanged();

    void SetUpCells();
    void LoadCardExample();
    void LoadLoanExample();
    void ClearSchedule();
    Schedules::ScheduleRowText ShowNextPayment();
    void HighlightColumns();
    void resetRunningState();

    // The lower page (0..9) of a chapter page 2..11.
    static int lowerPageOf(int page) { return page - 2; }
    int lowerPage() const;
    void setButtonsVisible(bool visible);
    void hideInstructionsOf(int lower);
    void completeTable();
    void startLoanTable();
    void restoreCardTable();

    CellTable *table_ = nullptr;
    QLabel *GridTitle = nullptr;
    QPushButton *NextPmt = nullptr;
    QPushButton *ShowAll = nullptr;
    QList<QLabel *> pageZeroLabels_; // vLabel01, VLabel02..VLabel06
    QList<QLabel *> pageFiveLabels_; // VLabel11..VLabel16

    // The cell lookup: column c (Pmt .. New Balance), row 0 (heading) to 12.
    std::array<std::array<QLabel *, Schedules::ScheduleMonths + 1>, 6> cells_{};
    std::array<QLabel *, 4> totals_{}; // Total00 ("Totals"), Total01..Total03

    Schedules::PaymentSchedule schedule_;

    CardsShown *shown_ = nullptr;
    Schedules::ScheduleFigures figures_;
};
