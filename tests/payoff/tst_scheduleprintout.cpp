#include "print/RecordingPrinter.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/PayoffSheet.h"
#include "payoff/PlanSheet.h"
#include "schedule/SchedulePrintout.h"

#include <QtTest>

#include <map>
#include <set>

namespace {

// The reader's part in a long job: sees each page start, cancels at one.
class Watcher final : public PrintProgress {
public:
    int cancelAt = 0;
    std::vector<std::pair<int, int>> seen;
    bool pageStarting(int page, int pages) override
    {
        seen.emplace_back(page, pages);
        return page != cancelAt;
    }
};

PayoffSchedule schedule(PayoffRun r, PayoffVariant variant = PayoffVariant::CardCalculator)
{
    RecordingHooks hooks;
    hooks.keepReports = false;
    MonthRecorder months;
    SimulatePayoff(r, variant, hooks, months);
    return *PayoffSchedule::FromRun(r, months);
}

bool has(const std::vector<RecordingPrinter::Line> &lines, const std::string &text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const auto &l) { return l.text == text; });
}

// The month numbers drawn on a page, in order: the texts of the first column
// that are whole numbers, below the headings.
std::vector<int> monthsOn(const std::vector<RecordingPrinter::Line> &lines, int monthRight, int headingBottom)
{
    std::vector<int> months;
    for (const auto &l : lines) {
        const int right = l.x + RecordingPrinter::widthOf(l.text, l.font);
        bool number = !l.text.empty();
        for (char c : l.text)
            number &= c >= '0' && c <= '9';
        if (number && right == monthRight && l.y > headingBottom)
            months.push_back(std::stoi(l.text));
    }
    return months;
}

const std::string kJob = "Quillamy - Payoff Schedule";

} // namespace

class TestSchedulePrintout : public QObject {
    Q_OBJECT
private slots:
    void longestScheduleIsPaginatedByThePageHeight_data();
    void longestScheduleIsPaginatedByThePageHeight();
    void comparisonNamesBothRunsOnEveryPage();
    void totalsThatDoNotFitTakeTheLastRowsToANewPage();
    void aFailingPrinterAbortsTheJobAndSaysWhy_data();
    void aFailingPrinterAbortsTheJobAndSaysWhy();
    void anAbortedJobIsDropped();
    void progressIsToldEveryPageAndACancelDropsTheJob();
    void aScheduleTooWideForThePagePrintsNothingAndSaysSo();
    void aPlansTermsPrintTheirAmountsAndOrderAsTheWindowNamesThem();
    void aPlanOfManyCardsPrintsInBandsWithTheMonthsRepeated_data();
    void aPlanOfManyCardsPrintsInBandsWithTheMonthsRepeated();
};

void TestSchedulePrintout::longestScheduleIsPaginatedByThePageHeight_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pages");
    // Eight-point rows are 98 units high on the recording printer. A letter
    // page holds 37 rows under the chart, then 58 a page, for the 3,407
    // lines of 3,144 months, 262 years and the total; a shorter page 15,
    // then 36.
    QTest::newRow("letter") << 5100 << 6600 << 60;
    QTest::newRow("short page") << 5100 << 4400 << 96;
}

