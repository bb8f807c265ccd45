/*
 * Names each cell editor as it opens, and takes over Escape and Tab while it is open, leaving
 * other events to the base delegate.
 */
#include "schedule/SnowballPlannerCellDelegate.h"

#include "payoff/SnowballPlanModel.h"
#include "platform/ToQt.h"

#include <QCoreApplication>
#include <QKeyEvent>

QWidget *SnowballPlannerCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    QWidget *editor = TextCellDelegate::createEditor(parent, option, index);
    // The base class may give no editor; that null is passed on.
    if (editor) {
        const QString name =
            ToQt(PlannerCellName(index.row(), static_cast<PlannerColumn>(index.column())));
        editor->setAccessibleName(name);
        editor->setObjectName(QStringLiteral("PlanCellEditor"));
    }
    return editor;
}

bool SnowballPlannerCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return TextCellDelegate::eventFilter(object, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift is not excluded, so Shift+Tab counts as well, while Ctrl+Tab goes to the base class.
    const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                     !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key->key() != Qt::Key_Escape && !tab)
        return TextCellDelegate::eventFilter(object, event);
    // The commit must come before the close, which discards the editor and its text. NoHint keeps
    // the view from opening a neighbouring cell.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Tab leaves the table, as it does from a cell that is not being edited:
    // the view, which no longer moves from cell to cell by Tab, passes the
    // focus on.
    if (tab)
        if (QWidget *view = parent() ? qobject_cast<QWidget *>(parent()) : nullptr) {
            // Key and modifiers are copied so that Backtab still moves backwards.
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(view, &again);
        }
    return true;
}
