#include "accessibility/AccessibleInterfaces.h"

#include "accessibility/CellTableAccessible.h"
#include "accessibility/HeadingAccessible.h"
#include "accessibility/TableCellAccessible.h"
#include "accessibility/ValueAccessible.h"
#include "widgets/AccessibleValue.h"
#include "widgets/CellTable.h"
#include "widgets/ChapterHeading.h"

#include <QAccessible>
#include <QLabel>

namespace {

QAccessibleInterface *bookInterface(const QString &, QObject *object)
{
    // Qt asks once per class up the object's hierarchy, most derived first;
    // the casts below answer at the first ask.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto *heading = qobject_cast<ChapterHeading *>(object))
        return new HeadingAccessible(heading);
    if (auto *table = qobject_cast<CellTable *>(object))
        return new CellTableAccessible(table);
    if (auto *label = qobject_cast<QLabel *>(object)) {
        if (CellTable *table = TableCellAccessible::tableOf(label))
            return new TableCellAccessible(label, table);
    }
    if (qobject_cast<AccessibleValue *>(object))
        return new ValueAccessible(static_cast<QWidget *>(object));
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
