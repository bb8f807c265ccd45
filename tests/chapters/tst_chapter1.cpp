/*
 * Drives the first chapter's window by mouse, by keys and through its accessible interfaces, and
 * checks the years and months guess of page 3 and the answer revealed on page 4. Most tests build
 * a Quiz, which owns the platform fake and a window already turned to page 3, then act on its
 * widgets and compare labels, the held guess and the beep count. Beeps add up over a test, so an
 * expected count includes those of the earlier steps.
 */
#include "widgets/SpinButton.h"
#include "support/FrameControls.h"
#include "chapters/TChapter_001.h"
#include "support/FakePlatform.h"
#include "support/AccessibleSpy.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Verdict colours, compared with the answer label's palette: green for a right or revealed answer,
// maroon for a wrong one.
const QColor Green(0x00, 0x80, 0x00);
const QColor Maroon(0x80, 0x00, 0x00);
// Ends every wrong verdict. It starts with a line break because it is appended straight after the
// sentence about the months.
const QString CheckAgain = QStringLiteral("\nCheck your answer again or click the \"Next Page\" button.");

// The platform is declared before the window, so it is built first and outlives the window that
// was given it.
struct Quiz {
    FakePlatform platform;
    std::unique_ptr<TChapter_001> w;

    Quiz() : w(new TChapter_001(platform))
    {
        // Showing the window resets the quiz and goes to page 1, so the page is chosen afterwards;
        // the other order would leave the tests on page 1.
        w->show();
        w->ShowPage(3);
    }

    void clicks(QToolButton *arrow, int n)
    {
        // A count of 0 clicks nothing, which is how guess() leaves a part that is to stay at 1.
        for (int i = 0; i < n; ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
    }
    // Sets the guess with the arrows, as a reader would, from 1 year 1 month.
    void guess(int years, int months)
    {
        // Clicks are relative to the present value: guess(15, 4) makes 14 and 3 clicks. It fits a
        // fresh quiz only; a second call would add to the first guess.
        clicks(w->SpinButton_Years->upButton(), years - 1);
        clicks(w->SpinButton_Months->upButton(), months - 1);
    }
    QColor answerColour() const { return w->Page02_Answer->palette().color(QPalette::WindowText); }
};

} // namespace

class TestChapter1 : public QObject {
    Q_OBJECT
private slots:
    void spinBoundsBeep_data();
    void spinBoundsBeep();
    void arrowsRepeatWhileHeld();
    void guessesAreSetAndReadByKeys();
    void verdicts_data();
    void verdicts();
    void rightAfterWrongKeepsCheckAgain();
    void pageFourAnswer();
    void newWindowResetsQuiz();
    void contentIsLoaded();
};

// The bool picks the spin button, its label and its value together; low and high are the ends of
// that range, both included.
void TestChapter1::spinBoundsBeep_data()
{
    QTest::addColumn<bool>("years");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("years") << true << 1 << 20;
    QTest::newRow("months") << false << 1 << 12;
}

// Walks one spin button past its lower end, up to its upper end, past that and one step back,
// counting beeps on the way.
void TestChapter1::spinBoundsBeep()
{
    QFETCH(bool, years);
    QFETCH(int, low);
    QFETCH(int, high);

    Quiz q;
    SpinButton *spin = years ? q.w->SpinButton_Years : q.w->SpinButton_Months;
    QLabel *panel = years ? q.w->Page02_Years : q.w->Page02_Months;
    // The held value is read besides the label, so a label that runs ahead of the guess, or lags
    // behind it, is noticed.
    auto value = [&] { return years ? q.w->QuizYears() : q.w->QuizMonths(); };

    QCOMPARE(panel->text(), QString::number(low));
    // Already at the lower end: the click is refused with one beep and changes nothing.
    q.clicks(spin->downButton(), 1);
    QCOMPARE(q.platform.beeps, 1);
    QCOMPARE(panel->text(), QString::number(low));
    QCOMPARE(value(), low);

    // Exactly the width of the range, 19 clicks for years and 11 for months, so the end is reached
    // without another beep.
    q.clicks(spin->upButton(), high - low);
    QCOMPARE(q.platform.beeps, 1);
    QCOMPARE(panel->text(), QString::number(high));

    q.clicks(spin->upButton(), 2); // never wraps
    QCOMPARE(q.platform.beeps, 3);
    QCOMPARE(panel->text(), QString::number(high));
    QCOMPARE(value(), high);

    // One step down must show at once, 19 or 11: the two refused clicks were not stored up.
    q.clicks(spin->downButton(), 1);
    QCOMPARE(panel->text(), QString::number(high - 1));
    QCOMPARE(q.platform.beeps, 3);
}

