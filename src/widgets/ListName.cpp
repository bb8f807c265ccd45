#include "widgets/ListName.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

const char *const NamedListProperty = "quillamyNamedList";

// The list as Qt's own interface shows it (its drop-down, then its typing
// field; open and close by action), with the name kept for the name.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == 1 && list()->lineEdit())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == list()->view())
            return 0;
        if (list()->lineEdit() && child->object() == list()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return list()->accessibleName();
        case QAccessible::Value: return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->isVisible() && list()->view()->isVisible();
        s.editable = list()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *CreateAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->property(NamedListProperty).toBool())
        return new NamedListAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void NameList(QComboBox *list, const QString &name)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    list->setProperty(NamedListProperty, true);
    // Filling a list already makes Qt build (and keep) its own interface.
    QAccessibleInterface *current = QAccessible::queryAccessibleInterface(list);
    if (current && !dynamic_cast<NamedListAccessible *>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
    list->setAccessibleName(name);
    list->view()->setAccessibleName(name);
    if (QLineEdit *field = list->lineEdit())
        field->setAccessibleName(name);
}