void TestSchedulePrintout::longestScheduleIsPaginatedByThePageHeight()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pages);
    const PayoffSheet sheet({"Harbor Bank", true}, schedule(MakeRun(30, 10000, 260)));
    RecordingPrinter printer;
    printer.width = width;
    printer.height = height;
    QVERIFY(PrintSchedule(printer, sheet, kJob).printed());
    QCOMPARE(printer.steps, (std::vector<std::string>{"portrait", "title:" + kJob, "begin", "end"}));
    QCOMPARE(int(printer.pages()), pages);
    QCOMPARE(ScheduleLineHeight(printer, 8), 98);
    const SchedulePagination p = PaginateSchedule(sheet, width, height, 98);
    QCOMPARE(int(p.Pages.size()), pages);

    // The chart once, on the first page, between the terms and the headings.
    QCOMPARE(printer.pictures.size(), std::size_t(1));
    QCOMPARE(printer.pictures[0].page, std::size_t(1));
    QVERIFY(printer.pictures[0].y + printer.pictures[0].height < p.HeadingTopFirst);

    const std::string footerOfLast = PageFooter(pages, pages);
    std::vector<int> months;
    int monthRight = 0;
    for (std::size_t n = 1; n <= printer.pages(); ++n) {
        const auto lines = printer.page(n);
        QVERIFY2(has(lines, "Month") && has(lines, "Payment") && has(lines, "Opening") && has(lines, "to Date"),
                 qPrintable(QString("headings missing on page %1").arg(n)));
        QVERIFY(has(lines, PageFooter(int(n), pages)));
        // Nothing but the footer below the rows.
        for (const auto &l : lines)
            QVERIFY2(l.y + p.LineHeight <= p.RowsBottom || l.text == PageFooter(int(n), pages),
                     qPrintable(QString::fromStdString(l.text)));
        const auto heading = std::find_if(lines.begin(), lines.end(), [](const auto &l) { return l.text == "Month"; });
        monthRight = heading->x + RecordingPrinter::widthOf(heading->text, heading->font);
        const std::vector<int> onPage = monthsOn(lines, monthRight, heading->y);
        QVERIFY(int(onPage.size()) <= (n == 1 ? p.RowsFirstPage : p.RowsPerPage));
        months.insert(months.end(), onPage.begin(), onPage.end());
        // The calculator's totals on the last page only.
        QCOMPARE(has(lines, "$240,717.83"), n == printer.pages());
        QCOMPARE(has(lines, "Average Payment"), n == printer.pages());
    }
    // Every month once, in order, none split or lost at a page break.
    QCOMPARE(int(months.size()), 3144);
    for (int i = 0; i < 3144; ++i)
        QCOMPARE(months[std::size_t(i)], i + 1);
    QVERIFY(has(printer.page(printer.pages()), footerOfLast));
    QVERIFY(has(printer.page(1), "Annual Percentage Rate 30.00%    Current Balance $10,000.00    Monthly Payment $260.00"));
    QVERIFY(has(printer.page(1), "Payoff Schedule for Harbor Bank"));
}

void TestSchedulePrintout::comparisonNamesBothRunsOnEveryPage()
{
    const PayoffRun base = MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 0);
    PayoffRun extra = base;
    extra.Extra = 5;
    const PayoffSheet sheet({"Card 2", false}, schedule(base, PayoffVariant::ExtraMoneyCalculator),
                              schedule(extra, PayoffVariant::ExtraMoneyCalculator));
    RecordingPrinter printer;
    QVERIFY(PrintSchedule(printer, sheet, kJob).printed());
    QVERIFY(printer.pages() >= 4);
    for (std::size_t n = 1; n <= printer.pages(); ++n) {
        const auto lines = printer.page(n);
        QVERIFY(has(lines, "Without Extra"));
        QVERIFY(has(lines, "With $5 Extra"));
    }
    const auto last = printer.page(printer.pages());
    QVERIFY(has(last, "Calculations With Extra Money"));
    QVERIFY(has(last, "$724.53"));
    // Every text stays inside the page.
    for (const auto &l : printer.lines)
        QVERIFY2(l.x >= 0 && l.x + RecordingPrinter::widthOf(l.text, l.font) <= printer.width,
                 l.text.c_str());
}

void TestSchedulePrintout::totalsThatDoNotFitTakeTheLastRowsToANewPage()
{
    // Card 2: 183 months, 16 years and the total, 200 lines. With lines of
    // 100 on a page of 6,500, 35 rows fit under the chart and 56 on each
    // later page, so the fourth page would end three lines short of the six
    // the totals need; they take the schedule's last rows onto a fifth page.
    const PayoffSheet sheet({"", true}, schedule(MakeRun(17.9, 2100, 53)));
    const SchedulePagination p = PaginateSchedule(sheet, 5100, 6500, 100);
    QCOMPARE(p.RowsFirstPage, 35);
    QCOMPARE(p.RowsPerPage, 56);
    QCOMPARE(p.TotalsLines, 6);
    QCOMPARE(p.Pages.size(), std::size_t(5));
    std::size_t next = 0;
    for (const SchedulePage &page : p.Pages) {
        QCOMPARE(page.FirstLine, next);
        next = page.EndLine;
    }
    QCOMPARE(next, sheet.LineCount());
    const SchedulePage &last = p.Pages.back();
    QVERIFY(last.Totals);
    QVERIFY(last.EndLine - last.FirstLine >= 1);
    QVERIFY(int(last.EndLine - last.FirstLine) + p.TotalsLines <= p.RowsPerPage);
    QVERIFY(!p.Pages[3].Totals);
}

