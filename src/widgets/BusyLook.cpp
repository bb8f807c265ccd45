#include "widgets/BusyLook.h"

#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

BusyLook::BusyLook(QPushButton *button) : QObject(button), button_(button)
{
    button->installEventFilter(this);
    // The book's interface for a button with this look says when it is
    // busy; one made before the look was given is let go, so that the next
    // ask finds it.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(button))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void BusyLook::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    button_->update();
    QAccessible::State changed;
    changed.busy = true;
    QAccessibleStateChangeEvent event(button_, changed);
    AccessibleEvents::raise(event);
}

bool BusyLook::eventFilter(QObject *watched, QEvent *event)
{
    if (!busy_ || watched != button_ || event->type() != QEvent::Paint)
        return false;
    // What QPushButton paints when disabled: no focus, hover or press marks,
    // the Disabled colours.
    QStyleOptionButton option;
    option.initFrom(button_);
    option.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_MouseOver |
                      QStyle::State_Sunken | QStyle::State_On);
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    option.features = QStyleOptionButton::None;
    if (button_->isFlat())
        option.features |= QStyleOptionButton::Flat;
    else
        option.state |= QStyle::State_Raised;
    if (button_->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button_->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    option.text = button_->text();
    option.icon = button_->icon();
    option.iconSize = button_->iconSize();
    QStylePainter painter(button_);
    painter.drawControl(QStyle::CE_PushButton, option);
    return true;
}
