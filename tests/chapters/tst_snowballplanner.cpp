#include "CalculatorDriver.h"
#include "payoff/CalculatorInputs.h"
#include "schedule/SnowballPlanner.h"
#include "schedule/SnowballPlannerDebtChart.h"
#include "schedule/SnowballPlannerExtras.h"
#include "schedule/SnowballPlannerFile.h"

#include "chapters/TChapter_008.h"
#include "payoff/PayoffSchedule.h"
#include "schedule/ScheduleWindow.h"
#include "support/ModalWindow.h"
#include "support/TextFit.h"
#include "widgets/HoverGraph.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrinter>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using namespace CalculatorDriver;

namespace {

struct Planner {
    QTemporaryDir folder;
    FakePlatform platform;
    std::unique_ptr<SnowballPlanner> w;
    QTableView *cards = nullptr;

    Planner() { open(); }
    // A fresh window on the same data folder, as on the next visit.
    void open()
    {
        platform.dataFolder = folder.path();
        w.reset(); // the last visit's window lets go of the kept cards first
        w.reset(new SnowballPlanner(platform));
        cards = w->findChild<QTableView *>("PlanCards");
        activate(w.get());
    }

    QPushButton *button(const char *name) const { return w->findChild<QPushButton *>(name); }
    QLabel *label(const char *name) const { return w->findChild<QLabel *>(name); }
    QSpinBox *pledge() const { return w->findChild<QSpinBox *>("Pledge"); }
    QComboBox *order() const { return w->findChild<QComboBox *>("PlanOrder"); }
    // Every card paid alone at its own payment, instead of the issuer's minimum.
    void compareWithOwnPayments() const { w->findChild<QComboBox *>("PlanBaseline")->setCurrentIndex(0); }
    QTableView *table(const char *name) const { return w->findChild<QTableView *>(name); }
    int rows(const char *name) const { return table(name)->model()->rowCount(); }
    QString text(const char *name, int row, int column) const
    {
        return table(name)->model()->index(row, column).data().toString();
    }
    QString card(int row, int column) const { return text("PlanCards", row, column); }
    void setCard(int row, int column, const QString &text) const
    {
        cards->model()->setData(cards->model()->index(row, column), text);
    }
    void select(int row, int column) const { cards->setCurrentIndex(cards->model()->index(row, column)); }
    // Keys to whatever has the focus: the first key on a cell opens its
    // editor, which takes the rest.
    static void typeKeys(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // Types a row with the keys alone: each text, Enter, the right arrow.
    void typeRow(int row, const QStringList &texts)
    {
        select(row, 0);
        cards->setFocus();
        for (const QString &t : texts) {
            typeKeys(t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor commits and closes
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        }
    }
    // Sets a row's cells as if each were typed and left.
    void setRow(int row, const QStringList &texts)
    {
        while (rows("PlanCards") <= row)
            click(button("BtnAddCard"));
        for (int c = 0; c < texts.size(); ++c)
            setCard(row, c, texts[c]);
    }
    // Visa, Store, Discover and Amex: the four cards whose freed payments
    // once went to the wrong card.
    void setBudgetCards()
    {
        setRow(0, {"Visa", "22.9", "3200", "96"});
        setRow(1, {"Store", "26.99", "640", "25"});
        setRow(2, {"Discover", "15.5", "5400", "108"});
        setRow(3, {"Amex", "19.24", "1875", "56"});
    }
    QStringList column(const char *table, int column) const
    {
        QStringList out;
        for (int r = 0; r < rows(table); ++r)
            out << text(table, r, column);
        return out;
    }
    QString keptFile() const { return QDir(folder.path()).filePath(PlannerAutosaveName); }
};

} // namespace

class TestSnowballPlanner : public QObject {
    Q_OBJECT
private slots:
    void threeCardsTypedByKeysArePlanned();
    void aRefusedAmountKeepsItsTextAndNamesTheCell();
    void anEmptyFieldOfATypedRowStopsThePlan();
    void aStoreCardsRateIsPlannedAsTyped();
    void anAmountBeyondTheModelIsRefusedByCardAndColumn();
    void aPaymentThatCannotPayIsNamed();
    void theResultsListTheCardsAsTheyArePaidOff();
    void barsReadOutEveryRunByPointerAndKeyboard();
    void cardsMoveAndGo();
    void extraMoneyAndAPromotionArePlannedKeptAndScheduled();
    void scheduleShowsThePlanMonthByMonth();
    void chapterEightsLastPageOpensThePlanner();
    void chapterEightsCardsAreTheSample();
    void aLongPlanShowsItsProgressAndStops();
    void theOldPlanStaysOnlyThroughTheRunsFirstFrame();
    void theProgressLineTakesRoomOnlyWhileItSaysSomething();
    void stopDuringTheComparisonKeepsTheFinishedPlan();
    void theAloneColumnFollowsTheComparisonChosen();
    void aPlanThatChangesNothingSavesZero();
    void aChangeEmptiesThePlanShown_data();
    void aChangeEmptiesThePlanShown();
    void aChangeDuringThePlanIsNotShownAsItsResult();
    void closingTheWindowStopsThePlan();
    void escapeKeepsTheTypedCards();
    void theCardsComeBackOnTheNextVisit();
    void theFileKeepsPromotionsAndExtrasAndStillReadsVersionOne();
    void aFileThatCannotBeReadIsRefusedAndNothingIsLost_data();
    void aFileThatCannotBeReadIsRefusedAndNothingIsLost();
    void aDamagedKeptFileIsReportedAndMovedAsideWhole();
    void aKeptFileThatIsALinkIsNeverWrittenThrough();
    void aFifoAtTheKeptPlaceDoesNotHoldTheWindowUp();
    void openOnWhatIsNotAFileOfCardsAnswersAtOnce_data();
    void openOnWhatIsNotAFileOfCardsAnswersAtOnce();
    void aCloseThatCannotKeepTheCardsWarnsOnce();
    void saveAsAndOpenCarryTheCards();
    void aSaveAsThatCannotWriteSaysWhyAndKeepsTheEarlierFile_data();
    void aSaveAsThatCannotWriteSaysWhyAndKeepsTheEarlierFile();
    void theThreeOrdersSideBySideAreThreePlans();
    void aTargetMonthFindsTheSmallestPledge();
    void theResultsFitWithoutAScrollBarOfTheirOwn_data();
    void theResultsFitWithoutAScrollBarOfTheirOwn();
    void aCardIsTypedAsAForm();
    void aKeyTypedIntoASelectedCellIsKept_data();
    void aKeyTypedIntoASelectedCellIsKept();
    void twoWindowsOnOneDataFolderNeverOverwriteEachOther();
    void aLongCardNameIsShownWholeOrElidedAtItsEnd();
    void tabLeavesTheTableAndReachesEveryControl();
    void doubleTextOnASmallScreenScrollsTheWholeWindow();
    void cellEditorsAreNamedByCardAndColumn();
    void theDebtChartReadsAMonthByPointerAndKeys();
    void theDebtChartLooksAsIfDrawnThroughEveryMonth_data();
    void theDebtChartLooksAsIfDrawnThroughEveryMonth();
    void theDebtLinesAreLaidOutAgainOnlyWhenTheyChange();
    void plansOfSevenAndTwelveCardsPrint_data();
    void plansOfSevenAndTwelveCardsPrint();
    void aRefusedPrintLeavesAnEarlierFileUntouched();
};

namespace {

// Plans `cards` cards and prints the plan's schedule through the schedule
// window's Print... with the printer set up by `setUp`; returns the boxes shown.
QList<FakePlatform::Box> PrintPlan(Planner &p, int cards, const std::function<void(QPrinter &)> &setUp)
{
    for (int r = 0; r < cards; ++r)
        p.setRow(r, {QString("Card %1").arg(r + 1), QString::number(12 + r), QString::number(2000 + 1300 * r),
                     QString::number(60 + 40 * r)});
    p.pledge()->setValue(50);
    click(p.button("BtnPlanCalculate"));
    p.platform.onPrintDialog = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        setUp(printer);
        return true;
    };
    InspectModal<ScheduleWindow>(
        p.w.get(),
        [&](ScheduleWindow &window) {
            QTest::mouseClick(window.findChild<QPushButton *>("BtnPrint"), Qt::LeftButton);
        },
        [&] { click(p.button("BtnPlanSchedule")); });
    return p.platform.boxes;
}

int PdfPages(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives -1, so that a test asking for a least number of pages
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n")) + int(pdf.count("/Type /Page\r")) + int(pdf.count("/Type /Page/")) +
           int(pdf.count("/Type /Page ")) - int(pdf.count("/Type /Pages"));
}

// Finds a line by the name it has in the legend, or gives null. The cast is unchecked, so the name
// must belong to a line series.
QLineSeries *ChartLine(SnowballPlannerDebtChart *chart, const QString &name)
{
    for (QAbstractSeries *s : chart->chart()->series())
        if (s->name() == name)
            return static_cast<QLineSeries *>(s);
    return nullptr;
}

// The largest difference among the three colour channels, from 0 for equal colours to 255; the
// alpha channel is left out. Colours (10, 20, 30) and (13, 15, 30) differ by 5.
int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A line as drawn in one column of a picture: how much ink it puts there
// (each pixel's difference from the chart without the line) and where the
// middle of that ink lies.
struct InkColumn {
    // While a column is being read, `middle` holds the sum of ink times y; the division at the end
    // turns it into a mean. A column without ink keeps 0 in both.
    double ink = 0;
    double middle = 0;
};
// Both pictures must have the same size and contain the whole of `plot`. The entry at index 0
// belongs to the column plot.left(), and the last to plot.right().
QList<InkColumn> InkColumns(const QImage &picture, const QImage &ground, const QRect &plot)
{
    QList<InkColumn> columns;
    for (int x = plot.left(); x <= plot.right(); ++x) {
        InkColumn c;
        for (int y = plot.top(); y <= plot.bottom(); ++y) {
            // The difference serves as a weight, so a faint edge pixel counts little. Ink of 10 at
            // y 5 and 30 at y 6 gives 40 in all and a middle of (50 + 180) / 40 = 5.75, finer than
            // a whole pixel.
            const int ink = Difference(picture.pixel(x, y), ground.pixel(x, y));
            c.ink += ink;
            c.middle += double(ink) * y;
        }
        // An empty column is left at 0, which also avoids a division by zero.
        if (c.ink > 0)
            c.middle /= c.ink;
        columns << c;
    }
    return columns;
}

} // namespace

void TestSnowballPlanner::threeCardsTypedByKeysArePlanned()
{
    Planner p;
    click(p.button("BtnAddCard"));
    click(p.button("BtnAddCard"));
    QCOMPARE(p.rows("PlanCards"), 3);
    p.typeRow(0, {"Card 1", "19.8", "$1,544", "32"});
    p.typeRow(1, {"Card 5", "21%", "766", "$19.00"});
    p.typeRow(2, {"Card 4", "19.8", "833", "17"});
    QCOMPARE(p.card(1, 0), QString("Card 5"));
    QCOMPARE(p.card(1, 1), QString("21.00")); // shown as the calculators show a field
    QCOMPARE(p.card(0, 2), QString("1544.00"));
    QCOMPARE(p.card(1, 3), QString("19.00"));
    p.pledge()->setValue(25);
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.platform.boxes.isEmpty());
    // Highest rate first; equal rates keep the order typed.
    QCOMPARE(p.column("PlanResults", 0), (QStringList{"Card 5", "Card 1", "Card 4"}));
    QCOMPARE(p.column("PlanResults", 1), (QStringList{"1st", "2nd", "3rd"}));
    QCOMPARE(p.column("PlanResults", 3)[0], QString("20 payments of $44.00, then 1 of $41.54"));
    QVERIFY(p.column("PlanResults", 2)[1].startsWith("20 payments of $32.00, then 1 of $"));
    QVERIFY(p.column("PlanResults", 3)[1].startsWith("21 payments of $76.00, then 1 of $"));
    // The first payment is this month: June 1999 on the fake desktop.
    QCOMPARE(p.column("PlanResults", 4)[0], QString("February 2001 (month 21)"));
    QVERIFY(p.w->result().Completed);
    // The interest with the plan and without it and the saving, worked apart
    // from the program in exact fractions with the book's roundings (64-bit
    // working values, 40-bit kept ones): a cent above plain decimal
    // arithmetic, as 1.75 % a month is not exact in binary.
    const QString totals = p.label("PlanTotals")->text();
    for (const char *figure : {"$1,509.79", "$3,022.63", "$1,512.84"})
        QVERIFY2(totals.contains(QLatin1String(figure)), qPrintable(totals));
}

