#pragma once

#include "payoff/CardSetFigures.h"
#include "payoff/GraphFigures.h"
#include "widgets/ChapterFrame.h"

#include <QList>

#include <array>

class HoverGraph;
class CardsShown;
class MyCardsStore;
class QLabel;
class HoverGraphArrow;
class HoverGraphItem;
class QFrame;
class QSpinBox;

// Maximizing the Use of Your Money: payment snowballing shown by five pie
// stages that turn an explanation page as the pointer visits them, then
// pledge money on the five sample cards as three bar graphs whose bars show
// their payments when pointed at. Read with my cards, the pies, the tables,
// the graphs and the prose are the reader's cards' (the ones Cards shown
// chooses), and the reader may set a pledge of their own (OwnPledge) that
// one graph shows in place of the nearest of $25, $50 and $100.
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
    void buildOwnPledge(QWidget *page);
    void ownPledgeChanged();
    void showOwnPledge();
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
    PledgePlans sameMoney_; // the pledges chapter 7's extra money compares with
    QSpinBox *ownPledge_ = nullptr; // the reader's own pledge, 0 for none
    QLabel *ownPledgeLabel_ = nullptr;
    QLabel *ownPledgeNote_ = nullptr;
    QList<QWidget *> parts_; // everything the cards shown decide, rebuilt when they change
};
