#include "accessibility/NoticeAccessible.h"

#include "widgets/SpokenNotice.h"

#include <QApplication>

NoticeAccessible::NoticeAccessible(SpokenNotice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

QAccessibleInterface *NoticeAccessible::parent() const { return QAccessible::queryAccessibleInterface(qApp); }
