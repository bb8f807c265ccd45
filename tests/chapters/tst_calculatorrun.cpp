#include "CalculatorDriver.h"
#include "support/AccessibleSpy.h"
#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"
#include "accessibility/AccessibleInterfaces.h"
#include "chapters/calculator/CalculatorRun.h"
#include "widgets/SpokenNotice.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <memory>

using namespace CalculatorDriver;

namespace {

// What the screen shows of a widget.
QImage onScreen(QWidget *w)
{
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

// True when the last change of the widget was painted: painting it afresh
// from its present state changes nothing on screen.
bool screenShowsCurrentState(QWidget *w)
{
    const QImage before = onScreen(w);
    w->repaint();
    return before == onScreen(w);
}

// A calculator window shown on its calculator page.
std::unique_ptr<ChapterFrame> calculator(int chapter, FakePlatform &platform)
{
    std::unique_ptr<ChapterFrame> w;
    if (chapter == 2)
        w.reset(new TChapter_002(platform));
    else
        w.reset(new TChapter_007(platform));
    activate(w.get());
    w->ShowPage(w->PageCount());
    return w;
}

QPushButton *calculateButton(const QWidget &w)
{
    QPushButton *b = child(w, "BtnGoFigure");
    return b ? b : child(w, "BtnCalculate");
}

// The result fields' object names in reading order.
QStringList resultNames(int chapter)
{
    if (chapter == 2)
        return {"EditStdYr", "EditStdMo", "EditStdPayments", "EditStdInterest", "EditStdMoney", "EditStdAverage"};
    QStringList names;
    for (const char *n : {"1", "2"})
        for (const char *f : {"Years", "Months", "TotalPayments", "InterestPaid", "MoneyPaid"})
            names << QString(f) + n;
    return names << "MoneySaved2";
}

QString accessibleText(QObject *o, QAccessible::Text t)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(t) : QString();
}

} // namespace

class TestCalculatorRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallAccessibleInterfaces(); } // as the book does at start-up
    void paintsAtMostFourTimesASecond_data();
    void paintsAtMostFourTimesASecond();
    void aLongRunSaysHowFarItHasComeEveryFewSeconds_data();
    void aLongRunSaysHowFarItHasComeEveryFewSeconds();
    void finalFiguresAreOnScreen_data();
    void finalFiguresAreOnScreen();
    void resultFieldsAreNamedAndReadByTabAfterTheirCaptions_data();
    void resultFieldsAreNamedAndReadByTabAfterTheirCaptions();
    void enterInAFieldRunsCalculateOnce_data();
    void enterInAFieldRunsCalculateOnce();
    void completedRunIsSpokenWithCalculate_data();
    void completedRunIsSpokenWithCalculate();
    void calculateKeepsTheFocusAndItsLookThroughARun_data();
    void calculateKeepsTheFocusAndItsLookThroughARun();
    void stopAnswersAltSAndTab_data();
    void stopAnswersAltSAndTab();
    void longNameShowsItsStartOnceLeft_data();
    void longNameShowsItsStartOnceLeft();
};

void TestCalculatorRun::paintsAtMostFourTimesASecond_data()
{
    QTest::addColumn<int>("msPerReport");
    QTest::addColumn<int>("paints");
    QTest::newRow("clock stands still") << 0 << 1;
    QTest::newRow("16 ms a report") << 16 << 1 + 99 / 16; // every sixteenth report reaches 250 ms
    QTest::newRow("300 ms a report") << 300 << 100;
}

