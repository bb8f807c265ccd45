/*
 * Checks how the calculator's three typed fields become numbers, corrections and messages, without
 * opening a window. FieldNumber reads a text, FieldExit handles leaving one field, and
 * CalculateChecks takes the three fields in turn before it tests the payment against its minimum.
 * The last two return a verdict with the window's actions in order, the values entered, a run flag
 * and possibly a failure. Most cases turn that verdict into a one-line transcript, so the order of
 * actions is checked along with their content.
 */
#include "numeric/NumberText.h"
#include "payoff/CalculatorInputs.h"

#include <QtTest>

namespace {

using Kind = InputAction::Kind;

QString actionsText(const InputVerdict &v)
{
    // A compact transcript of what the window will do, in order.
    QStringList out;
    // Indexed by the number of the InputField, so these names must stay in the order of that enum.
    const char *fields[] = {"Apr", "Bal", "Pmt"};
    for (const InputAction &a : v.actions) {
        switch (a.kind) {
        case Kind::SetFieldText:
            out << QString("%1=%2").arg(fields[int(a.field)], QString::fromStdString(a.text));
            break;
        case Kind::ShowMessage:
            out << QString(a.message.kind == InputMessage::Kind::Error ? "error" : "info")
                       + "(" + QString::fromStdString(a.message.title) + ")";
            break;
        case Kind::FocusAndSelect:
            out << QString("focus %1").arg(fields[int(a.field)]);
            break;
        }
    }
    // Put last, so the transcript shows which actions had already been decided when the failure
    // came.
    if (v.failure)
        out << QString("failure: %1").arg(v.failure->what());
    return out.join("; ");
}

// The index counts messages only and passes over the other actions. Without such a message the
// result is an empty string, which matches none of the expected wordings.
QString messageText(const InputVerdict &v, int index = 0)
{
    int seen = 0;
    for (const InputAction &a : v.actions)
        if (a.kind == Kind::ShowMessage && seen++ == index)
            return QString::fromStdString(a.message.text);
    return {};
}

// Values that the tests do not type, and none of them zero, so a value that was kept can be told
// from one that was cleared or replaced.
EnteredValues previous()
{
    EnteredValues e;
    e.Apr = StoreReal(12);
    e.Balance = StoreReal(500);
    e.Payment = StoreReal(40);
    return e;
}

} // namespace

class TestCalculatorInputs : public QObject {
    Q_OBJECT
private slots:
    void fieldNumber_data();
    void fieldNumber();
    void fieldExit_data();
    void fieldExit();
    void rateMessageText();
    void fieldExitFailureKeepsTextAndValue_data();
    void fieldExitFailureKeepsTextAndValue();
    void minimumFirstPayment_data();
    void minimumFirstPayment();
    void calculate_data();
    void calculate();
    void calculateMessages();
    void calculateStopsAtAFailure();
};

void TestCalculatorInputs::fieldNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal") << "17.9" << 17.9;
    QTest::newRow("leading blank") << " 2100" << 2100.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("exponent") << "1.5e2" << 150.0;
    // Reading stops at the first character that does not fit, and the digits read so far then
    // count without their decimal point or sign. So 12.5% gives 125, "25.50 " gives 2550 and -5x
    // gives 5, while a text read to its end keeps both.
    QTest::newRow("percent sign") << "12.5%" << 125.0;
    QTest::newRow("comma") << "1,000" << 1.0;
    // The first character already stops the reading, so no digits are collected and the value is
    // 0.
    QTest::newRow("dollar sign") << "$25" << 0.0;
    QTest::newRow("trailing blank") << "25.50 " << 2550.0;
    QTest::newRow("sign dropped on stop") << "-5x" << 5.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("no integer digits") << ".5" << 0.5;
    // An exponent without digits is also an early stop, so the point is lost: 2.5 becomes 25.
    QTest::newRow("incomplete exponent") << "2.5e" << 25.0;
    QTest::newRow("non-ASCII") << QString::fromUtf8("25\u20ac") << 25.0;
}

