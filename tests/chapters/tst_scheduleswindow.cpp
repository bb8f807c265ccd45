#include "CalculatorDriver.h"
#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"
#include "schedule/ScheduleWindow.h"
#include "support/AccessibleSpy.h"
#include "support/ModalWindow.h"
#include "widgets/ValueLabel.h"

#include <QAccessible>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace CalculatorDriver;

namespace {

QPushButton *scheduleButton(QWidget *chapter) { return chapter->findChild<QPushButton *>("BtnSchedule"); }

// Clicks Schedule... and runs `inspect` on the window it opens, inside the
// window's own modal loop; the window is closed afterwards unless `inspect`
// closed it. False when no schedule window opened.
bool withSchedule(QWidget *chapter, const std::function<void(ScheduleWindow &)> &inspect)
{
    // A failed QCOMPARE or QVERIFY inside `inspect` returns from that lambda and not from the
    // test, so the code after withSchedule still runs; Qt Test keeps the failure. The click is
    // passed as a lambda because it does not return until the modal window has closed.
    return InspectModal<ScheduleWindow>(chapter, inspect, [&] { click(scheduleButton(chapter)); });
}

// "Label Value" for every figure of a block of the window's totals.
QStringList figures(const QWidget &window, int block)
{
    QStringList out;
    // The labels of a block are numbered from 1 without gaps. The loop has no bound of its own:
    // the first number that lacks its caption or its value ends it, so a block that does not exist
    // gives an empty list.
    for (int n = 1;; ++n) {
        auto *label = window.findChild<QLabel *>(QStringLiteral("FigureLabel%1_%2").arg(block).arg(n));
        auto *value = window.findChild<QLabel *>(QStringLiteral("Figure%1_%2").arg(block).arg(n));
        if (!label || !value)
            return out;
        out << label->text() + ' ' + value->text();
    }
}

QStringList row(const QTableView *table, int r)
{
    // The cells are read through the model as display text, with thousands separators and without
    // a dollar sign, so rows scrolled out of view can be read too.
    QStringList out;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        out << table->model()->index(r, c).data().toString();
    return out;
}

// Finds a month by the exact text of its first cell and gives -1 when there is none. The month
// number cannot serve as the row index, because the subtotal line of each year shifts the months
// that follow it.
int rowOfMonth(const QTableView *table, const QString &month)
{
    for (int r = 0; r < table->model()->rowCount(); ++r)
        if (table->model()->index(r, 0).data().toString() == month)
            return r;
    return -1;
}

// Shows the window and waits until it takes the keys, the table focused.
bool takeKeys(ScheduleWindow &window)
{
    window.show();
    window.activateWindow();
    // Key events sent before the window is active could go astray, so the wait comes first and a
    // window that does not become active in time gives false. The focus is waited for separately,
    // as it may arrive after the activation.
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    auto *table = window.findChild<QTableView *>("ScheduleTable");
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == table; });
}

// Gives an empty string when nothing has the focus, so a comparison with an expected name fails
// instead of dereferencing null.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// The object must exist and have an accessible interface, as the result of the query is used
// without a check.
QString accessible(QObject *o, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(o)->text(t); }

// A credit card calculation of chapter 2 ready to be run. The platform is declared before the
// window that refers to it, so it is built first and destroyed last.
struct Chapter2 {
    FakePlatform platform;
    std::unique_ptr<TChapter_002> w{new TChapter_002(platform)};
    Chapter2()
    {
        // The window is activated before the page is chosen, so that the fields typed into belong
        // to a shown and active window.
        activate(w.get());
        w->ShowPage(8);
    }
    // Types the name, then the rate, balance and payment, and presses the button. The tests read
    // the results right after this returns, since the whole run takes place within the click; the
    // platform's onPendingEvents is called in its pauses.
    void calculate(const QString &name, const QString &apr, const QString &balance, const QString &payment)
    {
        type(edit(*w, "EditName"), name);
        enter(*w, apr, balance, payment);
        click(child(*w, "BtnGoFigure"));
    }
};