void TestSchedulePrintout::aFailingPrinterAbortsTheJobAndSaysWhy_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<bool>("aborted");
    QTest::newRow("at the start") << "begin" << false;
    QTest::newRow("drawing a row") << "draw120" << true;
    QTest::newRow("at a page break") << "page3" << true;
    QTest::newRow("confirming the pages") << "end" << true;
}

void TestSchedulePrintout::aFailingPrinterAbortsTheJobAndSaysWhy()
{
    QFETCH(QString, failAt);
    QFETCH(bool, aborted);
    const PayoffSheet sheet({"", true}, schedule(MakeRun(17.9, 2100, 53)));
    RecordingPrinter printer;
    printer.failAt = failAt.toStdString();
    printer.failMessage = "The disk is full.";
    const PrintOutcome outcome = PrintSchedule(printer, sheet, kJob);
    QVERIFY(outcome.failed());
    QCOMPARE(outcome.reason, std::string("The disk is full."));
    QVERIFY(!printer.printing());
    QCOMPARE(printer.steps.back() == "abort", aborted);
    QVERIFY(std::find(printer.steps.begin(), printer.steps.end(), "end") == printer.steps.end());
}

void TestSchedulePrintout::anAbortedJobIsDropped()
{
    const PayoffSheet sheet({"", true}, schedule(MakeRun(30, 10000, 260)));
    RecordingPrinter printer;
    printer.abortAfterDraws = 500;
    QCOMPARE(PrintSchedule(printer, sheet, kJob).kind, PrintOutcome::Kind::Cancelled);
    QVERIFY(printer.lines.size() <= 510);
    QVERIFY(printer.pages() < 5);
    QCOMPARE(printer.steps.back(), std::string("abort"));
}

void TestSchedulePrintout::progressIsToldEveryPageAndACancelDropsTheJob()
{
    const PayoffSheet sheet({"Harbor Bank", true}, schedule(MakeRun(30, 10000, 260)));
    {
        RecordingPrinter printer;
        Watcher watcher;
        QVERIFY(PrintSchedule(printer, sheet, kJob, &watcher).printed());
        QCOMPARE(int(watcher.seen.size()), 60);
        for (int i = 0; i < 60; ++i)
            QCOMPARE(watcher.seen[std::size_t(i)], std::make_pair(i + 1, 60));
    }
    RecordingPrinter printer;
    Watcher watcher;
    watcher.cancelAt = 5;
    QCOMPARE(PrintSchedule(printer, sheet, kJob, &watcher).kind, PrintOutcome::Kind::Cancelled);
    QCOMPARE(int(watcher.seen.size()), 5);
    // Page 5 was started but nothing was drawn on it, and the document was
    // dropped, not ended.
    QCOMPARE(printer.pages(), std::size_t(5));
    QVERIFY(printer.page(5).empty());
    QCOMPARE(printer.steps.back(), std::string("abort"));
}

void TestSchedulePrintout::aScheduleTooWideForThePagePrintsNothingAndSaysSo()
{
    // Both runs side by side on a page a fifth of letter width: the columns
    // cannot fit even in the smallest type.
    const PayoffSheet sheet({"Harbor Bank", true}, schedule(MakeRun(17.9, 2100, 53)),
                              schedule(MakeRun(17.9, 2100, 53, PaymentMethod::pmDeclining, 5)));
    RecordingPrinter printer;
    printer.width = 1000;
    const PrintOutcome outcome = PrintSchedule(printer, sheet, kJob);
    QVERIFY(outcome.failed());
    QVERIFY2(outcome.reason.find("do not fit the width of the page") != std::string::npos, outcome.reason.c_str());
    QCOMPARE(printer.steps.back(), std::string("abort"));
    QVERIFY(printer.pages() <= 1 && printer.pictures.empty());
}

