#include "CalculatorDriver.h"
#include "support/FrameControls.h"
#include "widgets/SpokenNotice.h"
#include "chapters/TChapter_002.h"
#include "schedule/ScheduleWindow.h"
#include "chapters/calculator/PayoffResultPanel.h"
#include "chapters/calculator/PercentGauge.h"
#include "numeric/NumberText.h"
#include "payoff/PayoffEngine.h"
#include "payoff/SampleCards.h"

#include <QLabel>
#include <QFrame>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QPushButton>
#include <cmath>
#include <memory>

using namespace CalculatorDriver;

namespace {

// A window opened at the calculator, with short ways to its widgets. The platform comes first so
// that it outlives the window using it.
struct Calculator {
    FakePlatform platform;
    std::unique_ptr<TChapter_002> w{new TChapter_002(platform)};

    Calculator()
    {
        // A new window comes up on page 1, so the calculator's page is chosen after the
        // activation.
        activate(w.get());
        w->ShowPage(8);
    }
    QLineEdit *field(const char *name) const { return edit(*w, name); }
    QPushButton *button(const char *name) const { return child(*w, name); }
    QStringList results() const
    {
        // The order matters to the callers: years, months, payments, interest, money paid,
        // average. completedRuns() takes the payment count from index 2.
        return texts(*w, {"EditStdYr", "EditStdMo", "EditStdPayments", "EditStdInterest", "EditStdMoney",
                          "EditStdAverage"});
    }
    PercentGauge *gauge() const { return child<PercentGauge>(*w, "Gauge"); }
};

} // namespace

// Each test builds its own window and platform, so none depends on the fields, messages or beeps
// another one left.
class TestChapter2 : public QObject {
    Q_OBJECT
private slots:
    void completedRuns_data();
    void completedRuns();
    void zeroBalance();
    void rateCap_data();
    void rateCap();
    void paymentTooLowStartsNoRun();
    void zeroPaymentAtZeroRateBecomes36Months();
    void stopLeavesAMultipleOfSevenAndTheNotice();
    void navigationLockedDuringARun();
    void numericErrorKeepsTextAndStartsNoRun();
    void focusOnArrivalAndLabelClicks();
    void figurePagesAgreeWithTheEngine();
    void newVisitStartsClean();
    void longestPayoffTimeShownWhole();
    void focusBackOnCalculateAfterARun_data();
    void focusBackOnCalculateAfterARun();
    void calculateAndStopKeepTheirPlaces();
    void tinyBalanceAtZeroRateStartsItsRun();
    void zeroRateScheduleHasTheClosedFormsMonths();
};

// Inputs are rate, balance and payment. The results hang together: for Card 2, 183 payments are 15
// * 12 + 3 months, 2,100.00 + 2,487.89 is 4,587.89 paid, and that over 183 is 25.07 on average.
void TestChapter2::completedRuns_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("stopShown");
    QTest::newRow("Card 2") << QStringList{"17.9", "2100", "53"}
                            << QStringList{"15", "3", "183", "$2,487.89", "$4,587.89", "$25.07"} << true;
    QTest::newRow("18% 5000 125") << QStringList{"18", "5000", "125"}
                                  << QStringList{"22", "9", "273", "$6,925.56", "$11,925.56", "$43.68"} << true;
    // 1000 / 30 is 33.3, so a 34th, smaller payment is needed: 2 years 10 months, and 1000 / 34
    // gives the average of 29.41.
    QTest::newRow("zero rate") << QStringList{"0", "1000", "30"}
                               << QStringList{"2", "10", "34", "$0.00", "$1,000.00", "$29.41"} << false;
    // Two payments of 70 and one of 60; 200 / 3 is rounded up to 66.67.
    QTest::newRow("zero rate, average rounded") << QStringList{"0", "200", "70"}
                                                << QStringList{"0", "3", "3", "$0.00", "$200.00", "$66.67"} << false;
}