// A keyboard reader Tabs to the arrows, steps with Up and Down (or presses
// an arrow with Space or Enter) and hears each guess by name and value.
void TestChapter1::guessesAreSetAndReadByKeys()
{
    // Created before the window, so the count of value changes at the end also covers those raised
    // while the quiz is being set up.
    AccessibleSpy spy;
    Quiz q;
    q.w->activateWindow();
    // Without an active window there is no application focus widget, and the Tab presses below
    // would have no target.
    QVERIFY(QTest::qWaitForWindowActive(q.w.get()));

    // Tab from Next Page goes round to the quiz's controls in reading order.
    child(*q.w, "BtnNext")->setFocus(Qt::TabFocusReason);
    QStringList order;
    // Names are gathered from "More years" onwards, skipping whatever Tab reaches before it. The
    // limit of 12 presses ends the loop if that arrow is never reached.
    for (int k = 0; k < 12 && order.size() < 5; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = AccessibleSpy::of(QApplication::focusWidget())->text(QAccessible::Name);
        if (!order.isEmpty() || name == QLatin1String("More years"))
            order << name;
    }
    QCOMPARE(order, (QStringList{"More years", "Fewer years", "More months", "Fewer months", "Check Answer"}));

    QToolButton *moreYears = q.w->SpinButton_Years->upButton();
    QToolButton *fewerMonths = q.w->SpinButton_Months->downButton();
    // Rows build on each other, starting from 1 year 1 month. Up and Down set the direction
    // whichever arrow has the focus, so Up on the fewer-months arrow goes from 1 to 2; Space and
    // Return press the arrow itself, so Return there goes from 3 to 2.
    const struct {
        QToolButton *arrow;
        Qt::Key key;
        int years, months;
    } steps[] = {
        {moreYears, Qt::Key_Up, 2, 1},     {moreYears, Qt::Key_Up, 3, 1},       {moreYears, Qt::Key_Down, 2, 1},
        {moreYears, Qt::Key_Space, 3, 1},  {moreYears, Qt::Key_Return, 4, 1},   {fewerMonths, Qt::Key_Up, 4, 2},
        {fewerMonths, Qt::Key_Up, 4, 3},   {fewerMonths, Qt::Key_Return, 4, 2}, {fewerMonths, Qt::Key_Down, 4, 1},
    };
    for (const auto &step : steps) {
        step.arrow->setFocus(Qt::TabFocusReason);
        QTest::keyClick(step.arrow, step.key);
        QCOMPARE(q.w->QuizYears(), step.years);
        QCOMPARE(q.w->QuizMonths(), step.months);
    }
    QCOMPARE(q.w->CurrentPage(), 3); // Enter on an arrow pressed it, not Next Page
    QTest::keyClick(fewerMonths, Qt::Key_Down);
    QCOMPARE(q.platform.beeps, 1); // at a bound, as with the mouse

    // Each guess reads as its name and value; the arrow says what it changes.
    QAccessibleInterface *years = AccessibleSpy::of(q.w->Page02_Years);
    QCOMPARE(years->text(QAccessible::Name), QStringLiteral("Years"));
    QCOMPARE(years->text(QAccessible::Value), QStringLiteral("4"));
    QVERIFY(years->valueInterface());
    QCOMPARE(years->valueInterface()->currentValue().toInt(), 4);
    QCOMPARE(years->valueInterface()->maximumValue().toInt(), 20);
    QCOMPARE(AccessibleSpy::of(q.w->Page02_Months)->text(QAccessible::Value), QStringLiteral("1"));
    // The arrow's description follows the guess, so a reader who stays on the arrow can hear the
    // new value.
    QCOMPARE(AccessibleSpy::of(moreYears)->text(QAccessible::Description), QStringLiteral("Years: 4"));
    QCOMPARE(AccessibleSpy::of(fewerMonths)->text(QAccessible::Description), QStringLiteral("Months: 1"));
    // Five of the nine steps changed the years (2, 3, 2, 3, 4); the month steps must not announce
    // the years.
    QCOMPARE(spy.count(q.w->Page02_Years, QAccessible::ValueChanged), 5);
}

