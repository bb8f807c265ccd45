// The focus mark as a keyboard reader sees it: a chapter's Next Page, a
// calculator's field, the "Read with" switch, a chapter button, a graph's
// bar, a schedule's cell and the planner's Calculate, each focused as Tab
// focuses it, in the window and close up.

#include "CalculatorKeys.h"
#include "Scenes.h"

#include "chapters/ChapterFactory.h"
#include "chapters/MyCardsStore.h"
#include "chapters/TChapter_002.h"
#include "platform/Platform.h"
#include "schedule/SnowballPlanner.h"
#include "schedule/SnowballPlannerFile.h"
#include "shell/ChapterBandButton.h"
#include "shell/TChapter_000.h"
#include "widgets/ChapterFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Focuses `name` in `window` as Tab does and writes the window and a close
// view of the control (three times its size, pixel for pixel).
bool shootFocus(ShotContext &shot, QWidget *window, QWidget *control, const QString &picture)
{
    if (!control) {
        std::fprintf(stderr, "%s: no control to focus\n", qPrintable(picture));
        return false;
    }
    window->show();
    window->activateWindow();
    control->setFocus(Qt::TabFocusReason);
    window->setAttribute(Qt::WA_KeyboardFocusChange); // as after the reader's Tab
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    bool ok = shot.save(window, picture);
    const QRect around(control->mapTo(window, QPoint(-12, -12)), control->size() + QSize(24, 24));
    const QImage close = window->grab(around.intersected(window->rect())).toImage();
    const QString path = shot.folder.filePath(picture + QStringLiteral("-close.png"));
    ok &= close.scaled(close.size() * 3).save(path);
    std::printf("%s\n", qPrintable(path));
    return ok;
}

bool shootFocus(ShotContext &shot, QWidget *window, const char *name, const QString &picture)
{
    return shootFocus(shot, window, window->findChild<QWidget *>(QLatin1String(name)), picture);
}

const SceneRegistration nextPage("focus-next-page", [](ShotContext &shot) {
    std::unique_ptr<ChapterFrame> w(CreateChapterWindow(3, shot.platform, shot.contents));
    w->show();
    return shootFocus(shot, w.get(), "BtnNext", QStringLiteral("focus-chapter3-next-page"));
});

const SceneRegistration field("focus-calculator-field", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(8);
    FillCalculator(w.get(), QStringLiteral("Harbor Bank"), QStringLiteral("18"), QStringLiteral("5000"),
                   QStringLiteral("125"));
    return shootFocus(shot, w.get(), "EditApr", QStringLiteral("focus-chapter2-rate-field"));
});

const SceneRegistration chapterButton("focus-contents-chapter-button", [](ShotContext &shot) {
    auto *contents = static_cast<TChapter_000 *>(shot.contents);
    return shootFocus(shot, contents, contents->chapterButton(3), QStringLiteral("focus-contents-chapter-button"));
});

// The schedule of a chapter 2 run, with the keys on a cell of its third month.
const SceneRegistration scheduleCell("focus-schedule-cell", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    ShowHarborBankRun(w.get());
    bool ok = false;
    QTimer::singleShot(0, w.get(), [&] {
        QWidget *window = QApplication::activeModalWidget();
        auto *table = window ? window->findChild<QTableView *>(QStringLiteral("ScheduleTable")) : nullptr;
        if (table) {
            table->setCurrentIndex(table->model()->index(2, 3));
            ok = shootFocus(shot, window, table, QStringLiteral("focus-schedule-cell"));
        }
        if (window)
            window->close();
    });
    w->findChild<QPushButton *>(QStringLiteral("BtnSchedule"))->click();
    return ok;
});

const SceneRegistration bar("focus-graph-bar", [](ShotContext &shot) {
    std::unique_ptr<ChapterFrame> w(CreateChapterWindow(6, shot.platform, shot.contents));
    w->show();
    w->ShowPage(5);
    return shootFocus(shot, w.get(), "Card1", QStringLiteral("focus-chapter6-bar"));
});

const SceneRegistration calculate("focus-planner-calculate", [](ShotContext &shot) {
    SnowballPlanner w(shot.platform);
    w.show();
    w.BtnSampleCardsClick();
    return shootFocus(shot, &w, "BtnPlanCalculate", QStringLiteral("focus-planner-calculate"));
});

// The switch shows while the reader keeps cards: one is kept in a data
// folder of the scene's own.
const SceneRegistration readWith("focus-read-with", [](ShotContext &shot) {
    QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    bool ok = false;
    {
        const PlannerEntries entries = *WithCardKept({}, {"Visa", StoreReal(22.9L), StoreReal(3200), StoreReal(96)});
        const QString folder = shot.platform.appDataFolder();
        QFile file(QDir(folder).filePath(QLatin1String(PlannerAutosaveName)));
        if (!folder.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(PlannerFileBytes(entries)) > 0) {
            file.close();
            MyCardsStore store(shot.platform);
            ChapterServices services;
            services.myCards = &store;
            std::unique_ptr<ChapterFrame> w(CreateChapterWindow(3, shot.platform, shot.contents, services));
            w->show();
            ok = shootFocus(shot, w.get(), "ReadWithBook", QStringLiteral("focus-chapter3-read-with"));
        }
    }
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
    return ok;
});

} // namespace