void TestChapter2::completedRuns()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(bool, stopShown);
    Calculator c;
    bool sawStop = false;
    // Gathers over all pauses, so one pause with Stop on screen is enough.
    c.platform.onPendingEvents = [&] { sawStop |= c.button("BtnStop")->isVisible(); };
    enter(*c.w, inputs[0], inputs[1], inputs[2]);
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.results(), results);
    QCOMPARE(c.gauge()->value(), 100);
    QCOMPARE(c.gauge()->text(), QString("100%"));
    // A run pauses every seventh month, so one shorter than 7 payments has no such pause. toInt()
    // takes no thousands separators: a row with 1,000 payments or more would read as 0 here.
    QCOMPARE(sawStop, stopShown && results[2].toInt() >= 7);
    QVERIFY(c.button("BtnStop")->isHidden());
    QCOMPARE(child<QFrame>(*c.w, "PanelWhy")->isVisible(), stopShown); // shown after a run at a positive rate
    QVERIFY(c.button("BtnGoFigure")->isEnabled());
    QVERIFY(c.platform.boxes.isEmpty());
}

// Nothing is owed, so no month is counted. With 0 payments there is no average to give and its
// field stays empty, while the gauge still ends full.
void TestChapter2::zeroBalance()
{
    Calculator c;
    enter(*c.w, "12", "0", "5");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.results(), (QStringList{"0", "0", "0", "$0.00", "$0.00", ""}));
    QCOMPARE(c.gauge()->value(), 100);
}

// The message names the typed rate with two decimals and no thousands separator, also when it was
// typed with an exponent.
void TestChapter2::rateCap_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("45") << "45" << "45.00";
    QTest::newRow("1e5") << "1e5" << "100000.00";
}

void TestChapter2::rateCap()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    Calculator c;
    type(c.field("EditApr"), typed);
    QTest::keyClick(c.field("EditApr"), Qt::Key_Tab); // leaving the field converts it
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Information);
    QCOMPARE(c.platform.boxes[0].title, QString("Information"));
    QCOMPARE(c.platform.boxes[0].text, "The Annual Percentage Rate you entered of " + named +
                                           "% is too high.\n\nThe Annual Percentage Rate will automatically be "
                                           "adjusted to 30.00%.\n");
    QCOMPARE(c.platform.beeps, 1);
    QCOMPARE(c.field("EditApr")->text(), QString("30.00"));
    // The focus returns to the corrected field with its text selected, so the next typing replaces
    // it.
    QVERIFY(c.field("EditApr")->hasFocus());
    QCOMPARE(c.field("EditApr")->selectedText(), QString("30.00"));
    // The value held for the calculation is capped too, not just the text. 30 is exact in binary,
    // so comparing for equality is sound.
    QCOMPARE(entered(*c.w).Apr.value(), 30.0L);
    QVERIFY(c.field("EditBal")->text().isEmpty()); // the field the focus was going to was not converted
}

// The first month's interest on 2100 at 17.9% is 2100 * 0.179 / 12, about 31.33, so 25 would never
// reduce the debt. The first click only raises the payment; the reader has to click again to run
// it.
void TestChapter2::paymentTooLowStartsNoRun()
{
    Calculator c;
    enter(*c.w, "17.9", "2100", "25");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(c.platform.boxes[0].title, QString("Error"));
    QCOMPARE(c.platform.boxes[0].text, QString("There's a problem with the payment you entered.\n\n$25.00 is too low "
                                               "and will never pay off this debt.  It will automatically be "
                                               "adjusted to $33.00."));
    QCOMPARE(c.field("EditPmt")->text(), QString("33.00"));
    QVERIFY(c.field("EditPmt")->hasFocus());
    QCOMPARE(c.field("EditPmt")->selectedText(), QString("33.00"));
    QVERIFY(c.field("EditStdPayments")->text().isEmpty()); // no run
    QVERIFY(child<QFrame>(*c.w, "PanelWhy")->isHidden());
    click(c.button("BtnGoFigure")); // the raised payment runs
    // Still the one message from the first click: the raised payment is accepted as it stands.
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(!c.field("EditStdPayments")->text().isEmpty());
}

// With no interest, a payment of zero is raised to a thirty-sixth of the balance: 1000 / 36 is
// 27.78 to the cent.
void TestChapter2::zeroPaymentAtZeroRateBecomes36Months()
{
    Calculator c;
    enter(*c.w, "0", "1000", "0");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(c.platform.boxes[0].text.endsWith("$0.00 is too low and will never pay off this debt.  It will "
                                              "automatically be adjusted to $27.78."));
    QCOMPARE(c.field("EditPmt")->text(), QString("27.78"));
    click(c.button("BtnGoFigure"));
    // 35 payments of 27.78 make 972.30 and the 36th pays the remaining 27.70.
    QCOMPARE(c.field("EditStdPayments")->text(), QString("36"));
}

