#include "CalculatorDriver.h"
#include "support/FrameControls.h"
#include "chapters/TChapter_007.h"
#include "chapters/calculator/PayoffResultPanel.h"
#include "chapters/calculator/PercentGauge.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace CalculatorDriver;

namespace {

struct Chapter7 {
    FakePlatform platform;
    std::unique_ptr<TChapter_007> w{new TChapter_007(platform)};

    Chapter7() { activate(w.get()); }

    QStringList panel(PayoffResultPanel *p) const
    {
        return {p->Years->text(), p->Months->text(), p->TotalPayments->text(), p->InterestPaid->text(),
                p->MoneyPaid->text()};
    }
    void choose(QComboBox *list, const QString &item)
    {
        const int i = list->findText(item);
        QVERIFY(i >= 0);
        list->setCurrentIndex(i);
    }
    QString cellText(QLabel *const *cells, int i) const { return cells[i]->text(); }
};

} // namespace

class TestChapter7 : public QObject {
    Q_OBJECT
private slots:
    void bothPassesAndMoneySaved_data();
    void bothPassesAndMoneySaved();
    void changingOnlyTheExtraRunsPassTwo();
    void everyInputChangeEmptiesBothPanels();
    void stopDuringEitherPass_data();
    void stopDuringEitherPass();
    void zeroRatePaysTheBalance();
    void editsDuringARunWaitForTheNextCalculate();
    void listsHoldTheirItems();
    void sampleTables_data();
    void sampleTables();
    void choiceIsRememberedPerPage();
    void longestPayoffTimeShownWhole();
    void focusBackOnCalculateAfterARun_data();
    void focusBackOnCalculateAfterARun();
    void calculateAndStopKeepTheirPlaces();
};

void TestChapter7::bothPassesAndMoneySaved_data()
{
    QTest::addColumn<QString>("treatLike");
    QTest::addColumn<QStringList>("without");
    QTest::addColumn<QStringList>("with");
    QTest::addColumn<QString>("saved");
    QTest::newRow("credit card") << " Credit Card" << QStringList{"15", "3", "183", "$2,487.89", "$4,587.89"}
                                 << QStringList{"10", "4", "124", "$1,763.36", "$3,863.36"} << "$724.53";
    QTest::newRow("loan") << " Loan" << QStringList{"5", "1", "61", "$1,100.63", "$3,200.63"}
                          << QStringList{"4", "5", "53", "$942.66", "$3,042.66"}
                          << "$157.97"; // 3,200.63 - 3,042.66, as the two panels show
}

void TestChapter7::bothPassesAndMoneySaved()
{
    QFETCH(QString, treatLike);
    QFETCH(QStringList, without);
    QFETCH(QStringList, with);
    QFETCH(QString, saved);
    Chapter7 c;
    c.w->ShowPage(5);
    QVERIFY(c.w->Fields->EditName->hasFocus());
    c.choose(c.w->TreatLike, treatLike);
    enter(c.w->Fields, "17.9", "2100", "53");
    click(c.w->BtnCalculate);
    QCOMPARE(c.panel(c.w->Panel3), without);
    QCOMPARE(c.panel(c.w->StdPanel), with);
    QCOMPARE(c.w->MoneySaved2->text(), saved);
    QCOMPARE(c.w->Gauge1->value(), 100);
    QCOMPARE(c.w->Gauge2->value(), 100);
    QVERIFY(c.w->BtnStop->isHidden());
    QVERIFY(c.w->BtnCalculate->isEnabled());
    QVERIFY(child(*c.w, "BtnQuit")->isEnabled());
}

void TestChapter7::changingOnlyTheExtraRunsPassTwo()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "17.9", "2100", "53");
    click(c.w->BtnCalculate);
    const QStringList first = c.panel(c.w->Panel3);
    c.choose(c.w->ExtraMoney, "   20");
    QVERIFY(c.w->MoneySaved2->text().isEmpty()); // the second panel is stale
    QCOMPARE(c.panel(c.w->Panel3), first);
    bool pass1Ran = false;
    c.platform.onPendingEvents = [&] { pass1Ran |= c.w->Gauge1->value() != 100; };
    click(c.w->BtnCalculate);
    QVERIFY(!pass1Ran);
    QCOMPARE(c.panel(c.w->Panel3), first);
    QCOMPARE(c.w->Gauge1->value(), 100);
    QCOMPARE(c.w->StdPanel->InterestPaid->text(), QString("$971.10"));
    QCOMPARE(c.w->MoneySaved2->text(), QString("$1,516.79")); // 4,587.89 - 3,071.10
}