void TestCalculatorInputs::fieldNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // Both sides go through StoreReal, so the comparison is between numbers as stored and 17.9
    // need not be exact.
    QCOMPARE(StoreReal(FieldNumber(text.toStdString())).value(), StoreReal(value).value());
}

void TestCalculatorInputs::fieldExit_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<double>("entered");
    // The column holds plain integers, and the test turns them back into an InputField.
    const int A = int(InputField::Apr), B = int(InputField::Balance), P = int(InputField::Payment);
    QTest::newRow("empty balance") << B << "" << "Bal=0.00" << 0.0;
    QTest::newRow("whole balance") << B << "2100" << "Bal=2100.00" << 2100.0;
    QTest::newRow("comma stops reading") << B << "2,100" << "Bal=2.00" << 2.0;
    QTest::newRow("below one keeps its zero") << P << ".5" << "Pmt=0.50" << 0.5;
    // 10.125 is exactly half way between two cents and goes to the even one, 10.12. The value kept
    // is the rounded one, the same as the text shown.
    QTest::newRow("half cent to even") << P << "10.125" << "Pmt=10.12" << 10.12;
    QTest::newRow("negative rate") << A << "-12" << "Apr=0.00" << 0.0;
    QTest::newRow("negative balance") << B << "-12" << "Bal=0.00" << 0.0;
    QTest::newRow("negative payment") << P << "-12" << "Pmt=0.00" << 0.0;
    // Rounding comes before the limit: 30.004 is first made 30.00 and so passes without a message.
    // 30.01 in the next row is the smallest rate in cents that is capped.
    QTest::newRow("rate just over rounds down") << A << "30.004" << "Apr=30.00" << 30.0;
    QTest::newRow("rate capped") << A << "30.01" << "info(Information); Apr=30.00; focus Apr" << 30.0;
    QTest::newRow("rate 45") << A << "45" << "info(Information); Apr=30.00; focus Apr" << 30.0;
    // The percent sign stops the reading, so this counts as 125 and is capped. It does not stand
    // for 12.5.
    QTest::newRow("rate with percent") << A << "12.5%" << "info(Information); Apr=30.00; focus Apr" << 30.0;
    // 2147483647 cents, the most a signed 32-bit number holds.
    QTest::newRow("largest amount") << B << "21474836.47" << "Bal=21474836.47" << 21474836.47;
    // The limit of 30 applies to the rate alone. The same 45 is left as it is in the balance.
    QTest::newRow("balance is not capped") << B << "45" << "Bal=45.00" << 45.0;
}

void TestCalculatorInputs::fieldExit()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, transcript);
    QFETCH(double, entered);
    const InputVerdict v = FieldExit(InputField(field), typed.toStdString(), previous());
    QCOMPARE(actionsText(v), transcript);
    EnteredValues e = v.entered;
    QCOMPARE(e[InputField(field)].value(), StoreReal(entered).value());
    // Leaving a field corrects that field and never starts a calculation.
    QVERIFY(!v.run);
}

// The message names the rate as read and rounded to two decimals, before the cap: 1e5 is shown as
// 100000.00.
void TestCalculatorInputs::rateMessageText()
{
    const struct {
        const char *typed, *named;
    } cases[] = {{"45", "45.00"}, {"1e5", "100000.00"}, {"30.01", "30.01"}};
    for (const auto &c : cases) {
        const InputVerdict v = FieldExit(InputField::Apr, c.typed, {});
        // Only %1 is a place for arg to fill, so the plain percent signs in the wording stay as
        // they are.
        QCOMPARE(messageText(v), QString("The Annual Percentage Rate you entered of %1% is too high.\n\n"
                                         "The Annual Percentage Rate will automatically be adjusted to 30.00%.\n")
                                     .arg(c.named));
    }
}

