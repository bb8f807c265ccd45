#include "chapters/TChapter_003.h"

ChapterPlan TChapter_003::Plan()
{
    ChapterPlan plan;
    plan.number = 3;
    plan.title = QStringLiteral("  Minimum Payments vs Constant Payments");
    plan.colour = QColor(0x80, 0x40, 0x00);
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 10);
    return plan;
}

TChapter_003::TChapter_003(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page(0): the summary; Page(1): the schedule table, with the ten explanation
    // pages of Notebook2 (InnerPage(Stack::Notebook2, 0..9)) under it.
}
