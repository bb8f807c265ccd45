#include "accessibility/BusyButtonAccessible.h"

#include "widgets/BusyLook.h"

#include <QKeySequence>
#include <QPushButton>

namespace {

// "&Stop" is heard as "Stop"; "&&" is a plain ampersand.
QString withoutMnemonic(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 == caption.size())
                break;
            ++i;
        }
        out += caption[i];
    }
    return out;
}

} // namespace

BusyButtonAccessible::BusyButtonAccessible(QPushButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton *BusyButtonAccessible::button() const { return static_cast<QPushButton *>(widget()); }

QString BusyButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return withoutMnemonic(button()->text());
    if (t == QAccessible::Accelerator) {
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State BusyButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    if (const auto *look = button()->findChild<BusyLook *>(QString(), Qt::FindDirectChildrenOnly))
        state.busy = look->busy();
    return state;
}

QStringList BusyButtonAccessible::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void BusyButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && button()->isEnabled())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList BusyButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !text(QAccessible::Accelerator).isEmpty())
        return {text(QAccessible::Accelerator)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
