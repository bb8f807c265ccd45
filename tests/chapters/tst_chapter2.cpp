#include "CalculatorDriver.h"
#include "support/FrameControls.h"
#include "chapters/TChapter_002.h"
#include "chapters/calculator/PayoffResultPanel.h"
#include "chapters/calculator/PercentGauge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace CalculatorDriver;

namespace {

struct Calculator {
    FakePlatform platform;
    std::unique_ptr<TChapter_002> w{new TChapter_002(platform)};

    Calculator()
    {
        activate(w.get());
        w->ShowPage(8);
    }
    CalculatorFields *f() const { return w->Fields; }
    QStringList results() const
    {
        return {w->EditStdYr->text(),       w->EditStdMo->text(),    w->EditStdPayments->text(),
                w->EditStdInterest->text(), w->EditStdMoney->text(), w->EditStdAverage->text()};
    }
};

} // namespace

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
    void figurePagesShowTheirTexts();
    void newVisitStartsClean();
    void longestPayoffTimeShownWhole();
    void focusBackOnCalculateAfterARun_data();
    void focusBackOnCalculateAfterARun();
    void calculateAndStopKeepTheirPlaces();
    void tinyBalanceAtZeroRateStartsItsRun();
};

void TestChapter2::completedRuns_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<bool>("stopShown");
    QTest::newRow("Card 2") << QStringList{"17.9", "2100", "53"}
                            << QStringList{"15", "3", "183", "$2,487.89", "$4,587.89", "$25.07"} << true;
    QTest::newRow("18% 5000 125") << QStringList{"18", "5000", "125"}
                                  << QStringList{"22", "9", "273", "$6,925.56", "$11,925.56", "$43.68"} << true;
    QTest::newRow("zero rate") << QStringList{"0", "1000", "30"}
                               << QStringList{"2", "10", "34", "$0.00", "$1,000.00", "$29.41"} << false;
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
    c.platform.onPendingEvents = [&] { sawStop |= c.w->BtnStop->isVisible(); };
    enter(c.f(), inputs[0], inputs[1], inputs[2]);
    click(c.w->BtnGoFigure);
    QCOMPARE(c.results(), results);
    QCOMPARE(c.w->Gauge->value(), 100);
    QCOMPARE(c.w->Gauge->text(), QString("100%"));
    QCOMPARE(sawStop, stopShown && results[2].toInt() >= 7);
    QVERIFY(c.w->BtnStop->isHidden());
    QCOMPARE(c.w->PanelWhy->isVisible(), stopShown); // shown after a run at a positive rate
    QVERIFY(c.w->BtnGoFigure->isEnabled());
    QVERIFY(c.platform.boxes.isEmpty());
}

void TestChapter2::zeroBalance()
{
    Calculator c;
    enter(c.f(), "12", "0", "5");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.results(), (QStringList{"0", "0", "0", "$0.00", "$0.00", ""}));
    QCOMPARE(c.w->Gauge->value(), 100);
}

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
    type(c.f()->EditApr, typed);
    QTest::keyClick(c.f()->EditApr, Qt::Key_Tab); // leaving the field converts it
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Information);
    QCOMPARE(c.platform.boxes[0].title, QString("Information"));
    QCOMPARE(c.platform.boxes[0].text, "The Annual Percentage Rate you entered of " + named +
                                           "% is too high.\n\nThe Annual Percentage Rate will automatically be "
                                           "adjusted to 30.00%.\n");
    QCOMPARE(c.platform.beeps, 1);
    QCOMPARE(c.f()->EditApr->text(), QString("30.00"));
    QVERIFY(c.f()->EditApr->hasFocus());
    QCOMPARE(c.f()->EditApr->selectedText(), QString("30.00"));
    QCOMPARE(c.f()->Entered.Apr.value(), 30.0L);
    QVERIFY(c.f()->EditBal->text().isEmpty()); // the field the focus was going to was not converted
}

void TestChapter2::paymentTooLowStartsNoRun()
{
    Calculator c;
    enter(c.f(), "17.9", "2100", "25");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(c.platform.boxes[0].title, QString("Error"));
    QCOMPARE(c.platform.boxes[0].text, QString("There's a problem with the payment you entered.\n\n$25.00 is too low "
                                               "and will never pay off this debt.  It will automatically be "
                                               "adjusted to $33.00."));
    QCOMPARE(c.f()->EditPmt->text(), QString("33.00"));
    QVERIFY(c.f()->EditPmt->hasFocus());
    QCOMPARE(c.f()->EditPmt->selectedText(), QString("33.00"));
    QVERIFY(c.w->EditStdPayments->text().isEmpty()); // no run
    QVERIFY(c.w->PanelWhy->isHidden());
    click(c.w->BtnGoFigure); // the raised payment runs
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(!c.w->EditStdPayments->text().isEmpty());
}