void TestCalculatorInputs::fieldExitFailureKeepsTextAndValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    // One cent more than the largest amount: 2147483648 no longer fits in 32 bits.
    QTest::newRow("cents beyond 32 bits") << "21474836.48" << "Invalid floating point operation";
    // A small negative amount becomes 0.00, but this one fails in the conversion to cents before
    // it can be raised to zero.
    QTest::newRow("large negative") << "-1e10" << "Invalid floating point operation";
    // The number itself is too large here, which gives a different error from an amount whose
    // cents do not fit.
    QTest::newRow("beyond the model") << "1e39" << "Floating point overflow";
    QTest::newRow("many digits") << QString(5000, '9') << "Floating point overflow";
}

void TestCalculatorInputs::fieldExitFailureKeepsTextAndValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // The rate is included although it has a cap. The failure comes first, so not even the message
    // about a high rate is shown.
    for (InputField f : {InputField::Apr, InputField::Balance, InputField::Payment}) {
        const InputVerdict v = FieldExit(f, typed.toStdString(), previous());
        QCOMPARE(actionsText(v), "failure: " + error); // no text change, no message
        EnteredValues before = previous(), after = v.entered;
        QCOMPARE(after[f].value(), before[f].value());
    }
}

void TestCalculatorInputs::minimumFirstPayment_data()
{
    QTest::addColumn<double>("apr");
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("minimum");
    // A month's interest is 2100 x 17.9% / 12 = 31.33, and the minimum of 33 lies above it, so the
    // debt shrinks.
    QTest::newRow("Card 2") << 17.9 << 2100.0 << 33.0;
    QTest::newRow("Card 1") << 19.8 << 1543.68 << 27.0;
    QTest::newRow("18% 5000") << 18.0 << 5000.0 << 78.0;
    QTest::newRow("30% 10000 lands below 255") << 30.0 << 10000.0 << 255.0;
    // Without interest, or without a balance as in the next row, this function gives 1.
    // CalculateChecks asks for a different figure at a zero rate, as its own cases show.
    QTest::newRow("zero rate") << 0.0 << 5000.0 << 1.0;
    QTest::newRow("zero balance") << 12.0 << 0.0 << 1.0;
}

void TestCalculatorInputs::minimumFirstPayment()
{
    QFETCH(double, apr);
    QFETCH(double, balance);
    QFETCH(double, minimum);
    QCOMPARE(MinimumPayment(StoreReal(apr), StoreReal(balance)).value(), StoreReal(minimum).value());
}

void TestCalculatorInputs::calculate_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<bool>("run");
    QTest::addColumn<double>("payment");
    // Each of the three fields is rewritten before the payment is judged. No message follows, so
    // the run may start.
    QTest::newRow("Card 2 runs") << QStringList{"17.9", "2100", "53"}
                                 << "Apr=17.90; Bal=2100.00; Pmt=53.00" << true << 53.0;
    // The payment is raised to the minimum, but run stays false: the corrected amount is put in
    // the field and selected, and the calculation does not start by itself.
    QTest::newRow("payment too low") << QStringList{"17.9", "2100", "25"}
                                     << "Apr=17.90; Bal=2100.00; Pmt=25.00; error(Error); Pmt=33.00; focus Pmt"
                                     << false << 33.0;
    QTest::newRow("255 passes at 30%") << QStringList{"30", "10000", "255"}
                                       << "Apr=30.00; Bal=10000.00; Pmt=255.00" << true << 255.0;
    // At a zero rate the minimum is the balance spread over 36 payments: 1000 / 36 = 27.78. The
    // empty payment field counts as 0.00.
    QTest::newRow("zero payment, zero rate") << QStringList{"0", "1000", ""}
                                             << "Apr=0.00; Bal=1000.00; Pmt=0.00; error(Error); Pmt=27.78; focus Pmt"
                                             << false << 27.78;
    // 0.17 / 36 is less than half a cent and would round to 0.00, so the minimum is held at one
    // cent.
    QTest::newRow("zero rate, tiny balance: one cent, not 0.00")
        << QStringList{"0", "0.17", "0"} << "Apr=0.00; Bal=0.17; Pmt=0.00; error(Error); Pmt=0.01; focus Pmt"
        << false << 0.01;
    QTest::newRow("zero rate, one cent now passes") << QStringList{"0", "0.17", "0.01"}
                                                    << "Apr=0.00; Bal=0.17; Pmt=0.01" << true << 0.01;
    // With no rate and no balance a payment of zero is accepted. With a rate above zero, as in the
    // next row, the minimum is 1.00 even though nothing is owed.
    QTest::newRow("nothing owed, nothing paid") << QStringList{"0", "0", "0"}
                                                << "Apr=0.00; Bal=0.00; Pmt=0.00" << true << 0.0;
    QTest::newRow("positive rate, zero balance") << QStringList{"5", "0", "0"}
                                                 << "Apr=5.00; Bal=0.00; Pmt=0.00; error(Error); Pmt=1.00; focus Pmt"
                                                 << false << 1.0;
    // The minimum is worked out from the capped rate: 2100 x 30% / 12 = 52.50 in interest, and
    // 54.00 is asked for. The rate is selected first, but the later action on the payment leaves
    // the focus there.
    QTest::newRow("rate capped, then payment raised")
        << QStringList{"45", "2100", "25"}
        << "info(Information); Apr=30.00; focus Apr; Bal=2100.00; Pmt=25.00; error(Error); Pmt=54.00; focus Pmt"
        << false << 54.0;
}