void TestChapter2::stopLeavesAMultipleOfSevenAndTheNotice()
{
    Calculator c;
    enter(*c.w, "30", "10000", "256"); // never pays off
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == 40)
            c.button("BtnStop")->click();
    };
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.field("EditStdPayments")->text(), QString("280"));
    QVERIFY(c.gauge()->value() < 100);
    QVERIFY(child<QLabel>(*c.w, "LblAbort")->isVisible());
    QCOMPARE(child<QLabel>(*c.w, "LblAbort")->text(), QString(" ** Calculation Aborted by User ** "));
    // The notice of a run that reached the month limit takes the same place.
    const QLabel *notice = child<QLabel>(*c.w, "LblAbort");
    QVERIFY(notice->fontMetrics().horizontalAdvance(" ** Too Many Months to Count ** ") <=
            notice->contentsRect().width());
    QVERIFY(child<QFrame>(*c.w, "PanelWhy")->isVisible());
    QVERIFY(c.button("BtnGoFigure")->isEnabled());
    // The next Calculate hides the notice before it starts.
    type(c.field("EditPmt"), "260");
    bool noticeDuringRun = true;
    c.platform.onPendingEvents = [&] { noticeDuringRun &= child<QLabel>(*c.w, "LblAbort")->isVisible(); };
    click(c.button("BtnGoFigure"));
    QVERIFY(!noticeDuringRun);
    QVERIFY(child<QLabel>(*c.w, "LblAbort")->isHidden());
    QCOMPARE(c.field("EditStdPayments")->text(), QString("3,144"));
    QCOMPARE(c.field("EditStdInterest")->text(), QString("$240,717.83"));
}

void TestChapter2::navigationLockedDuringARun()
{
    Calculator c;
    enter(*c.w, "17.9", "2100", "53");
    QList<bool> enabled;
    c.platform.onPendingEvents = [&] {
        if (enabled.isEmpty())
            for (QPushButton *b : {child(*c.w, "BtnQuit"), child(*c.w, "BtnContents"), child(*c.w, "BtnBack"), child(*c.w, "BtnNextChapt")})
                enabled << b->isEnabled();
    };
    click(c.button("BtnGoFigure"));
    QCOMPARE(enabled, (QList<bool>{false, false, false, false}));
    for (QPushButton *b : {child(*c.w, "BtnQuit"), child(*c.w, "BtnContents"), child(*c.w, "BtnBack"), child(*c.w, "BtnNextChapt")})
        QVERIFY(b->isEnabled());
}

// A number that can't be converted is reported, left in its field for the reader to mend, and kept
// out of both the held balance and the results.
void TestChapter2::numericErrorKeepsTextAndStartsNoRun()
{
    Calculator c;
    enter(*c.w, "17.9", "2100", "53");
    click(c.button("BtnGoFigure"));
    // Results of a good run, there to be kept: had the refused Calculate started a run, it would
    // have cleared or changed them.
    const QString before = c.field("EditStdPayments")->text();
    type(c.field("EditBal"), "99999999");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(c.platform.boxes[0].text, QString("Invalid floating point operation"));
    QCOMPARE(c.field("EditBal")->text(), QString("99999999"));
    // The last good balance is still held, although the field shows the refused text.
    QCOMPARE(entered(*c.w).Balance.value(), 2100.0L);
    QCOMPARE(c.field("EditStdPayments")->text(), before);
    QCOMPARE(c.platform.boxes.size(), 1); // the click that left the field went to the box
    // The balance is mended first because moving to the rate field converts it, which would raise
    // its message again.
    type(c.field("EditBal"), "2100");
    type(c.field("EditApr"), "1e40");
    // Leaving the field by Tab converts it as well; Calculate isn't needed for the error to
    // appear.
    QTest::keyClick(c.field("EditApr"), Qt::Key_Tab);
    QCOMPARE(c.platform.boxes.last().text, QString("Floating point overflow"));
    QCOMPARE(c.field("EditApr")->text(), QString("1e40"));
}