void TestSnowballPlanner::aRefusedAmountKeepsItsTextAndNamesTheCell()
{
    Planner p;
    p.typeRow(0, {"Store", "26.99", "-640", "25"});
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(p.platform.boxes[0].text,
             QString("Card 1 (Store), balance: \"-640\" is less than zero. Type the amount without a minus sign."));
    QCOMPARE(p.platform.beeps, 1);
    QCOMPARE(p.card(0, 2), QString("-640")); // what was typed stays
    QCOMPARE(p.card(0, 3), QString("25.00"));
    // Calculate reads it again, says so again and plans nothing.
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.platform.boxes.size(), 2);
    QCOMPARE(p.platform.boxes[1].text, p.platform.boxes[0].text);
    QCOMPARE(p.rows("PlanResults"), 0);
    QCOMPARE(p.cards->currentIndex().row(), 0);
    QCOMPARE(p.cards->currentIndex().column(), 2);
    // The refused text is open again and selected, to be typed over.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QCOMPARE(editor->text(), QString("-640"));
    QCOMPARE(editor->selectedText(), QString("-640"));
}

void TestSnowballPlanner::anEmptyFieldOfATypedRowStopsThePlan()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.setRow(1, {"", "", "", ""}); // an empty row is no card
    p.setRow(2, {"Store", "", "640", "25"});
    QVERIFY(p.platform.boxes.isEmpty()); // leaving a cell empty is no mistake yet
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].text,
             QString("Card 3 (Store), rate: nothing is typed. Type the card's annual percentage rate (0 for a card that "
                     "charges no interest), or empty the whole row to leave the card out."));
    QCOMPARE(p.rows("PlanResults"), 0);
    // A 0 typed there plans the card interest-free, the empty row left out.
    p.setCard(2, 1, "0");
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.column("PlanResults", 0), (QStringList{"Store", "Visa"}));
}

void TestSnowballPlanner::aStoreCardsRateIsPlannedAsTyped()
{
    Planner p;
    p.typeRow(0, {"Store card", "35.99", "1000", "50"});
    QVERIFY(p.platform.boxes.isEmpty());
    QCOMPARE(p.card(0, 1), QString("35.99"));
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QCOMPARE(p.w->result().Cards[0].Interest.value(), p.w->result().TotalInterest.value());
    QVERIFY(p.w->result().Months > 20); // 30 % would pay it sooner
}

void TestSnowballPlanner::anAmountBeyondTheModelIsRefusedByCardAndColumn()
{
    Planner p;
    p.setRow(0, {"Visa", "19.99", "99999999999", "180"});
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].text, QString("Card 1 (Visa), balance: \"99999999999\" is more than $21,474,836.47, "
                                               "the largest amount the planner works with."));
    QCOMPARE(p.card(0, 2), QString("99999999999")); // what was typed stays to be mended

    // The same from a file, when its cards are planned.
    const QString path = QDir(p.folder.path()).filePath("big.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"planner": "snowball cards", "version": 1, "cards": [{"name": "Store", "rate": "24.99", )"
               R"("balance": "2500", "payment": "1e308"}], "pledge": 0, "order": "my order", )"
               R"("start": {"year": 2027, "month": 1}})");
    file.close();
    p.platform.onOpenDialog = [&] { return path; };
    click(p.button("BtnOpenCards"));
    QCOMPARE(p.platform.boxes.size(), 1);
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.platform.boxes.size(), 2);
    QCOMPARE(p.platform.boxes[1].text, QString("Card 1 (Store), payment: \"1e308\" is more than $21,474,836.47, "
                                               "the largest amount the planner works with."));
    QVERIFY(!p.w->result().Completed);
}

void TestSnowballPlanner::aPaymentThatCannotPayIsNamed()
{
    Planner p;
    p.typeRow(0, {"Stuck", "30", "10000", "250"});
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.label("PlanMessage")->text(),
             QString("Card 1 (Stuck): a payment of $250.00 does not cover the first month's interest; the smallest "
                     "payment that pays this card off is $250.01."));
    QCOMPARE(p.rows("PlanResults"), 0);
}

void TestSnowballPlanner::theResultsListTheCardsAsTheyArePaidOff()
{
    Planner p;
    p.setBudgetCards();
    p.order()->setCurrentIndex(2); // my order
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.column("PlanResults", 0), (QStringList{"Store", "Amex", "Visa", "Discover"}));
    QCOMPARE(p.column("PlanResults", 1), (QStringList{"2nd", "4th", "1st", "3rd"}));
    QCOMPARE(p.column("PlanResults", 4),
             (QStringList{"August 2002 (month 39)", "June 2003 (month 49)", "July 2003 (month 50)",
                          "May 2004 (month 60)"}));
    QVERIFY(p.label("PlanTotals")->text().startsWith("With the plan: debt-free in May 2004, 60 months (5 Yr 0 Mo), "
                                                     "interest $5,974.61"));
    // A screen reader hears each figure with its card and column, and the
    // totals' text as well as what they are.
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(p.table("PlanResults"))->tableInterface();
    QCOMPARE(cells->cellAt(3, 4)->text(QAccessible::Name), QString("Discover, Paid Off: May 2004 (month 60)"));
    QAccessibleInterface *totals = QAccessible::queryAccessibleInterface(p.label("PlanTotals"));
    QCOMPARE(totals->text(QAccessible::Name), QString("Totals with and without the plan"));
    QCOMPARE(totals->text(QAccessible::Description), p.label("PlanTotals")->text());
}

void TestSnowballPlanner::barsReadOutEveryRunByPointerAndKeyboard()
{
    Planner p;
    p.setBudgetCards();
    p.order()->setCurrentIndex(2);
    click(p.button("BtnPlanCalculate"));
    QWidget *visa = p.w->findChild<QWidget *>("PlanBar1Snowball");
    QWidget *store = p.w->findChild<QWidget *>("PlanBar2Own");
    QVERIFY(visa && store);
    // Scrolled into view below the headline and the results, as a reader would.
    p.w->findChild<QScrollArea *>("PlanResultsScroll")->ensureWidgetVisible(visa);
    QTest::mouseMove(visa->parentWidget(), visa->geometry().center());
    QTRY_COMPARE(p.label("PlanNum1")->text(), QString("38"));
    QCOMPARE(p.label("PlanPmt1")->text(), QString("$96.00"));
    QCOMPARE(p.label("PlanNum2")->text(), QString("1"));
    QCOMPARE(p.label("PlanPmt2")->text(), QString("$89.68"));
    // The runs between the first and the last are read out too.
    QCOMPARE(p.label("PlanRuns")->text(), QString("38 payments of $96.00, then 1 of $107.12, then 9 of $121.00, then 1 "
                                                  "of $155.15, then 1 of $89.68"));
    QVERIFY(p.label("PlanNum1")->isVisible());
    // The keyboard: a focused bar reads out as a pointed one.
    store->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(p.label("PlanNum1")->text(), QString("38"));
    QCOMPARE(p.label("PlanPmt1")->text(), QString("$25.00"));
    QCOMPARE(p.label("PlanPmt2")->text(), QString("$13.88"));
    QCOMPARE(store->accessibleName(), QString("Store, at its own payment: 38 payments of $25.00, then 1 of $13.88"));
}

