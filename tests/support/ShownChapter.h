#pragma once

#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "widgets/HoverGraph.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// A chapter window of type Chapter on the fake desktop, shown and active
// as the reader meets it, its controls found by object name.
template <class Chapter>
struct ShownChapter {
    FakePlatform platform;
    std::unique_ptr<Chapter> w{new Chapter(platform)};

    ShownChapter()
    {
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("chapter window not active");
    }

    QWidget *widget(const QString &name) const { return w->template findChild<QWidget *>(name); }
    QLabel *label(const QString &name) const { return w->template findChild<QLabel *>(name); }
    QStackedWidget *stack(const char *name) const { return child<QStackedWidget>(*w, name); }
    HoverGraph *graph(const QString &name) const { return w->template findChild<HoverGraph *>(name); }
};