void TestSchedulePrintout::aPlansTermsPrintTheirAmountsAndOrderAsTheWindowNamesThem()
{
    const std::vector<PlanCard> cards{{"Visa", StoreReal(19.99L), StoreReal(9000), StoreReal(180)},
                                      {"Store", StoreReal(24.99L), StoreReal(2500), StoreReal(75)}};
    const PlanResult result = RunSnowballPlan(cards, MaximumPledge, PlanOrder::ReadersOrder);
    QVERIFY(result.Completed);
    const PlanSheet sheet(PlanTerms{{"Visa", "Store"}, MaximumPledge, PlanOrder::ReadersOrder, {}, PlannerMonth{2027, 1}, {}, {},
                                    PlanBaseline::OwnPayments},
                          result);
    RecordingPrinter printer;
    QVERIFY(PrintSchedule(printer, sheet, kJob).printed());
    QVERIFY(has(printer.page(1),
                "Pledge money $100,000 a month    Order: My order    first payment January 2027, debt-free January 2027"));
}

void TestSchedulePrintout::aPlanOfManyCardsPrintsInBandsWithTheMonthsRepeated_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("bands");
    QTest::newRow("4 cards") << 4 << 1;
    QTest::newRow("7 cards") << 7 << 2;
    QTest::newRow("12 cards") << 12 << 3;
}

void TestSchedulePrintout::aPlanOfManyCardsPrintsInBandsWithTheMonthsRepeated()
{
    QFETCH(int, cards);
    QFETCH(int, bands);
    std::vector<PlanCard> plan;
    std::vector<std::string> names;
    for (int i = 0; i < cards; ++i) {
        names.push_back("Card " + std::to_string(i + 1));
        plan.push_back({names.back(), StoreReal(12 + i), StoreReal(2000 + 1300 * i), StoreReal(60 + 40 * i)});
    }
    const PlanResult result = RunSnowballPlan(plan, 50, PlanOrder::HighestRate);
    QVERIFY(result.Completed);
    const PlanSheet sheet(PlanTerms{names, 50, PlanOrder::HighestRate, {"Card 1: its terms"}, {}, {}, {}, PlanBaseline::OwnPayments}, result);
    RecordingPrinter printer;
    QVERIFY(PrintSchedule(printer, sheet, kJob).printed());
    const std::size_t pages = printer.pages();
    QCOMPARE(pages % std::size_t(bands), std::size_t(0));
    const std::size_t perBand = pages / std::size_t(bands);
    // Every page heads the months; every card's name heads its columns in
    // exactly one band; the interest is in the last band; the pages are
    // numbered through the bands.
    std::map<std::string, std::set<std::size_t>> seen;
    for (std::size_t n = 1; n <= pages; ++n) {
        const auto lines = printer.page(n);
        QVERIFY2(has(lines, "Month"), qPrintable(QString("page %1").arg(n)));
        QVERIFY(has(lines, PageFooter(int(n), int(pages))));
        for (const std::string &name : names)
            if (has(lines, name))
                seen[name].insert((n - 1) / perBand);
        QCOMPARE(has(lines, "Interest"), (n - 1) / perBand == std::size_t(bands - 1));
    }
    for (const std::string &name : names)
        QCOMPARE(seen[name].size(), std::size_t(1));
    QCOMPARE(printer.pictures.size(), std::size_t(1));
    QVERIFY(has(printer.page(pages), "Card 1: its terms"));
    // A later band's first page says which cards it carries.
    for (int b = 2; b <= bands; ++b) {
        const auto lines = printer.page(perBand * std::size_t(b - 1) + 1);
        const std::string prefix = "Columns, part " + std::to_string(b) + " of " + std::to_string(bands) + ": ";
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const auto &l) { return l.text.rfind(prefix, 0) == 0; }));
    }
}

QTEST_APPLESS_MAIN(TestSchedulePrintout)
#include "tst_scheduleprintout.moc"