void TestSnowballPlanner::cardsMoveAndGo()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"A", "18", "500", "20"});
    p.typeRow(1, {"B", "18", "900", "30"});
    p.order()->setCurrentIndex(2); // my order
    p.select(1, 0);
    click(p.button("BtnMoveUp"));
    QCOMPARE(p.card(0, 0), QString("B"));
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(p.column("PlanResults", 0), (QStringList{"A", "B"})); // A, second in line, is paid off first
    QCOMPARE(p.column("PlanResults", 1), (QStringList{"2nd", "1st"}));
    p.select(0, 0);
    click(p.button("BtnRemoveCard"));
    QCOMPARE(p.rows("PlanCards"), 1);
    QCOMPARE(p.card(0, 0), QString("A"));
    QCOMPARE(p.rows("PlanResults"), 0); // a change empties the results
    for (int i = 0; i < 20; ++i)
        click(p.button("BtnAddCard"));
    QCOMPARE(p.rows("PlanCards"), MaximumPlanCards);
}

void TestSnowballPlanner::extraMoneyAndAPromotionArePlannedKeptAndScheduled()
{
    Planner p;
    // The first payment is June 1999 on the fake desktop: 0 % for 7 months.
    p.setRow(0, {"Transfer", "24.99", "6400", "160", "0", "December 1999"});
    p.setRow(1, {"Visa", "19.99", "9000", "180"});
    QVERIFY(p.platform.boxes.isEmpty());
    const auto set = [](QDateEdit *edit, int year, int month) { edit->setDate(QDate(year, month, 1)); };
    QVERIFY(InspectModal<SnowballPlannerExtras>(
        p.w.get(),
        [&](SnowballPlannerExtras &extras) {
            extras.findChild<QDoubleSpinBox *>("LumpSumAmount")->setValue(1250.55);
            set(extras.findChild<QDateEdit *>("LumpSumMonth"), 1999, 9);
            QTest::mouseClick(extras.findChild<QPushButton *>("BtnAddLumpSum"), Qt::LeftButton);
            extras.findChild<QSpinBox *>("PledgeChangeAmount")->setValue(190);
            set(extras.findChild<QDateEdit *>("PledgeChangeMonth"), 2000, 1);
            QTest::mouseClick(extras.findChild<QPushButton *>("BtnAddPledgeChange"), Qt::LeftButton);
            auto *lines = extras.findChild<QListWidget *>("PlanExtras");
            QCOMPARE(lines->count(), 2);
            QCOMPARE(lines->item(0)->text(), QString("Pledge money $190 a month from January 2000"));
            QCOMPARE(lines->item(1)->text(), QString("One-time payment of $1,250.55 in September 1999"));
            // A payment of nothing is refused, and nothing is added.
            extras.findChild<QDoubleSpinBox *>("LumpSumAmount")->setValue(0);
            QTest::mouseClick(extras.findChild<QPushButton *>("BtnAddLumpSum"), Qt::LeftButton);
            QCOMPARE(lines->count(), 2);
            QCOMPARE(p.platform.boxes.size(), 1);
            lines->setCurrentRow(0);
            QTest::mouseClick(extras.findChild<QPushButton *>("BtnRemoveExtra"), Qt::LeftButton);
            QCOMPARE(lines->count(), 1);
        },
        [&] { click(p.button("BtnExtraMoney")); }));
    QCOMPARE(p.w->entries().LumpSums.size(), std::size_t(1));
    QVERIFY(p.w->entries().PledgeChanges.empty());
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.label("PlanHeadline")->isVisible());
    QVERIFY2(p.label("PlanHeadline")->text().startsWith("Highest rate first: debt-free in "),
             qPrintable(p.label("PlanHeadline")->text()));
    QVERIFY(p.label("PlanTotals")->text().contains("Paying only the issuer's minimum: "));
    // The month of the one-time payment is the month in the schedule.
    QVERIFY(InspectModal<ScheduleWindow>(
        p.w.get(),
        [&](ScheduleWindow &window) {
            auto *table = window.findChild<QTableView *>("ScheduleTable");
            QCOMPARE(table->model()->columnCount(), 7); // month, two cards' payment and balance, one-time, interest
            QCOMPARE(table->model()->headerData(5, Qt::Horizontal).toString(), QString("One-Time"));
            QCOMPARE(table->model()->index(3, 5).data().toString(), QString("1,250.55"));
            QCOMPARE(table->model()->index(2, 5).data().toString(), QString());
        },
        [&] { click(p.button("BtnPlanSchedule")); }));
    // Kept and restored on the next visit.
    p.open();
    QCOMPARE(p.w->entries().LumpSums.size(), std::size_t(1));
    QCOMPARE(p.w->entries().Rows[0][PlannerColumn::PromoLast], std::string("December 1999"));
}

void TestSnowballPlanner::scheduleShowsThePlanMonthByMonth()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"Card 5", "21", "766", "19"});
    p.typeRow(1, {"Card 1", "19.8", "1544", "32"});
    p.pledge()->setValue(25);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.button("BtnPlanSchedule")->isEnabled());
    const QString csv = QDir(p.folder.path()).filePath("plan.csv");
    p.platform.onSaveDialog = [&](const QString &) { return csv; };
    const bool opened = InspectModal<ScheduleWindow>(
        p.w.get(),
        [&](ScheduleWindow &window) {
            QCOMPARE(window.findChild<QLabel *>("FigureLabel1_2")->text(), QString("Interest Paid"));
            QCOMPARE(window.findChild<QLabel *>("Figure1_2")->text(), QString("$938.98"));
            QCOMPARE(window.findChild<QLabel *>("Figure2_2")->text(), QString("$2,138.61"));
            auto *table = window.findChild<QTableView *>("ScheduleTable");
            QCOMPARE(table->model()->columnCount(), 6); // month, two cards' payment and balance, interest
            QCOMPARE(table->model()->index(0, 1).data().toString(), QString("44.00"));
            QCOMPARE(table->model()->index(0, 3).data().toString(), QString("32.00"));
            QTest::mouseClick(window.findChild<QPushButton *>("BtnSaveCsv"), Qt::LeftButton);
        },
        [&] { click(p.button("BtnPlanSchedule")); });
    QVERIFY(opened);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    QCOMPARE(lines[0], QString("Month,Date,Card 5 Payment,Card 5 Balance,Card 1 Payment,Card 1 Balance,Interest"));
    QCOMPARE(lines.size(), 43 + 2); // a header, 43 months and the empty text after the last CR LF
    QVERIFY(lines[1].startsWith("1,June 1999,44.00,")); // the first payment this month
    QVERIFY(lines[22].startsWith("22,March 2001,,,"));  // Card 5 is paid off in month 21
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
    int rows = 0;
    QVERIFY(InspectModal<SnowballPlanner>(
        &w, [&](SnowballPlanner &planner) { rows = planner.findChild<QTableView *>("PlanCards")->model()->rowCount(); },
        [&] { click(button); }));
    QCOMPARE(rows, 1);
}

void TestSnowballPlanner::chapterEightsCardsAreTheSample()
{
    Planner p;
    click(p.button("BtnSampleCards"));
    // These balances are the book's, to the cent, so the sample can be followed alongside the
    // chapter.
    QCOMPARE(p.column("PlanCards", 2), (QStringList{"1543.68", "2100.00", "1784.32", "832.91", "765.72"}));
    p.pledge()->setValue(50);
    click(p.button("BtnPlanCalculate"));
    // The $50 graph of chapter 8: Card 5 first with 12 payments of $69.
    QCOMPARE(p.column("PlanResults", 0), (QStringList{"Card 5", "Card 1", "Card 4", "Card 2", "Card 3"}));
    // Card 5 pays its own 19 and the pledge of 50, which makes the 69.
    QCOMPARE(p.column("PlanResults", 3)[0], QString("12 payments of $69.00, then 1 of $30.93"));
    QVERIFY(p.label("PlanTotals")->text().contains("interest $2,619.90"));
    // The note names the two last payments that differ from the chapter's.
    QVERIFY(p.w->findChild<QLabel *>("PlanNote")->text().contains("($88 for $87.45 and $95 for $95.55, with $25"));
}

