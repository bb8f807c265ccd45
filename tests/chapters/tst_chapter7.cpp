#include "CalculatorDriver.h"
#include "support/FrameControls.h"
#include "accessibility/AccessibleInterfaces.h"
#include "chapters/TChapter_007.h"
#include "chapters/calculator/PercentGauge.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

using namespace CalculatorDriver;

namespace {

struct Chapter7 {
    // Declared before the window, so it exists when the window is built from it and, as members go
    // in reverse order, is destroyed after it. Keep the two in this order.
    FakePlatform platform;
    std::unique_ptr<TChapter_007> w{new TChapter_007(platform)};

    // Qt's hasFocus() is true only inside the active window, and bothPassesAndMoneySaved() asks
    // for it right after the page is shown.
    Chapter7() { activate(w.get()); }

    // The figures of panel 1 (without extra money) or 2 (with it).
    QStringList panel(int n) const
    {
        // The names give the order of the expected lists: {"15", "3", "183", ...} is 15 years and
        // 3 months, 15 * 12 + 3 = 183 payments, then interest and money paid. With n = 2 the first
        // name looked up is "Years2".
        QStringList out;
        for (const char *name : {"Years", "Months", "TotalPayments", "InterestPaid", "MoneyPaid"})
            out << field(QByteArray(name) + QByteArray::number(n))->text();
        return out;
    }
    QLineEdit *field(const QByteArray &name) const { return edit(*w, name.constData()); }
    QPushButton *button(const char *name) const { return child(*w, name); }
    QComboBox *list(const char *name) const { return child<QComboBox>(*w, name); }
    PercentGauge *gauge(int n) const { return child<PercentGauge>(*w, n == 1 ? "Gauge1" : "Gauge2"); }
    QLabel *label(const char *name) const { return child<QLabel>(*w, name); }
    // The text must match an item exactly, leading spaces included, so twenty dollars is "   20".
    // A failed QVERIFY returns from this helper alone: the test is marked as failed but its next
    // lines still run.
    void choose(QComboBox *list, const QString &item)
    {
        const int i = list->findText(item);
        QVERIFY(i >= 0);
        list->setCurrentIndex(i);
    }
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
    void listsAreNamedAndWorkedByKeysInTheTabOrder();
    void sampleTables_data();
    void sampleTables();
    void choiceIsRememberedPerPage();
    void longestPayoffTimeShownWhole();
    void focusBackOnCalculateAfterARun_data();
    void focusBackOnCalculateAfterARun();
    void calculateBySpaceTellsItsFiguresOnce_data();
    void calculateBySpaceTellsItsFiguresOnce();
    void calculateAndStopKeepTheirPlaces();
};

// Money paid is the balance plus the interest: 2,100.00 + 2,487.89 = 4,587.89 for the credit card
// without extra money. The saving is the difference between the two panels, 4,587.89 - 3,863.36 =
// 724.53.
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

// The extra money list is left as it stands at start, on 5 dollars, so the expected figures of
// panel 2 depend on that first choice as well as on the three numbers entered.
void TestChapter7::bothPassesAndMoneySaved()
{
    QFETCH(QString, treatLike);
    QFETCH(QStringList, without);
    QFETCH(QStringList, with);
    QFETCH(QString, saved);
    Chapter7 c;
    c.w->ShowPage(5);
    QVERIFY(c.field("EditName")->hasFocus());
    c.choose(c.list("TreatLike"), treatLike);
    enter(*c.w, "17.9", "2100", "53");
    click(c.button("BtnCalculate"));
    QCOMPARE(c.panel(1), without);
    QCOMPARE(c.panel(2), with);
    QCOMPARE(c.field("MoneySaved2")->text(), saved);
    // Both gauges full, Stop hidden and the other two buttons usable is the state a completed run
    // has to leave behind.
    QCOMPARE(c.gauge(1)->value(), 100);
    QCOMPARE(c.gauge(2)->value(), 100);
    QVERIFY(c.button("BtnStop")->isHidden());
    QVERIFY(c.button("BtnCalculate")->isEnabled());
    QVERIFY(child(*c.w, "BtnQuit")->isEnabled());
}

void TestChapter7::changingOnlyTheExtraRunsPassTwo()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(*c.w, "17.9", "2100", "53");
    click(c.button("BtnCalculate"));
    // Kept from the first run, in which both passes ran, to show below that panel 1 survives the
    // change of the extra money and the second run untouched.
    const QStringList first = c.panel(1);
    c.choose(c.list("ExtraMoney"), "   20");
    QVERIFY(c.field("MoneySaved2")->text().isEmpty()); // the second panel is stale
    QCOMPARE(c.panel(1), first);
    bool pass1Ran = false;
    // Set after the first run, which does move gauge 1. From here gauge 1 stands at 100, so a
    // reading below that at any pause means pass 1 was started again; |= keeps such a reading
    // until the click returns.
    c.platform.onPendingEvents = [&] { pass1Ran |= c.gauge(1)->value() != 100; };
    click(c.button("BtnCalculate"));
    QVERIFY(!pass1Ran);
    QCOMPARE(c.panel(1), first);
    QCOMPARE(c.gauge(1)->value(), 100);
    QCOMPARE(c.field("InterestPaid2")->text(), QString("$971.10"));
    QCOMPARE(c.field("MoneySaved2")->text(), QString("$1,516.79")); // 4,587.89 - 3,071.10
}

