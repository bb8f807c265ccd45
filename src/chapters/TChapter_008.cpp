#include "chapters/TChapter_008.h"

ChapterSpec TChapter_008::Spec()
{
    ChapterSpec spec;
    spec.number = 8;
    spec.title = QStringLiteral(" Maximizing the Use of Your Money");
    spec.colour = QColor(0x00, 0x40, 0x40);
    spec.order = ChapterSpec::Order::NumberFirst;
    spec.repaintNavOnActivate = true;
    spec.pages = PlainPages(0, 2) + InnerGroup(2, 3, 1) + PlainPages(3, 3) + InnerGroup(6, 2, 3);
    return spec;
}

TChapter_008::TChapter_008(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0)..Page(5): chapter pages 1 to 6, Page(2) holding the pies and the
    // explanation stack Notebook3 (the map makes its page 0; the mouse turns it);
    // Page(6): the sorted table with the three graphs of Notebook2 (InnerPage(2, 0..2)).
}