void TestSnowballPlanner::aLongPlanShowsItsProgressAndStops()
{
    // First as where the focused Calculate cannot say its new description.
    SpokenNotice::assumeFocusSpeaksItsChanges(false);
    const auto bridge = qScopeGuard([] { SpokenNotice::assumeFocusSpeaksItsChanges(std::nullopt); });
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    QStringList seen;
    p.button("BtnPlanCalculate")->setFocus();
    p.platform.onPendingEvents = [&] {
        seen << p.label("PlanProgress")->text();
        // Calculate keeps the focus; pressed again it starts no second plan.
        QCOMPARE(QApplication::focusWidget(), p.button("BtnPlanCalculate"));
        QTest::keyClick(p.button("BtnPlanCalculate"), Qt::Key_Space);
        if (seen.size() == 2) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier); // Stop by its key
            // pressed as an animated click, released 100 ms later
            QVERIFY(QTest::qWaitFor([&] { return !p.button("BtnPlanStop")->isDown(); }));
        }
        p.platform.now += 16; // a frame passes between reports
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(seen, (QStringList{"Planning... month 84", "Planning... month 168"}));
    QCOMPARE(QApplication::focusWidget(), p.button("BtnPlanCalculate"));
    // What the run came to is said through the window's notice, and kept on
    // Calculate, without the stars.
    const auto spoken = [&] { return p.w->findChild<SpokenNotice *>()->message(); };
    QCOMPARE(spoken(), QString("Calculation Aborted by User"));
    QCOMPARE(p.button("BtnPlanCalculate")->accessibleDescription(), spoken());
    QVERIFY(!p.w->result().Completed);
    QCOMPARE(p.label("PlanProgress")->text(), QString(" ** Calculation Aborted by User ** "));
    QCOMPARE(p.rows("PlanResults"), 0);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QVERIFY(p.button("BtnPlanCalculate")->isEnabled());
    // Without Stop the same plan runs to its end. The clock now stands
    // still: within one frame input is let run once, however many reports
    // the plan makes.
    p.platform.onPendingEvents = nullptr;
    const int pauses = p.platform.pendingEventCalls;
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.w->result().Months > 2 * PlanProgressMonths);
    QCOMPARE(p.platform.pendingEventCalls - pauses, 1);
    QVERIFY(spoken().startsWith(p.label("PlanHeadline")->text() + "\nPaid off first: Slow, "));
    QVERIFY(spoken().endsWith(p.label("PlanTotals")->text()));
    // Stop reached by Tab from Calculate, and pressed: the focus is back on
    // Calculate when the run ends.
    p.platform.onPendingEvents = [&] {
        if (QApplication::focusWidget() == p.button("BtnPlanCalculate")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), p.button("BtnPlanStop"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    };
    click(p.button("BtnPlanCalculate"));
    QVERIFY(!p.w->result().Completed);
    QCOMPARE(QApplication::focusWidget(), p.button("BtnPlanCalculate"));
    // Where it can, the figures are heard from Calculate, and the notice
    // does not say them a second time.
    SpokenNotice::assumeFocusSpeaksItsChanges(true);
    p.platform.onPendingEvents = nullptr;
    const QString toldBefore = spoken();
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.button("BtnPlanCalculate")->accessibleDescription().endsWith(p.label("PlanTotals")->text()));
    QCOMPARE(spoken(), toldBefore);
}

void TestSnowballPlanner::theOldPlanStaysOnlyThroughTheRunsFirstFrame()
{
    // A plan done within a frame goes from the old results to the new ones;
    // one that runs on shows the results emptied from its second frame, so
    // the old plan is never shown as the new one's.
    Planner p;
    p.setRow(0, {"Slow", "30", "10000", "250.01"});
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QList<int> shownRows;
    QStringList totals;
    p.platform.onPendingEvents = [&] {
        shownRows << p.rows("PlanResults");
        totals << p.label("PlanTotals")->text();
        if (shownRows.size() == 2)
            click(p.button("BtnPlanStop"));
        p.platform.now += 16;
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(shownRows, (QList<int>{1, 0}));
    QVERIFY(!totals[0].isEmpty());
    QVERIFY(totals[1].isEmpty());
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
}

void TestSnowballPlanner::theProgressLineTakesRoomOnlyWhileItSaysSomething()
{
    Planner p;
    QLabel *progress = p.label("PlanProgress");
    QVERIFY(!progress->isVisible());
    p.setRow(0, {"Slow", "30", "10000", "250.01"});
    // From the frame that empties the results to the run's end the line
    // stands still, so nothing below it moves while the plan runs.
    QList<QRect> during;
    p.platform.onPendingEvents = [&] {
        QApplication::processEvents();
        if (progress->isVisible())
            during << progress->geometry();
        if (during.size() == 3) {
            click(p.button("BtnPlanStop"));
        }
        p.platform.now += 16;
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(during.size(), 3);
    QCOMPARE(during.count(during.front()), 3);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->text(), QString(" ** Calculation Aborted by User ** "));
    // A plan whose comparison was made leaves nothing to say.
    p.platform.onPendingEvents = nullptr;
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(!progress->isVisible());
}

void TestSnowballPlanner::stopDuringTheComparisonKeepsTheFinishedPlan()
{
    Planner p;
    p.setRow(0, {"Big", "0", "21474836.47", "0.01"});
    p.pledge()->setValue(100000);
    bool stopped = false;
    p.platform.onPendingEvents = [&] {
        if (!stopped && p.label("PlanProgress")->text().startsWith("Comparing")) {
            stopped = true;
            click(p.button("BtnPlanStop"));
        }
        p.platform.now += 16;
    };
    click(p.button("BtnPlanCalculate"));
    QVERIFY(stopped);
    QVERIFY(p.w->result().Completed);
    QCOMPARE(p.column("PlanResults", 4), (QStringList{"April 2017 (month 215)"}));
    QCOMPARE(p.label("PlanProgress")->text(),
             QString("The comparison with paying only the issuer's minimum was stopped; the plan above is complete."));
    QVERIFY(p.label("PlanTotals")->text().startsWith("With the plan: debt-free in April 2017"));
    QVERIFY(!p.label("PlanTotals")->text().contains("saved"));
    QVERIFY(p.button("BtnPlanSchedule")->isEnabled());
}

void TestSnowballPlanner::theAloneColumnFollowsTheComparisonChosen()
{
    // Chapter 2's card: 183 months and $2,487.89 paid only the minimum.
    Planner p;
    p.setRow(0, {"Card 2", "17.9", "2100", "53"});
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    auto *results = p.w->findChild<QTableView *>("PlanResults");
    QCOMPARE(results->model()->headerData(6, Qt::Horizontal).toString(), QString("Minimum Only"));
    QCOMPARE(p.column("PlanResults", 6), (QStringList{"183 months, $2,487.89"}));
    // The same plan against the card at its own $53 a month.
    p.compareWithOwnPayments();
    QCOMPARE(results->model()->headerData(6, Qt::Horizontal).toString(), QString("Alone"));
    QCOMPARE(p.column("PlanResults", 6), (QStringList{"61 months, $1,100.63"}));
}

void TestSnowballPlanner::aPlanThatChangesNothingSavesZero()
{
    Planner p;
    for (int r = 0; r < MaximumPlanCards; ++r)
        p.setRow(r, {"Card", "19.8", "1543.68", "32"});
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.label("PlanTotals")->text().endsWith("Interest saved: $0.00"));
}

void TestSnowballPlanner::aChangeEmptiesThePlanShown_data()
{
    QTest::addColumn<QString>("change");
    // Each row names one kind of change and is also the name of the test row, so a failure tells
    // which change was missed.
    for (const char *c : {"pledge", "order", "start", "cell", "add", "remove"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestSnowballPlanner::aChangeEmptiesThePlanShown()
{
    // A plan shown belongs to the cards, pledge, order and start it was made with.
    QFETCH(QString, change);
    Planner p;
    click(p.button("BtnAddCard"));
    p.typeRow(0, {"Card 1", "19.8", "1544", "32"});
    p.typeRow(1, {"Card 5", "21", "766", "19"});
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Completed);
    QVERIFY(p.button("BtnPlanSchedule")->isEnabled());
    if (change == "pledge")
        p.pledge()->setValue(100);
    else if (change == "order")
        p.order()->setCurrentIndex(1);
    else if (change == "start")
        p.w->findChild<QDateEdit *>("PlanStart")->setDate(QDate(2030, 1, 1));
    else if (change == "cell")
        p.setCard(0, 2, QStringLiteral("1600"));
    else if (change == "add")
        click(p.button("BtnAddCard"));
    else
        click(p.button("BtnRemoveCard"));
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QCOMPARE(p.rows("PlanResults"), 0);
    QVERIFY(!p.table("PlanOrders")->isVisible());
}

void TestSnowballPlanner::aChangeDuringThePlanIsNotShownAsItsResult()
{
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    bool changed = false;
    p.platform.onPendingEvents = [&] {
        if (!changed) {
            changed = true;
            p.setCard(0, 0, QStringLiteral("Renamed"));
        }
    };
    click(p.button("BtnPlanCalculate"));
    QVERIFY(changed);
    QCOMPARE(p.card(0, 0), QString("Renamed")); // the reader's edit stays
    QCOMPARE(p.rows("PlanResults"), 0);
    QVERIFY(!p.button("BtnPlanSchedule")->isEnabled());
    QVERIFY(p.label("PlanProgress")->text().contains(QStringLiteral("Calculate")));
}

void TestSnowballPlanner::closingTheWindowStopsThePlan()
{
    Planner p;
    p.typeRow(0, {"Slow", "30", "10000", "250.01"});
    int pauses = 0;
    p.platform.onPendingEvents = [&] {
        // Closes the window in the middle of its own run. The unique_ptr still holds the closed
        // window, so its result can be read afterwards.
        if (++pauses == 1)
            p.w->reject();
    };
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(pauses, 1);
    // The plan is given up with the window and not carried to its end behind it.
    QVERIFY(!p.w->result().Completed);
}

void TestSnowballPlanner::escapeKeepsTheTypedCards()
{
    Planner p;
    p.select(0, 0);
    p.cards->setFocus();
    p.typeKeys("Visa");
    // The first Escape ends the cell's edit and keeps its text; the second
    // closes the window, the card kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(p.card(0, 0), QString("Visa"));
    QVERIFY(p.w->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!p.w->isVisible());
    QVERIFY(p.platform.boxes.isEmpty());
    p.open();
    QCOMPARE(p.card(0, 0), QString("Visa"));
}

void TestSnowballPlanner::theCardsComeBackOnTheNextVisit()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "$3,200", "96"});
    p.setRow(1, {"Store", "26.99", "640", ""}); // half typed
    p.pledge()->setValue(40);
    p.order()->setCurrentIndex(1);
    p.w->findChild<QDateEdit *>("PlanStart")->setDate(QDate(2027, 3, 1));
    p.w->findChild<QDateEdit *>("PlanTarget")->setDate(QDate(2029, 12, 1));
    const PlannerEntries typed = p.w->entries();
    QCOMPARE(typed.Rows[0][PlannerColumn::Balance], std::string("3200.00"));
    p.w->accept();
    p.open();
    QVERIFY(p.w->entries() == typed);
    QCOMPARE(p.column("PlanCards", 0), (QStringList{"Visa", "Store"}));
    QCOMPARE(p.card(1, 3), QString(""));
    QCOMPARE(p.pledge()->value(), 40);
    QCOMPARE(p.order()->currentIndex(), 1);
    QCOMPARE(p.w->findChild<QDateEdit *>("PlanStart")->date(), QDate(2027, 3, 1));
    QCOMPARE(p.w->findChild<QDateEdit *>("PlanTarget")->date(), QDate(2029, 12, 1));
    QVERIFY(p.platform.boxes.isEmpty());
}

