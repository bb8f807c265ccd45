#include "CalculatorDriver.h"
#include "numeric/NumberText.h"
#include "payoff/CalculatorInputs.h"
#include "schedule/SnowballPlanner.h"

#include "chapters/TChapter_008.h"
#include "payoff/PayoffSchedule.h"
#include "schedule/ScheduleWindow.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

using namespace CalculatorDriver;

namespace {

struct Planner {
    FakePlatform platform;
    std::unique_ptr<SnowballPlanner> w{new SnowballPlanner(platform)};
    QTableWidget *cards = w->findChild<QTableWidget *>("PlanCards");

    Planner() { activate(w.get()); }

    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return w->findChild<QLabel *>(name); }
    // Types a row into the table as a reader would: text, Tab, text ...
    void typeRow(int row, const QStringList &texts)
    {
        cards->setCurrentCell(row, 0);
        cards->setFocus();
        for (const QString &t : texts) {
            // The first key opens the cell's editor, which takes the rest.
            for (const QChar c : t)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    QStringList resultColumn(int column) const
    {
        auto *results = w->findChild<QTableWidget *>("PlanResults");
        QStringList out;
        for (int r = 0; r < results->rowCount(); ++r)
            out << results->item(r, column)->text();
        return out;
    }
};

} // namespace

class TestSnowballPlanner : public QObject {
    Q_OBJECT
private slots:
    void threeCardsTypedWithTabArePlanned();
    void aRateAboveThirtyIsCappedWithTheCalculatorsMessage();
    void aPaymentThatCannotPayIsNamed();
    void barsReadOutByPointerAndKeyboard();
    void cardsMoveAndGo();
    void scheduleShowsThePlanMonthByMonth();
    void chapterEightsLastPageOpensThePlanner();
    void aLongPlanShowsItsProgressAndStops();
    void aChangeEmptiesThePlanShown_data();
    void aChangeEmptiesThePlanShown();
    void aChangeDuringThePlanIsNotShownAsItsResult();
    void closingTheWindowStopsThePlan();
};

void TestSnowballPlanner::threeCardsTypedWithTabArePlanned()
{
    Planner p;
    click(p.button("BtnAddCard"));
    click(p.button("BtnAddCard"));
    QCOMPARE(p.cards->rowCount(), 3);
    p.typeRow(0, {"Card 1", "19.8", "1544", "32"});
    p.typeRow(1, {"Card 5", "21", "766", "19"});
    p.typeRow(2, {"Card 4", "19.8", "833", "17"});
    QCOMPARE(p.cards->item(1, 0)->text(), QString("Card 5"));
    QCOMPARE(p.cards->item(1, 1)->text(), QString("21.00")); // shown as the calculators show a field
    QCOMPARE(p.cards->item(2, 2)->text(), QString("833.00"));
    p.w->findChild<QSpinBox *>("Pledge")->setValue(25);
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.platform.boxes.isEmpty());
    // Highest rate first; equal rates keep the order typed.
    QCOMPARE(p.resultColumn(0), (QStringList{"1. Card 5", "2. Card 1", "3. Card 4"}));
    QCOMPARE(p.resultColumn(2)[0], QString("20 payments of $44.00, then 1 of $41.54"));
    QVERIFY(p.resultColumn(1)[1].startsWith("20 payments of $32.00, then 1 of $"));
    QVERIFY(p.resultColumn(2)[1].startsWith("21 payments of $76.00, then 1 of $"));
    const PlanResult &plan = p.w->result();
    QVERIFY(plan.Completed);
    QVERIFY(p.label("PlanTotals")->text().contains(QString::fromStdString(RealToDollars(plan.TotalInterest))));
    QVERIFY(p.label("PlanTotals")->text().contains(QString::fromStdString(RealToDollars(plan.AloneInterest))));
}

void TestSnowballPlanner::aRateAboveThirtyIsCappedWithTheCalculatorsMessage()
{
    Planner p;
    p.typeRow(0, {"Store card", "45", "1000", "50"});
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].text, QString::fromStdString(RateTooHighText(StoreReal(45))));
    QCOMPARE(p.platform.beeps, 1);
    QCOMPARE(p.cards->item(0, 1)->text(), QString("30.00"));
    QCOMPARE(p.cards->item(0, 0)->text(), QString("Store card")); // nothing typed elsewhere is lost
    QCOMPARE(p.cards->item(0, 3)->text(), QString("50.00"));
}

