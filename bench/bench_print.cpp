// Printing to a PDF file on Letter paper at the printer's high resolution:
// the order form, chapter 2's longest schedule (3,144 months, 60 pages) and
// the longest printout the book can make, a twelve-card plan of 41,210
// months on 2,932 pages, with its progress window up. Each against as many
// blank pages written by the same PDF writer in the same run.

#include "LongSheets.h"
#include "WindowBenchmarks.h"
#include "order/QtOrderPrinter.h"
#include "print/PrintProgressWindow.h"
#include "schedule/QtSchedulePrinter.h"
#include "support/OrderSheets.h"

#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

void LetterToFile(QPrinter &printer, const QString &file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

// `pages` blank Letter pages: what the PDF writer costs with nothing drawn.
void BlankPages(benchmark::State &state, int pages)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter pdf(dir.filePath(QStringLiteral("blank.pdf")));
        pdf.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        QPainter painter(&pdf);
        for (int p = 1; p < pages; ++p)
            pdf.newPage();
    }
}

void BM_BlankPage(benchmark::State &state) { BlankPages(state, 1); }
BENCHMARK(BM_BlankPage)->Unit(benchmark::kMillisecond);

void BM_SixtyBlankPages(benchmark::State &state) { BlankPages(state, 60); }
BENCHMARK(BM_SixtyBlankPages)->Unit(benchmark::kMillisecond);

void BM_PrintOrderForm(benchmark::State &state)
{
    QtPlatform platform;
    const OrderSheet sheet = FiftyToMaryland();
    const MakerTexts maker{"Copyright", "orders@example.org", "Payee", "100 Example Way", "Sampleton, MD 20999",
                           "(555) 555-0147"};
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        LetterToFile(printer, dir.filePath(QStringLiteral("order.pdf")));
        if (!PrintOrderFormOn(printer, platform, sheet, maker).printed())
            state.SkipWithError("printing failed");
    }
}
BENCHMARK(BM_PrintOrderForm)->Unit(benchmark::kMillisecond);

// Counts the pages and notes when the first one began.
class PageCount final : public PrintProgress {
public:
    explicit PageCount(PrintProgress *window) : window_(window) { clock_.start(); }
    bool pageStarting(int page, int of) override
    {
        if (page == 1)
            firstMs = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        pages = of;
        return !window_ || window_->pageStarting(page, of);
    }
    int pages = 0;
    double firstMs = 0;

private:
    PrintProgress *window_;
    QElapsedTimer clock_;
};

// The schedule printed as from the schedule window's Print..., its progress
// window up: the pages, the time a page, when the first page began, and the
// progress window's paints against the frames of the job.
void PrintSchedule(benchmark::State &state, const ScheduleSheet &sheet)
{
    QtPlatform platform;
    QTemporaryDir dir;
    QWidget owner;
    owner.show();
    SettleWindow();
    PageCount count(nullptr);
    int paints = 0;
    double ms = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        LetterToFile(printer, dir.filePath(QStringLiteral("schedule.pdf")));
        PrintProgressWindow window(platform, platform, QStringLiteral("payoff schedule"), &owner);
        count = PageCount(&window);
        LoopWork work;
        QCoreApplication::instance()->installEventFilter(&work);
        QElapsedTimer clock;
        clock.start();
        if (!PrintScheduleOn(printer, platform, sheet, "Quillamy - Payoff Schedule", &count).printed())
            state.SkipWithError("printing failed");
        ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QCoreApplication::instance()->removeEventFilter(&work);
        paints = work.paints;
    }
    state.counters["pages"] = count.pages;
    state.counters["ms a page"] = ms / std::max(1, count.pages);
    state.counters["first page ms"] = count.firstMs;
    state.counters["paints"] = paints;
    state.counters["frames"] = ms / (1000.0 / 60);
}

void BM_PrintSchedule(benchmark::State &state) { PrintSchedule(state, *LongestSheet()); }
BENCHMARK(BM_PrintSchedule)->Unit(benchmark::kMillisecond);

void BM_PrintLongestPlan(benchmark::State &state) { PrintSchedule(state, *TwelveCardSheet()); }
BENCHMARK(BM_PrintLongestPlan)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return RunWindowBenchmarks(argc, argv, {
                                               {"BM_PrintOrderForm", "BM_BlankPage"},
                                               {"BM_PrintSchedule", "BM_SixtyBlankPages", 0, 60},
                                               {"BM_PrintLongestPlan/iterations:1", "BM_SixtyBlankPages", 0, 3000},
                                           });
}