void TestSnowballPlanner::theFileKeepsPromotionsAndExtrasAndStillReadsVersionOne()
{
    PlannerEntries e;
    e.Rows = {PlannerRow{{"Transfer", "24.99", "6400", "130", "0", "December 2027"}},
              PlannerRow{{"Visa", "19.99", "9000", "180", "", ""}}};
    e.Pledge = 40;
    e.Order = PlanOrder::SmallestBalance;
    e.Start = {2027, 1};
    e.LumpSums = {{{2027, 4}, 125055}, {{2028, 4}, 300000}};
    e.PledgeChanges = {{{2027, 9}, 190}};
    e.Baseline = PlanBaseline::OwnPayments;
    const PlannerFileRead again = ReadPlannerFile(PlannerFileBytes(e));
    QVERIFY2(again.Entries, qPrintable(again.Error));
    QVERIFY(*again.Entries == e);

    // A file of the version before: no promotional cells, no extras.
    const PlannerFileRead one = ReadPlannerFile(
        R"({"planner": "snowball cards", "version": 1, "cards": [{"name": "Visa", "rate": "19.99", )"
        R"("balance": "9000", "payment": "180"}], "pledge": 5, "order": "my order", )"
        R"("start": {"year": 2027, "month": 1}})");
    QVERIFY2(one.Entries, qPrintable(one.Error));
    QCOMPARE(one.Entries->Rows.size(), std::size_t(1));
    QCOMPARE(one.Entries->Rows[0][PlannerColumn::Payment], std::string("180"));
    QCOMPARE(one.Entries->Rows[0][PlannerColumn::PromoApr], std::string());
    QVERIFY(one.Entries->LumpSums.empty() && one.Entries->PledgeChanges.empty());
    QVERIFY(one.Entries->Baseline == PlanBaseline::IssuerMinimum);
}

void TestSnowballPlanner::aFileThatCannotBeReadIsRefusedAndNothingIsLost_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut short") << QByteArray(R"({"planner": "snowball cards", "version": 1, "cards": [)")
                               << "The file is damaged (";
    QTest::newRow("newer") << QByteArray(R"({"planner": "snowball cards", "version": 3, "cards": []})")
                           << "The file was written by a newer version of the planner (file version 3; this one "
                              "reads version 2), so its cards cannot be read safely.";
    QTest::newRow("version 1e10") << QByteArray(R"({"planner": "snowball cards", "version": 1e10, "cards": []})")
                                  << "The file was written by a newer version of the planner (file version "
                                     "10000000000; this one reads version 2), so its cards cannot be read safely.";
    QByteArray thirteen = R"({"planner": "snowball cards", "version": 1, "cards": [)";
    for (int i = 0; i < MaximumPlanCards + 1; ++i)
        thirteen += QByteArray(i ? ", " : "") + R"({"name": "", "rate": "", "balance": "", "payment": ""})";
    thirteen += R"(], "pledge": 0, "order": "my order", "start": {"year": 2026, "month": 1}})";
    QTest::newRow("13 cards") << thirteen
                              << "The file holds 13 cards, more than 12 cards, which is as many as the planner takes, "
                                 "so its cards cannot be read.";
    QTest::newRow("another file") << QByteArray(R"({"name": "x"})")
                                  << "The file does not hold cards of the snowball planner.";
    QTest::newRow("bad pledge")
        << QByteArray(R"({"planner": "snowball cards", "version": 1, "cards": [{"name": "", "rate": "", )"
                      R"("balance": "", "payment": ""}], "pledge": -5, "order": "my order", )"
                      R"("start": {"year": 2026, "month": 1}})")
        << "The file is damaged (the pledge), so its cards cannot be read.";
}

void TestSnowballPlanner::aFileThatCannotBeReadIsRefusedAndNothingIsLost()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    const PlannerEntries before = p.w->entries();
    const QString path = QDir(p.folder.path()).filePath("other.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    p.platform.onOpenDialog = [&] { return path; };
    click(p.button("BtnOpenCards"));
    QCOMPARE(p.platform.boxes.size(), 1);
    QVERIFY2(p.platform.boxes[0].text.startsWith(message), qPrintable(p.platform.boxes[0].text));
    QVERIFY(p.platform.boxes[0].text.endsWith("The cards on screen are left as they are."));
    QVERIFY(p.w->entries() == before);
    QCOMPARE(p.card(0, 0), QString("Visa"));
}

void TestSnowballPlanner::aDamagedKeptFileIsReportedAndMovedAsideWhole()
{
    Planner p;
    p.w.reset();
    p.platform.date = QDate(2027, 1, 3);
    const QByteArray damaged = R"({"planner": "snowball cards", "version": 1, "cards": [{"name": "Vi)";
    QFile file(p.keptFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    p.open();
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].kind, FakePlatform::Box::Error);
    const QString aside = QDir(p.folder.path()).filePath("snowball-cards.refused-2027-01-03.json");
    QVERIFY(p.platform.boxes[0].text.startsWith("Your cards kept from last time could not be restored.\n\nThe file is "
                                                "damaged ("));
    QVERIFY(p.platform.boxes[0].text.contains("moved aside to " + QDir::toNativeSeparators(aside)));
    QCOMPARE(p.rows("PlanCards"), 1);
    p.setRow(0, {"V"}); // the first key typed keeps the new cards, beside the old file
    QFile moved(aside);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), damaged);
    QVERIFY(ReadPlannerFileAt(p.platform, p.keptFile()).Entries);
}

void TestSnowballPlanner::aKeptFileThatIsALinkIsNeverWrittenThrough()
{
    Planner p;
    p.w.reset();
    const QByteArray passwd = "root:x:0:0:root:/root:/bin/bash\n";
    const QString decoy = QDir(p.folder.path()).filePath("passwd");
    QFile file(decoy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(passwd);
    file.close();
    QVERIFY(QFile::link(decoy, p.keptFile()));
    p.open();
    QCOMPARE(p.platform.boxes.size(), 1);
    QVERIFY2(p.platform.boxes[0].text.contains(QDir::toNativeSeparators(p.keptFile()) + " is a symbolic link"),
             qPrintable(p.platform.boxes[0].text));
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    QTest::keyClick(p.w.get(), Qt::Key_Escape); // the close says the cards were not kept, and why
    QCOMPARE(p.platform.boxes.size(), 2);
    QVERIFY2(p.platform.boxes[1].text.startsWith("Your cards could not be kept. " +
                                                 QDir::toNativeSeparators(p.keptFile()) + " is a symbolic link"),
             qPrintable(p.platform.boxes[1].text));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), passwd);
    QVERIFY(QFileInfo(p.keptFile()).isSymLink());
}

void TestSnowballPlanner::aFifoAtTheKeptPlaceDoesNotHoldTheWindowUp()
{
    Planner p;
    p.w.reset();
    QVERIFY(::mkfifo(QFile::encodeName(p.keptFile()).constData(), 0600) == 0);
    QElapsedTimer clock;
    clock.start();
    p.open();
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(p.platform.boxes.size(), 1);
    QVERIFY(p.platform.boxes[0].text.contains("is a named pipe (FIFO), not an ordinary file"));
    p.setRow(0, {"Visa"});
    QVERIFY(QFileInfo(p.keptFile()).exists() && !QFileInfo(p.keptFile()).isFile());
}

void TestSnowballPlanner::openOnWhatIsNotAFileOfCardsAnswersAtOnce_data()
{
    QTest::addColumn<QString>("target"); // empty: a 100 MB file holding one card's name
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << "fifo" << "is a named pipe (FIFO), not an ordinary file";
    QTest::newRow("/dev/zero") << "/dev/zero" << "is a device, not an ordinary file";
    QTest::newRow("100 MB") << "" << "is larger than any file the book reads";
}

void TestSnowballPlanner::openOnWhatIsNotAFileOfCardsAnswersAtOnce()
{
    QFETCH(QString, target);
    QFETCH(QString, why);
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    QString path = target;
    if (target == "fifo") {
        path = QDir(p.folder.path()).filePath("cards.json");
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (target.isEmpty()) {
        path = QDir(p.folder.path()).filePath("big.json");
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(R"({"planner": "snowball cards", "version": 1, "cards": [{"name": ")");
        big.write(QByteArray(100 * 1000 * 1000, 'n'));
        big.write(R"(", "rate": "1", "balance": "2", "payment": "3"}], "pledge": 0, "order": "my order",
                     "start": {"year": 2027, "month": 1}})");
    }
    p.platform.onOpenDialog = [&] { return path; };
    QElapsedTimer clock;
    clock.start();
    click(p.button("BtnOpenCards"));
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(p.platform.boxes.size(), 1);
    QVERIFY2(p.platform.boxes[0].text.startsWith(QDir::toNativeSeparators(path) + " " + why),
             qPrintable(p.platform.boxes[0].text));
    QVERIFY(p.platform.boxes[0].text.endsWith("\n\nThe cards on screen are left as they are."));
    QCOMPARE(p.card(0, 0), QString("Visa"));
}

