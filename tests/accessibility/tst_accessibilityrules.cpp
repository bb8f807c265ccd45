/*
 * Checks the naming and reachability rules on hand-written facts, without an application object or
 * a window. Two tests are driven by tables: Qt Test calls the function ending in _data first, then
 * runs the test once for each row. One table judges a name against its value, the other lists the
 * faults expected of a single control. The last test runs a small set of controls through the
 * counts, the findings and their description together.
 */
#include "support/AccessibilityRules.h"

#include <QtTest>

// The rules the window walk is judged by, on plain records.
class TestAccessibilityRules : public QObject {
    Q_OBJECT
private slots:
    void nameThatIsOnlyTheValue_data();
    void nameThatIsOnlyTheValue();
    void everyFaultOfAControlIsReported_data();
    void everyFaultOfAControlIsReported();
    void countsForTheTable();
};

void TestAccessibilityRules::nameThatIsOnlyTheValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("onlyValue");
    QTest::newRow("a list named by its choice") << " Credit Card" << "Credit Card" << true;
    QTest::newRow("blanks and case aside") << "  credit   CARD " << "Credit Card" << true;
    QTest::newRow("a bare number") << "     5" << "" << true;
    QTest::newRow("money") << "$2,487.89" << "$2,487.89" << true;
    // The name need not match the value: an amount of money standing alone says nothing about what
    // it measures.
    QTest::newRow("money that is not the value") << "$1,763.36" << "$2,487.89" << true;
    QTest::newRow("a percentage") << "100 %" << "" << true;
    QTest::newRow("a guess's figure") << "1" << "1" << true;
    QTest::newRow("a payoff time shown as its own name") << "15 Yr 3 Mo" << "15 Yr 3 Mo" << true;
    // Name and value are identical here, yet the name passes, so equality alone must not condemn
    // it; the words around the figures say what they are.
    QTest::newRow("a sentence that carries its captions")
        << "With the plan: 7 Yr 2 Mo, interest $2,066.95" << "With the plan: 7 Yr 2 Mo, interest $2,066.95" << false;
    QTest::newRow("a caption") << "Years to pay off" << "15" << false;
    QTest::newRow("a caption with its figure") << "Years: 1" << "1" << false;
    QTest::newRow("a bar named with its figure") << "Card 1: $2,487.89 interest" << "" << false;
    QTest::newRow("a button without a value") << "Calculate" << "" << false;
    QTest::newRow("a field's caption over its text") << "Credit card name" << "Visa" << false;
    // An empty name is left to the Unnamed fault, so one control isn't blamed twice for the same
    // gap.
    QTest::newRow("no name is another fault") << "" << "" << false;
}

void TestAccessibilityRules::nameThatIsOnlyTheValue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, onlyValue);
    QCOMPARE(NameIsOnlyValue(name, value), onlyValue);
}

void TestAccessibilityRules::everyFaultOfAControlIsReported_data()
{
    using F = AccessibilityFault;
    QTest::addColumn<ControlFacts>("control");
    QTest::addColumn<QList<AccessibilityFault>>("faults");
    QTest::newRow("a named Tab stop")
        << ControlFacts{"c", true, "Start", "", true, true} << QList<F>{};
    // Not a Tab stop, but reachable by other keys, which is enough to avoid UnreachableByKeys.
    QTest::newRow("a bar reached by the arrows of its graph")
        << ControlFacts{"c", true, "Card 3: 61 months", "", false, true} << QList<F>{};
    QTest::newRow("an unnamed result field out of reach")
        << ControlFacts{"c", true, "", "$724.53", false, false}
        << QList<F>{F::Unnamed, F::UnreachableByKeys};
    // The first flag is false, meaning a mouse can't work it, so being out of reach of the keys is
    // no fault.
    QTest::newRow("a figure only to be read needs no Tab stop")
        << ControlFacts{"c", false, "Total Amount Due", "37.00", false, false} << QList<F>{};
    QTest::newRow("blanks are no name")
        << ControlFacts{"c", false, "   ", "15", true, true} << QList<F>{F::Unnamed};
    QTest::newRow("a list named by its choice")
        << ControlFacts{"c", true, "     5", "     5", false, false}
        << QList<F>{F::NamedByValue, F::UnreachableByKeys};
    QTest::newRow("a chapter button a mouse can press and Tab skips")
        << ControlFacts{"c", true, "Chapter 7", "", false, false} << QList<F>{F::UnreachableByKeys};
}

void TestAccessibilityRules::everyFaultOfAControlIsReported()
{
    QFETCH(ControlFacts, control);
    QFETCH(QList<AccessibilityFault>, faults);
    QList<AccessibilityFault> found;
    // Checking one control at a time ties every finding to its id. The lists are compared in
    // order, so a naming fault must come before UnreachableByKeys.
    for (const AccessibilityFinding &f : CheckControls({control})) {
        QCOMPARE(f.id, control.id);
        found.append(f.fault);
    }
    QCOMPARE(found, faults);
}

void TestAccessibilityRules::countsForTheTable()
{
    const QList<ControlFacts> controls = {
        {"quit", true, "Quit", "", true, true},
        {"bar", true, "Card 1: 183 months", "", false, true},
        {"chapter", true, "", "", false, false},
        {"years", true, "15", "15", false, false},
        {"total", false, "Total", "$37.00", false, false},
    };
    const AccessibilityCounts n = CountControls(controls);
    QCOMPARE(n.controls, 5);
    QCOMPARE(n.mouse, 4);
    QCOMPARE(n.byTab, 1);
    QCOMPARE(n.byKeys, 2);
    // Quit, bar and total count as named. The chapter has an empty name, and "15" over the value
    // "15" is only its value, so neither counts.
    QCOMPARE(n.named, 3);
    // Two faults each for the chapter (Unnamed, UnreachableByKeys) and the years (NamedByValue,
    // UnreachableByKeys). The total is also out of reach, but no mouse works it, so it adds none.
    QCOMPARE(CheckControls(controls).size(), 4);
    // Findings keep the order of the controls; quit and bar have none, so the chapter's missing
    // name opens the text.
    QVERIFY(DescribeFindings(CheckControls(controls)).startsWith("chapter: has no accessible name\n"));
}

QTEST_APPLESS_MAIN(TestAccessibilityRules)
#include "tst_accessibilityrules.moc"