void TestCalculatorRun::paintsAtMostFourTimesASecond()
{
    QFETCH(int, msPerReport);
    QFETCH(int, paints);
    FakePlatform platform;
    QLineEdit field;
    field.show();
    int shown = 0;
    CalculatorRun run(platform, [&](const PayoffRun &r) { field.setText(QString::number(r.Months)); ++shown; }, {&field});
    PayoffRun r;
    for (int i = 1; i <= 100; ++i) {
        r.Months = i;
        run.ReportProgress(r);
        platform.now += msPerReport;
    }
    // Only the reports that are painted are written.
    QCOMPARE(run.paints(), paints);
    QCOMPARE(shown, paints);
    QVERIFY(!field.updatesEnabled()); // held back between paintings
    run.paintNow();
    QCOMPARE(field.text(), QString("100")); // the run's end shows its last report
    QCOMPARE(shown, paints + (msPerReport < CalculatorRun::FigureIntervalMs ? 1 : 0));
}

void TestCalculatorRun::aLongRunSaysHowFarItHasComeEveryFewSeconds_data()
{
    QTest::addColumn<int>("chapter");
    QTest::newRow("chapter 2") << 2;
    QTest::newRow("chapter 7") << 7;
}

void TestCalculatorRun::aLongRunSaysHowFarItHasComeEveryFewSeconds()
{
    QFETCH(int, chapter);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    enter(*w, "30", "10000", "256"); // never paid off: it runs until stopped
    const auto said = [&] {
        const auto *notice = w->findChild<SpokenNotice *>();
        return notice ? notice->message() : QString();
    };
    QStringList progress;
    int pauses = 0;
    platform.onPendingEvents = [&] {
        if (said().startsWith("Calculating") && (progress.isEmpty() || progress.last() != said()))
            progress << said();
        platform.now += 100;
        if (++pauses == 100) // ten seconds
            child(*w, "BtnStop")->click();
    };
    click(calculateButton(*w));
    QCOMPARE(progress.size(), 3); // at 3, 6 and 9 s
    const QRegularExpression spoken(R"(^Calculating\.\.\. month [1-9][\d,]*, [1-9]\d?% paid$)");
    for (const QString &p : progress)
        QVERIFY2(spoken.match(p).hasMatch(), qPrintable(p));
    QCOMPARE(said(), QString("Calculation Aborted by User"));
}

void TestCalculatorRun::finalFiguresAreOnScreen_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<int>("stopAtPause"); // 0: let it complete
    QTest::newRow("chapter 2 completed") << 2 << "260" << 0;
    QTest::newRow("chapter 2 stopped") << 2 << "256" << 101;
    QTest::newRow("chapter 7 completed") << 7 << "260" << 0;
    QTest::newRow("chapter 7 stopped in pass 1") << 7 << "256" << 101;
}

void TestCalculatorRun::finalFiguresAreOnScreen()
{
    QFETCH(int, chapter);
    QFETCH(QString, payment);
    QFETCH(int, stopAtPause);
    FakePlatform platform;
    platform.deliverQtEvents = true; // pending paints run in the pauses, as on the desktop
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    QPushButton *calculate = calculateButton(*w);
    QPushButton *stop = child(*w, "BtnStop");
    QList<QWidget *> results;
    for (const QString &name : resultNames(chapter))
        results << edit(*w, qPrintable(name));
    enter(*w, "30", "10000", payment);
    int pauses = 0;
    // A slow clock: most reports fall inside the 16 ms since the last paint.
    platform.onPendingEvents = [&] {
        // Once the run has let go of its controls (a pause after the run),
        // no event may paint them any more: what the screen shows then is
        // what the run itself painted.
        if (std::all_of(results.begin(), results.end(), [](QWidget *r) { return r->updatesEnabled(); }))
            platform.deliverQtEvents = false;
        platform.now += 3;
        if (++pauses == stopAtPause)
            stop->click();
    };
    // Looked at the moment the click handler returns, before the event loop
    // runs again.
    QStringList unpainted;
    bool looked = false;
    connect(calculate, &QPushButton::clicked, this, [&] {
        looked = true;
        platform.deliverQtEvents = false;
        for (QWidget *r : results)
            if (!r->updatesEnabled() || !screenShowsCurrentState(r))
                unpainted << r->objectName();
    });
    click(calculate);
    QVERIFY(looked);
    QVERIFY2(unpainted.isEmpty(), qPrintable(unpainted.join(QLatin1Char(' '))));
    const auto *payments = static_cast<QLineEdit *>(results[2]);
    if (stopAtPause)
        QCOMPARE(payments->text(), QString("707")); // 101 pauses of 7 months
    else
        QCOMPARE(payments->text(), QString("3,144"));
}

