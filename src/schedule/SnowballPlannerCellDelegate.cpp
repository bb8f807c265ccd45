#include "schedule/SnowballPlannerCellDelegate.h"

#include "payoff/SnowballPlanModel.h"
#include "platform/ToQt.h"

#include <QKeyEvent>

QWidget *SnowballPlannerCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        editor->setAccessibleName(ToQt(PlannerCellName(index.row(), static_cast<PlannerColumn>(index.column()))));
        editor->setObjectName(QStringLiteral("PlanCellEditor"));
    }
    return editor;
}

bool SnowballPlannerCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (key->key() != Qt::Key_Escape && !(tab && !(key->modifiers() & Qt::AltModifier)))
        return QStyledItemDelegate::eventFilter(object, event);
    const int step = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : +1;
    const bool leave = key->modifiers() & Qt::ControlModifier;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (tab)
        emit leave ? tableLeft(step) : fieldLeft(step);
    return true;
}