// The same arrangement for chapter 7, whose calculation makes two runs, one without and one with
// extra money. The name is fixed here because the tests of this chapter vary the rest; TreatLike
// and ExtraMoney keep what the test has set.
struct Chapter7 {
    FakePlatform platform;
    std::unique_ptr<TChapter_007> w{new TChapter_007(platform)};
    Chapter7()
    {
        activate(w.get());
        w->ShowPage(5);
    }
    void calculate(const QString &apr, const QString &balance, const QString &payment)
    {
        type(edit(*w, "EditName"), QStringLiteral("Card 2"));
        enter(*w, apr, balance, payment);
        click(child(*w, "BtnCalculate"));
    }
};

} // namespace

class TestSchedulesWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cardCalculatorScheduleShowsItsTotals_data();
    void cardCalculatorScheduleShowsItsTotals();
    void cardCalculatorButtonFollowsCompletedRuns();
    void extraMoneyScheduleShowsBothRunsSideBySide_data();
    void extraMoneyScheduleShowsBothRunsSideBySide();
    void extraMoneyButtonIsDisabledByEveryChangeThatEmptiesResults();
    void chartReadsOutTheMonthUnderThePointer();
    void keysScrollTheTableAndEscapeCloses();
    void tabLeavesTheTableAndArrowsMoveWithin_data();
    void tabLeavesTheTableAndArrowsMoveWithin();
    void tabReachesEveryControlInReadingOrder();
    void chartTableAndFiguresAreNamed();
    void chartReadoutFollowsTheKeys();
    void aLongLineIsDrawnThroughFewMonthsNearEveryBalance();
    void saveAsCsvWritesTheChosenFile();
    void aFailedWriteSaysWhyAndKeepsTheWindow();
    void printWritesEveryPageToPdf();
    void aPrinterThatCannotWriteSaysSo();
};

void TestSchedulesWindow::initTestCase()
{
    // Before any window: Qt keeps the first interface it makes for a label.
    InstallAccessibleInterfaces();
}

void TestSchedulesWindow::cardCalculatorScheduleShowsItsTotals_data()
{
    // The expected row count is the months, one subtotal for each begun year and the total line.
    // For 183 months that is 183 + 16 + 1 = 200, as 183 / 12 is 15.25 and the last part year has
    // its subtotal as well; 3,144 months are exactly 262 years.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<int>("rows");
    // The first row can be worked by hand: 17.9 % a year on 2,100.00 is 31.325 for a month,
    // rounded to 31.33. Of the payment of 53.00 that leaves 21.67 of principal and a balance of
    // 2,078.33.
    QTest::newRow("Card 2") << QStringList{"17.9", "2100", "53"}
                            << QStringList{"1", "2,100.00", "53.00", "31.33", "21.67", "2,078.33", "31.33"}
                            << 183 + 16 + 1;
    QTest::newRow("18 %, 5,000.00, 125.00") << QStringList{"18", "5000", "125"}
                                            << QStringList{"1", "5,000.00", "125.00", "75.00", "50.00", "4,950.00",
                                                           "75.00"}
                                            << 273 + 23 + 1;
    QTest::newRow("30 %, 10,000.00, 260.00")
        << QStringList{"30", "10000", "260"}
        << QStringList{"1", "10,000.00", "260.00", "250.00", "10.00", "9,990.00", "250.00"} << 3144 + 262 + 1;
}