void TestCalculatorInputs::calculate()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, transcript);
    QFETCH(bool, run);
    QFETCH(double, payment);
    // Both calculators must give the same verdict for the same texts.
    for (CalculatorKind kind : {CalculatorKind::Card, CalculatorKind::ExtraMoney}) {
        const InputVerdict v = CalculateChecks({texts[0].toStdString(), texts[1].toStdString(), texts[2].toStdString()},
                                               {}, kind);
        QCOMPARE(actionsText(v), transcript);
        QCOMPARE(v.run, run);
        QCOMPARE(v.entered.Payment.value(), StoreReal(payment).value());
    }
}

// The message names the payment as entered and the amount that replaces it, both with two
// decimals.
void TestCalculatorInputs::calculateMessages()
{
    const InputVerdict low = CalculateChecks({"17.9", "2100", "25"}, {}, CalculatorKind::Card);
    QCOMPARE(messageText(low), QString("There's a problem with the payment you entered.\n\n$25.00 is too low and "
                                       "will never pay off this debt.  It will automatically be adjusted to $33.00."));
    QCOMPARE(low.entered.MinimumFirstPayment.value(), 33.0L);
    for (CalculatorKind kind : {CalculatorKind::Card, CalculatorKind::ExtraMoney}) {
        const InputVerdict zero = CalculateChecks({"0", "1000", "0"}, {}, kind);
        QCOMPARE(messageText(zero), QString("There's a problem with the payment you entered.\n\n$0.00 is too low and "
                                            "will never pay off this debt.  It will automatically be adjusted to $27.78."));
        // The raised payment and the minimum kept beside it must be the same stored number, not
        // merely equal when shown as 27.78.
        QCOMPARE(zero.entered.MinimumFirstPayment.value(), zero.entered.Payment.value());
    }
}

void TestCalculatorInputs::calculateStopsAtAFailure()
{
    // The rate is converted before the balance fails; the payment is not reached.
    const InputVerdict v = CalculateChecks({"17.9", "1e12", "53"}, previous(), CalculatorKind::Card);
    // 1e12 is far more than 32 bits of cents can hold. The actions of the rate stay in the
    // verdict, and nothing after the failure is added.
    QCOMPARE(actionsText(v), QString("Apr=17.90; failure: Invalid floating point operation"));
    QVERIFY(!v.run);
    // Only the rate has its new value. The balance that failed and the payment that was not
    // reached keep what they had before.
    QCOMPARE(v.entered.Apr.value(), StoreReal(17.9L).value());
    QCOMPARE(v.entered.Balance.value(), 500.0L);
    QCOMPARE(v.entered.Payment.value(), 40.0L);
}

// The checks need no window and no application object, so none is created.
QTEST_APPLESS_MAIN(TestCalculatorInputs)
#include "tst_calculatorinputs.moc"