void TestChapter2::zeroPaymentAtZeroRateBecomes36Months()
{
    Calculator c;
    enter(c.f(), "0", "1000", "0");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(c.platform.boxes[0].text.endsWith("$0.00 is too low and will never pay off this debt.  It will "
                                              "automatically be adjusted to $27.78."));
    QCOMPARE(c.f()->EditPmt->text(), QString("27.78"));
    click(c.w->BtnGoFigure);
    QCOMPARE(c.w->EditStdPayments->text(), QString("36"));
}

void TestChapter2::stopLeavesAMultipleOfSevenAndTheNotice()
{
    Calculator c;
    enter(c.f(), "30", "10000", "256"); // never pays off
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == 40)
            c.w->BtnStop->click();
    };
    click(c.w->BtnGoFigure);
    QCOMPARE(c.w->EditStdPayments->text(), QString("280"));
    QVERIFY(c.w->Gauge->value() < 100);
    QVERIFY(c.w->LblAbort->isVisible());
    QCOMPARE(c.w->LblAbort->text(), QString(" ** Calculation Aborted by User ** "));
    QVERIFY(c.w->PanelWhy->isVisible());
    QVERIFY(c.w->BtnGoFigure->isEnabled());
    // The next Calculate hides the notice before it starts.
    type(c.f()->EditPmt, "260");
    bool noticeDuringRun = true;
    c.platform.onPendingEvents = [&] { noticeDuringRun &= c.w->LblAbort->isVisible(); };
    click(c.w->BtnGoFigure);
    QVERIFY(!noticeDuringRun);
    QVERIFY(c.w->LblAbort->isHidden());
    QCOMPARE(c.w->EditStdPayments->text(), QString("3,144"));
    QCOMPARE(c.w->EditStdInterest->text(), QString("$240,717.83"));
}

void TestChapter2::navigationLockedDuringARun()
{
    Calculator c;
    enter(c.f(), "17.9", "2100", "53");
    QList<bool> enabled;
    c.platform.onPendingEvents = [&] {
        if (enabled.isEmpty())
            for (QPushButton *b : {child(*c.w, "BtnQuit"), child(*c.w, "BtnContents"), child(*c.w, "BtnBack"), child(*c.w, "BtnNextChapt"), c.w->BtnGoFigure})
                enabled << b->isEnabled();
    };
    click(c.w->BtnGoFigure);
    QCOMPARE(enabled, (QList<bool>{false, false, false, false, false}));
    for (QPushButton *b : {child(*c.w, "BtnQuit"), child(*c.w, "BtnContents"), child(*c.w, "BtnBack"), child(*c.w, "BtnNextChapt")})
        QVERIFY(b->isEnabled());
}

void TestChapter2::numericErrorKeepsTextAndStartsNoRun()
{
    Calculator c;
    enter(c.f(), "17.9", "2100", "53");
    click(c.w->BtnGoFigure);
    const QString before = c.w->EditStdPayments->text();
    type(c.f()->EditBal, "99999999");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.platform.boxes[0].kind, FakePlatform::Box::Error);
    QCOMPARE(c.platform.boxes[0].text, QString("Invalid floating point operation"));
    QCOMPARE(c.f()->EditBal->text(), QString("99999999"));
    QCOMPARE(c.f()->Entered.Balance.value(), 2100.0L);
    QCOMPARE(c.w->EditStdPayments->text(), before);
    QCOMPARE(c.platform.boxes.size(), 1); // the click that left the field went to the box
    type(c.f()->EditBal, "2100");
    type(c.f()->EditApr, "1e40");
    QTest::keyClick(c.f()->EditApr, Qt::Key_Tab);
    QCOMPARE(c.platform.boxes.last().text, QString("Floating point overflow"));
    QCOMPARE(c.f()->EditApr->text(), QString("1e40"));
}

void TestChapter2::focusOnArrivalAndLabelClicks()
{
    FakePlatform platform;
    TChapter_002 w(platform);
    activate(&w);
    for (int i = 1; i < 8; ++i)
        click(child(w, "BtnNext"));
    QCOMPARE(w.CurrentPage(), 8);
    QVERIFY(w.Fields->EditName->hasFocus());
    const struct {
        QLabel *label;
        QLineEdit *edit;
    } pairs[] = {{w.Fields->LabelBal, w.Fields->EditBal},
                 {w.Fields->LabelPmt, w.Fields->EditPmt},
                 {w.Fields->LabelAPR, w.Fields->EditApr},
                 {w.Fields->LabelName, w.Fields->EditName}};
    for (const auto &p : pairs) {
        QTest::mouseClick(p.label, Qt::LeftButton);
        QVERIFY(p.edit->hasFocus());
    }
    QCOMPARE(w.Fields->LabelBal->text(), QString("Current Balance"));
    // The result fields take no part in the tab order.
    for (QLineEdit *e : {w.EditStdYr, w.EditStdMo, w.EditStdPayments, w.EditStdInterest, w.EditStdMoney,
                         w.EditStdAverage}) {
        QVERIFY(e->isReadOnly());
        QCOMPARE(e->focusPolicy(), Qt::NoFocus);
    }
}

