/*
 * Reads a chapter heading by its one-line text; every other kind of text comes from Qt's widget
 * interface.
 */
#include "accessibility/HeadingAccessible.h"

#include "widgets/ChapterHeading.h"

HeadingAccessible::HeadingAccessible(ChapterHeading *heading) : QAccessibleWidget(heading, QAccessible::Heading) {}

QString HeadingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<ChapterHeading *>(object())->line();
    return QAccessibleWidget::text(t);
}
