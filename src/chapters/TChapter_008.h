#pragma once

#include "payoff/CardSetFigures.h"
#include "payoff/GraphFigures.h"
#include "widgets/ChapterFrame.h"

#include <QList>
#include <QPair>

#include <array>

class HoverGraph;
class CardsShown;
class MyCardsStore;
class QLabel;
class HoverGraphArrow;
class HoverGraphItem;
class QFrame;

// Maximizing the Use of Your Money: payment snowballing shown by five pie
// stages that turn an explanation page as the pointer visits them, then
// pledge money on the five sample cards as three bar graphs whose bars show
// their payments when pointed at. Read with my cards, the pies, the tables,
// the graphs and the prose are the reader's cards' (up to five), with the
// pledges of the same money as $5, $10 and $20 on each card.
class TChapter_008 : public ChapterFrame {
    Q_OBJECT
public:
    explicit TChapter_008(Platform &platform, QWidget *parent = nullptr, MyCardsStore *myCards = nullptr);

    bool ShowingMyCards() const;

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

    // A bar graph's figures, from the book's stored graphs or worked out.
    struct GraphBar {
        QString name;
        bool snowball = false;
        int row = 1, x = 0, width = 0;
        QStringList texts;
        QString accessibleName;
    };
    struct GraphView {
        QString title, panelName, summaryName, totalInterest;
        QColor summaryColour;
        int firstReadout = 1, axisMonths = 60, tickMonths = 5;
        QList<GraphBar> bars;
    };
    GraphView graphView(int g) const;

    void buildAll();
    QWidget *part(QWidget *page);
    void readCards();
    void fillProse();
    void cardsChanged();
    int stageCount() const { return int(figures_.cards.size()); }

    void buildProsePages();
    void buildPiePage(QWidget *page);
    void buildExampleTable(QWidget *page);
    void buildGraphPage(QWidget *page);
    void buildGraph(QWidget *page, const GraphView &figures, int g);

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

    CardsShown *shown_ = nullptr;
    CardSetFigures figures_;
    QList<QWidget *> parts_; // everything the cards shown decide, rebuilt when they change
};