void TestSchedulesWindow::cardCalculatorScheduleShowsItsTotals()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, firstRow);
    QFETCH(int, rows);
    Chapter2 c;
    c.calculate(QStringLiteral("Harbor Bank"), inputs[0], inputs[1], inputs[2]);
    // Built from the chapter's own result fields before the window opens, so the test demands that
    // the window and the chapter agree, whatever the figures are.
    const QStringList shown{
        "Payoff Time " + edit(*c.w, "EditStdYr")->text() + " Yr " + edit(*c.w, "EditStdMo")->text() + " Mo",
        "Total Payments " + edit(*c.w, "EditStdPayments")->text(),
        "Interest Paid " + edit(*c.w, "EditStdInterest")->text(),
        "Money Paid " + edit(*c.w, "EditStdMoney")->text(),
        "Average Payment " + edit(*c.w, "EditStdAverage")->text(),
    };
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QCOMPARE(window.windowTitle(), QString("Quillamy - Payoff Schedule for Harbor Bank"));
        QCOMPARE(figures(window, 1), shown);
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        QCOMPARE(table->model()->rowCount(), rows);
        QCOMPARE(row(table, 0), firstRow);
        // The total line is the last row. Its cells carry no currency sign, so one is put in front
        // to compare them with the chapter's fields; column 2 holds the payments and column 3 the
        // interest.
        const QStringList total = row(table, rows - 1);
        QCOMPARE(total[0], QString("Total"));
        QCOMPARE("$" + total[2], edit(*c.w, "EditStdMoney")->text());
        QCOMPARE("$" + total[3], edit(*c.w, "EditStdInterest")->text());
    }));
}

void TestSchedulesWindow::cardCalculatorButtonFollowsCompletedRuns()
{
    Chapter2 c;
    QPushButton *schedule = scheduleButton(c.w.get());
    QCOMPARE(schedule->text(), QString("Schedule..."));
    QVERIFY(!schedule->isEnabled());

    // Disabled from the start of a run to its completion.
    bool enabledDuringRun = false;
    // The handler gathers with |= over every pause, so a button enabled for just one of them is
    // still noticed after the runs.
    c.platform.onPendingEvents = [&] { enabledDuringRun |= schedule->isEnabled(); };
    c.calculate("", "17.9", "2100", "53");
    QVERIFY(schedule->isEnabled());
    // The second run starts with the button enabled by the first one, which shows that starting a
    // run disables it again and not just that it began disabled.
    c.calculate("", "18", "5000", "125");
    QVERIFY(!enabledDuringRun);
    QVERIFY(schedule->isEnabled());

    // A stopped run has no schedule.
    endRunAs(c.platform, int(RunEnd::Stopped), child(*c.w, "BtnStop"));
    // This run is ended by Stop, as arranged above. The abort label confirms that it really was
    // stopped; without that check a run that completed could not be told from a button that failed
    // to follow.
    c.calculate("", "17.9", "2100", "53");
    QVERIFY(c.w->findChild<QLabel *>("LblAbort")->isVisible());
    QVERIFY(!schedule->isEnabled());
    // A click on the disabled button opens nothing, so withSchedule reports false and the empty
    // lambda is not run.
    QVERIFY(!withSchedule(c.w.get(), [](ScheduleWindow &) {}));

    // A zero rate has the months of its closed form.
    c.platform.onPendingEvents = nullptr;
    // Without interest the months follow from a division: 33 payments of 30 make 990, and the
    // remaining 10 need a 34th.
    c.calculate("", "0", "1000", "30");
    QCOMPARE(edit(*c.w, "EditStdPayments")->text(), QString("34"));
    QVERIFY(schedule->isEnabled());
}

void TestSchedulesWindow::extraMoneyScheduleShowsBothRunsSideBySide_data()
{
    // The method is the index set in the TreatLike box, and the heading is the wording the
    // window's terms must then contain.
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("withHeading");
    QTest::newRow("credit card") << 0 << "Treated like a credit card (declining minimum payments)";
    QTest::newRow("loan") << 1 << "Treated like a loan (the same payment every month)";
}

