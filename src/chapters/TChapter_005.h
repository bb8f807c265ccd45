#pragma once

#include "payoff/ScheduleTables.h"
#include "widgets/ChapterFrame.h"

class CellTable;
class QWidget;

// New Purchases & Skipped Payments: the card of chapter 3 with $60.00 of
// new purchases after every three payments, its balances lit as the text
// compares them, and what skipping payment 12 does.
class TChapter_005 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_005(Platform &platform, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void BeforePageSwitch(int from, int to) override;

private:
    void buildPurchasePage(QWidget *page);
    void buildSkippedPage(QWidget *page);
    void apply(const Schedules::PageSteps &steps);

    CellTable *purchases_ = nullptr;
    QWidget *Panel4thru6 = nullptr;
};
