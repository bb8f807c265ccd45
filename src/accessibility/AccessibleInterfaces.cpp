#include "accessibility/AccessibleInterfaces.h"

#include "accessibility/TableAccessible.h"
#include "accessibility/HeadingAccessible.h"
#include "accessibility/ListAccessible.h"
#include "accessibility/TableCellAccessible.h"
#include "accessibility/ValueAccessible.h"
#include "widgets/AccessibleValue.h"
#include "widgets/ChapterHeading.h"
#include "widgets/ListName.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

namespace {

QAccessibleInterface *bookInterface(const QString &, QObject *object)
{
    // Qt asks once per class up the object's hierarchy, most derived first;
    // the casts below answer at the first ask. A label is asked for as soon
    // as its text is set, so a table's shape must be known by then: a
    // CellTable is one, a LabelTable is made on its panel first.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *heading = qobject_cast<ChapterHeading *>(object))
        return new HeadingAccessible(heading);
    auto *widget = static_cast<QWidget *>(object);
    if (QObject *shape = TableAccessible::shapeOf(widget))
        return new TableAccessible(widget, shape);
    if (auto *label = qobject_cast<QLabel *>(object)) {
        if (QWidget *table = TableCellAccessible::tableOf(label))
            return new TableCellAccessible(label, table, TableAccessible::shapeOf(table));
    }
    if (qobject_cast<AccessibleValue *>(object))
        return new ValueAccessible(widget);
    if (auto *list = qobject_cast<QComboBox *>(object); list && (!list->isEditable() || IsNamedList(list)))
        return new ListAccessible(list);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(bookInterface);
}