void TestSchedulesWindow::extraMoneyScheduleShowsBothRunsSideBySide()
{
    QFETCH(int, method);
    QFETCH(QString, withHeading);
    Chapter7 c;
    child<QComboBox>(*c.w, "TreatLike")->setCurrentIndex(method);
    c.calculate("17.9", "2100", "53");
    // The chapter names the fields of its two runs alike but for a final 1 or 2, so one lambda
    // reads either panel into the form that figures() returns.
    const auto panel = [&](const QString &n) {
        const auto text = [&](const char *name) { return edit(*c.w, qPrintable(name + n))->text(); };
        return QStringList{"Payoff Time " + text("Years") + " Yr " + text("Months") + " Mo",
                           "Total Payments " + text("TotalPayments"), "Interest Paid " + text("InterestPaid"),
                           "Money Paid " + text("MoneyPaid")};
    };
    const QStringList without = panel("1");
    // The second block has one figure more than the first, the money saved, which comes last.
    const QStringList with = panel("2") + QStringList{"MONEY SAVED " + edit(*c.w, "MoneySaved2")->text()};
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QCOMPARE(figures(window, 1), without);
        QCOMPARE(figures(window, 2), with);
        QVERIFY(window.findChild<QLabel *>("ScheduleTerms")->text().contains(withHeading));
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        // The month is followed by five columns for each run: 1 to 5 hold the run without extra
        // money, 6 to 10 the run with it.
        QCOMPARE(table->model()->columnCount(), 11);
        const int months1 = edit(*c.w, "TotalPayments1")->text().toInt();
        const int months2 = edit(*c.w, "TotalPayments2")->text().toInt();
        // The check of the empty columns needs a month that the first run still has and the second
        // no longer has, so the second run must be the shorter one.
        QVERIFY(months2 < months1);
        // Adding 11 before the whole-number division rounds the years up: 183 months give 194 / 12
        // = 16 subtotals, while 24 months give 35 / 12 = 2. The last 1 is the total line.
        QCOMPARE(table->model()->rowCount(), months1 + (months1 + 11) / 12 + 1);
        // Past the shorter run its columns are empty.
        const QStringList after = row(table, rowOfMonth(table, QString::number(months2 + 1)));
        QVERIFY(!after[4].isEmpty());
        QCOMPARE(after.mid(6), (QStringList{"", "", "", "", ""}));
        const QStringList total = row(table, table->model()->rowCount() - 1);
        // Columns 1 and 6 are the payment columns of the two runs, so their totals are the money
        // paid in each.
        QCOMPARE("$" + total[1], edit(*c.w, "MoneyPaid1")->text());
        QCOMPARE("$" + total[6], edit(*c.w, "MoneyPaid2")->text());
    }));
}

void TestSchedulesWindow::extraMoneyButtonIsDisabledByEveryChangeThatEmptiesResults()
{
    Chapter7 c;
    QPushButton *schedule = scheduleButton(c.w.get());
    QVERIFY(!schedule->isEnabled());
    // The three buttons share one row; each shows its whole label.
    for (QPushButton *b : {child(*c.w, "BtnCalculate"), child(*c.w, "BtnStop"), schedule})
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(), qPrintable(b->text()));
    c.calculate("17.9", "2100", "53");
    // Each entry has to set a value that differs from the present one, or no change is signalled:
    // the rate was 17.9, the method index 0. The name is kept with the action so that a failure
    // tells which change was missed.
    const std::vector<std::pair<const char *, std::function<void()>>> changes{
        {"rate", [&] { type(edit(*c.w, "EditApr"), "18"); }},
        {"name", [&] { type(edit(*c.w, "EditName"), "Other"); }},
        {"method", [&] { child<QComboBox>(*c.w, "TreatLike")->setCurrentIndex(1); }},
        {"extra money", [&] { child<QComboBox>(*c.w, "ExtraMoney")->setCurrentIndex(3); }},
    };
    for (const auto &[what, change] : changes) {
        // The change of the previous round emptied the results, so each round calculates again and
        // first sees the button enabled. Otherwise a button left disabled would pass for one that
        // reacted.
        click(child(*c.w, "BtnCalculate"));
        QVERIFY2(schedule->isEnabled(), what);
        change();
        QVERIFY2(!schedule->isEnabled(), what);
    }
    // After a change of the extra money only the second run is made again;
    // the first run's months are still there.
    click(child(*c.w, "BtnCalculate"));
    QVERIFY(schedule->isEnabled());
    // The saving in the window must be the one on the chapter's page, and the payoff times of the
    // two blocks must differ, so the second block is not a copy of the first.
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QCOMPARE(figures(window, 2).last(), "MONEY SAVED " + edit(*c.w, "MoneySaved2")->text());
        QVERIFY(figures(window, 2)[0] != figures(window, 1)[0]);
    }));
    // A stopped run.
    int pauses = 0;
    // Stop is pressed from inside the run, at its fifth pause, when the calculation is under way.
    // The counter goes on after that, but equals 5 just once.
    c.platform.onPendingEvents = [&] {
        if (++pauses == 5)
            child(*c.w, "BtnStop")->click();
    };
    click(child(*c.w, "BtnCalculate"));
    QVERIFY(child<QLabel>(*c.w, "LblAbort")->isVisible());
    QVERIFY(!schedule->isEnabled());
}

