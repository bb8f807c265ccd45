#include "widgets/ValueLabel.h"

#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace {

// Name: the caption. Value: the shown figure, as a number where it reads as
// one ("$1,404.63" is 1404.63), so a bridge that wants numbers gets one.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueLabelAccessible(ValueLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return label()->caption();
        case QAccessible::Value: return label()->text();
        default: return QAccessibleWidget::text(t);
        }
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override
    {
        QString figure = label()->text();
        figure.remove(QLatin1Char('$')).remove(QLatin1Char(','));
        bool number = false;
        const double value = figure.toDouble(&number);
        return number ? QVariant(value) : QVariant(label()->text());
    }
    void setCurrentValue(const QVariant &) override {} // shown, never set by the reader
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    ValueLabel *label() const { return static_cast<ValueLabel *>(widget()); }
};

QAccessibleInterface *CreateAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ValueLabel") && object && object->isWidgetType())
        return new ValueLabelAccessible(static_cast<ValueLabel *>(object));
    return nullptr;
}

} // namespace

ValueLabel::ValueLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    setTextFormat(Qt::PlainText);
    setAccessibleName(caption);
}

void ValueLabel::setValue(const QString &value)
{
    if (value == text())
        return;
    setText(value);
    QAccessibleValueChangeEvent event(this, value);
    AccessibleEvents::raise(event);
}