// Pages through with Next, as a reader would, because arriving at the calculator has to put the
// focus in the name field.
void TestChapter2::focusOnArrivalAndLabelClicks()
{
    FakePlatform platform;
    TChapter_002 w(platform);
    activate(&w);
    // Seven clicks lead from page 1 to page 8.
    for (int i = 1; i < 8; ++i)
        click(child(w, "BtnNext"));
    QCOMPARE(w.CurrentPage(), 8);
    QVERIFY(edit(w, "EditName")->hasFocus());
    const struct {
        QLabel *label;
        QLineEdit *edit;
    } pairs[] = {{child<QLabel>(w, "LabelBal"), edit(w, "EditBal")},
                 {child<QLabel>(w, "LabelPmt"), edit(w, "EditPmt")},
                 {child<QLabel>(w, "LabelAPR"), edit(w, "EditApr")},
                 {child<QLabel>(w, "LabelName"), edit(w, "EditName")}};
    // The name field comes last because it has the focus at the start; tried first, its label
    // could do nothing and still pass.
    for (const auto &p : pairs) {
        QTest::mouseClick(p.label, Qt::LeftButton);
        QVERIFY(p.edit->hasFocus());
    }
    QCOMPARE(child<QLabel>(w, "LabelBal")->text(), QString("Current Balance"));
}

void TestChapter2::figurePagesAgreeWithTheEngine()
{
    // Each worked figure of pages 2 to 5 is what the calculator itself
    // computes for Card 2: its periodic rate, its first month's interest and
    // its first payment at a 2.5 % minimum.
    FakePlatform platform;
    TChapter_002 w(platform);
    // Pages count from 1 and the stack from 0. A figure is a plain text label starting with " = ",
    // and those three characters are cut off.
    const auto figures = [&](int page) {
        QStringList shown;
        for (QLabel *l : child<QStackedWidget>(w, "Notebook1")->widget(page - 1)->findChildren<QLabel *>())
            if (l->textFormat() == Qt::PlainText && l->text().startsWith(" = "))
                shown << l->text().mid(3);
        return shown;
    };
    // The array counts from 0, so index 1 is the second card.
    const SampleCard &card2 = SampleCards[1];
    PayoffRun run;
    run.Apr = StoreReal(card2.apr);
    run.StartBalance = StoreReal(card2.balance);
    run.FirstPayment = StoreReal(Working(card2.payment));
    // The run is started after its three inputs are set, then taken one month further, so that its
    // interest is the first month's.
    StartPayoff(run);
    MonthStep(run, PayoffVariant::CardCalculator);
    const double monthly = double(card2.apr) / 12; // percent
    const double rate = double(PeriodicRate(run.Apr).value());
    const double balance = double(card2.balance);
    // For 17.9 the quotient is 1.4916666667. Its first 9 characters, point included, are
    // 1.4916666; five decimals round to 1.49167, and as a fraction it is 0.0149167.
    QCOMPARE(figures(2), (QStringList{QString::number(monthly, 'f', 10).left(9) + "%", // cut, not rounded
                                      QString::number(monthly, 'f', 5) + "%", QString::number(rate, 'f', 7)}));
    QCOMPARE(figures(3), (QStringList{"$" + QString::number(balance * rate, 'f', 5),
                                      "$" + QString::fromStdString(RealToMoney(run.Interest))}));
    QCOMPARE(figures(4), (QStringList{"2.5%", QString::number(2.5 / 100)}));
    // 2100 * 0.025 is 52.50. std::round takes a half away from zero, giving 53.00, the payment the
    // sample card carries.
    QCOMPARE(figures(5), (QStringList{"$" + QString::number(balance * 0.025, 'f', 2),
                                      "$" + QString::number(std::round(balance * 0.025), 'f', 2)}));
    QCOMPARE(QString::number(std::round(balance * 0.025), 'f', 2), QString::fromLatin1(card2.paymentText));

    // The steps' captions name the same card and carry the figure the step
    // before them gave.
    const auto captions = [&](int page) {
        // Captions are the other plain labels that start with a space; leaving out " = " keeps the
        // figures from being collected twice.
        QStringList shown;
        for (QLabel *l : child<QStackedWidget>(w, "Notebook1")->widget(page - 1)->findChildren<QLabel *>())
            if (l->textFormat() == Qt::PlainText && l->text().startsWith(" ") && !l->text().startsWith(" = "))
                shown << l->text();
        return shown;
    };
    // Four significant digits without trailing zeros, so 17.9 is written as 17.9 and not as 17.90.
    const QString apr = QString::number(double(card2.apr), 'g', 4);
    const QString dollars = "$" + QString::number(balance, 'f', 0);
    QCOMPARE(captions(2), (QStringList{" Example  " + apr + "% divided by 12", " Rounded", " Converted to a decimal number"}));
    // The expected caption is built from the last figure of page 2, so a figure changed there but
    // not in this caption fails here.
    QCOMPARE(captions(3), (QStringList{" Example " + dollars + " multiplied by " + figures(2).last(), " Rounded"}));
    QCOMPARE(captions(4), (QStringList{" Example Minimum Payment Percentage", " Converted to a whole number (divide by 100)"}));
    QCOMPARE(captions(5), (QStringList{" Example  " + dollars + " multiplied by " + figures(4).last(), " Rounded"}));
}