void TestSchedulesWindow::chartReadsOutTheMonthUnderThePointer()
{
    Chapter2 c;
    c.calculate("", "18", "5000", "125");
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *chart = window.findChild<QGraphicsView *>("ScheduleChart");
        auto *readout = window.findChild<QLabel *>("ScheduleReadout");
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        QWidget *plot = chart->viewport();
        const QString before = readout->text();
        QStringList seen;
        // Two places well inside the plot are tried, the left one first; the order matters for the
        // last check of the test.
        for (double across : {0.3, 0.7}) {
            const QPoint at(int(plot->width() * across), plot->height() / 2);
            // The move is sent straight to the viewport, with no button held, so the test does not
            // depend on where the real pointer is.
            QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(plot, &move);
            // The readout may follow a little later, so it is waited for. A text seen before does
            // not count, or the second place could pass with the readout of the first.
            QTRY_VERIFY(readout->text() != before && !seen.contains(readout->text()));
            seen << readout->text();
            // "Month 98 (year 9):  balance $2,045.43,  payment ..." and that
            // month's line of the table agree.
            const QString text = readout->text();
            QVERIFY2(text.startsWith("Month "), qPrintable(text));
            // The words are counted from 0, so in "Month 98 (year 9): ..." the section 1 is "98",
            // which rowOfMonth can look for.
            const QString month = text.section(' ', 1, 1);
            const int r = rowOfMonth(table, month);
            QVERIFY(r >= 0);
            // Column 5 of the table is the balance and column 2 the payment. The comma after the
            // figure ends it, so a longer number that merely begins with the same digits does not
            // match.
            QVERIFY2(text.contains("balance $" + row(table, r)[5] + ","), qPrintable(text));
            QVERIFY(text.contains("payment $" + row(table, r)[2] + ","));
        }
        // Further right is later.
        QVERIFY(seen[1].section(' ', 1, 1).toInt() > seen[0].section(' ', 1, 1).toInt());
    }));
}

void TestSchedulesWindow::keysScrollTheTableAndEscapeCloses()
{
    Chapter2 c;
    c.calculate("", "30", "10000", "260");
    // Filled in by the lambda and checked after the modal loop. It stays false if a check inside
    // returns early, so the test cannot pass without the Escape key having been tried.
    bool closed = false;
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        QTRY_COMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_PageDown);
        const int afterPage = table->currentIndex().row();
        QVERIFY(afterPage > 1);
        QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(table->currentIndex().row(), table->model()->rowCount() - 1);
        // The current row alone does not prove that the view moved. The row drawn two pixels above
        // the lower edge must be one of the last three; rowAt gives -1 where no row is drawn,
        // which fails as well.
        QVERIFY(table->rowAt(table->viewport()->height() - 2) >= table->model()->rowCount() - 3);
        QTest::keyClick(table, Qt::Key_Escape);
        closed = !window.isVisible();
    }));
    QVERIFY(closed);
}

void TestSchedulesWindow::tabLeavesTheTableAndArrowsMoveWithin_data()
{
    // The keys and modifiers are stored as int and cast back in the test. Shift+Tab reaches a Qt
    // widget as Key_Backtab with the Shift modifier, so that is the key sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "BtnPrint";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "ScheduleChart";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "BtnPrint";
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                    << "ScheduleChart";
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "ScheduleTable";
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier) << "ScheduleTable";
}