void TestCalculatorRun::resultFieldsAreNamedAndReadByTabAfterTheirCaptions_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("chapter 2") << 2
                               << QStringList{"Years to pay off", "Months to pay off", "Total payments",
                                              "Interest paid", "Money paid", "Average payment"};
    QStringList seven;
    for (const char *subject : {" without extra money", " with extra money"})
        for (const char *name : {"Years to pay off", "Months to pay off", "Total payments", "Interest paid",
                                 "Money paid"})
            seven << QString(name) + subject;
    QTest::newRow("chapter 7") << 7 << (seven << "Money saved");
}

void TestCalculatorRun::resultFieldsAreNamedAndReadByTabAfterTheirCaptions()
{
    QFETCH(int, chapter);
    QFETCH(QStringList, names);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    enter(*w, "17.9", "2100", "53");
    click(calculateButton(*w));
    const QStringList fields = resultNames(chapter);
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit *field = edit(*w, qPrintable(fields[i]));
        QCOMPARE(accessibleText(field, QAccessible::Name), names[i]);
        QVERIFY(field->isReadOnly());
        // Its caption comes first in the tree and is its label; the months
        // share the payoff time's caption with the years. Chapter 7's two
        // panels show the same captions, so there a field is heard by its
        // name, which says its panel, and no caption labels it.
        int captions = 0;
        const QObjectList &siblings = field->parentWidget()->children();
        for (QLabel *caption : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (caption->buddy() == field) {
                ++captions;
                QVERIFY2(siblings.indexOf(caption) < siblings.indexOf(field), qPrintable(fields[i]));
            }
        QCOMPARE(captions, chapter == 7 || fields[i].startsWith("Months") || fields[i] == "EditStdMo" ? 0 : 1);
    }
    // Tab from Calculate reads every result in order and comes round again.
    QStringList reached;
    calculateButton(*w)->setFocus(Qt::TabFocusReason);
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        if (w->focusWidget() == calculateButton(*w))
            break;
        if (fields.contains(w->focusWidget()->objectName()))
            reached << w->focusWidget()->objectName();
    }
    QCOMPARE(reached, fields);
    QCOMPARE(edit(*w, qPrintable(fields[2]))->text(), QString("183")); // tabbing changed nothing
}

void TestCalculatorRun::enterInAFieldRunsCalculateOnce_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("field");
    // The pauses of one Calculate: months 7, 14 ... of each pass, and one
    // after the run.
    QTest::addColumn<int>("pauses");
    for (int chapter : {2, 7})
        for (const char *field : {"EditName", "EditApr", "EditBal", "EditPmt"})
            QTest::addRow("chapter %d, %s", chapter, field)
                << chapter << field << (chapter == 2 ? 183 / 7 + 1 : 183 / 7 + 124 / 7 + 1);
}

void TestCalculatorRun::enterInAFieldRunsCalculateOnce()
{
    QFETCH(int, chapter);
    QFETCH(QString, field);
    QFETCH(int, pauses);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    enter(*w, "17.9", "2100", "53");
    QLineEdit *typedIn = edit(*w, qPrintable(field));
    typedIn->setFocus(Qt::MouseFocusReason);
    int seen = 0;
    bool stayed = true;
    platform.onPendingEvents = [&] {
        ++seen;
        stayed &= w->focusWidget() == typedIn;
    };
    QTest::keyClick(typedIn, Qt::Key_Return);
    QCOMPARE(seen, pauses);
    // The focus stays in the field, as it stays on Calculate pressed, and
    // the figures are told once the run is done.
    QVERIFY(stayed);
    QCOMPARE(edit(*w, chapter == 2 ? "EditStdPayments" : "TotalPayments1")->text(), QString("183"));
    QCOMPARE(w->focusWidget(), typedIn);
    QVERIFY(!typedIn->hasSelectedText());
    QCOMPARE(w->findChild<SpokenNotice *>()->message(), calculateButton(*w)->accessibleDescription());
    QCOMPARE(w->CurrentPage(), w->PageCount());
    QVERIFY(platform.boxes.isEmpty());
}

