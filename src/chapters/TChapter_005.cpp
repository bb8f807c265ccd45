#include "chapters/TChapter_005.h"

ChapterPlan TChapter_005::Plan()
{
    ChapterPlan plan;
    plan.number = 5;
    plan.title = QStringLiteral("New Purchases & Skipped Payments");
    plan.colour = QColor(0x00, 0x80, 0x00);
    plan.titleAsPicture = true;
    plan.order = ChapterPlan::Order::PageFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 4) + PlainPages(2, 2);
    return plan;
}

TChapter_005::TChapter_005(Platform &platform, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent)
{
    // Page(0): the overview; Page(1): the purchase table over Notebook2
    // (InnerPage(Stack::Notebook2, 0..3)); Page(2): skipping a payment; Page(3): the
    // skipped-payment tables.
}
