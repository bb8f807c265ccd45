#include "widgets/ListName.h"

#include "widgets/SpokenNotice.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

const char *const NamedListProperty = "quillamyNamedList";

} // namespace

void NameList(QComboBox *list, const QString &name)
{
    if (!IsNamedList(list)) {
        list->setProperty(NamedListProperty, true);
        // Qt keeps the first interface it makes for an object, and filling
        // a list already makes one: drop it, so that the next ask reaches
        // the factory with the list named.
        if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(list))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    list->setAccessibleName(name);
    list->view()->setAccessibleName(name);
    if (QLineEdit *field = list->lineEdit())
        field->setAccessibleName(name);
}

bool IsNamedList(const QObject *object) { return object && object->property(NamedListProperty).toBool(); }

void TellChoices(QComboBox *list)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (list->hasFocus())
            SpokenNotice::say(list, list->currentText().trimmed());
    });
}
