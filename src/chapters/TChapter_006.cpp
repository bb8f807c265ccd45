#include "chapters/TChapter_006.h"

ChapterSpec TChapter_006::Spec()
{
    ChapterSpec spec;
    spec.number = 6;
    spec.title = QStringLiteral(" The Effect of Multiple Credit Cards");
    spec.colour = QColor(0x00, 0x80, 0x40);
    spec.order = ChapterSpec::Order::NumberFirst;
    spec.repaintNavOnActivate = true;
    spec.pages = PlainPages(0, 2) + InnerGroup(2, 2, 3) + InnerGroup(3, 3, 3);
    return spec;
}

TChapter_006::TChapter_006(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0): the overview; Page(1): the introduction; Page(2): the interest
    // graph beside Notebook2 (InnerPage(2, 0..2)); Page(3): the time graph
    // beside Notebook3 (InnerPage(3, 0..2)).
}
