#include "CalculatorDriver.h"
#include "chapters/TChapter_002.h"
#include "chapters/TChapter_007.h"
#include "chapters/calculator/CalculatorRun.h"
#include "chapters/calculator/PayoffResultPanel.h"

#include <QLabel>
#include <QLineEdit>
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

} // namespace

class TestCalculatorRun : public QObject {
    Q_OBJECT
private slots:
    void paintsAtMostEvery16ms_data();
    void paintsAtMostEvery16ms();
    void finalFiguresAreOnScreen_data();
    void finalFiguresAreOnScreen();
};

void TestCalculatorRun::paintsAtMostEvery16ms_data()
{
    QTest::addColumn<int>("msPerReport");
    QTest::addColumn<int>("paints");
    QTest::newRow("clock stands still") << 0 << 1;
    QTest::newRow("5 ms a report") << 5 << 1 + 99 / 4; // every fourth report reaches 16 ms
    QTest::newRow("20 ms a report") << 20 << 100;
}

void TestCalculatorRun::paintsAtMostEvery16ms()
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
    QCOMPARE(shown, 100); // every report updates the figures
    QCOMPARE(run.paints(), paints);
    QVERIFY(!field.updatesEnabled()); // held back between paintings
    run.paintNow();
    QCOMPARE(field.text(), QString("100"));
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
    std::unique_ptr<ChapterFrame> w;
    CalculatorFields *fields;
    QPushButton *calculate, *stop;
    QList<QWidget *> results;
    if (chapter == 2) {
        auto *c = new TChapter_002(platform);
        w.reset(c);
        fields = c->Fields;
        calculate = c->BtnGoFigure;
        stop = c->BtnStop;
        results = {c->EditStdYr, c->EditStdMo, c->EditStdPayments, c->EditStdInterest, c->EditStdMoney,
                   c->EditStdAverage};
    } else {
        auto *c = new TChapter_007(platform);
        w.reset(c);
        fields = c->Fields;
        calculate = c->BtnCalculate;
        stop = c->BtnStop;
        results = c->Panel3->figureWidgets() + c->StdPanel->figureWidgets();
    }
    activate(w.get());
    w->ShowPage(w->PageCount());
    enter(fields, "30", "10000", payment);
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

QTEST_MAIN(TestCalculatorRun)
#include "tst_calculatorrun.moc"
