#include "widgets/ChapterHeading.h"

#include "numeric/NumberText.h"
#include "platform/ToQt.h"
#include "widgets/AccessibleEvents.h"

ChapterHeading::ChapterHeading(int chapter, const QString &title, QWidget *parent)
    : QWidget(parent), chapter_(chapter), title_(title.trimmed())
{
    setObjectName(QStringLiteral("ChapterHeading"));
    setPage(1, 1);
}

void ChapterHeading::setPage(int page, int count)
{
    const QString text = QStringLiteral("Chapter %1, %2, page %3 of %4")
                             .arg(ToQt(PlainIntText(chapter_)), title_, ToQt(PlainIntText(page)), ToQt(PlainIntText(count)));
    if (text == line_)
        return;
    line_ = text;
    // While the window is being built or reset out of sight there is no one
    // to tell.
    if (!isVisible())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    AccessibleEvents::raise(event);
}