// The first window is used and destroyed before the second is built on the same platform, so
// anything carried over between visits would show in the second one.
void TestChapter2::newVisitStartsClean()
{
    FakePlatform platform;
    {
        TChapter_002 w(platform);
        activate(&w);
        w.ShowPage(8);
        enter(w, "17.9", "2100", "53");
        click(child(w, "BtnGoFigure"));
        QVERIFY(child<QFrame>(w, "PanelWhy")->isVisible());
    }
    TChapter_002 w(platform);
    activate(&w);
    QCOMPARE(w.CurrentPage(), 1);
    w.ShowPage(8);
    QVERIFY(child<QFrame>(w, "PanelWhy")->isHidden());
    QVERIFY(child<QLabel>(w, "LblAbort")->isHidden());
    QVERIFY(child(w, "BtnStop")->isHidden());
    QVERIFY(edit(w, "EditApr")->text().isEmpty());
    // The held rate starts at zero too, in step with the empty field.
    QCOMPARE(entered(w).Apr.value(), 0.0L);
}

void TestChapter2::longestPayoffTimeShownWhole()
{
    // The most months the counter holds: 2,147,483,647 payments of a cent.
    Calculator c;
    enter(*c.w, "0", "21474836.47", "0.01");
    click(c.button("BtnGoFigure"));
    // 2,147,483,647 is 178,956,970 * 12 + 7.
    QCOMPARE(c.field("EditStdYr")->text(), QString("178956970"));
    QCOMPARE(c.field("EditStdMo")->text(), QString("7"));
    QCOMPARE(c.field("EditStdPayments")->text(), QString("2,147,483,647"));
    // The longest texts have to fit without being cut off, in the result fields and then in the
    // labels beside them.
    for (QLineEdit *field : child<QFrame>(*c.w, "StdPanel")->findChildren<QLineEdit *>())
        QVERIFY2(showsWhole(field), qPrintable(field->objectName() + ": " + field->text()));
    for (QLabel *label : child<QFrame>(*c.w, "StdPanel")->findChildren<QLabel *>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
}

// One row for each way a run can end; the focus has to come back to Calculate after all three.
void TestChapter2::focusBackOnCalculateAfterARun_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("completed") << int(RunEnd::Completed);
    QTest::newRow("stopped") << int(RunEnd::Stopped);
    QTest::newRow("failed") << int(RunEnd::Failed);
}

void TestChapter2::focusBackOnCalculateAfterARun()
{
    QFETCH(int, end);
    Calculator c;
    // Gives the name field a text that a stray selection or key press would visibly change.
    type(c.field("EditName"), "First Bank");
    enter(*c.w, "30", "10000", "260");
    // The result is a pointer to a flag filled in while the run goes on, so it is read only after
    // the click has returned.
    const auto fieldFocused = endRunAs(c.platform, end, c.button("BtnStop"));
    click(c.button("BtnGoFigure"));
    // The hook belongs to the finished run and must not act while the keys below are sent.
    c.platform.onPendingEvents = nullptr;
    QVERIFY(!*fieldFocused);
    QCOMPARE(c.w->focusWidget(), c.button("BtnGoFigure"));
    QVERIFY(!c.field("EditName")->hasSelectedText());
    // The reader's next keys reach no field.
    QTest::keyClicks(c.w.get(), "60");
    QCOMPARE(c.field("EditName")->text(), QString("First Bank"));
    // The two decimals come from converting the typed 30; the keys 60 have not reached this field
    // either.
    QCOMPARE(c.field("EditApr")->text(), QString("30.00"));
}