void TestChapter7::everyInputChangeEmptiesBothPanels()
{
    Chapter7 c;
    c.w->ShowPage(5);
    const auto change = [&](int which) {
        switch (which) {
        case 0: QTest::keyClick(c.w->Fields->EditName, Qt::Key_A); break;
        case 1: QTest::keyClick(c.w->Fields->EditApr, Qt::Key_1); break;
        case 2: QTest::keyClick(c.w->Fields->EditBal, Qt::Key_1); break;
        case 3: QTest::keyClick(c.w->Fields->EditPmt, Qt::Key_1); break;
        case 4: c.choose(c.w->TreatLike, " Loan"); break;
        }
    };
    for (int which = 0; which < 5; ++which) {
        enter(c.w->Fields, "17.9", "2100", "53");
        c.choose(c.w->TreatLike, " Credit Card");
        click(c.w->BtnCalculate);
        QVERIFY(!c.w->MoneySaved2->text().isEmpty());
        change(which);
        QCOMPARE(c.panel(c.w->Panel3), QStringList(5, QString()));
        QCOMPARE(c.panel(c.w->StdPanel), QStringList(5, QString()));
        QVERIFY(c.w->MoneySaved2->text().isEmpty());
        QCOMPARE(c.w->Gauge1->value(), 0);
        QCOMPARE(c.w->Gauge2->value(), 0);
    }
}

void TestChapter7::stopDuringEitherPass_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<int>("stopAtPause");
    QTest::addColumn<bool>("inPassTwo");
    QTest::newRow("pass 1, never pays off") << "256" << 30 << false;
    QTest::newRow("pass 2") << "260" << 3144 / 7 + 5 << true;
}

void TestChapter7::stopDuringEitherPass()
{
    QFETCH(QString, payment);
    QFETCH(int, stopAtPause);
    QFETCH(bool, inPassTwo);
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "30", "10000", payment);
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == stopAtPause)
            c.w->BtnStop->click();
    };
    click(c.w->BtnCalculate);
    QVERIFY(c.w->LblAbort->isVisible());
    QVERIFY(c.w->MoneySaved2->text().isEmpty());
    PayoffResultPanel *stopped = inPassTwo ? c.w->StdPanel : c.w->Panel3;
    const int months = stopped->TotalPayments->text().remove(',').toInt();
    QVERIFY(months > 0);
    QCOMPARE(months % 7, 0); // the last report before the stop stays on show
    QVERIFY((inPassTwo ? c.w->Gauge2 : c.w->Gauge1)->value() < 100);
    if (!inPassTwo)
        QVERIFY(c.w->StdPanel->TotalPayments->text().isEmpty()); // pass 2 never ran
    else
        QCOMPARE(c.w->Panel3->TotalPayments->text(), QString("3,144"));
    // Nothing changed since: the next Calculate still runs both passes anew.
    bool pass1Ran = false;
    pauses = 0;
    c.platform.onPendingEvents = [&] {
        pass1Ran |= c.w->Gauge1->value() < 100;
        if (++pauses == 3000)
            c.w->BtnStop->click(); // the never-ending card must not run on forever
    };
    click(c.w->BtnCalculate);
    QVERIFY(pass1Ran);
    QVERIFY(c.w->LblAbort->isVisible() == (payment == "256"));
}

void TestChapter7::editsDuringARunWaitForTheNextCalculate()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "17.9", "2100", "53");
    bool edited = false;
    c.platform.onPendingEvents = [&] {
        if (edited || c.w->Gauge1->value() == 100)
            return;
        edited = true; // during pass 1: a new balance, converted as the reader leaves the field
        type(c.w->Fields->EditBal, "500");
        QTest::keyClick(c.w->Fields->EditBal, Qt::Key_Tab);
    };
    click(c.w->BtnCalculate);
    QVERIFY(edited);
    QCOMPARE(c.w->Fields->EditBal->text(), QString("500.00"));
    // Pass 2 ran on the inputs the run started with.
    QCOMPARE(c.w->StdPanel->TotalPayments->text(), QString("124"));
    QCOMPARE(c.w->StdPanel->MoneyPaid->text(), QString("$3,863.36"));
}