void TestSnowballPlanner::aPaymentThatCannotPayIsNamed()
{
    Planner p;
    p.typeRow(0, {"Stuck", "30", "10000", "250"});
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.label("PlanMessage")->text(),
             QString("Stuck: a payment of $250.00 does not cover the first month's interest; the smallest payment "
                     "that pays this card off is $250.01."));
    QCOMPARE(p.w->findChild<QTableWidget *>("PlanResults")->rowCount(), 0);
}

void TestSnowballPlanner::barsReadOutByPointerAndKeyboard()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"Card 5", "21", "766", "19"});
    p.typeRow(1, {"Card 1", "19.8", "1544", "32"});
    p.w->findChild<QSpinBox *>("Pledge")->setValue(25);
    click(p.button("BtnPlanCalculate"));
    QWidget *snowball = p.w->findChild<QWidget *>("PlanBar2Snowball");
    QWidget *own = p.w->findChild<QWidget *>("PlanBar2Own");
    QVERIFY(snowball && own);
    QTest::mouseMove(snowball->parentWidget(), snowball->geometry().center());
    QTRY_COMPARE(p.label("PlanNum1")->text(), QString("21"));
    QCOMPARE(p.label("PlanPmt1")->text(), QString("$76.00"));
    QVERIFY(p.label("PlanNum1")->isVisible());
    // The keyboard: a focused bar reads out as a pointed one.
    own->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(p.label("PlanNum1")->text(), QString("20"));
    QCOMPARE(p.label("PlanPmt1")->text(), QString("$32.00"));
    QCOMPARE(p.label("PlanNum2")->text(), QString("1"));
}

void TestSnowballPlanner::cardsMoveAndGo()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"A", "18", "500", "20"});
    p.typeRow(1, {"B", "18", "900", "30"});
    p.w->findChild<QComboBox *>("PlanOrder")->setCurrentIndex(2); // my order
    p.cards->setCurrentCell(1, 0);
    click(p.button("BtnMoveUp"));
    QCOMPARE(p.cards->item(0, 0)->text(), QString("B"));
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.resultColumn(0), (QStringList{"1. B", "2. A"}));
    p.cards->setCurrentCell(0, 0);
    click(p.button("BtnRemoveCard"));
    QCOMPARE(p.cards->rowCount(), 1);
    QCOMPARE(p.cards->item(0, 0)->text(), QString("A"));
    QCOMPARE(p.w->findChild<QTableWidget *>("PlanResults")->rowCount(), 0); // a change empties the results
    for (int i = 0; i < 20; ++i)
        click(p.button("BtnAddCard"));
    QCOMPARE(p.cards->rowCount(), MaximumPlanCards);
}

void TestSnowballPlanner::scheduleShowsThePlanMonthByMonth()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"Card 5", "21", "766", "19"});
    p.typeRow(1, {"Card 1", "19.8", "1544", "32"});
    p.w->findChild<QSpinBox *>("Pledge")->setValue(25);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.button("BtnPlanSchedule")->isEnabled());
    const PlanResult plan = p.w->result();
    QTemporaryDir dir;
    const QString csv = dir.filePath("plan.csv");
    p.platform.onSaveDialog = [&](const QString &) { return csv; };
    bool opened = false;
    QTimer::singleShot(0, p.w.get(), [&] {
        auto *window = qobject_cast<ScheduleWindow *>(QApplication::activeModalWidget());
        if (!window)
            return;
        opened = true;
        QCOMPARE(window->findChild<QLabel *>("FigureLabel1_2")->text(), QString("Interest Paid"));
        QCOMPARE(window->findChild<QLabel *>("Figure1_2")->text(), QString::fromStdString(RealToDollars(plan.TotalInterest)));
        QCOMPARE(window->findChild<QLabel *>("Figure2_2")->text(), QString::fromStdString(RealToDollars(plan.AloneInterest)));
        auto *table = window->findChild<QTableView *>("ScheduleTable");
        QCOMPARE(table->model()->columnCount(), 6); // month, two cards' payment and balance, interest
        QCOMPARE(table->model()->index(0, 1).data().toString(), QString("44.00"));
        QCOMPARE(table->model()->index(0, 3).data().toString(), QString("32.00"));
        QTest::mouseClick(window->findChild<QPushButton *>("BtnSaveCsv"), Qt::LeftButton);
        window->reject();
    });
    click(p.button("BtnPlanSchedule"));
    QVERIFY(opened);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    QCOMPARE(lines[0], QString("Month,Card 5 Payment,Card 5 Balance,Card 1 Payment,Card 1 Balance,Interest"));
    QCOMPARE(lines.size(), plan.Months + 2);
    QVERIFY(lines[1].startsWith("1,44.00,"));
    QVERIFY(lines[22].section(',', 1, 2) == ","); // Card 5 is paid off in month 21
}

