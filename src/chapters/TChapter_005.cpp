#include "chapters/TChapter_005.h"

ChapterSpec TChapter_005::Spec()
{
    ChapterSpec spec;
    spec.number = 5;
    spec.title = QStringLiteral("New Purchases & Skipped Payments");
    spec.colour = QColor(0x00, 0x80, 0x00);
    spec.titleAsPicture = true;
    spec.order = ChapterSpec::Order::PageFirst;
    spec.repaintNavOnActivate = true;
    spec.pages = PlainPages(0, 1) + InnerGroup(1, 2, 4) + PlainPages(2, 2);
    return spec;
}

TChapter_005::TChapter_005(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0): the overview; Page(1): the purchase table over Notebook2
    // (InnerPage(2, 0..3)); Page(2): skipping a payment; Page(3): the
    // skipped-payment tables.
}
