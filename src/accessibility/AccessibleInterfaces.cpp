#include "accessibility/AccessibleInterfaces.h"

#include "accessibility/BusyButtonAccessible.h"
#include "accessibility/TableAccessible.h"
#include "accessibility/HeadingAccessible.h"
#include "accessibility/ListAccessible.h"
#include "accessibility/NoticeAccessible.h"
#include "accessibility/PartLabelAccessible.h"
#include "accessibility/TableCellAccessible.h"
#include "accessibility/ValueAccessible.h"
#include "widgets/AccessibleValue.h"
#include "widgets/BusyLook.h"
#include "widgets/ChapterFrame.h"
#include "widgets/ChapterHeading.h"
#include "widgets/ListName.h"
#include "widgets/PageParts.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Qt's own dialogs (the print dialog and its printer list) keep Qt's own
// interfaces; the book's are for the book's windows, whose dialogs are all
// classes of the book's own.
bool inQtsOwnDialog(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const char *const name = window->metaObject()->className();
    return window != widget && window->inherits("QDialog") && name[0] == 'Q' && qstrcmp(name, "QDialog") != 0;
}

QAccessibleInterface *bookInterface(const QString &, QObject *object)
{
    // Qt asks once per class up the object's hierarchy, most derived first;
    // the casts below answer at the first ask. A label is asked for as soon
    // as its text is set, so a table's shape must be known by then: a
    // CellTable is one, a LabelTable is made on its panel first.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (inQtsOwnDialog(widget))
        return nullptr;
    if (auto *heading = qobject_cast<ChapterHeading *>(object))
        return new HeadingAccessible(heading);
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new NoticeAccessible(notice);
    // A chapter's page stacks only lay the pages out: as plain panes a
    // screen reader passes them by instead of saying "layered pane" between
    // a heading and the page.
    if (qobject_cast<QStackedWidget *>(object) && qobject_cast<ChapterFrame *>(widget->window()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (QObject *shape = TableAccessible::shapeOf(widget))
        return new TableAccessible(widget, shape);
    if (auto *label = qobject_cast<QLabel *>(object); label && PageParts::readWithinOf(label))
        return new PartLabelAccessible(label, PageParts::readWithinOf(label));
    if (auto *label = qobject_cast<QLabel *>(object)) {
        if (QWidget *table = TableCellAccessible::tableOf(label))
            return new TableCellAccessible(label, table, TableAccessible::shapeOf(table));
    }
    if (qobject_cast<AccessibleValue *>(object))
        return new ValueAccessible(widget);
    if (auto *list = qobject_cast<QComboBox *>(object); list && (!list->isEditable() || IsNamedList(list)))
        return new ListAccessible(list);
    if (auto *button = qobject_cast<QPushButton *>(object);
        button && button->findChild<BusyLook *>(QString(), Qt::FindDirectChildrenOnly))
        return new BusyButtonAccessible(button);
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
