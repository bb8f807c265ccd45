#include "chapters/TChapter_003.h"

ChapterSpec TChapter_003::Spec()
{
    ChapterSpec spec;
    spec.number = 3;
    spec.title = QStringLiteral("  Minimum Payments vs Constant Payments");
    spec.colour = QColor(0x80, 0x40, 0x00);
    spec.order = ChapterSpec::Order::NumberFirst;
    spec.pages = PlainPages(0, 1) + InnerGroup(1, 2, 10);
    return spec;
}

TChapter_003::TChapter_003(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0): the summary; Page(1): the schedule table, with the ten explanation
    // pages of Notebook2 (InnerPage(2, 0..9)) under it.
}
