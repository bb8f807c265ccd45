#include "chapters/TChapter_009.h"

ChapterSpec TChapter_009::Spec()
{
    ChapterSpec spec;
    spec.number = 9;
    spec.title = QStringLiteral(" A Computer Based Rapid Debt Program");
    spec.colour = QColor(0x00, 0x00, 0x40);
    spec.hasNextChapter = false;
    spec.order = ChapterSpec::Order::NumberFirst;
    spec.repaintNavOnActivate = true;
    spec.pages = PlainPages(0, 3);
    return spec;
}

TChapter_009::TChapter_009(Platform &platform, QWidget *parent)
    : ChapterFrame(Spec(), platform, parent)
{
    // Page(0)..Page(2): chapter pages 1 to 3; the description stack on Page(1)
    // is turned by the mouse, so it is not in the page map: make it with
    // innerStack(2, Page(1)).
}
