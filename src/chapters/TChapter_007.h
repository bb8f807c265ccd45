#pragma once

#include "payoff/CardSetFigures.h"
#include "payoff/PayoffEngine.h"
#include "payoff/PayoffSchedule.h"
#include "payoff/SampleCardTables.h"
#include "chapters/calculator/RunButtons.h"
#include "widgets/ChapterFrame.h"

#include <QList>

#include <array>
#include <memory>
#include <optional>

class CardsShown;
class MyCardsStore;
class CalculatorFields;

class PayoffResultPanel;
class PercentGauge;
class QComboBox;
struct PayoffRun;

// The Effect of Adding $5 to Each Payment: the five sample cards with $5,
// $10 and $20 extra under both payment methods, then a calculator that pays
// one of the reader's cards off with and without extra money. Read with my
// cards, the tables and their sentences are the reader's cards' (up to
// five); the calculator is the same either way. Tests find the
// controls by their object names (IntATotal, ExtraMoney, MoneySaved2 ...).
class TChapter_007 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_007(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);
    ~TChapter_007() override;

    bool ShowingMyCards() const;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

    void done(int result) override;

protected:
    void ChapterActivate() override;
    void PageShown(int from, int to) override;

private:
    // Sample-card tables (pages 3 and 4).
    QLabel *Title01 = nullptr;
    QPushButton *BtnPlus05 = nullptr;
    QPushButton *BtnPlus10 = nullptr;
    QPushButton *BtnPlus20 = nullptr;
    std::array<QLabel *, SampleCardCount + 1> IntACells{}; // IntA01..IntA05, IntATotal
    std::array<QLabel *, SampleCardCount + 1> IntBCells{}; // IntB01..IntB05, IntBTotal
    std::array<QLabel *, SampleCardCount + 1> ExtraCells{}; // Extra01..Extra05, ExtraTotal
    // Name, APR, balance and payment of each card, on the list page and in the table.
    std::array<std::array<QLabel *, 4>, SampleCardCount> listCells_{};
    std::array<std::array<QLabel *, 4>, SampleCardCount> rowCells_{};
    QLabel *totalsCaption_ = nullptr;
    QWidget *table_ = nullptr;
    QWidget *list_ = nullptr;
    QLabel *listHeading_ = nullptr;
    QLabel *lblSavedPg3 = nullptr; // what the constant payments alone save
    // Each summary page's sentence parts, and the note shown instead of
    // them where the totals do not bear them out.
    std::array<QList<QWidget *>, 2> sentences_;
    std::array<QLabel *, 2> notes_{};
    QLabel *lblExtraPg2 = nullptr;
    QLabel *lblSavingsPg2 = nullptr;
    QLabel *lblPercentPg2 = nullptr;
    QLabel *lblExtraPg3 = nullptr;
    QLabel *lblSavingsPg3 = nullptr;
    QLabel *lblTotalSavingsPg3 = nullptr;
    QLabel *lblPercentPg3 = nullptr;

    void BtnPlus05Click() { chooseExtra(1); }
    void BtnPlus10Click() { chooseExtra(2); }
    void BtnPlus20Click() { chooseExtra(3); }

    // Calculator (page 5).
    CalculatorFields *Fields = nullptr;
    QComboBox *ExtraMoney = nullptr;
    QComboBox *TreatLike = nullptr;
    QPushButton *BtnCalculate = nullptr;
    QPushButton *BtnStop = nullptr;
    QLabel *LblAbort = nullptr;
    PercentGauge *Gauge1 = nullptr;
    PercentGauge *Gauge2 = nullptr;
    PayoffResultPanel *Panel3 = nullptr;   // without extra money
    PayoffResultPanel *StdPanel = nullptr; // with extra money

    void BtnCalculateClick();
    void BtnStopClick();
    // Opens both runs' schedules side by side, once both panels are valid.
    void BtnScheduleClick();

    void buildOverviewPages();
    void buildTablePage(QWidget *page);
    void buildSummaryPage(QWidget *page, bool constant);
    void buildCalculatorPage(QWidget *page);

    void SetUpTableCells(QWidget *table);
    void LoadDecliningTables();
    void LoadConstantTables();
    void readCards();
    void showCards();
    void fillProse();
    void cardsChanged();
    int rows() const;
    QString cellText(bool constant, int choice, int row) const;
    // The note standing for the summary sentences, or empty.
    bool showNote(bool constant);
    void ShowInterestColumn();
    void ShowExtraColumns();
    void ShowDecliningSummary();
    void ShowConstantSummary();
    void chooseExtra(int choice);

    void ExtraMoneyExit();
    void TreatLikeExit();
    void EditNameChange();
    void ExtraMoneyChange();
    void ClearStaleResults();
    void RunExtraMoneyPayoff();
    void ShowWithoutExtra(const PayoffRun &run);
    void ShowWithExtra(const PayoffRun &run);

    SampleTables tables_;
    bool tablesConstant_ = false;
    CardsShown *shown_ = nullptr;
    CardSetFigures figures_;
    int DecliningChoice = 1;
    int ConstantChoice = 1;
    int ShownChoice = 1;

    int ExtraAmount = 5;
    bool TreatAsLoan = false;
    bool WithoutExtraStale = true;
    bool WithExtraStale = true;
    // The run whose figures the first panel shows, while it shows them: the
    // money saved is reckoned from it.
    std::optional<PayoffRun> shownWithout_;
    std::unique_ptr<RunButtons> runButtons_;

    // The months of each panel's run, kept while the panel is valid.
    void updateScheduleButton();
    QPushButton *btnSchedule_ = nullptr;
    QPushButton *btnKeep_ = nullptr; // "Keep this card", with Schedule... after both runs
    std::optional<PayoffSchedule> withoutSchedule_;
    std::optional<PayoffSchedule> withSchedule_;
};
