#include "chapters/TChapter_004.h"

ChapterPlan TChapter_004::Plan()
{
    ChapterPlan plan;
    plan.number = 4;
    plan.title = QStringLiteral("Year to Date Totals");
    plan.colour = QColor(0x80, 0x80, 0x00);
    plan.titleAsPicture = true;
    plan.order = ChapterPlan::Order::PageFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 3) + InnerGroup(2, Stack::Notebook3, 5) + PlainPages(3, 1);
    return plan;
}

TChapter_004::TChapter_004(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page(0): the summary; Page(1): the December tables over Notebook2
    // (InnerPage(Stack::Notebook2, 0..2)); Page(2): the yearly totals over Notebook3
    // (InnerPage(Stack::Notebook3, 0..4)); Page(3): the closing page.
}