void TestSchedulesWindow::tabLeavesTheTableAndArrowsMoveWithin()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    Chapter2 c;
    c.calculate("", "18", "5000", "125");
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QVERIFY(takeKeys(window));
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        // A cell away from the edges, so that Down and Right both have somewhere to go. If the
        // current cell were in the last row or column, an arrow would rightly leave it where it
        // is.
        table->setCurrentIndex(table->model()->index(3, 2));
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), focus);
        // Within the table the arrows move the current cell.
        if (focus == QLatin1String("ScheduleTable"))
            QVERIFY(table->currentIndex() != table->model()->index(3, 2));
    }));
}

void TestSchedulesWindow::tabReachesEveryControlInReadingOrder()
{
    Chapter7 c;
    c.calculate("17.9", "2100", "53");
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QVERIFY(takeKeys(window));
        QStringList forward, backward;
        // There are five stops in the window, so five steps from the table come back to it. Each
        // key goes to the widget that has the focus at that moment, as a real key would.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focused();
        }
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << focused();
        }
        // The two lists are the same ring walked in opposite directions, each ending at the table.
        QCOMPARE(forward, (QStringList{"BtnPrint", "BtnSaveCsv", "BtnClose", "ScheduleChart", "ScheduleTable"}));
        QCOMPARE(backward, (QStringList{"ScheduleChart", "BtnClose", "BtnSaveCsv", "BtnPrint", "ScheduleTable"}));
        // Space on a reached button works it: Close closes.
        QTest::keyClick(window.findChild<QPushButton *>("BtnClose"), Qt::Key_Space);
        QVERIFY(!window.isVisible());
    }));
}

void TestSchedulesWindow::chartTableAndFiguresAreNamed()
{
    Chapter7 c;
    c.calculate("17.9", "2100", "53");
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        QCOMPARE(accessible(table, QAccessible::Name), QString("Payoff schedule, month by month"));
        QCOMPARE(accessible(window.findChild<QGraphicsView *>("ScheduleChart"), QAccessible::Name),
                 QString("Balance month by month"));
        // A header is read on one line, with its run in a comparison.
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                 QString("Without Extra, Payment"));
        // Every figure is named by its caption, with its block, and reads
        // its figure as its value.
        const QStringList blocks{"Calculations Without Extra Money", "Calculations With Extra Money"};
        for (int b = 1; b <= 2; ++b) {
            // The loop ends at the first figure number the block lacks, so a figure added to a
            // block later is checked without a change here.
            for (int n = 1;; ++n) {
                auto *caption = window.findChild<QLabel *>(QStringLiteral("FigureLabel%1_%2").arg(b).arg(n));
                auto *figure = window.findChild<QLabel *>(QStringLiteral("Figure%1_%2").arg(b).arg(n));
                if (!figure)
                    break;
                QCOMPARE(accessible(figure, QAccessible::Name), blocks[b - 1] + ", " + caption->text());
                QCOMPARE(accessible(figure, QAccessible::Value), figure->text());
            }
        }
        // The fifth figure of the second block is the money saved, following the four that both
        // blocks have.
        QCOMPARE(accessible(window.findChild<QLabel *>("Figure2_5"), QAccessible::Value), edit(*c.w, "MoneySaved2")->text());
    }));
}