// The extra money list is left out of the five changes because it empties panel 2 alone, as
// changingOnlyTheExtraRunsPassTwo() shows. The name counts as an input here although it is not a
// figure.
void TestChapter7::everyInputChangeEmptiesBothPanels()
{
    Chapter7 c;
    c.w->ShowPage(5);
    const auto change = [&](int which) {
        switch (which) {
        case 0: QTest::keyClick(c.field("EditName"), Qt::Key_A); break;
        case 1: QTest::keyClick(c.field("EditApr"), Qt::Key_1); break;
        case 2: QTest::keyClick(c.field("EditBal"), Qt::Key_1); break;
        case 3: QTest::keyClick(c.field("EditPmt"), Qt::Key_1); break;
        case 4: c.choose(c.list("TreatLike"), " Loan"); break;
        }
    };
    for (int which = 0; which < 5; ++which) {
        // Each round needs a complete result first; the check on MoneySaved2 after the click makes
        // sure of it, since finding empty panels would otherwise prove nothing.
        enter(*c.w, "17.9", "2100", "53");
        c.choose(c.list("TreatLike"), " Credit Card");
        click(c.button("BtnCalculate"));
        QVERIFY(!c.field("MoneySaved2")->text().isEmpty());
        change(which);
        QCOMPARE(c.panel(1), QStringList(5, QString()));
        QCOMPARE(c.panel(2), QStringList(5, QString()));
        QVERIFY(c.field("MoneySaved2")->text().isEmpty());
        QCOMPARE(c.gauge(1)->value(), 0);
        QCOMPARE(c.gauge(2)->value(), 0);
        QVERIFY(c.button("BtnCalculate")->accessibleDescription().isEmpty()); // nothing left to speak
    }
}

// A run pauses once for seven months of payments. With 260 a month pass 1 takes 3,144 months, and
// 3144 / 7 is 449 in whole numbers, so pause 449 + 5 = 454 falls in pass 2. Pause 30 comes after
// about 210 months, well inside pass 1. The arithmetic binds tighter than <<, so the row gets the
// sum.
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
    enter(*c.w, "30", "10000", payment);
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == stopAtPause)
            c.button("BtnStop")->click();
    };
    click(c.button("BtnCalculate"));
    QVERIFY(c.label("LblAbort")->isVisible());
    QCOMPARE(c.label("LblAbort")->text(), QString(" ** Calculation Aborted by User ** "));
    // The notice of a run that reached the month limit takes the same place.
    QVERIFY(c.label("LblAbort")->fontMetrics().horizontalAdvance(" ** Too Many Months to Count ** ") <=
            c.label("LblAbort")->contentsRect().width());
    QVERIFY(c.field("MoneySaved2")->text().isEmpty());
    const int months = c.field(inPassTwo ? "TotalPayments2" : "TotalPayments1")->text().remove(',').toInt();
    QVERIFY(months > 0);
    QCOMPARE(months % 7, 0); // the last report before the stop stays on show
    QVERIFY((inPassTwo ? c.gauge(2) : c.gauge(1))->value() < 100);
    if (!inPassTwo)
        QVERIFY(c.field("TotalPayments2")->text().isEmpty()); // pass 2 never ran
    else
        QCOMPARE(c.field("TotalPayments1")->text(), QString("3,144"));
    // Nothing changed since: the next Calculate still runs both passes anew.
    bool pass1Ran = false;
    pauses = 0;
    c.platform.onPendingEvents = [&] {
        pass1Ran |= c.gauge(1)->value() < 100;
        if (++pauses == 3000)
            c.button("BtnStop")->click(); // the never-ending card must not run on forever
    };
    click(c.button("BtnCalculate"));
    QVERIFY(pass1Ran);
    QVERIFY(c.label("LblAbort")->isVisible() == (payment == "256"));
}