// Checks the repeat settings of all four arrows, then plays the repeat signals by hand, so the
// test needs no real waiting.
void TestChapter1::arrowsRepeatWhileHeld()
{
    Quiz q;
    for (QToolButton *arrow : {q.w->SpinButton_Years->upButton(), q.w->SpinButton_Years->downButton(),
                               q.w->SpinButton_Months->upButton(), q.w->SpinButton_Months->downButton()}) {
        QVERIFY(arrow->autoRepeat());
        QCOMPARE(arrow->autoRepeatDelay(), 400);
        QCOMPARE(arrow->autoRepeatInterval(), 100);
        QVERIFY(!arrow->accessibleName().isEmpty());
    }
    // A press steps at once; the release adds nothing.
    QToolButton *up = q.w->SpinButton_Months->upButton();
    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(q.w->QuizMonths(), 2);
    QCOMPARE(q.w->Page02_Months->text(), QString("2"));
    // Each auto-repeat of the held button (released, clicked, pressed again)
    // is one more step.
    for (int i = 0; i < 3; ++i) {
        // Qt's order for one auto-repeat. Three rounds take the months from 2 to 5; counting both
        // the click and the press would give 8.
        emit up->released();
        emit up->clicked();
        emit up->pressed();
    }
    QCOMPARE(q.w->QuizMonths(), 5);
    // The release also emits a click, which must not count as a further step.
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(q.w->QuizMonths(), 5);
    QCOMPARE(q.w->Page02_Months->text(), QString("5"));
}

// Rows lie around the answer, 15 years 3 months. Years and months are judged separately, each with
// its own sentence.
void TestChapter1::verdicts_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("showAnswer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("beeps");

    QTest::newRow("15y1m")
        << 15 << 1 << false
        << QString("Wrong!!!\nThe years are correct.\nIncrease the number of months." + CheckAgain) << Maroon
        << "Check Again" << 1;
    // 10 is below 15 and 8 is above 3, so the two hints point in opposite directions.
    QTest::newRow("10y8m")
        << 10 << 8 << false
        << QString("Wrong!!!\nIncrease the number of years.\nDecrease the number of months." + CheckAgain)
        << Maroon << "Check Again" << 1;
    QTest::newRow("20y3m")
        << 20 << 3 << false
        << QString("Wrong!!!\nDecrease the number of years.\nThe months are correct." + CheckAgain) << Maroon
        << "Check Again" << 1;
    // Right at the first check: no beep, and the button keeps its first caption.
    QTest::newRow("15y3m")
        << 15 << 3 << false
        << "Right!!!\nGood job!\n15 Years and 3 Months seems hard to believe doesn't it." << Green
        << "Check Answer" << 0;
    // The one beep and the changed caption come from the wrong check that has to precede Show
    // Answer; revealing the answer adds no beep.
    QTest::newRow("show answer after 2y5m")
        << 2 << 5 << true << "\n15 Years and 3 Months.  Seems hard to believe doesn't it." << Green
        << "Check Again" << 1;
}

void TestChapter1::verdicts()
{
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(bool, showAnswer);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(int, beeps);

    Quiz q;
    QVERIFY(q.w->BtnShowAnswer->isHidden());
    q.guess(years, months);
    QCOMPARE(q.w->Page02_Years->text(), QString::number(years));
    QCOMPARE(q.w->Page02_Months->text(), QString::number(months));
    // Setting a guess within the range is silent, so the beeps compared at the end come from the
    // check alone.
    QCOMPARE(q.platform.beeps, 0);

    QTest::mouseClick(q.w->BtnCheckAnswer, Qt::LeftButton);
    if (showAnswer) {
        QVERIFY(!q.w->BtnShowAnswer->isHidden());
        QTest::mouseClick(q.w->BtnShowAnswer, Qt::LeftButton);
        QCOMPARE(q.w->Page02_Years->text(), QStringLiteral("15"));
        QCOMPARE(q.w->Page02_Months->text(), QStringLiteral("3"));
        // Revealing the answer moves the guess itself, not just the two labels.
        QCOMPARE(q.w->QuizYears(), 15);
        QCOMPARE(q.w->QuizMonths(), 3);
    }
    QCOMPARE(q.w->Page02_Answer->text(), text);
    QCOMPARE(q.answerColour(), colour);
    QCOMPARE(q.w->BtnCheckAnswer->text(), caption);
    // Show Answer appears together with the "Check Again" caption, so the expected caption also
    // tells whether it is hidden.
    QCOMPARE(q.w->BtnShowAnswer->isHidden(), caption == "Check Answer");
    QCOMPARE(q.platform.beeps, beeps);
}

