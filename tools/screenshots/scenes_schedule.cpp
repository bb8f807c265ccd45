// The payoff schedule window of both calculators after a run, with the
// pointer over the chart; the first and last printed pages of a schedule,
// written to PDF and rendered to PNG; the snowball planner with chapter 8's
// five cards and $50 of pledge money, a bar pointed at.

#include "CalculatorKeys.h"
#include "Scenes.h"

#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/PayoffSheet.h"
#include "schedule/QtSchedulePrinter.h"
#include "schedule/SnowballPlanner.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Clicks Schedule... on `chapter` and pictures the window it opens, with
// the pointer `across` the chart's width.
bool shootSchedule(ShotContext &shot, QWidget *chapter, double across, const QString &name,
                   const QString &button = QStringLiteral("BtnSchedule"))
{
    // Stays false unless the timer's code reaches the save, so a window that never opened counts
    // as a failure.
    bool ok = false;
    // Queued before the click, because the click is expected to block in the modal window's own
    // event loop. The timer then fires inside that loop, while the locals captured by reference
    // are still alive.
    QTimer::singleShot(0, chapter, [&] {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || window->objectName() != QLatin1String("ScheduleWindow")) {
            std::fprintf(stderr, "the schedule window did not open\n");
            return;
        }
        window->show();
        // Lets the window lay itself out first, as the pointer position is worked out from the
        // chart's size.
        QCoreApplication::processEvents();
        auto *chart = window->findChild<QGraphicsView *>(QStringLiteral("ScheduleChart"));
        // The position is a fraction of the width, cut to a whole pixel: 0.45 of a 600-pixel
        // viewport gives x = 270, at half the height.
        const QPoint at(static_cast<int>(chart->viewport()->width() * across), chart->viewport()->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, chart->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent to the viewport, since that is the widget which receives mouse events in a graphics
        // view.
        QApplication::sendEvent(chart->viewport(), &move);
        ok = shot.save(window, name);
        // Closing ends the modal loop, which lets the click below return.
        window->close();
    });
    chapter->findChild<QPushButton *>(button)->click();
    return ok;
}

// Writes the sheet to name.pdf and then pictures its first and last pages. A missing pdftoppm
// still counts as success, because the PDF exists by then.
bool pdfPages(ShotContext &shot, const ScheduleSheet &sheet, const QString &name)
{
    const QString pdf = shot.folder.filePath(name + QStringLiteral(".pdf"));
    if (const auto error = PrintScheduleToPdf(pdf, sheet, "Quillamy - Payoff Schedule")) {
        std::fprintf(stderr, "printing the schedule failed: %s\n", error->c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(pdf));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm (poppler-utils) is missing: no picture of the printed pages\n");
        return true;
    }
    // The last page, from the file's own page count.
    int lastPage = 1;
    // A line such as "Pages:   3" yields 3. If pdfinfo cannot be started there is no output to
    // read, and lastPage keeps its value of 1.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QString &line : QString::fromLocal8Bit(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            lastPage = line.mid(6).trimmed().toInt();
    bool ok = true;
    // For a one-page file both passes render page 1 to the same file name.
    for (int page : {1, lastPage}) {
        const QString png = shot.folder.filePath(name + QStringLiteral("-page%1").arg(page));
        const QString n = QString::number(page);
        // The same number for -f and -l limits the run to that page. A nonzero code marks the
        // result as failed but does not stop the loop.
        ok &= QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                           QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                           QStringLiteral("-singlefile"), pdf, png}) == 0;
        std::printf("%s.png\n", qPrintable(png));
    }
    return ok;
}

// The simulation expects hooks for progress and event handling; with no calculator window to
// update here, both do nothing.
struct NoHooks final : PayoffHooks {
    void ReportProgress(const PayoffRun &) override {}
    void ProcessPendingEvents() override {}
};

// Computes a schedule directly, without opening a calculator. The result can be empty, so callers
// must test it before using it.
std::optional<PayoffSchedule> run(double apr, double balance, double payment, PaymentMethod method, int extra,
                                  PayoffVariant variant = PayoffVariant::ExtraMoneyCalculator)
{
    PayoffRun r = MakeRun(apr, balance, payment, method, extra);
    NoHooks hooks;
    MonthRecorder months;
    // Has to run before FromRun, which builds the schedule from the run and the months recorded
    // during it.
    SimulatePayoff(r, variant, hooks, months);
    return PayoffSchedule::FromRun(r, months);
}

const SceneRegistration chapter2("schedule-chapter2", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_002>(shot.platform, shot.contents);
    ShowHarborBankRun(w.get());
    return shootSchedule(shot, w.get(), 0.45, QStringLiteral("schedule-chapter2"));
});

const SceneRegistration chapter7("schedule-chapter7", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_007>(shot.platform, shot.contents);
    w->show();
    w->ShowPage(5);
    FillCalculator(w.get(), QStringLiteral("Card 2"), QStringLiteral("17.9"), QStringLiteral("2100"),
                   QStringLiteral("53"));
    PressCalculate(w.get());
    return shootSchedule(shot, w.get(), 0.6, QStringLiteral("schedule-chapter7"));
});

const SceneRegistration printed("schedule-printout", [](ShotContext &shot) {
    std::optional<PayoffSchedule> card = run(18, 5000, 125, PaymentMethod::pmDeclining, 0, PayoffVariant::CardCalculator);
    std::optional<PayoffSchedule> plain = run(17.9, 2100, 53, PaymentMethod::pmDeclining, 0);
    // Same card as the run above with 5 extra, so the comparison shows the effect of the extra
    // money alone.
    std::optional<PayoffSchedule> extra = run(17.9, 2100, 53, PaymentMethod::pmDeclining, 5);
    // Must come before the sheets are built, because they dereference all three.
    if (!card || !plain || !extra)
        return false;
    const PayoffSheet single({"Harbor Bank", true}, *card);
    const PayoffSheet both({"Card 2", false}, *plain, *extra);
    // Unlike the &= used elsewhere, && stops here: if the first printout fails, the comparison is
    // not attempted.
    return pdfPages(shot, single, QStringLiteral("schedule-printout")) &&
           pdfPages(shot, both, QStringLiteral("schedule-printout-comparison"));
});

const SceneRegistration planner("snowball-planner", [](ShotContext &shot) {
    SnowballPlanner w(shot.platform, shot.contents);
    w.BtnSampleCardsClick(); // chapter 8's five cards
    w.findChild<QSpinBox *>(QStringLiteral("Pledge"))->setValue(50);
    w.show();
    // As a 1280 x 1024 desktop opens it: the window keeps within the offscreen
    // screen's 800 x 600 otherwise, and the picture would show its scroll bars.
    w.resize(std::max(1000, w.sizeHint().width()), 984);
    w.BtnCalculateClick();
    QCoreApplication::processEvents();
    if (QWidget *bar = w.findChild<QWidget *>(QStringLiteral("PlanBar3Snowball"))) {
        const QPoint at = bar->geometry().center();
        QMouseEvent move(QEvent::MouseMove, at, bar->parentWidget()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar->parentWidget(), &move);
    }
    bool ok = shot.save(&w, QStringLiteral("snowball-planner"));
    ok &= shootSchedule(shot, &w, 0.5, QStringLiteral("snowball-planner-schedule"), QStringLiteral("BtnPlanSchedule"));
    w.hide();
    return ok;
});

} // namespace
