#pragma once

#include "payoff/GraphFigures.h"
#include "widgets/ChapterFrame.h"

class CellTable;
class HoverGraph;
class HoverGraphArrow;

// The Effect of Multiple Credit Cards: five cards' interest and payoff times
// as two bar graphs, minimum payments against constant payments, whose bars
// show their figures when pointed at.
class TChapter_006 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_006(Platform &platform, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void PageShown(int from, int to) override;

private:
    void buildOverviewPages();
    CellTable *buildCardTable(QWidget *parent, const QPoint &at);
    HoverGraph *buildGraph(QWidget *page, const CardGraph &figures, const char *panelName, const char *titleName,
                           const char *readoutName, const char *arrowName, const char *explanationPrefix,
                           Stack explanations);

    void ShowCardBars();
    void HideCardBars();
    void ShowLoanBars();
    void HideLoanBars();
    void ShowCardTimeBars();
    void HideCardTimeBars();
    void ShowLoanTimeBars();
    void HideLoanTimeBars();

    HoverGraph *PanelGraph = nullptr;   // interest
    HoverGraph *PanelGraph01 = nullptr; // time
};
