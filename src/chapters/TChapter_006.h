#pragma once

#include "payoff/CardSetFigures.h"
#include "payoff/GraphFigures.h"
#include "widgets/ChapterFrame.h"

#include <array>

class CellTable;
class HoverGraph;
class HoverGraphArrow;
class CardsShown;
class MyCardsStore;
class QLabel;

// The Effect of Multiple Credit Cards: five cards' interest and payoff times
// as two bar graphs, minimum payments against constant payments, whose bars
// show their figures when pointed at. Read with my cards, the cards are the
// reader's (up to five), and the graphs, tables and prose are theirs.
class TChapter_006 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_006(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    bool ShowingMyCards() const;

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void PageShown(int from, int to) override;

private:
    void buildOverviewPages();
    void buildExplanations(const char *explanationPrefix, Stack explanations);
    void buildFigures();
    CellTable *buildCardTable(QWidget *parent, const QPoint &at);
    HoverGraph *buildGraph(QWidget *part, const CardGraph &figures, const char *panelName, const char *titleName,
                           const char *readoutName, const char *arrowName);
    void readCards();
    void fillProse();
    void cardsChanged();
    void showGroups(int page);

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

    CardsShown *shown_ = nullptr;
    CardSetFigures figures_;
    QLabel *tableHeading_ = nullptr;
    // What the cards shown decide, rebuilt when they change: page 2's table
    // and the two graph pages' graph and table.
    std::array<QWidget *, 3> parts_{};
};