void TestChapter7::editsDuringARunWaitForTheNextCalculate()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(*c.w, "17.9", "2100", "53");
    bool edited = false;
    c.platform.onPendingEvents = [&] {
        // Gauge 1 reaches 100 when pass 1 is done, so the edit is made before that or not at all,
        // and QVERIFY(edited) after the run catches the second case. The flag goes up before the
        // keys are sent, so the edit cannot be repeated from within itself.
        if (edited || c.gauge(1)->value() == 100)
            return;
        edited = true; // during pass 1: a new balance, converted as the reader leaves the field
        type(c.field("EditBal"), "500");
        QTest::keyClick(c.field("EditBal"), Qt::Key_Tab);
    };
    click(c.button("BtnCalculate"));
    QVERIFY(edited);
    QCOMPARE(c.field("EditBal")->text(), QString("500.00"));
    // Pass 2 ran on the inputs the run started with.
    QCOMPARE(c.field("TotalPayments2")->text(), QString("124"));
    // The same 124 payments and $3,863.36 as the credit card row of
    // bothPassesAndMoneySaved_data(), which belong to the balance of 2,100 and not to the 500
    // typed meanwhile.
    QCOMPARE(c.field("MoneyPaid2")->text(), QString("$3,863.36"));
}

// A rate of 0 is a valid input. The money paid must equal the balance to the cent in both passes,
// although full payments of 30 would add up to 1,020 and of 35 to 1,015, so the last payment has
// to be cut to what is left.
void TestChapter7::zeroRatePaysTheBalance()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(*c.w, "0", "1000", "30");
    click(c.button("BtnCalculate"));
    QCOMPARE(c.field("InterestPaid1")->text(), QString("$0.00"));
    QCOMPARE(c.field("MoneyPaid1")->text(), QString("$1,000.00"));
    QCOMPARE(c.field("MoneyPaid2")->text(), QString("$1,000.00"));
    QCOMPARE(c.field("MoneySaved2")->text(), QString("$0.00"));
}

void TestChapter7::listsHoldTheirItems()
{
    Chapter7 c;
    QStringList extras;
    for (int i = 0; i < c.list("ExtraMoney")->count(); ++i)
        extras << c.list("ExtraMoney")->itemText(i);
    // The extra parentheses keep the commas inside the braces from being taken as separate
    // arguments of the macro. The spaces belong to the items, and choose() depends on them.
    QCOMPARE(extras, (QStringList{"     5", "   10", "   15", "   20", "   25", "   50", "   75", " 100", " 250",
                                  " 500", "1000"}));
    QCOMPARE(c.list("ExtraMoney")->currentText(), QString("     5"));
    QCOMPARE(c.list("TreatLike")->currentText(), QString(" Credit Card"));
    QCOMPARE(c.list("TreatLike")->itemText(1), QString(" Loan"));
}