void TestChapter2::figurePagesShowTheirTexts()
{
    FakePlatform platform;
    TChapter_002 w(platform);
    const struct {
        int page;
        QStringList texts;
    } pages[] = {
        {2, {" Example  17.9% divided by 12", " = 1.4916666%", " Rounded", " = 1.49167%",
             " Converted to a decimal number", " = 0.0149167"}},
        {3, {" Example $2100 multiplied by 0.0149167", " = $31.32507", " Rounded", " = $31.33"}},
        {4, {" Example Minimum Payment Percentage", " = 2.5%", " Converted to a whole number (divide by 100)",
             " = 0.025"}},
        {5, {" Example  $2100 multiplied by 0.025", " = $52.50", " Rounded", " = $53.00"}},
    };
    for (const auto &p : pages) {
        QStringList shown;
        for (QLabel *l : child<QStackedWidget>(w, "Notebook1")->widget(p.page - 1)->findChildren<QLabel *>())
            if (l->textFormat() == Qt::PlainText && l->text().startsWith(' '))
                shown << l->text();
        QCOMPARE(shown, p.texts);
    }
}

void TestChapter2::newVisitStartsClean()
{
    FakePlatform platform;
    {
        TChapter_002 w(platform);
        activate(&w);
        w.ShowPage(8);
        enter(w.Fields, "17.9", "2100", "53");
        click(w.BtnGoFigure);
        QVERIFY(w.PanelWhy->isVisible());
    }
    TChapter_002 w(platform);
    activate(&w);
    QCOMPARE(w.CurrentPage(), 1);
    w.ShowPage(8);
    QVERIFY(w.PanelWhy->isHidden());
    QVERIFY(w.LblAbort->isHidden());
    QVERIFY(w.BtnStop->isHidden());
    QVERIFY(w.Fields->EditApr->text().isEmpty());
    QCOMPARE(w.Fields->Entered.Apr.value(), 0.0L);
}

void TestChapter2::longestPayoffTimeShownWhole()
{
    // The most months the counter holds: 2,147,483,647 payments of a cent.
    Calculator c;
    enter(c.f(), "0", "21474836.47", "0.01");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.w->EditStdYr->text(), QString("178956970"));
    QCOMPARE(c.w->EditStdMo->text(), QString("7"));
    QCOMPARE(c.w->EditStdPayments->text(), QString("2,147,483,647"));
    for (QLineEdit *field : c.w->StdPanel->findChildren<QLineEdit *>())
        QVERIFY2(showsWhole(field), qPrintable(field->objectName() + ": " + field->text()));
    for (QLabel *label : c.w->StdPanel->findChildren<QLabel *>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
}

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
    type(c.f()->EditName, "First Bank");
    enter(c.f(), "30", "10000", "260");
    const auto fieldFocused = endRunAs(c.platform, end, c.w->BtnStop);
    click(c.w->BtnGoFigure);
    c.platform.onPendingEvents = nullptr;
    QVERIFY(!*fieldFocused);
    QCOMPARE(c.w->focusWidget(), c.w->BtnGoFigure);
    QVERIFY(!c.f()->EditName->hasSelectedText());
    // The reader's next keys reach no field.
    QTest::keyClicks(c.w.get(), "60");
    QCOMPARE(c.f()->EditName->text(), QString("First Bank"));
    QCOMPARE(c.f()->EditApr->text(), QString("30.00"));
}

void TestChapter2::calculateAndStopKeepTheirPlaces()
{
    Calculator c;
    enter(c.f(), "30", "10000", "260");
    const QRect calculate = placeInWindow(c.w->BtnGoFigure);
    QRect calculateDuring, stopDuring;
    c.platform.onPendingEvents = [&] {
        calculateDuring = placeInWindow(c.w->BtnGoFigure);
        stopDuring = placeInWindow(c.w->BtnStop);
    };
    click(c.w->BtnGoFigure);
    QCOMPARE(calculateDuring, calculate);
    QVERIFY(!stopDuring.intersects(calculate));
    QCOMPARE(placeInWindow(c.w->BtnGoFigure), calculate);
}

void TestChapter2::tinyBalanceAtZeroRateStartsItsRun()
{
    Calculator c;
    enter(c.f(), "0", "0.17", "0");
    click(c.w->BtnGoFigure);
    QCOMPARE(c.platform.boxes.size(), 1);
    QVERIFY(c.platform.boxes[0].text.endsWith("It will automatically be adjusted to $0.01."));
    QCOMPARE(c.f()->EditPmt->text(), QString("0.01"));
    click(c.w->BtnGoFigure);
    QCOMPARE(c.platform.boxes.size(), 1);
    QCOMPARE(c.w->EditStdPayments->text(), QString("17"));
    QCOMPARE(c.w->EditStdMoney->text(), QString("$0.17"));
}

QTEST_MAIN(TestChapter2)
#include "tst_chapter2.moc"
