#include "schedule/SnowballPlannerControls.h"

#include "widgets/Look.h"

#include <QLabel>
#include <QPushButton>

namespace PlannerControls {

QPushButton *Button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(DesktopFont(1.0, true));
    b->setAutoDefault(false);
    return b;
}

QLabel *Caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(DesktopFont(1.0, true));
    label->setBuddy(buddy);
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return label;
}

} // namespace PlannerControls