void TestSnowballPlanner::chapterEightsLastPageOpensThePlanner()
{
    FakePlatform platform;
    TChapter_008 w(platform);
    activate(&w);
    auto *button = w.findChild<QPushButton *>("BtnPlanOwnCards");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("Plan my own cards..."));
    for (int page = 1; page <= 9; ++page) {
        w.ShowPage(page);
        QCOMPARE(button->isVisible(), page == 9);
    }
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width());
    bool opened = false;
    QTimer::singleShot(0, &w, [&] {
        auto *planner = qobject_cast<SnowballPlanner *>(QApplication::activeModalWidget());
        opened = planner && planner->findChild<QTableWidget *>("PlanCards")->rowCount() == 1;
        if (planner)
            planner->reject();
    });
    click(button);
    QVERIFY(opened);
}

void TestSnowballPlanner::aLongPlanShowsItsProgressAndStops()
{
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    QStringList seen;
    bool calculateDisabled = true;
    p.platform.onPendingEvents = [&] {
        seen << p.label("PlanProgress")->text();
        calculateDisabled &= !p.button("BtnPlanCalculate")->isEnabled();
        if (seen.size() == 2)
            click(p.button("BtnPlanStop"));
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(seen, (QStringList{"Planning... month 84", "Planning... month 168"}));
    QVERIFY(calculateDisabled);
    QVERIFY(!p.w->result().Completed);
    QCOMPARE(p.label("PlanProgress")->text(), QString(" ** Calculation Aborted by User ** "));
    QCOMPARE(p.w->findChild<QTableWidget *>("PlanResults")->rowCount(), 0);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QVERIFY(p.button("BtnPlanCalculate")->isEnabled());
    // Without Stop the same plan runs to its end.
    p.platform.onPendingEvents = nullptr;
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.w->result().Months > 2 * PlanProgressMonths);
}

void TestSnowballPlanner::aChangeEmptiesThePlanShown_data()
{
    QTest::addColumn<QString>("change");
    for (const char *c : {"pledge", "order", "cell", "add", "remove"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestSnowballPlanner::aChangeEmptiesThePlanShown()
{
    // A plan shown belongs to the cards, pledge and order it was made with.
    QFETCH(QString, change);
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"Card 1", "19.8", "1544", "32"});
    p.typeRow(1, {"Card 5", "21", "766", "19"});
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.button("BtnPlanSchedule")->isEnabled());
    if (change == "pledge")
        p.w->findChild<QSpinBox *>("Pledge")->setValue(100);
    else if (change == "order")
        p.w->findChild<QComboBox *>("PlanOrder")->setCurrentIndex(1);
    else if (change == "cell")
        p.cards->item(0, 2)->setText(QStringLiteral("1600"));
    else if (change == "add")
        click(p.button("BtnAddCard"));
    else
        click(p.button("BtnRemoveCard"));
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QCOMPARE(p.w->findChild<QTableWidget *>("PlanResults")->rowCount(), 0);
}

void TestSnowballPlanner::aChangeDuringThePlanIsNotShownAsItsResult()
{
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    bool changed = false;
    p.platform.onPendingEvents = [&] {
        if (!changed) {
            changed = true;
            p.cards->item(0, 0)->setText(QStringLiteral("Renamed"));
        }
    };
    click(p.button("BtnPlanCalculate"));
    QVERIFY(changed);
    QCOMPARE(p.cards->item(0, 0)->text(), QString("Renamed")); // the reader's edit stays
    QCOMPARE(p.w->findChild<QTableWidget *>("PlanResults")->rowCount(), 0);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QVERIFY(p.label("PlanProgress")->text().contains(QStringLiteral("Calculate")));
}

void TestSnowballPlanner::closingTheWindowStopsThePlan()
{
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    int pauses = 0;
    p.platform.onPendingEvents = [&] {
        if (++pauses == 1)
            p.w->reject();
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(pauses, 1);
    QVERIFY(!p.w->result().Completed);
}

QTEST_MAIN(TestSnowballPlanner)
#include "tst_snowballplanner.moc"