void TestCalculatorRun::calculateKeepsTheFocusAndItsLookThroughARun_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("key");
    // The pauses of one Calculate, as for Enter in a field.
    QTest::addColumn<int>("pauses");
    for (int chapter : {2, 7})
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::addRow("chapter %d, %s", chapter, key == Qt::Key_Space ? "Space" : "Enter")
                << chapter << int(key) << (chapter == 2 ? 183 / 7 + 1 : 183 / 7 + 124 / 7 + 1);
}

void TestCalculatorRun::calculateKeepsTheFocusAndItsLookThroughARun()
{
    QFETCH(int, chapter);
    QFETCH(int, key);
    QFETCH(int, pauses);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    QPushButton *calculate = calculateButton(*w);
    enter(*w, "17.9", "2100", "53");
    // How a disabled Calculate looks, taken while it has no focus to lose.
    calculate->setEnabled(false);
    const QImage disabledLook = calculate->grab().toImage();
    calculate->setEnabled(true);
    const QImage enabledLook = calculate->grab().toImage();
    QVERIFY(disabledLook != enabledLook); // the fixture needs two looks
    calculate->setFocus(Qt::TabFocusReason);
    int seen = 0;
    QStringList focusDuringRun;
    bool greyed = true;
    bool busy = true;
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(calculate);
    platform.onPendingEvents = [&] {
        if (++seen == 3) // a second press while the run goes starts nothing
            QTest::keyClick(calculate, Qt::Key(key));
        if (QWidget *f = w->focusWidget(); f != calculate)
            focusDuringRun << (f ? f->objectName() : QString("none"));
        if (child(*w, "BtnStop")->isVisible()) {
            greyed &= calculate->grab().toImage() == disabledLook;
            busy &= button->state().busy; // and busy to assistive tools
        }
    };
    QVERIFY(!button->state().busy);
    QTest::keyClick(calculate, Qt::Key(key));
    QVERIFY2(focusDuringRun.isEmpty(), qPrintable(focusDuringRun.join(QLatin1Char(' '))));
    QCOMPARE(seen, pauses);
    QVERIFY(greyed);
    QCOMPARE(w->focusWidget(), calculate);
    QVERIFY(calculate->grab().toImage() != disabledLook);
    QVERIFY(!button->state().disabled);
    QVERIFY(busy);
    QVERIFY(!button->state().busy);
    // Still read as Qt reads a push button.
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QString("Calculate"));
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(edit(*w, chapter == 2 ? "EditStdPayments" : "TotalPayments1")->text(), QString("183"));
}

void TestCalculatorRun::stopAnswersAltSAndTab_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<bool>("byTab"); // else Alt+S
    for (int chapter : {2, 7})
        for (bool byTab : {false, true})
            QTest::addRow("chapter %d, %s", chapter, byTab ? "Tab then Space" : "Alt+S") << chapter << byTab;
}

