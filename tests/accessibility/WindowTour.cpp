#include "WindowTour.h"

#include "chapters/ChapterFactory.h"
#include "order/TOrderForm1.h"
#include "schedule/SnowballPlanner.h"
#include "shell/TChapter_000.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "support/ModalWindow.h"
#include "widgets/ChapterFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace WindowTour {

namespace {

const QString OrderResults = QStringLiteral("PCost|PDiscount|PSubtotal|PTax|PShipping|PTotal");
const QString ScheduleResults = QStringLiteral("Figure\\d+_\\d+|ScheduleReadout");
const QString PlannerResults = QStringLiteral("PlanTotals");

template <class T = QPushButton>
T *named(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Selecting all and pressing Delete first makes the typed text replace what the field held. A
// field that isn't found is skipped silently.
void typeInto(QWidget &window, const char *field, const QString &text)
{
    auto *edit = named<QLineEdit>(window, field);
    if (!edit)
        return;
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Steps through every page with Next Page, visiting each.
void everyPage(ChapterFrame &chapter, const QString &name, const Visit &visit)
{
    // The count starts at 1 and assumes the chapter opens there. The visit comes before the exit
    // test, so the last page is included: three pages give visits 1, 2 and 3, with two clicks
    // between them.
    for (int page = 1;; ++page) {
        visit(chapter, {QStringLiteral("%1, page %2").arg(name).arg(page), QString()});
        QPushButton *next = named(chapter, "BtnNext");
        if (page >= chapter.PageCount() || !next || !next->isVisible())
            return;
        next->click();
        QCoreApplication::processEvents();
    }
}

void toLastPage(ChapterFrame &chapter)
{
    while (chapter.CurrentPage() < chapter.PageCount()) {
        QPushButton *next = named(chapter, "BtnNext");
        if (!next || !next->isVisible())
            return;
        next->click();
    }
}

// A card that pays off in a few years: 17.9 %, $2,100, $53 a month.
bool calculate(ChapterFrame &chapter)
{
    // The fields are filled on the last page. At a twelfth of the yearly rate the first month's
    // interest is 2100 × 0.179 / 12, about $31.33, so a payment of $53 brings the balance down.
    toLastPage(chapter);
    typeInto(chapter, "EditName", QStringLiteral("Visa"));
    typeInto(chapter, "EditApr", QStringLiteral("17.9"));
    typeInto(chapter, "EditBal", QStringLiteral("2100"));
    typeInto(chapter, "EditPmt", QStringLiteral("53"));
    QPushButton *go = chapter.chapterNumber() == 2 ? named(chapter, "BtnGoFigure") : named(chapter, "BtnCalculate");
    if (!go)
        return false;
    go->click();
    QCoreApplication::processEvents();
    // An enabled schedule button is taken as the sign that the run completed.
    QPushButton *schedule = named(chapter, "BtnSchedule");
    return schedule && schedule->isEnabled();
}

void fillPlanner(SnowballPlanner &planner)
{
    planner.BtnSampleCardsClick();
    planner.BtnCalculateClick();
    QCoreApplication::processEvents();
}

} // namespace

QStringList Stops()
{
    QStringList stops = {"contents", "splash", "stand-by", "reminder", "farewell"};
    for (int n = 1; n <= 9; ++n)
        stops << QStringLiteral("chapter %1").arg(n);
    stops << "chapter 2 calculator after a run" << "chapter 7 calculator after a run" << "schedule window"
          << "order form" << "planner" << "planner after a plan";
    return stops;
}

bool ShowActive(QWidget &window)
{
    window.show();
    // A modal window shown over another is not always made active at once.
    return QTest::qWaitFor([&] {
        window.activateWindow();
        return window.isActiveWindow();
    });
}

bool WithModal(const std::function<void()> &open, const std::function<void(QWidget &)> &inspect)
{
    return InspectModal<QWidget>(
        qApp,
        [&](QWidget &modal) {
            if (ShowActive(modal))
                inspect(modal);
        },
        open);
}

bool Tour(const QString &stop, FakePlatform &platform, const Visit &visit)
{
    const auto once = [&](QWidget &window, const QString &results = QString()) {
        if (!ShowActive(window))
            return false;
        visit(window, {stop, results});
        return true;
    };
    if (stop == "contents") {
        TChapter_000 contents(platform, [](int, Platform &, QWidget *) { return nullptr; });
        return once(contents);
    }
    if (stop == "splash") {
        TSplashScreen w;
        return once(w);
    }
    if (stop == "stand-by") {
        TPleaseStandBy w;
        return once(w);
    }
    if (stop == "reminder") {
        TStaleDate w;
        return once(w);
    }
    if (stop == "farewell") {
        Tgoodbye w;
        return once(w);
    }
    if (stop == "order form") {
        TOrderForm1 w(platform);
        return once(w, OrderResults);
    }
    if (stop == "planner" || stop == "planner after a plan") {
        SnowballPlanner w(platform);
        if (!ShowActive(w))
            return false;
        if (stop != "planner")
            fillPlanner(w);
        visit(w, {stop, PlannerResults});
        return true;
    }
    const bool schedule = stop == "schedule window";
    // The second word is the chapter: "chapter 7 calculator after a run" gives 7. The schedule
    // stop has no number in its name, so it takes chapter 2.
    const int number = schedule ? 2 : stop.section(' ', 1, 1).toInt();
    std::unique_ptr<ChapterFrame> chapter(CreateChapterWindow(number, platform, nullptr));
    if (!chapter || !ShowActive(*chapter))
        return false;
    if (!schedule && !stop.contains("after")) {
        everyPage(*chapter, stop, visit);
        return true;
    }
    if (stop.contains("after a run")) {
        if (!calculate(*chapter))
            return false;
        visit(*chapter, {stop, QString()});
        return true;
    }
    // The schedule window of chapter 2's run.
    if (!calculate(*chapter))
        return false;
    return WithModal([&] { named(*chapter, "BtnSchedule")->click(); },
                     [&](QWidget &window) { visit(window, {stop, ScheduleResults}); });
}

} // namespace WindowTour
