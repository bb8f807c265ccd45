#pragma once

#include "accessibility/AccessibleInterfaces.h"
#include "widgets/AccessibleEvents.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

// Stands in for a screen reader: installs the book's own interfaces and
// records every event the book raises, with the name the object has when it
// is raised. One at a time.
class AccessibleSpy {
public:
    struct Event {
        QPointer<QObject> object;
        QAccessible::Event type;
        QString name;
        QVariant value; // what a value-change event carries
        QString description;
    };

    AccessibleSpy()
    {
        InstallAccessibleInterfaces();
        AccessibleEvents::setListener([this](QAccessibleEvent &event) {
            QAccessibleInterface *iface = event.accessibleInterface();
            const QVariant value = event.type() == QAccessible::ValueChanged
                                       ? static_cast<QAccessibleValueChangeEvent &>(event).value()
                                       : QVariant();
            events.append({event.object(), event.type(), iface ? iface->text(QAccessible::Name) : QString(), value,
                           iface ? iface->text(QAccessible::Description) : QString()});
        });
    }
    ~AccessibleSpy() { AccessibleEvents::setListener({}); }
    AccessibleSpy(const AccessibleSpy &) = delete;
    AccessibleSpy &operator=(const AccessibleSpy &) = delete;

    QList<Event> events;

    // The names `object` had at each event of `type`, in order.
    QStringList namesAt(const QObject *object, QAccessible::Event type) const
    {
        QStringList names;
        for (const Event &e : events)
            if (e.object == object && e.type == type)
                names << e.name;
        return names;
    }
    int count(const QObject *object, QAccessible::Event type) const
    {
        return static_cast<int>(namesAt(object, type).size());
    }

    static QAccessibleInterface *of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
};