// Stop appears only during a run. It must not push Calculate aside or lie over its place, where a
// second click of the reader would hit it.
void TestChapter2::calculateAndStopKeepTheirPlaces()
{
    Calculator c;
    enter(*c.w, "30", "10000", "260");
    const QRect calculate = placeInWindow(c.button("BtnGoFigure"));
    // Both start as null rectangles. A run without a pause would leave them so, and the first
    // comparison would fail.
    QRect calculateDuring, stopDuring;
    c.platform.onPendingEvents = [&] {
        calculateDuring = placeInWindow(c.button("BtnGoFigure"));
        stopDuring = placeInWindow(c.button("BtnStop"));
    };
    click(c.button("BtnGoFigure"));
    QCOMPARE(calculateDuring, calculate);
    QVERIFY(!stopDuring.intersects(calculate));
    QCOMPARE(placeInWindow(c.button("BtnGoFigure")), calculate);
}

// A thirty-sixth of 0.17 is less than half a cent and would round to nothing, so the payment is
// raised to the smallest amount, one cent.
void TestChapter2::tinyBalanceAtZeroRateStartsItsRun()
{
    Calculator c;
    enter(*c.w, "0", "0.17", "0");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(c.platform.boxes[0].text.endsWith("It will automatically be adjusted to $0.01."));
    QCOMPARE(c.field("EditPmt")->text(), QString("0.01"));
    click(c.button("BtnGoFigure"));
    // The raised payment must pass the check on the second click; a second message would mean the
    // run could never start. 17 payments of a cent then clear the 0.17.
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.field("EditStdPayments")->text(), QString("17"));
    QCOMPARE(c.field("EditStdMoney")->text(), QString("$0.17"));
}

void TestChapter2::zeroRateScheduleHasTheClosedFormsMonths()
{
    // 22 payments of 45.00 and a last one of 10.00, as the calculator counts.
    Calculator c;
    enter(*c.w, "0", "1000", "45");
    click(c.button("BtnGoFigure"));
    QCOMPARE(c.results(), (QStringList{"1", "11", "23", "$0.00", "$1,000.00", "$43.48"}));
    QVERIFY(c.button("BtnSchedule")->isEnabled());
    // Enter in a field runs it the same, the focus staying in the field
    // and the figures told by the window's notice.
    c.field("EditBal")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(c.field("EditBal"), Qt::Key_Enter);
    QCOMPARE(c.w->focusWidget(), c.field("EditBal"));
    const QString figures("Paid off in 1 year 11 months, 23 payments, interest paid $0.00, money paid $1,000.00, "
                          "average payment $43.48");
    QCOMPARE(c.button("BtnGoFigure")->accessibleDescription(), figures);
    QCOMPARE(c.w->findChild<SpokenNotice *>()->message(), figures);
    QVERIFY(withSchedule<ScheduleWindow>(*c.w, [](ScheduleWindow &window) {
        const QAbstractItemModel *table = child<QTableView>(window, "ScheduleTable")->model();
        QStringList months;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList line;
            for (int col = 0; col < table->columnCount(); ++col)
                line << table->index(r, col).data().toString();
            months << line.join(' ');
        }
        QCOMPARE(months.size(), 23 + 2 + 1); // two year lines and the total
        QCOMPARE(months.first(), QString("1 1,000.00 45.00 0.00 45.00 955.00 0.00"));
        QCOMPARE(months[22], QString("22 55.00 45.00 0.00 45.00 10.00 0.00"));
        QCOMPARE(months[23], QString("23 10.00 10.00 0.00 10.00 0.00 0.00"));
        QVERIFY(months.last().contains("1,000.00"));
        QVERIFY(child<QLabel>(window, "ScheduleTerms")->text().contains("the same payment every month"));
    }));
}

QTEST_MAIN(TestChapter2)
#include "tst_chapter2.moc"