void TestSchedulesWindow::chartReadoutFollowsTheKeys()
{
    Chapter2 c;
    c.calculate("", "18", "5000", "125"); // 273 months
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QVERIFY(takeKeys(window));
        auto *chart = window.findChild<QGraphicsView *>("ScheduleChart");
        auto *readout = window.findChild<ValueLabel *>("ScheduleReadout");
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        QVERIFY(accessible(chart, QAccessible::Description).contains("arrow keys"));
        // The spy is made after the window has settled and before the chart gets the focus, so its
        // count takes in the announcement of the start and nothing earlier.
        AccessibleSpy reader;

        // Reaching the chart by keys reads the start.
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), chart);
        QCOMPARE(readout->text(), QString("Start:  balance $5,000.00"));
        // Each pair is a key and the month it must lead to from the one before. PageDown and
        // PageUp step twelve months, 1 to 13 and 14 to 2; Left at the start and Right at month 273
        // stay where they are.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Left, 0},        {Qt::Key_Right, 1}, {Qt::Key_PageDown, 13}, {Qt::Key_Right, 14},
            {Qt::Key_PageUp, 2},      {Qt::Key_End, 273}, {Qt::Key_Right, 273},   {Qt::Key_Home, 0},
        };
        for (const auto &[key, month] : steps) {
            QTest::keyClick(chart, key);
            const QString text = readout->text();
            QCOMPARE(accessible(chart, QAccessible::Description), text);
            QCOMPARE(accessible(readout, QAccessible::Value), text);
            // The start is no month and has no line in the table, so its text is checked here and
            // the comparison with a row is passed over.
            if (month == 0) {
                QVERIFY2(text.startsWith("Start:"), qPrintable(text));
                continue;
            }
            // The space after the number keeps month 1 from being satisfied by a text about month
            // 13.
            QVERIFY2(text.startsWith(QStringLiteral("Month %1 ").arg(month)), qPrintable(text));
            const int r = rowOfMonth(table, QString::number(month));
            QVERIFY2(text.contains("balance $" + row(table, r)[5] + ","), qPrintable(text));
        }
        // Heard once per month reached, never for a key that stays put.
        QCOMPARE(reader.count(readout, QAccessible::ValueChanged), 1 + 6);
        QCOMPARE(QApplication::focusWidget(), chart);
    }));
}

void TestSchedulesWindow::aLongLineIsDrawnThroughFewMonthsNearEveryBalance()
{
    Chapter2 c;
    c.calculate("", "30", "10000", "260"); // 3,144 months
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        auto *view = window.findChild<QChartView *>("ScheduleChart");
        auto *table = window.findChild<QTableView *>("ScheduleTable");
        auto *line = qobject_cast<QLineSeries *>(view->chart()->series().front());
        auto *money = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical).front());
        QVERIFY(line && money);
        const QList<QPointF> points = line->points();
        QVERIFY2(points.size() < 200, qPrintable(QString::number(points.size())));
        QCOMPARE(points.front().x(), 0.0);
        QCOMPARE(points.back().x(), 3144.0);
        // Every month's balance, as the table shows it, lies within a
        // quarter of a pixel of the line drawn.
        const double dollarsAPixel = money->max() / view->chart()->plotArea().height();
        double worst = 0;
        int checked = 0;
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            bool month = false;
            const int m = row(table, r)[0].toInt(&month);
            if (!month)
                continue; // a year's subtotal or the total
            const double balance = row(table, r)[5].remove(',').toDouble();
            const auto after = std::lower_bound(points.begin(), points.end(), double(m),
                                                [](const QPointF &p, double x) { return p.x() < x; });
            QVERIFY(after != points.end() && after != points.begin()); // months 1 on lie after the start
            const QPointF b = *after, a = *(after - 1);
            const double drawn = a.y() + (b.y() - a.y()) * (m - a.x()) / (b.x() - a.x());
            worst = std::max(worst, std::abs(drawn - balance) / dollarsAPixel);
            ++checked;
        }
        QCOMPARE(checked, 3144);
        QVERIFY2(worst <= 0.25, qPrintable(QString::number(worst)));

        // The keys still reach every month.
        QVERIFY(takeKeys(window));
        auto *readout = window.findChild<ValueLabel *>("ScheduleReadout");
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_End);
        QTest::keyClick(view, Qt::Key_Left);
        QVERIFY2(readout->text().startsWith("Month 3143 "), qPrintable(readout->text()));
    }));
}

