#include "chapters/calculator/PercentGauge.h"
#include "support/AccessibleSpy.h"

#include <QtTest>

// A screen reader reads the progress gauge as a progress bar named for what
// it is, its percentage as the value, and hears each change.
class TestPercentGauge : public QObject {
    Q_OBJECT
private slots:
    void readsAsANamedProgressBarWithItsValue();
};

void TestPercentGauge::readsAsANamedProgressBarWithItsValue()
{
    AccessibleSpy spy;
    PercentGauge gauge;
    gauge.show();
    QAccessibleInterface *iface = AccessibleSpy::of(&gauge);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Progress"));
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 100);

    gauge.setValue(45);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 45);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("45%"));
    gauge.setValue(45); // no change, no event
    gauge.setValue(180); // clamped
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("100%"));
    QCOMPARE(spy.count(&gauge, QAccessible::ValueChanged), 2);
}

QTEST_MAIN(TestPercentGauge)
#include "tst_percentgauge.moc"
