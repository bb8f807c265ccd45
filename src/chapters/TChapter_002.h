#pragma once

#include "chapters/calculator/RunButtons.h"
#include "payoff/BookCard.h"
#include "widgets/ChapterFrame.h"

#include <memory>
#include <optional>

class CalculatorFields;
class MyCardsStore;

class PayoffResultPanel;
class PercentGauge;
class ScheduleSheet;
class QFrame;
struct PayoffRun;

// Terms and Definitions: seven pages of terms with worked figures, then a
// calculator that pays off one of the reader's cards with declining minimum
// payments. Tests find the calculator's controls by their object names
// (EditApr, BtnGoFigure, EditStdPayments ...).
class TChapter_002 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_002(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);
    ~TChapter_002() override;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

    void done(int result) override;

protected:
    void ChapterActivate() override;
    void AfterPageNumber(int from, int to) override;

private:
    void buildTermPages();
    void buildCalculatorPage(QWidget *page);
    void BtnGoFigureClick();
    void BtnStopClick();
    // Opens the month-by-month schedule of the last completed run.
    void BtnScheduleClick();
    // Adds the card of the last completed run to My cards.
    void BtnKeepCardClick();
    void runPayoff();
    void ShowPayoffProgress(const PayoffRun &run);
    QList<QWidget *> resultControls() const;

    CalculatorFields *Fields = nullptr;
    QPushButton *BtnGoFigure = nullptr;
    QPushButton *BtnStop = nullptr;
    QLabel *LblAbort = nullptr;
    QFrame *PanelWhy = nullptr;
    PercentGauge *Gauge = nullptr;
    PayoffResultPanel *StdPanel = nullptr;
    std::unique_ptr<RunButtons> runButtons_;
    QPushButton *btnSchedule_ = nullptr; // "Schedule...", enabled while schedule_ is there
    std::unique_ptr<ScheduleSheet> schedule_;
    MyCardsStore *myCards_ = nullptr;
    QPushButton *btnKeep_ = nullptr; // "Keep this card", enabled after a completed run
    std::optional<BookCard> completed_;
};
