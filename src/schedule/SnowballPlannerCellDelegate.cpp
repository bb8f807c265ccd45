#include "schedule/SnowballPlannerCellDelegate.h"

#include "payoff/SnowballPlanModel.h"

#include <QKeyEvent>

QWidget *SnowballPlannerCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        const QString name =
            QString::fromStdString(PlannerCellName(index.row(), static_cast<PlannerColumn>(index.column())));
        editor->setAccessibleName(name);
        editor->setObjectName(QStringLiteral("PlanCellEditor"));
    }
    return editor;
}

bool SnowballPlannerCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
