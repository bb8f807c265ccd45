#include "chapters/TChapter_008.h"

ChapterPlan TChapter_008::Plan()
{
    ChapterPlan plan;
    plan.number = 8;
    plan.title = QStringLiteral(" Maximizing the Use of Your Money");
    plan.colour = QColor(0x00, 0x40, 0x40);
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 2) + InnerGroup(2, Stack::Notebook3, 1) + PlainPages(3, 3) + InnerGroup(6, Stack::Notebook2, 3);
    return plan;
}

TChapter_008::TChapter_008(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page(0)..Page(5): chapter pages 1 to 6, Page(2) holding the pies and the
    // explanation stack Notebook3 (the map makes its page 0; the mouse turns it);
    // Page(6): the sorted table with the three graphs of Notebook2 (InnerPage(Stack::Notebook2, 0..2)).
}