void TestChapter7::listsAreNamedAndWorkedByKeysInTheTabOrder()
{
    InstallAccessibleInterfaces(); // as the book does at start-up
    Chapter7 c;
    // A screen reader hears what each list chooses, then the item shown.
    const auto heard = [&](const char *name) {
        // Qt keeps the interface it first makes for an object, which is why the factories are
        // installed before the window exists. The value is heard without the padding: the item "
        // 5" is read as "5".
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(c.list(name));
        return list->text(QAccessible::Name) + ": " + list->text(QAccessible::Value);
    };
    QCOMPARE(heard("ExtraMoney"), QString("Extra money each month: 5"));
    QCOMPARE(heard("TreatLike"), QString("Treat as: Credit Card"));
    c.w->ShowPage(5);
    enter(*c.w, "17.9", "2100", "53");
    // From here the keyboard does all the work, and the expected order is EditPmt, ExtraMoney,
    // TreatLike, BtnCalculate. Down changes the choice in a closed list, so both choices made by
    // key are in force when Space starts the run.
    QTest::keyClick(c.field("EditPmt"), Qt::Key_Tab);
    QCOMPARE(c.w->focusWidget(), c.list("ExtraMoney"));
    QCOMPARE(c.list("ExtraMoney")->accessibleName(), QString("Extra money each month"));
    QTest::keyClick(c.list("ExtraMoney"), Qt::Key_Down);
    QCOMPARE(c.list("ExtraMoney")->currentText(), QString("   10"));
    QCOMPARE(heard("ExtraMoney"), QString("Extra money each month: 10"));
    QTest::keyClick(c.list("ExtraMoney"), Qt::Key_Tab);
    QCOMPARE(c.w->focusWidget(), c.list("TreatLike"));
    QCOMPARE(c.list("TreatLike")->accessibleName(), QString("Treat as"));
    QTest::keyClick(c.list("TreatLike"), Qt::Key_Down);
    QCOMPARE(c.list("TreatLike")->currentText(), QString(" Loan"));
    QTest::keyClick(c.list("TreatLike"), Qt::Key_Tab);
    QCOMPARE(c.w->focusWidget(), c.button("BtnCalculate"));
    QTest::keyClick(c.button("BtnCalculate"), Qt::Key_Space);
    QCOMPARE(c.field("InterestPaid2")->text(), QString("$825.83")); // Card 2 as a loan, $10 extra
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
                           << QStringList{"$5", " $1,368.14", " $6,400.28 ", " 64.67% "};
    QTest::newRow("4, $10") << 4 << 2 << "4,864.86   " << "2,807.75   " << "10.00   "
                            << QStringList{"$10", " $2,057.11", " $7,089.25 ", " 71.63% "};
    QTest::newRow("4, $20") << 4 << 3 << "4,864.86   " << "2,058.74   " << "20.00   "
                            << QStringList{"$20", " $2,806.12", " $7,838.26 ", " 79.20% "};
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
    // Indexed by the choice column. Entry 0 has no button, and the test on choice keeps it from
    // being clicked.
    QPushButton *buttons[] = {nullptr, c.button("BtnPlus05"), c.button("BtnPlus10"), c.button("BtnPlus20")};
    if (choice)
        click(buttons[choice]);
    QCOMPARE(c.label("IntATotal")->text(), totalWithout);
    QCOMPARE(c.label("IntBTotal")->text(), totalWith);
    for (int i = 0; i < SampleCardCount; ++i)
        QCOMPARE(c.label(qPrintable(QString("Extra0%1").arg(i + 1)))->text(), extraCell);
    // The label names run one behind the page numbers: page 3 uses those ending in Pg2 and page 4
    // those ending in Pg3. Page 4 has one figure more, the saving against page 3.
    const QStringList shown = page == 3 ? QStringList{c.label("lblExtraPg2")->text(), c.label("lblSavingsPg2")->text(),
                                                      c.label("lblPercentPg2")->text()}
                                        : QStringList{c.label("lblExtraPg3")->text(), c.label("lblSavingsPg3")->text(),
                                                      c.label("lblTotalSavingsPg3")->text(), c.label("lblPercentPg3")->text()};
    QCOMPARE(shown, sentence);
    const QPalette total = c.label("IntATotal")->palette();
    QCOMPARE(total.color(QPalette::Window), page == 3 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x00, 0x80, 0x00));
    QCOMPARE(total.color(QPalette::WindowText), page == 3 ? QColor(Qt::black) : QColor(Qt::white));
    QCOMPARE(c.label("Title01")->text(), page == 3 ? QString("Declining Payment Method") : QString("Constant Payment Method"));
    QCOMPARE(c.label("Title01")->palette().color(QPalette::WindowText),
             page == 3 ? QColor(0x80, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
}

void TestChapter7::choiceIsRememberedPerPage()
{
    Chapter7 c;
    c.w->ShowPage(3);
    click(c.button("BtnPlus20"));
    click(child(*c.w, "BtnNext"));
    QCOMPARE(c.w->CurrentPage(), 4);
    QCOMPARE(c.label("lblExtraPg3")->text(), QString("$5"));
    QCOMPARE(c.label("IntBTotal")->text(), QString("3,496.72   "));
    click(child(*c.w, "BtnBack"));
    QCOMPARE(c.label("lblExtraPg2")->text(), QString("$20"));
    QCOMPARE(c.label("IntBTotal")->text(), QString("2,727.58   "));
}

void TestChapter7::longestPayoffTimeShownWhole()
{
    // Stopped after a moment, the card that never pays off has run for
    // thousands of years; the field holds up to the counter's 178,956,970.
    Chapter7 c;
    c.w->ShowPage(5);
    enter(*c.w, "30", "10000", "256");
    int pauses = 0;
    c.platform.onPendingEvents = [&] {
        if (++pauses == 25440) // 178,080 months
            c.button("BtnStop")->click();
    };
    click(c.button("BtnCalculate"));
    // At seven months a pause, 25,440 pauses make 178,080 months, and 178,080 / 12 = 14,840 years.
    // The years are shown without a thousands comma, unlike the payments.
    QCOMPARE(c.field("Years1")->text(), QString("14840"));
    QVERIFY(showsWhole(c.field("Years1")));
    // Put straight into the fields, as no run in a test could last that long. The loop below then
    // measures both panels with the widest text in place.
    c.field("Years1")->setText(QStringLiteral("178956970"));
    c.field("Years2")->setText(QStringLiteral("178956970"));
    for (QFrame *p : {child<QFrame>(*c.w, "Panel3"), child<QFrame>(*c.w, "StdPanel")}) {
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

// The name typed first is what could be lost: if the focus came back to EditName with its text
// selected, the next key would replace it. The payment is 260 because the second run has no hook
// to stop it and must end by itself.
void TestChapter7::focusBackOnCalculateAfterARun()
{
    QFETCH(int, end);
    Chapter7 c;
    c.w->ShowPage(5);
    type(c.field("EditName"), "First Bank");
    enter(*c.w, "30", "10000", "260");
    const auto fieldFocused = endRunAs(c.platform, end, c.button("BtnStop"));
    click(c.button("BtnCalculate"));
    // The result of endRunAs() is read through a pointer after the click, so it tells what
    // happened during the run. With the hook removed, the run started by Space is neither stopped
    // nor made to fail.
    c.platform.onPendingEvents = nullptr;
    QVERIFY(!*fieldFocused);
    QCOMPARE(c.w->focusWidget(), c.button("BtnCalculate"));
    QVERIFY(!c.field("EditName")->hasSelectedText());
    const QString paid = c.field("MoneyPaid1")->text();
    // Space presses Calculate again: the name and the results stay.
    QTest::keyClick(c.w.get(), Qt::Key_Space);
    QTest::keyClicks(c.w.get(), "60");
    QCOMPARE(c.field("EditName")->text(), QString("First Bank"));
    // After a stopped or failed run the first figures are partial, and a full second run gives
    // others, so the texts can be compared for the completed case alone.
    if (end == int(RunEnd::Completed))
        QCOMPARE(c.field("MoneyPaid1")->text(), paid);
    QVERIFY(!c.field("MoneyPaid1")->text().isEmpty());
}

void TestChapter7::calculateBySpaceTellsItsFiguresOnce_data()
{
    QTest::addColumn<bool>("calculateSays"); // the bridge carries Calculate's description change
    QTest::newRow("the notice tells them") << false;
    QTest::newRow("Calculate tells them") << true;
}

// A run started by Space keeps the focus on Calculate, whose description
// becomes the figures: heard once, from the window's notice or, where the
// bridge carries the change, from Calculate alone.
void TestChapter7::calculateBySpaceTellsItsFiguresOnce()
{
    QFETCH(bool, calculateSays);
    SpokenNotice::assumeFocusSpeaksItsChanges(calculateSays);
    const auto bridge = qScopeGuard([] { SpokenNotice::assumeFocusSpeaksItsChanges(std::nullopt); });
    Chapter7 c;
    c.w->ShowPage(5);
    type(c.field("EditName"), "First Bank");
    enter(*c.w, "30", "10000", "260");
    const auto told = [&c] {
        const auto *notice = c.w->findChild<SpokenNotice *>();
        return notice ? notice->message() : QString();
    };
    const QString toldBefore = told();
    c.button("BtnCalculate")->setFocus();
    QTest::keyClick(c.button("BtnCalculate"), Qt::Key_Space);
    QCOMPARE(c.w->focusWidget(), c.button("BtnCalculate"));
    const QString figures = c.button("BtnCalculate")->accessibleDescription();
    QVERIFY2(figures.contains("Money saved $"), qPrintable(figures));
    QCOMPARE(told(), calculateSays ? toldBefore : figures);
}

void TestChapter7::calculateAndStopKeepTheirPlaces()
{
    Chapter7 c;
    c.w->ShowPage(5);
    enter(*c.w, "17.9", "2100", "53");
    const QRect calculate = placeInWindow(c.button("BtnCalculate"));
    // Both start as null rectangles. If the hook were not called at all, the comparison with the
    // real place of Calculate would fail, which matters because a null rectangle intersects
    // nothing and would pass the check on Stop.
    QRect calculateDuring, stopDuring;
    c.platform.onPendingEvents = [&] {
        calculateDuring = placeInWindow(c.button("BtnCalculate"));
        stopDuring = placeInWindow(c.button("BtnStop"));
    };
    click(c.button("BtnCalculate"));
    QCOMPARE(calculateDuring, calculate);
    QVERIFY(!stopDuring.intersects(calculate));
    QCOMPARE(placeInWindow(c.button("BtnCalculate")), calculate);
}

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// here, after the class.
QTEST_MAIN(TestChapter7)
#include "tst_chapter7.moc"
