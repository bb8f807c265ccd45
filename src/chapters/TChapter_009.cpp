#include "chapters/TChapter_009.h"

ChapterPlan TChapter_009::Plan()
{
    ChapterPlan plan;
    plan.number = 9;
    plan.title = QStringLiteral(" A Computer Based Rapid Debt Program");
    plan.colour = QColor(0x00, 0x00, 0x40);
    plan.hasNextChapter = false;
    plan.hasWebPanel = false;
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 3);
    return plan;
}

TChapter_009::TChapter_009(Platform &platform, const ChapterServices &services, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent), services_(services)
{
    // Page(0)..Page(2): chapter pages 1 to 3; the description stack on Page(1)
    // is turned by the mouse, so it is not in the page map: make it with
    // innerStack(Stack::Notebook2, Page(1)).
}
