#include "chapters/TChapter_004.h"

ChapterSpec TChapter_004::Spec()
{
    ChapterSpec spec;
    spec.number = 4;
    spec.title = QStringLiteral("Year to Date Totals");
    spec.colour = QColor(0x80, 0x80, 0x00);
    spec.titleAsPicture = true;
    spec.order = ChapterSpec::Order::PageFirst;
    spec.repaintNavOnActivate = true;
    spec.pages = PlainPages(0, 1) + InnerGroup(1, 2, 3) + InnerGroup(2, 3, 5) + PlainPages(3, 1);
    return spec;
}

TChapter_004::TChapter_004(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0): the summary; Page(1): the December tables over Notebook2
    // (InnerPage(2, 0..2)); Page(2): the yearly totals over Notebook3
    // (InnerPage(3, 0..4)); Page(3): the closing page.
}
