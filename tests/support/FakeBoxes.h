#pragma once

#include "platform/Boxes.h"

#include <QList>
#include <functional>

// Beeps and message boxes recorded instead of shown.
class FakeBoxes : public virtual Boxes {
public:
    struct Box {
        enum Kind { Information, Error } kind;
        QString title;
        QString text;
    };

    int beeps = 0;
    QList<Box> boxes;
    // Runs inside a message box, as the user would while it is up.
    std::function<void(const Box &)> onBox;

    void beep() override { ++beeps; }
    void informationBox(QWidget *, const QString &title, const QString &text) override
    {
        record({Box::Information, title, text});
    }
    void errorBox(QWidget *, const QString &text) override
    {
        record({Box::Error, QLatin1String(ErrorBoxTitle), text});
    }

private:
    void record(const Box &box)
    {
        boxes.append(box);
        if (onBox)
            onBox(box);
    }
};