void TestCalculatorRun::stopAnswersAltSAndTab()
{
    QFETCH(int, chapter);
    QFETCH(bool, byTab);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    QPushButton *calculate = calculateButton(*w);
    QPushButton *stop = child(*w, "BtnStop");
    enter(*w, "30", "10000", "256");
    calculate->setFocus(Qt::TabFocusReason);
    int pauses = 0;
    QString reached;
    bool missed = false;
    platform.onPendingEvents = [&] {
        if (pauses > 20) { // a run Stop missed: end it so the test fails, not hangs
            missed = true;
            stop->click();
        }
        if (++pauses != 5)
            return;
        if (byTab) {
            // Chapter 2's result fields come between, in reading order.
            for (int tabs = 0; tabs < 8 && w->focusWidget() != stop; ++tabs)
                QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            reached = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            QTest::keyClick(w->focusWidget(), Qt::Key_Space);
        } else {
            QTest::keyClick(w->focusWidget(), Qt::Key_S, Qt::AltModifier);
        }
    };
    QTest::keyClick(calculate, Qt::Key_Space);
    if (byTab)
        QCOMPARE(reached, QString("BtnStop"));
    QVERIFY(!missed);
    QVERIFY(child<QLabel>(*w, "LblAbort")->isVisible());
    QVERIFY(stop->isHidden());
    QCOMPARE(w->focusWidget(), calculate);
    // With no run going the key reaches nothing.
    const int after = pauses;
    QTest::keyClick(calculate, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(pauses, after);
}

void TestCalculatorRun::longNameShowsItsStartOnceLeft_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("name");
    QTest::newRow("chapter 2") << 2 << "Harbor Bank Platinum Rewards";
    QTest::newRow("chapter 7") << 7 << "Harbor Bank Platinum";
}

// Typing scrolls a long name to its end; once the reader leaves the field
// its first letters show again, as they do for a name that fits.
void TestCalculatorRun::longNameShowsItsStartOnceLeft()
{
    QFETCH(int, chapter);
    QFETCH(QString, name);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    QLineEdit *field = edit(*w, "EditName");
    const QString start = name.section(QLatin1Char(' '), 0, 0);
    const QRect startBox = field->contentsRect().adjusted(2, 2, 0, -2);
    const QRect shownStart(startBox.topLeft(), QSize(field->fontMetrics().horizontalAdvance(start) + 2, startBox.height()));
    type(field, start);
    QTest::keyClick(field, Qt::Key_Tab);
    const QImage fits = field->grab(shownStart).toImage();
    type(field, name);
    QVERIFY(!showsWhole(field)); // the fixture needs a name longer than its field
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->grab(shownStart).toImage(), fits);
}

void TestCalculatorRun::completedRunIsSpokenWithCalculate_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("chapter 2") << 2
                               << "Paid off in 15 years 3 months, 183 payments, interest paid $2,487.89, money paid "
                                  "$4,587.89, average payment $25.07";
    QTest::newRow("chapter 7")
        << 7
        << "Without extra money: 15 years 3 months, 183 payments, interest paid $2,487.89, money paid $4,587.89. "
           "With $5 extra: 10 years 4 months, 124 payments, interest paid $1,763.36, money paid $3,863.36. "
           "Money saved $724.53.";
}

void TestCalculatorRun::completedRunIsSpokenWithCalculate()
{
    QFETCH(int, chapter);
    QFETCH(QString, spoken);
    FakePlatform platform;
    const std::unique_ptr<ChapterFrame> w = calculator(chapter, platform);
    QPushButton *calculate = calculateButton(*w);
    enter(*w, "17.9", "2100", "53");
    AccessibleSpy spy;
    click(calculate);
    // The change is raised while Calculate has its new description.
    bool heard = false;
    for (const AccessibleSpy::Event &e : spy.events)
        heard |= e.object == calculate && e.type == QAccessible::DescriptionChanged;
    QVERIFY(heard);
    // The focus comes back to Calculate after the run: a screen reader
    // speaks its name and description, which carries the figures.
    QCOMPARE(w->focusWidget(), calculate);
    QCOMPARE(accessibleText(calculate, QAccessible::Name), QString("Calculate"));
    QCOMPARE(accessibleText(calculate, QAccessible::Description), spoken);
    // A stopped run leaves nothing to speak: no figures of an earlier run.
    enter(*w, "30", "10000", "256");
    endRunAs(platform, int(RunEnd::Stopped), child(*w, "BtnStop"));
    click(calculate);
    QVERIFY(accessibleText(calculate, QAccessible::Description).isEmpty());
}

QTEST_MAIN(TestCalculatorRun)
#include "tst_calculatorrun.moc"
