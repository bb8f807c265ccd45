#pragma once

#include "payoff/GraphFigures.h"
#include "widgets/ChapterFrame.h"

#include <array>

class HoverGraph;
class HoverGraphArrow;
class HoverGraphItem;
class QFrame;

// Maximizing the Use of Your Money: payment snowballing shown by five pie
// stages that turn an explanation page as the pointer visits them, then
// pledge money on the five sample cards as three bar graphs whose bars show
// their payments when pointed at.
class TChapter_008 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_008(Platform &platform, QWidget *parent = nullptr);

    // Heading, buttons and page map of this chapter.
    static ChapterPlan Plan();

protected:
    void ChapterActivate() override;
    void PageShown(int from, int to) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Stage {
        QFrame *panel = nullptr;
        QFrame *shadow1 = nullptr;
        QFrame *shadow2 = nullptr;
        HoverGraphItem *image = nullptr;
    };

    void buildProsePages();
    void buildPiePage(QWidget *page);
    void buildExampleTable(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildGraph(QWidget *page, const PledgeGraph &figures, int g);

    // Graph g is 1..3.
    void HideReadout(int g);
    void PointArrow(int row);

    void PieImageMouseMove(int stage);
    void PiePaintBox1MouseMove();
    void BtnNextMouseMove() { PiePaintBox1MouseMove(); }
    // Puts the pie page into the state the sequence reports.
    void showPieState();

    PieSequence pies_;
    std::array<Stage, PieStageCount> stages_{};
    std::array<HoverGraph *, PledgeGraphCount> graphs_{};
    std::array<QFrame *, PledgeGraphCount> summaries_{};
    HoverGraphArrow *arrow1_ = nullptr;
};
