#pragma once

#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

class CellTable;

// Year to Date Totals: the card and the loan of chapter 3 carried on to five
// years, as each December's payment and as yearly totals, with the rows and
// columns the text discusses lit as the reader pages on.
class TChapter_004 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_004(Platform &platform, QWidget *parent = nullptr);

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

    CellTable *december_ = nullptr;
    CellTable *yearly_ = nullptr;
};