void TestChapter7::zeroRatePaysTheBalance()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "0", "1000", "30");
    click(c.w->BtnCalculate);
    QCOMPARE(c.w->Panel3->InterestPaid->text(), QString("$0.00"));
    QCOMPARE(c.w->Panel3->MoneyPaid->text(), QString("$1,000.00"));
    QCOMPARE(c.w->StdPanel->MoneyPaid->text(), QString("$1,000.00"));
    QCOMPARE(c.w->MoneySaved2->text(), QString("$0.00"));
}

void TestChapter7::listsHoldTheirItems()
{
    Chapter7 c;
    QStringList extras;
    for (int i = 0; i < c.w->ExtraMoney->count(); ++i)
        extras << c.w->ExtraMoney->itemText(i);
    QCOMPARE(extras, (QStringList{"     5", "   10", "   15", "   20", "   25", "   50", "   75", " 100", " 250",
                                  " 500", "1000"}));
    QCOMPARE(c.w->ExtraMoney->currentText(), QString("     5"));
    QCOMPARE(c.w->TreatLike->currentText(), QString(" Credit Card"));
    QCOMPARE(c.w->TreatLike->itemText(1), QString(" Loan"));
    QCOMPARE(c.w->ExtraMoney->focusPolicy(), Qt::ClickFocus);
}

void TestChapter7::sampleTables_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("choice"); // 0: as on arrival, 1..3: $5, $10, $20 button
    QTest::addColumn<QString>("totalWithout");
    QTest::addColumn<QString>("totalWith");
    QTest::addColumn<QString>("extraCell");
    QTest::addColumn<QStringList>("sentence");
    QTest::newRow("3, $5") << 3 << 0 << "9,897.00   " << "5,723.29   " << "5.00   "
                           << QStringList{"$5", " $4,173.71 ", "42.17%"};
    QTest::newRow("3, $10") << 3 << 2 << "9,897.00   " << "4,151.99   " << "10.00   "
                            << QStringList{"$10", " $5,745.01 ", "58.05%"};
    QTest::newRow("3, $20") << 3 << 3 << "9,897.00   " << "2,727.58   " << "20.00   "
                            << QStringList{"$20", " $7,169.42 ", "72.44%"};
    QTest::newRow("4, $5") << 4 << 1 << "4,864.86   " << "3,496.72   " << "5.00   "
                           << QStringList{"$5", " $1,368.14 ", " $6,400.28 ", " 64.67% "};
    QTest::newRow("4, $10") << 4 << 2 << "4,864.86   " << "2,807.75   " << "10.00   "
                            << QStringList{"$10", " $2,057.11 ", " $7,089.25 ", " 71.63% "};
    QTest::newRow("4, $20") << 4 << 3 << "4,864.86   " << "2,058.74   " << "20.00   "
                            << QStringList{"$20", " $2,806.12 ", " $7,838.26 ", " 79.20% "};
}