void TestSchedulesWindow::saveAsCsvWritesTheChosenFile()
{
    Chapter2 c;
    c.calculate("Harbor Bank", "17.9", "2100", "53");
    QTemporaryDir dir;
    const QString path = dir.filePath("card.csv");
    QString suggested;
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        // Cancelled: nothing written.
        QTest::mouseClick(window.findChild<QPushButton *>("BtnSaveCsv"), Qt::LeftButton);
        // With no handler set the fake dialog counts as cancelled. The count shows that the dialog
        // was asked for, so the missing file is due to the cancelling and not to a dead button.
        QCOMPARE(c.platform.saveDialogs, 1);
        QVERIFY(!QFile::exists(path));
        c.platform.onSaveDialog = [&](const QString &name) {
            suggested = name;
            return path;
        };
        QTest::mouseClick(window.findChild<QPushButton *>("BtnSaveCsv"), Qt::LeftButton);
    }));
    QCOMPARE(suggested, QString("Payoff Schedule for Harbor Bank.csv"));
    QVERIFY(c.platform.boxes.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    // The header, 183 months and the empty text that split leaves after the last line end. The
    // subtotals and the total of the table do not go into the file.
    QCOMPARE(lines.size(), 1 + 183 + 1);
    QCOMPARE(lines[0], QString("Month,Opening Balance,Payment,Interest,Principal,Balance,Interest to Date"));
    // The amounts have no thousands separators here, as a comma separates the fields.
    QCOMPARE(lines[1], QString("1,2100.00,53.00,31.33,21.67,2078.33,31.33"));
    // The last payment clears the debt: 0.88 at 17.9 % bears 0.01 of interest in a month, so 0.89
    // is paid and the balance ends at 0.00.
    QCOMPARE(lines[183], QString("183,0.88,0.89,0.01,0.88,0.00,2487.89"));
    QCOMPARE(lines[184], QString());
}

void TestSchedulesWindow::aFailedWriteSaysWhyAndKeepsTheWindow()
{
    Chapter2 c;
    c.calculate("", "17.9", "2100", "53");
    QTemporaryDir dir;
    // The folder does not exist, so the file cannot be created; the file name itself is an
    // ordinary one.
    const QString path = dir.filePath("no such folder/card.csv");
    c.platform.onSaveDialog = [&](const QString &) { return path; };
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QTest::mouseClick(window.findChild<QPushButton *>("BtnSaveCsv"), Qt::LeftButton);
        QCOMPARE(c.platform.boxes.size(), 1);
        QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
        const QString text = c.platform.boxes[0].text;
        QVERIFY2(text.startsWith("The schedule could not be saved to " + path + ".\n"), qPrintable(text));
        // Everything after the first line break is taken as the reason. Its wording is left open,
        // and it must just not be empty.
        QVERIFY(text.section('\n', 1).size() > 0); // the reason
        QVERIFY(window.isVisible());
        // The window still has its whole table after the failure: 183 months, 16 subtotals and the
        // total.
        QCOMPARE(window.findChild<QTableView *>("ScheduleTable")->model()->rowCount(), 200);
    }));
    QVERIFY(!QFile::exists(path));
    QVERIFY(scheduleButton(c.w.get())->isEnabled());
}

void TestSchedulesWindow::printWritesEveryPageToPdf()
{
    Chapter2 c;
    c.calculate("", "30", "10000", "260");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("schedule.pdf");
    // Stands in for the reader's choices in the print dialog: the printer is turned to a PDF file,
    // and true means that the dialog was accepted.
    c.platform.onPrintDialog = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QTest::mouseClick(window.findChild<QPushButton *>("BtnPrint"), Qt::LeftButton);
    }));
    QCOMPARE(c.platform.printDialogs, 1);
    QVERIFY(c.platform.boxes.isEmpty());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The page objects are looked for as plain text in the bytes. The character required after
    // /Page keeps the /Pages node of the page tree out of the count.
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Qt writes one page object per page: the 3,407 lines take dozens.
    QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ") > 40);
}

void TestSchedulesWindow::aPrinterThatCannotWriteSaysSo()
{
    Chapter2 c;
    c.calculate("", "17.9", "2100", "53");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("missing/schedule.pdf");
    c.platform.onPrintDialog = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QVERIFY(withSchedule(c.w.get(), [&](ScheduleWindow &window) {
        QTest::mouseClick(window.findChild<QPushButton *>("BtnPrint"), Qt::LeftButton);
        QVERIFY(window.isVisible());
    }));
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(c.platform.boxes[0].text, "The payoff schedule could not be written to " + pdf + ".\nThe folder " +
                                           dir.filePath("missing") + " does not exist. Choose a folder that does.");
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSchedulesWindow)
#include "tst_scheduleswindow.moc"