void TestSnowballPlanner::aCloseThatCannotKeepTheCardsWarnsOnce()
{
    Planner p;
    p.platform.filesFailAfterBytes = 0; // a full disk
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    QTest::keyClick(p.w.get(), Qt::Key_Escape);
    QVERIFY(p.w->isVisible()); // the first close says why it stays open
    QCOMPARE(p.platform.boxes.size(), 1);
    QCOMPARE(p.platform.boxes[0].text,
             QString("Your cards could not be kept. The disk is full.\n\nUse Save As... to keep them in a file of your "
                     "own, or close the window again to leave without keeping them."));
    QCOMPARE(p.card(0, 0), QString("Visa"));
    QTest::keyClick(p.w.get(), Qt::Key_Escape);
    QVERIFY(!p.w->isVisible());
    QCOMPARE(p.platform.boxes.size(), 1);
}

void TestSnowballPlanner::aSaveAsThatCannotWriteSaysWhyAndKeepsTheEarlierFile_data()
{
    // An empty target stands for a file made in the temporary folder, the case in which earlier
    // cards could be lost. The device has no earlier contents to compare.
    QTest::addColumn<QString>("target"); // empty: a file of the reader's that holds earlier cards
    QTest::addColumn<int>("failAfterBytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << "" << 0 << "The disk is full.";
    // The device /dev/full exists on Linux. The refusal is expected because of what kind of file
    // it is, so no failing write is arranged for it.
    QTest::newRow("a device") << "/dev/full" << -1 << "/dev/full is not an ordinary file";
}

void TestSnowballPlanner::aSaveAsThatCannotWriteSaysWhyAndKeepsTheEarlierFile()
{
    QFETCH(QString, target);
    QFETCH(int, failAfterBytes);
    QFETCH(QString, reason);
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    const QByteArray earlier = R"({"planner": "snowball cards", "version": 1, "cards": []})";
    const QString path = target.isEmpty() ? QDir(p.folder.path()).filePath("mine.json") : target;
    if (target.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    p.platform.filesFailAfterBytes = failAfterBytes;
    p.platform.onSaveDialog = [&](const QString &) { return path; };
    click(p.button("BtnSaveCardsAs"));
    QCOMPARE(p.platform.boxes.size(), 1);
    const QString text = p.platform.boxes[0].text;
    QVERIFY2(text.startsWith("The cards could not be saved to " + path + ".\n"), qPrintable(text));
    QVERIFY2(text.section('\n', 1).startsWith(reason), qPrintable(text));
    QCOMPARE(p.card(0, 0), QString("Visa"));
    if (target.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(QDir(p.folder.path()).entryList({"mine.json*"}), QStringList{"mine.json"}); // no half file left
    }
}

void TestSnowballPlanner::saveAsAndOpenCarryTheCards()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.pledge()->setValue(25);
    const QString path = QDir(p.folder.path()).filePath("mine.json");
    p.platform.onSaveDialog = [&](const QString &) { return path; };
    click(p.button("BtnSaveCardsAs"));
    const PlannerEntries saved = p.w->entries();
    p.setRow(0, {"Amex", "19.24", "1875", "56"});
    p.pledge()->setValue(0);
    p.platform.onOpenDialog = [&] { return path; };
    click(p.button("BtnOpenCards"));
    QVERIFY(p.platform.boxes.isEmpty());
    QVERIFY(p.w->entries() == saved);
    QCOMPARE(p.card(0, 0), QString("Visa"));
    QCOMPARE(p.pledge()->value(), 25);
}

void TestSnowballPlanner::theThreeOrdersSideBySideAreThreePlans()
{
    Planner p;
    p.setBudgetCards();
    p.pledge()->setValue(30);
    p.order()->setCurrentIndex(1);
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QTableView *orders = p.table("PlanOrders");
    const auto bold = [&](int row, int column) {
        return orders->model()->index(row, column).data(Qt::FontRole).value<QFont>().bold();
    };
    QVERIFY(orders->isVisible());
    QCOMPARE(p.column("PlanOrders", 0),
             (QStringList{"Highest rate first", "Smallest balance first (chosen)", "My order"}));
    // The chosen order stands out.
    QVERIFY(bold(1, 0) && bold(1, 4));
    QVERIFY(!bold(0, 0));
    std::vector<QStringList> side;
    for (int r = 0; r < 3; ++r) {
        QStringList row;
        for (int c = 1; c < 5; ++c)
            row << p.text("PlanOrders", r, c);
        side.push_back(row);
    }
    // Each row is the plan of that order run on its own.
    for (int r = 0; r < 3; ++r) {
        p.order()->setCurrentIndex(r);
        click(p.button("BtnPlanCalculate"));
        const PlanResult &plan = p.w->result();
        QVERIFY(side[std::size_t(r)][0].startsWith(QString("%1 months (").arg(plan.Months)));
        QVERIFY(p.label("PlanTotals")->text().startsWith("With the plan: debt-free in " + side[std::size_t(r)][1]));
        QCOMPARE(side[std::size_t(r)][2], QString::fromStdString(RealToDollars(plan.TotalInterest)));
        QCOMPARE(side[std::size_t(r)][3], QString::fromStdString(InterestSavedText(plan)));
    }
    QVERIFY(side[0] != side[1] && side[1] != side[2]); // three different plans
}

void TestSnowballPlanner::aTargetMonthFindsTheSmallestPledge()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.setRow(1, {"Store", "26.99", "640", "25"});
    // From June 1999 to May 2001 are 24 payments, the first and the last month included.
    p.w->findChild<QDateEdit *>("PlanTarget")->setDate(QDate(2001, 5, 1)); // 24 payments from June 1999
    click(p.button("BtnFindPledge"));
    const QString text = p.label("PlanTargetResult")->text();
    QVERIFY2(text.startsWith("To pay every card by May 2001 (24 months (2 Yr 0 Mo)), pledge at least $"),
             qPrintable(text));
    // The pledge named pays in time; a dollar less does not.
    const int pledge = text.section('$', 1).section(' ', 0, 0).remove(',').toInt();
    p.pledge()->setValue(pledge);
    click(p.button("BtnPlanCalculate"));
    QVERIFY(p.w->result().Months <= 24);
    p.pledge()->setValue(pledge - 1);
    click(p.button("BtnPlanCalculate"));
    // The two runs together make the pledge the smallest: the named one is done within 24 months,
    // and one dollar less is not.
    QVERIFY(p.w->result().Months > 24);
}

void TestSnowballPlanner::theResultsFitWithoutAScrollBarOfTheirOwn_data()
{
    QTest::addColumn<int>("width");
    for (int width = 900; width <= 1100; width += 25)
        QTest::addRow("%d wide", width) << width;
}

void TestSnowballPlanner::theResultsFitWithoutAScrollBarOfTheirOwn()
{
    QFETCH(int, width);
    Planner p;
    p.w->resize(width, 820);
    for (int r = 0; r < MaximumPlanCards; ++r)
        p.setRow(r, {QString("Card number %1").arg(r + 1), QString::number(12 + r), QString::number(900 + 310 * r),
                     QString::number(25 + 7 * r)});
    p.order()->setCurrentIndex(2);
    p.pledge()->setValue(5);
    click(p.button("BtnPlanCalculate"));
    // Whatever the columns' widths come to once the window is laid out.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    for (const char *name : {"PlanResults", "PlanOrders"}) {
        QTableView *table = p.table(name);
        // Every column in the table's width, every row in its height: the one
        // scroll area around the results is the only one.
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
        QVERIFY(!table->horizontalScrollBar()->isVisible());
        QVERIFY(!table->verticalScrollBar()->isVisible());
        int rows = 0;
        for (int r = 0; r < p.rows(name); ++r)
            rows += table->rowHeight(r);
        QVERIFY(rows <= table->viewport()->height());
        // Every text shown whole, a wrapped one on as many lines as it takes,
        // and every heading.
        const QFontMetrics metrics(table->font());
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(QFontMetrics(table->horizontalHeader()->font()).horizontalAdvance(heading) <
                         table->columnWidth(c),
                     qPrintable(heading));
            for (int r = 0; r < p.rows(name); ++r) {
                const QRect cell = table->visualRect(table->model()->index(r, c));
                const QString text = p.text(name, r, c);
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, cell.width() - 6, 10000), Qt::TextWordWrap, text);
                QVERIFY2(needed.height() <= cell.height() && needed.width() <= cell.width() - 6, qPrintable(text));
            }
        }
    }
    // The cards' headings whole, a word a line, and heard on one line.
    QHeaderView *cardsHeader = p.cards->horizontalHeader();
    for (int c = 0; c < p.cards->model()->columnCount(); ++c) {
        const QStringList lines = p.cards->model()->headerData(c, Qt::Horizontal).toString().split('\n');
        for (const QString &line : lines)
            QVERIFY2(cardsHeader->fontMetrics().horizontalAdvance(line) + 6 <= p.cards->columnWidth(c), qPrintable(line));
        QVERIFY(cardsHeader->height() >= int(lines.size()) * cardsHeader->fontMetrics().lineSpacing());
        QVERIFY(!p.cards->model()->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString().contains('\n'));
    }
    QVERIFY(p.label("PlanTotals")->isVisible());
}

