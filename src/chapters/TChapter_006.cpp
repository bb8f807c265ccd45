#include "chapters/TChapter_006.h"

ChapterPlan TChapter_006::Plan()
{
    ChapterPlan plan;
    plan.number = 6;
    plan.title = QStringLiteral(" The Effect of Multiple Credit Cards");
    plan.colour = QColor(0x00, 0x80, 0x40);
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 2) + InnerGroup(2, Stack::Notebook2, 3) + InnerGroup(3, Stack::Notebook3, 3);
    return plan;
}

TChapter_006::TChapter_006(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page(0): the overview; Page(1): the introduction; Page(2): the interest
    // graph beside Notebook2 (InnerPage(Stack::Notebook2, 0..2)); Page(3): the time graph
    // beside Notebook3 (InnerPage(Stack::Notebook3, 0..2)).
}