void TestChapter7::sampleTables()
{
    QFETCH(int, page);
    QFETCH(int, choice);
    QFETCH(QString, totalWithout);
    QFETCH(QString, totalWith);
    QFETCH(QString, extraCell);
    QFETCH(QStringList, sentence);
    Chapter7 c;
    c.w->ShowPage(page);
    QPushButton *buttons[] = {nullptr, c.w->BtnPlus05, c.w->BtnPlus10, c.w->BtnPlus20};
    if (choice)
        click(buttons[choice]);
    QCOMPARE(c.w->IntACells[SampleCardCount]->text(), totalWithout);
    QCOMPARE(c.w->IntBCells[SampleCardCount]->text(), totalWith);
    for (int i = 0; i < SampleCardCount; ++i)
        QCOMPARE(c.w->ExtraCells[std::size_t(i)]->text(), extraCell);
    const QStringList shown = page == 3 ? QStringList{c.w->lblExtraPg2->text(), c.w->lblSavingsPg2->text(),
                                                      c.w->lblPercentPg2->text()}
                                        : QStringList{c.w->lblExtraPg3->text(), c.w->lblSavingsPg3->text(),
                                                      c.w->lblTotalSavingsPg3->text(), c.w->lblPercentPg3->text()};
    QCOMPARE(shown, sentence);
    const QPalette total = c.w->IntACells[SampleCardCount]->palette();
    QCOMPARE(total.color(QPalette::Window), page == 3 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x00, 0x80, 0x00));
    QCOMPARE(total.color(QPalette::WindowText), page == 3 ? QColor(Qt::black) : QColor(Qt::white));
    QCOMPARE(c.w->Title01->text(), page == 3 ? QString("Declining Payment Method") : QString("Constant Payment Method"));
    QCOMPARE(c.w->Title01->palette().color(QPalette::WindowText),
             page == 3 ? QColor(0x80, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
}

void TestChapter7::choiceIsRememberedPerPage()
{
    Chapter7 c;
    c.w->ShowPage(3);
    click(c.w->BtnPlus20);
    click(child(*c.w, "BtnNext"));
    QCOMPARE(c.w->CurrentPage(), 4);
    QCOMPARE(c.w->lblExtraPg3->text(), QString("$5"));
    QCOMPARE(c.w->IntBCells[SampleCardCount]->text(), QString("3,496.72   "));
    click(child(*c.w, "BtnBack"));
    QCOMPARE(c.w->lblExtraPg2->text(), QString("$20"));
    QCOMPARE(c.w->IntBCells[SampleCardCount]->text(), QString("2,727.58   "));
}

void TestChapter7::longestPayoffTimeShownWhole()
{
    // Stopped after a moment, the card that never pays off has run for
    // thousands of years; the field holds up to the counter's 178,956,970.
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "30", "10000", "256");
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == 25440) // 178,080 months
            c.w->BtnStop->click();
    };
    click(c.w->BtnCalculate);
    QCOMPARE(c.w->Panel3->Years->text(), QString("14840"));
    QVERIFY(showsWhole(c.w->Panel3->Years));
    c.w->Panel3->Years->setText(QStringLiteral("178956970"));
    c.w->StdPanel->Years->setText(QStringLiteral("178956970"));
    for (PayoffResultPanel *p : {c.w->Panel3, c.w->StdPanel}) {
        for (QLineEdit *field : p->findChildren<QLineEdit *>())
            QVERIFY2(showsWhole(field), qPrintable(field->objectName() + ": " + field->text()));
        for (QLabel *label : p->findChildren<QLabel *>())
            QVERIFY2(label->wordWrap()
                         || label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->text()));
    }
}

void TestChapter7::focusBackOnCalculateAfterARun_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("completed") << int(RunEnd::Completed);
    QTest::newRow("stopped") << int(RunEnd::Stopped);
    QTest::newRow("failed") << int(RunEnd::Failed);
}

void TestChapter7::focusBackOnCalculateAfterARun()
{
    QFETCH(int, end);
    Chapter7 c;
    c.w->ShowPage(5);
    type(c.w->Fields->EditName, "First Bank");
    enter(c.w->Fields, "30", "10000", "260");
    const auto fieldFocused = endRunAs(c.platform, end, c.w->BtnStop);
    click(c.w->BtnCalculate);
    c.platform.onPendingEvents = nullptr;
    QVERIFY(!*fieldFocused);
    QCOMPARE(c.w->focusWidget(), c.w->BtnCalculate);
    QVERIFY(!c.w->Fields->EditName->hasSelectedText());
    const QString paid = c.w->Panel3->MoneyPaid->text();
    // Space presses Calculate again: the name and the results stay.
    QTest::keyClick(c.w.get(), Qt::Key_Space);
    QTest::keyClicks(c.w.get(), "60");
    QCOMPARE(c.w->Fields->EditName->text(), QString("First Bank"));
    if (end == int(RunEnd::Completed))
        QCOMPARE(c.w->Panel3->MoneyPaid->text(), paid);
    QVERIFY(!c.w->Panel3->MoneyPaid->text().isEmpty());
}

void TestChapter7::calculateAndStopKeepTheirPlaces()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(c.w->Fields, "17.9", "2100", "53");
    const QRect calculate = placeInWindow(c.w->BtnCalculate);
    QRect calculateDuring, stopDuring;
    c.platform.onPendingEvents = [&] {
        calculateDuring = placeInWindow(c.w->BtnCalculate);
        stopDuring = placeInWindow(c.w->BtnStop);
    };
    click(c.w->BtnCalculate);
    QCOMPARE(calculateDuring, calculate);
    QVERIFY(!stopDuring.intersects(calculate));
    QCOMPARE(placeInWindow(c.w->BtnCalculate), calculate);
}

QTEST_MAIN(TestChapter7)
#include "tst_chapter7.moc"