void TestSnowballPlanner::aCardIsTypedAsAForm()
{
    // Tab and Shift+Tab go from field to field while a cell is edited; a new
    // card is started after the last card's payment.
    Planner p;
    p.select(0, 0);
    p.cards->setFocus();
    for (const char *field : {"Visa", "22.9", "$3,200", "96"}) {
        p.typeKeys(QString::fromLatin1(field));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(p.rows("PlanCards"), 2);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Card 2, name"));
    p.typeKeys("Store");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); // back to the first card's payment
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Card 1, payment"));
    p.typeKeys("97");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits and closes
    QCOMPARE((QStringList{p.card(0, 0), p.card(0, 1), p.card(0, 2), p.card(0, 3), p.card(1, 0)}),
             (QStringList{"Visa", "22.90", "3200.00", "97.00", "Store"}));
    QVERIFY(p.platform.boxes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), p.cards); // Enter commits and stays on the cell
    QCOMPARE(p.cards->currentIndex(), p.cards->model()->index(0, 3));
    // The arrows move between cells without opening an editor.
    QTest::keyClick(p.cards, Qt::Key_Left);
    QTest::keyClick(p.cards, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), p.cards);
    QCOMPARE(p.cards->currentIndex(), p.cards->model()->index(0, 1));
    QTest::keyClick(p.cards, Qt::Key_F2); // F2 opens one
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QString("Card 1, rate"));
}

void TestSnowballPlanner::aKeyTypedIntoASelectedCellIsKept_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("pauseMs"); // between the click and the first key
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("balance after a quarter second") << 2 << 250 << "1234" << "1234.00";
    QTest::newRow("balance at once") << 2 << 0 << "1234" << "1234.00";
    QTest::newRow("name on first opening") << 0 << 50 << "Visa" << "Visa";
}

void TestSnowballPlanner::aKeyTypedIntoASelectedCellIsKept()
{
    QFETCH(int, column);
    QFETCH(int, pauseMs);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Planner p;
    if (column != 0)
        p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.select(0, column);
    p.cards->setFocus();
    // A click on the cell already selected, then the keys as a reader types them.
    const QPoint at = p.cards->visualRect(p.cards->model()->index(0, column)).center();
    QTest::mouseClick(p.cards->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(pauseMs);
    for (const QChar c : typed) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::qWait(30);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(QApplication::doubleClickInterval() + 50); // no delayed editor opens after
    QCOMPARE(p.card(0, column), kept);
    QCOMPARE(QApplication::focusWidget(), p.cards);
}

void TestSnowballPlanner::twoWindowsOnOneDataFolderNeverOverwriteEachOther()
{
    // Window A holds the kept cards; B, opened beside it, shows them, says
    // why it keeps nothing, and its edits never reach A's file.
    Planner a;
    a.setBudgetCards();
    QFile file(a.keptFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    FakePlatform other;
    other.dataFolder = a.folder.path();
    {
        SnowballPlanner b(other);
        activate(&b);
        QCOMPARE(other.boxes.size(), 1);
        QVERIFY(other.boxes[0].text.startsWith("Your cards are open in another planner window or copy of the book."));
        auto *cards = b.findChild<QTableView *>("PlanCards")->model();
        QCOMPARE(cards->rowCount(), 4); // A's cards as kept
        cards->setData(cards->index(0, 0), "Changed in B");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
        file.close();
        // Closing B says its change was not kept; the second close leaves.
        b.reject();
        QCOMPARE(other.boxes.size(), 2);
        QVERIFY2(other.boxes[1].text.startsWith("Your cards could not be kept. They are open in another planner "
                                                "window or copy of the book."),
                 qPrintable(other.boxes[1].text));
        b.reject();
        QVERIFY(!b.isVisible());
    }
    // A keeps what it types, and the next window, once A is gone, has it.
    a.setCard(0, 0, "Visa Signature");
    a.open();
    QVERIFY(a.platform.boxes.isEmpty());
    QCOMPARE(a.card(0, 0), QString("Visa Signature"));
}

void TestSnowballPlanner::aLongCardNameIsShownWholeOrElidedAtItsEnd()
{
    Planner p;
    p.w->resize(1000, 820);
    const QString name = "Chase Freedom Unlimited Visa Signature ending 4417";
    p.setRow(0, {name, "22.9", "3200", "96"});
    p.setRow(1, {"Store", "26.99", "640", "25"});
    click(p.button("BtnPlanCalculate"));
    // The graph cuts it at its end, the whole name in the tooltip and the
    // accessible name.
    QLabel *shown = nullptr;
    for (int row = 1; row <= 2 && !shown; ++row)
        if (QLabel *label = p.label(qPrintable(QString("PlanGraphName%1").arg(row))); label->accessibleName() == name)
            shown = label;
    QVERIFY(shown);
    const QString start = shown->text().chopped(1);
    QVERIFY2(start.size() > 4 && name.startsWith(start) && shown->text().endsWith(QChar(0x2026)),
             qPrintable(shown->text()));
    QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->width());
    QCOMPARE(shown->toolTip(), name);
    // The results and the orders show it whole.
    QVERIFY(p.column("PlanResults", 0).contains(name));
    QTableView *results = p.table("PlanResults");
    QVERIFY(results->fontMetrics().horizontalAdvance(name) <= results->columnWidth(0) - 6);
}

void TestSnowballPlanner::tabLeavesTheTableAndReachesEveryControl()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.setRow(1, {"Store", "26.99", "640", "25"});
    p.select(1, 2);
    p.cards->setFocus();
    p.typeKeys("640"); // editing a cell: Ctrl+Tab leaves the table
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("BtnAddCard"));
    QCOMPARE(p.card(1, 2), QString("640.00")); // and kept what was typed
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), p.cards);
    // With no cell being edited Tab leaves it too.
    QTest::keyClick(p.cards, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("BtnAddCard"));

    click(p.button("BtnPlanCalculate"));
    p.cards->setFocus();
    QStringList reached;
    for (int i = 0; i < 30 && reached.size() < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QString name = focus->objectName();
        if (name.isEmpty() && focus->parentWidget())
            name = focus->parentWidget()->objectName(); // a spin box's or date edit's line edit
        if (!reached.isEmpty() && reached.back() == name)
            continue; // Tab steps through a date's month and year before it leaves
        if (reached.contains(name))
            break;
        reached << name;
    }
    const QStringList expected{"BtnAddCard",   "BtnRemoveCard",    "BtnMoveUp",       "BtnMoveDown",
                               "BtnSampleCards", "BtnExtraMoney",  "Pledge",         "PlanOrder",       "PlanStart",
                               "BtnPlanCalculate", "BtnPlanSchedule", "PlanTarget",    "BtnFindPledge",
                               "BtnOpenCards", "BtnSaveCardsAs",   "PlanBaseline",    "PlanHeadline",
                               "PlanResults",  "PlanOrders"};
    QCOMPARE(reached.mid(0, expected.size()).join(","), expected.join(","));
    // After a run the bars take one Tab stop, then the totals and Close.
    QVERIFY2(reached.size() >= expected.size() + 3, qPrintable(reached.join(",")));
    QVERIFY2(reached[expected.size()].startsWith("PlanBar"), qPrintable(reached.join(",")));
    QCOMPARE(reached.mid(expected.size() + 1, 4).join(","), QString("PlanDebtChart,PlanTotals,BtnClose,PlanCards"));
}

// Text at 200 % on an 800 by 600 screen: the window opens within its screen,
// every control keeps the room its text needs, and each one Tab reaches
// comes into view.
void TestSnowballPlanner::doubleTextOnASmallScreenScrollsTheWholeWindow()
{
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(desktop.pointSizeF() * 2);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
    Planner p;
    const QSize screen = p.w->screen()->availableGeometry().size();
    QVERIFY2(p.w->width() <= screen.width() && p.w->height() <= screen.height(),
             qPrintable(QString("%1 x %2").arg(p.w->width()).arg(p.w->height())));
    p.w->resize(800, 560); // the screen less a panel
    p.setBudgetCards();
    click(p.button("BtnPlanCalculate"));
    QCoreApplication::processEvents();
    const QStringList faults = TextFit::Faults(p.w.get(), "planner at 200 %");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    p.cards->setFocus();
    QStringList unseen;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        if (focus == p.cards)
            break;
        // All of it in view, or as much as the view holds.
        QRect seen = focus->rect(); // clipped by every parent, in the window
        for (const QWidget *w = focus; !w->isWindow(); w = w->parentWidget())
            seen = seen.translated(w->pos()) & w->parentWidget()->rect();
        if (seen.height() < std::min(focus->height(), 60) || seen.width() < std::min(focus->width(), 60))
            unseen << QString("%1 (%2 of %3 px tall in view)")
                          .arg(focus->objectName().isEmpty() ? focus->parentWidget()->objectName() : focus->objectName())
                          .arg(seen.height())
                          .arg(focus->height());
    }
    QCOMPARE(QApplication::focusWidget(), p.cards); // round the whole window
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join('\n')));
}

void TestSnowballPlanner::cellEditorsAreNamedByCardAndColumn()
{
    Planner p;
    click(p.button("BtnAddCard"));
    p.select(1, 2);
    p.cards->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QWidget *editor = QApplication::focusWidget();
    QCOMPARE(editor->objectName(), QString("PlanCellEditor"));
    QCOMPARE(editor->accessibleName(), QString("Card 2, balance"));
    // A screen reader moving over the cells hears card, column and value.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    p.setCard(0, 0, "Visa");
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(p.cards)->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->cellAt(1, 2)->text(QAccessible::Name), QString("Card 2, balance, 1.00"));
    QCOMPARE(cells->cellAt(1, 3)->text(QAccessible::Name), QString("Card 2, payment, blank"));
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QString("Card 1, name, Visa"));
    QCOMPARE(p.cards->accessibleName(), QString("Your cards"));
    QCOMPARE(p.pledge()->accessibleName(), QString("Pledge Money"));
    QCOMPARE(p.table("PlanResults")->accessibleName(), QString("Cards in the order they are paid off"));
}