// Unlike a right first check, a right answer after a wrong one keeps both the "Check Again"
// caption and the Show Answer button.
void TestChapter1::rightAfterWrongKeepsCheckAgain()
{
    Quiz q;
    q.guess(15, 4);
    QTest::mouseClick(q.w->BtnCheckAnswer, Qt::LeftButton);
    QCOMPARE(q.answerColour(), Maroon);
    // From 4 months to 3, which makes the guess right.
    q.clicks(q.w->SpinButton_Months->downButton(), 1);
    QTest::mouseClick(q.w->BtnCheckAnswer, Qt::LeftButton);
    QCOMPARE(q.w->Page02_Answer->text(),
             QStringLiteral("Right!!!\nGood job!\n15 Years and 3 Months seems hard to believe doesn't it."));
    QCOMPARE(q.answerColour(), Green);
    QCOMPARE(q.w->BtnCheckAnswer->text(), QStringLiteral("Check Again"));
    QVERIFY(!q.w->BtnShowAnswer->isHidden());
    QCOMPARE(q.platform.beeps, 1);
}

void TestChapter1::pageFourAnswer()
{
    Quiz q;
    child(*q.w, "BtnNext")->click();
    QCOMPARE(q.w->CurrentPage(), 4);
    QVERIFY(!q.w->Page03_Answer->isVisible());
    QVERIFY(!q.w->Page03_LegalPanel->isVisible());
    QTest::mouseClick(q.w->Button3, Qt::LeftButton);
    QVERIFY(q.w->Page03_Answer->isVisible());
    QVERIFY(q.w->Page03_LegalPanel->isVisible());
    QCOMPARE(q.w->Page03_Answer->text(), QStringLiteral("5 years and 1 month."));
    // A second press leaves the answer open; the button does not toggle it.
    QTest::mouseClick(q.w->Button3, Qt::LeftButton);
    QVERIFY(q.w->Page03_Answer->isVisible());
    QVERIFY(q.w->Page03_LegalPanel->isVisible());
}

// Leaves one window with everything changed and destroys it, then expects a new window, and later
// the same window shown again, to start afresh.
void TestChapter1::newWindowResetsQuiz()
{
    FakePlatform platform;
    {
        Quiz q;
        q.guess(9, 9);
        QTest::mouseClick(q.w->BtnCheckAnswer, Qt::LeftButton);
        child(*q.w, "BtnNext")->click();
        q.w->Button3Click();
        child(*q.w, "BtnContents")->click();
    }
    // A failed comparison returns from this lambda only; the test goes on after the call.
    const auto expectReset = [](TChapter_001 &w) {
        QCOMPARE(w.CurrentPage(), 1);
        QCOMPARE(w.QuizYears(), 1);
        QCOMPARE(w.QuizMonths(), 1);
        QCOMPARE(w.Page02_Years->text(), QStringLiteral("1"));
        QCOMPARE(w.Page02_Months->text(), QStringLiteral("1"));
        QVERIFY(w.Page02_Answer->text().isEmpty());
        QCOMPARE(w.BtnCheckAnswer->text(), QStringLiteral("Check Answer"));
        QVERIFY(w.BtnShowAnswer->isHidden());
        // isHidden() is asked because page 4 is not the current page here: isVisible() would be
        // false whatever the label's own state.
        QVERIFY(w.Page03_Answer->isHidden());
        QVERIFY(w.Page03_LegalPanel->isHidden());
    };
    TChapter_001 w(platform);
    w.show();
    expectReset(w);
    // The activation itself resets the quiz, also on a window shown again.
    w.ShowPage(3);
    QTest::mouseClick(w.SpinButton_Years->upButton(), Qt::LeftButton);
    QTest::mouseClick(w.BtnCheckAnswer, Qt::LeftButton);
    w.ShowPage(4);
    w.Button3Click();
    w.hide();
    w.show();
    expectReset(w);
}

void TestChapter1::contentIsLoaded()
{
    Quiz q;
    QVERIFY(!q.w->Image1->pixmap().isNull());
    QVERIFY(!q.w->Label9->text().isEmpty());
    // Every prose label of the chapter found its resource.
    for (int page = 0; page < child<QStackedWidget>(*q.w, "Notebook1")->count(); ++page) {
        // Noted for each page, so that a page without any rich text label fails instead of passing
        // with nothing checked.
        bool prose = false;
        for (QLabel *label : child<QStackedWidget>(*q.w, "Notebook1")->widget(page)->findChildren<QLabel *>()) {
            if (label->textFormat() == Qt::RichText) {
                prose = true;
                QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(QString::number(page + 1)));
            }
        }
        QVERIFY2(prose, qPrintable(QString::number(page + 1)));
    }
}

QTEST_MAIN(TestChapter1)
#include "tst_chapter1.moc"
