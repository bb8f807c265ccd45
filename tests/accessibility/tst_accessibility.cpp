#include "WindowTour.h"

#include "accessibility/AccessibleInterfaces.h"

#include <QStandardPaths>
#include <QtTest>

// Every window and every page, as a screen-reader and keyboard user meets
// them: each control a mouse can work and each computed figure must have a
// name that says what it is, and the keyboard must reach it.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstallAccessibleInterfaces(); // as the book does at start-up
        QStandardPaths::setTestModeEnabled(true); // the planner keeps what is typed
    }
    void everyControlIsNamedAndReachable_data();
    void everyControlIsNamedAndReachable();
};

void TestAccessibility::everyControlIsNamedAndReachable_data()
{
    QTest::addColumn<QString>("stop");
    for (const QString &stop : WindowTour::Stops())
        QTest::newRow(qPrintable(stop)) << stop;
}

void TestAccessibility::everyControlIsNamedAndReachable()
{
    QFETCH(QString, stop);
    FakePlatform platform;
    WalkCollector collector;
    int pages = 0;
    const bool toured = WindowTour::Tour(stop, platform, [&](QWidget &window, const WalkOptions &where) {
        collector.add(WalkWindow(&window, where));
        ++pages;
    });
    QVERIFY2(toured, qPrintable(stop + " could not be opened"));
    QVERIFY(pages > 0);
    const AccessibilityCounts n = collector.counts();
    // The figures of the before-and-after table.
    qInfo("%s: %d controls, %d a mouse can work, %d by Tab, %d by keys, %d named", qPrintable(stop), n.controls,
          n.mouse, n.byTab, n.byKeys, n.named);
    const QList<AccessibilityFinding> findings = collector.findings();
    for (const AccessibilityFinding &f : findings)
        qWarning("%s", qPrintable(DescribeFindings({f})));
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(findings.size())));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