void TestSnowballPlanner::theDebtChartReadsAMonthByPointerAndKeys()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    p.setRow(1, {"Store", "26.99", "640", "25"});
    p.pledge()->setValue(50);
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    auto *chart = p.w->findChild<SnowballPlannerDebtChart *>("PlanDebtChart");
    QVERIFY(chart);
    QCOMPARE(chart->accessibleName(), QString("Total debt month by month"));
    QLabel *readout = p.label("PlanDebtReadout");
    chart->setFocus(Qt::TabFocusReason);
    QCOMPARE(readout->text(), QString("Before the first payment: $3,840.00 owed."));
    QTest::keyClick(chart, Qt::Key_Right);
    const PlanResult &plan = p.w->result();
    // Each month reads its own debt, though the lines are drawn through few months.
    const auto owed = [&plan](int month, const char *calendar) {
        Working debt = 0;
        for (const SixByteReal &b : plan.Schedule[std::size_t(month - 1)].Balances)
            debt += b.value();
        return QString("Month %1, %2: %3 owed with the plan, %4 without it.")
            .arg(month)
            .arg(calendar)
            .arg(QString::fromStdString(RealToDollars(StoreReal(debt))))
            .arg(QString::fromStdString(RealToDollars(plan.AloneDebt[std::size_t(month - 1)])));
    };
    QCOMPARE(readout->text(), owed(1, "June 1999"));
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(chart->markedMonth(), plan.AloneMonths);
    QVERIFY(readout->text().contains(" $0.00 owed with the plan, $0.00 without it."));
    QTest::keyClick(chart, Qt::Key_PageUp);
    QCOMPARE(chart->markedMonth(), plan.AloneMonths - 12);
    QCOMPARE(chart->accessibleDescription(), readout->text());
    // The pointer marks the month under it.
    const QPoint at = chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->mapToPosition(QPointF(11, 0))));
    QMouseEvent move(QEvent::MouseMove, at + QPoint(0, -5), chart->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart->viewport(), &move);
    QCOMPARE(chart->markedMonth(), 11);
    QCOMPARE(readout->text(), owed(11, "April 2000"));
    for (const char *name : {"With the plan", "Without it"}) {
        const QList<QPointF> drawn = ChartLine(chart, name)->points();
        QVERIFY(std::none_of(drawn.begin(), drawn.end(),
                             [](const QPointF &point) { return point.x() == 1 || point.x() == 11; }));
    }
}

void TestSnowballPlanner::theDebtChartLooksAsIfDrawnThroughEveryMonth_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("pledge");
    // The payment of 100.85 is just above the first month's interest of 100.00, which makes the
    // lines long and strongly curved. The second row has a card gone within a few months beside a
    // loan that pays off slowly, so its line bends early.
    QTest::newRow("twelve cards of forty years") << QList<QStringList>(12, {"Card", "12", "10000", "100.85"}) << 0;
    QTest::newRow("paid off far apart") << QList<QStringList>{{"Store", "18", "300", "80"}, {"Loan", "24", "15000", "302"}}
                                        << 10;
}

void TestSnowballPlanner::theDebtChartLooksAsIfDrawnThroughEveryMonth()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, pledge);
    Planner p;
    for (int r = 0; r < rows.size(); ++r)
        p.setRow(r, rows[r]);
    p.pledge()->setValue(pledge);
    p.compareWithOwnPayments();
    click(p.button("BtnPlanCalculate"));
    QCoreApplication::processEvents(); // the results' scroll bar settles
    auto *chart = p.w->findChild<SnowballPlannerDebtChart *>("PlanDebtChart");
    const PlanDebtChart debt = PlanDebt(p.w->result(), GatherPlan(p.w->entries()).Cards, p.w->entries().Baseline);
    const auto grab = [chart] { return chart->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The plot and the width of a line around it.
    const QRect plot = chart->mapFromScene(chart->chart()->mapToScene(chart->chart()->plotArea()))
                           .boundingRect()
                           .adjusted(-3, -3, 3, 3);
    const QList<QLineSeries *> lines{ChartLine(chart, "With the plan"), ChartLine(chart, "Without it")};
    const std::vector<double> *months[] = {&debt.With, &debt.Without};
    for (int i = 0; i < lines.size(); ++i) {
        QLineSeries *line = lines[i];
        QVERIFY(line);
        for (QLineSeries *other : lines)
            other->setVisible(other == line);
        QVERIFY2(line->count() * 4 < int(months[i]->size()), qPrintable(QString::number(line->count())));
        const QImage drawn = grab();
        QList<QPointF> every;
        for (std::size_t m = 0; m < months[i]->size(); ++m)
            every.append(QPointF(double(m), (*months[i])[m]));
        line->replace(every);
        const QImage full = grab();
        line->setVisible(false);
        const QImage ground = grab();
        QCOMPARE(drawn.size(), full.size());
        // Title, legend and axes as they were.
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (!plot.contains(x, y))
                    QVERIFY2(drawn.pixel(x, y) == full.pixel(x, y), qPrintable(QString("%1, %2").arg(x).arg(y)));
        // Only the line's antialiased edges differ: Qt Charts draws a line
        // segment by segment, and one through every month overlaps its own
        // segment ends at each month, so its edges are somewhat darker. In no
        // column does the line move by more than a third of a pixel or carry
        // a quarter more or less ink.
        const QList<InkColumn> a = InkColumns(drawn, ground, plot), b = InkColumns(full, ground, plot);
        for (int x = 0; x < a.size(); ++x) {
            const QString where = QString("%1 at x %2: ink %3 and %4, middle %5 and %6")
                                      .arg(line->name())
                                      .arg(plot.left() + x)
                                      .arg(a[x].ink)
                                      .arg(b[x].ink)
                                      .arg(a[x].middle)
                                      .arg(b[x].middle);
            QVERIFY2((a[x].ink > 0) == (b[x].ink > 0), qPrintable(where));
            QVERIFY2(std::abs(a[x].ink - b[x].ink) <= 0.25 * b[x].ink, qPrintable(where));
            QVERIFY2(std::abs(a[x].middle - b[x].middle) <= 1.0 / 3, qPrintable(where));
        }
    }
}

void TestSnowballPlanner::theDebtLinesAreLaidOutAgainOnlyWhenTheyChange()
{
    Planner p;
    p.setRow(0, {"Visa", "22.9", "3200", "96"});
    click(p.button("BtnPlanCalculate"));
    auto *chart = p.w->findChild<SnowballPlannerDebtChart *>("PlanDebtChart");
    QLineSeries *with = ChartLine(chart, "With the plan");
    // Counts how often the points of this line are replaced. The chart must keep the same series
    // object from plan to plan, or the spy would listen to one no longer drawn.
    QSignalSpy laidOut(with, &QXYSeries::pointsReplaced);
    click(p.button("BtnPlanCalculate"));
    // The same cards give the same debts, so the second plan leaves the lines untouched.
    QCOMPARE(laidOut.count(), 0);
    p.pledge()->setValue(100);
    click(p.button("BtnPlanCalculate"));
    QCOMPARE(laidOut.count(), 1);
    // The line ends on the axis in the month the plan pays the last debt; thinning out the points
    // may not drop that one.
    QCOMPARE(with->points().back(), QPointF(p.w->result().Months, 0));
    // A taller view needs the lines finer.
    const qsizetype points = with->count();
    chart->setFixedHeight(chart->height() * 8);
    // The new height is taken up within the call, without a pass of the event loop, and leads to
    // just one new layout.
    QCOMPARE(laidOut.count(), 2);
    QVERIFY2(with->count() > points, qPrintable(QString("%1 and %2").arg(points).arg(with->count())));
}

void TestSnowballPlanner::plansOfSevenAndTwelveCardsPrint_data()
{
    QTest::addColumn<int>("cards");
    QTest::newRow("7 cards") << 7;
    QTest::newRow("12 cards") << 12;
}

void TestSnowballPlanner::plansOfSevenAndTwelveCardsPrint()
{
    QFETCH(int, cards);
    Planner p;
    // QUILLAMY_PRINT_FOLDER keeps the printouts to look at.
    const QString folder = qEnvironmentVariable("QUILLAMY_PRINT_FOLDER", p.folder.path());
    const QString pdf = QDir(folder).filePath(QString("plan-%1-cards.pdf").arg(cards));
    // A folder given by the variable may hold a printout of an earlier run, which would pass for
    // the new one, so it is removed first.
    QFile::remove(pdf);
    const QList<FakePlatform::Box> boxes = PrintPlan(p, cards, [&](QPrinter &printer) { printer.setOutputFileName(pdf); });
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
    QVERIFY(QFile::exists(pdf));
    // The part file must have disappeared once the printout stands under its own name.
    QVERIFY(!QFile::exists(pdf + ".part"));
    // Seven cards take two bands of columns, twelve three, each of the
    // plan's months: more pages than one band.
    QVERIFY2(PdfPages(pdf) >= 2, qPrintable(QString::number(PdfPages(pdf))));
}

void TestSnowballPlanner::aRefusedPrintLeavesAnEarlierFileUntouched()
{
    Planner p;
    const QString pdf = QDir(p.folder.path()).filePath("plan.pdf");
    QFile earlier(pdf);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    // Known contents, so that even a partial overwriting can be seen in the comparison at the end.
    earlier.write("an earlier printout");
    earlier.close();
    // A page two centimetres wide holds no card's columns in any type.
    const QList<FakePlatform::Box> boxes = PrintPlan(p, 12, [&](QPrinter &printer) {
        // The page is set after PrintPlan has chosen the PDF format, and without margins its whole
        // width of 20 mm is offered to the columns.
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QSizeF(20, 200), QPageSize::Millimeter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    });
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith("The schedule's columns do not fit the width of the page"),
             qPrintable(boxes[0].text));
    // The same QFile is opened again for reading, which works because it was closed after writing.
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier printout"));
    QVERIFY(!QFile::exists(pdf + ".part"));
}

// Supplies main() with the QApplication that the widgets need; the moc output is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestSnowballPlanner)
#include "tst_snowballplanner.moc"
