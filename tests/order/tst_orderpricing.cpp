/*
 * Checks the pricing rules and text conversions without any window. Quantity text goes through
 * ReadQuantity into OrderPricing, whose recalculation steps fill six panel texts, and most figures
 * are compared in that written form. The order of calls matters: setting a quantity or starting a
 * new order changes no panel text until a recalculation step runs. The remaining tests cover the
 * rounding of money, the tidying of a state code and the contents of the two lists.
 */
#include "order/OrderPricing.h"

#include <QtTest>

#include <algorithm>

namespace {

// The pricing code works in std::string. Converting to QString lets QCOMPARE print both sides when
// they differ.
QString q(const std::string &s) { return QString::fromStdString(s); }

// What the six panels show, joined, after the quantity field's text is
// applied as the form applies it.
QString panelsFor(const char *quantityText, const char *state)
{
    OrderPricing pricing;
    // Uses the number that was read and ignores resetText, which concerns the field and not the
    // price.
    pricing.setQuantity(ReadQuantity(quantityText).quantity);
    pricing.RecalcAll(state);
    QStringList texts;
    // Walks the enum by number, so it relies on the panels running without gaps from 0 in the
    // order cost, discount, subtotal, tax, shipping, total.
    for (int i = 0; i < PricePanelCount; ++i)
        texts << q(pricing.panelText(static_cast<PricePanel>(i)));
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestOrderPricing : public QObject {
    Q_OBJECT
private slots:
    void panelsShowTheOrder_data();
    void panelsShowTheOrder();
    void initOrderPricesOneCopyAndLeavesPanels();
    void eachStepRunsItsDownstreamSteps();
    void moneyDisplay_data();
    void moneyDisplay();
    void quantityText_data();
    void quantityText();
    void stateOnLeaving_data();
    void stateOnLeaving();
    void listsAreComplete();
};

// The rows sit on both sides of each discount step: none for 1 copy, 10% from 2, 15% from 5, 20%
// from 25 and 25% from 50. Shipping follows 1.50 plus 0.50 a copy, so 24 copies ship for 13.50.
void TestOrderPricing::panelsShowTheOrder_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("panels"); // cost discount subtotal tax shipping total

    QTest::newRow("1 other") << "1" << "VA" << "35.00 0.00 35.00 0.00 2.00 37.00";
    QTest::newRow("1 MD") << "1" << "MD" << "35.00 0.00 35.00 1.75 2.00 38.75";
    QTest::newRow("2 MD") << "2" << "MD" << "70.00 7.00 63.00 3.15 2.50 68.65";
    QTest::newRow("3 MD, 5% of 94.50 is 4.725") << "3" << "MD" << "105.00 10.50 94.50 4.73 3.00 102.23";
    QTest::newRow("4 other") << "4" << "" << "140.00 14.00 126.00 0.00 3.50 129.50";
    // The first quantity at 15%: 26.25 off 175.00 leaves 148.75. The tax of 7.4375 shows as 7.44,
    // and with 4.00 shipping the total of 160.1875 shows as 160.19.
    QTest::newRow("5 MD") << "5" << "MD" << "175.00 26.25 148.75 7.44 4.00 160.19";
    QTest::newRow("24 other") << "24" << "" << "840.00 126.00 714.00 0.00 13.50 727.50";
    QTest::newRow("25 MD") << "25" << "MD" << "875.00 175.00 700.00 35.00 14.00 749.00";
    QTest::newRow("49 other") << "49" << "NY" << "1715.00 343.00 1372.00 0.00 26.00 1398.00";
    QTest::newRow("50 MD, halves round up") << "50" << "MD" << "1750.00 437.50 1312.50 65.63 26.50 1404.63";
    QTest::newRow("100 other") << "100" << "" << "3500.00 875.00 2625.00 0.00 51.50 2676.50";
    // The pricing takes the state exactly as given. Turning "md" into "MD" has to happen before it
    // is called.
    QTest::newRow("md in small letters is not MD") << "1" << "md" << "35.00 0.00 35.00 0.00 2.00 37.00";
    QTest::newRow("-3 orders one copy") << "-3" << "" << "35.00 0.00 35.00 0.00 2.00 37.00";
    QTest::newRow("largest quantity, other")
        << "2147483647" << "" << "75161927645.00 18790481911.25 56371445733.75 0.00 1073741825.00 57445187558.75";
    // The tax is 2818572286.6875 before rounding. These amounts need more than 32 bits, and they
    // must still be right to the cent.
    QTest::newRow("largest quantity, MD")
        << "2147483647" << "MD"
        << "75161927645.00 18790481911.25 56371445733.75 2818572286.69 1073741825.00 60263759845.44";
}

void TestOrderPricing::panelsShowTheOrder()
{
    QFETCH(QString, quantity);
    QFETCH(QString, state);
    QFETCH(QString, panels);
    QCOMPARE(panelsFor(qPrintable(quantity), qPrintable(state)), panels);
}

void TestOrderPricing::initOrderPricesOneCopyAndLeavesPanels()
{
    OrderPricing pricing;
    pricing.setQuantity(50);
    pricing.RecalcAll("MD");
    // Puts the figures back to one copy and takes no state, so the Maryland tax of the order
    // before is gone as well.
    pricing.InitOrder();
    QCOMPARE(pricing.Quantity(), 1);
    QCOMPARE(pricing.Cost(), Money::dollars(35));
    QCOMPARE(pricing.Discount(), Money{});
    QCOMPARE(pricing.Subtotal(), Money::dollars(35));
    QCOMPARE(pricing.SalesTax(), Money{});
    QCOMPARE(pricing.Shipping(), Money::dollars(2));
    // The figures and the panel texts are separate: the total is already 37.00 while the panel
    // still shows the 50-copy order.
    QCOMPARE(pricing.TotalDue(), Money::dollars(37));
    // The panels keep what they showed until the next recalculation.
    QCOMPARE(q(pricing.panelText(PricePanel::Total)), QStringLiteral("1404.63"));
}

void TestOrderPricing::eachStepRunsItsDownstreamSteps()
{
    OrderPricing pricing;
    pricing.RecalcAll("");
    // Only the tax step runs: subtotal stays, the total follows the tax.
    pricing.RecalcTax("MD");
    // 5% of the unchanged 35.00 subtotal is 1.75, and the total moves from 37.00 to 38.75.
    QCOMPARE(q(pricing.panelText(PricePanel::Tax)), QStringLiteral("1.75"));
    QCOMPARE(q(pricing.panelText(PricePanel::Total)), QStringLiteral("38.75"));
    // Cost alone: the subtotal and total follow, the discount does not.
    pricing.setQuantity(2);
    pricing.RecalcCost();
    QCOMPARE(q(pricing.panelText(PricePanel::Cost)), QStringLiteral("70.00"));
    QCOMPARE(q(pricing.panelText(PricePanel::Discount)), QStringLiteral("0.00"));
    QCOMPARE(q(pricing.panelText(PricePanel::Subtotal)), QStringLiteral("70.00"));
    // The tax of 1.75 and the shipping of 2.00 are still those of one copy, so the total is 70.00
    // + 1.75 + 2.00. A full price for two copies needs RecalcAll.
    QCOMPARE(q(pricing.panelText(PricePanel::Total)), QStringLiteral("73.75"));
}

// Money counts ten-thousandths of a dollar, so 350000 units are 35.00. This leaves room below the
// cent for results such as 65.625.
void TestOrderPricing::moneyDisplay_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << qint64(350000) << "35.00";
    QTest::newRow("no separators") << qint64(17500000) << "1750.00";
    QTest::newRow("half cent up") << qint64(656250) << "65.63";
    QTest::newRow("below half down") << qint64(656249) << "65.62";
    QTest::newRow("negative") << qint64(-1050000) << "-105.00";
    // -47250 units are -4.725, and the half cent goes away from zero to -4.73, mirroring how
    // positive halves go up.
    QTest::newRow("negative half away from zero") << qint64(-47250) << "-4.73";
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("under a dollar") << qint64(500) << "0.05";
}

void TestOrderPricing::moneyDisplay()
{
    QFETCH(qint64, units);
    QFETCH(QString, text);
    // Two steps are tested together: cents() leaves the fine unit and CentsText writes the result,
    // so a row covers both the rounding and the layout.
    QCOMPARE(q(CentsText(Money{units}.cents(), PlainMoney)), text);
}

// resetText tells the form whether to replace the typed text with the quantity. In these rows it
// is true where no number of at least 1 was read.
void TestOrderPricing::quantityText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("resetText");
    QTest::newRow("empty") << "" << 1 << true;
    QTest::newRow("abc") << "abc" << 1 << true;
    QTest::newRow("0") << "0" << 1 << true;
    QTest::newRow("-3") << "-3" << 1 << true;
    QTest::newRow("3 copies") << "3 copies" << 3 << false;
    // "-3" is read to its end and is below 1, but here the "x" stops the reading early, and then
    // the digits count without their sign.
    QTest::newRow("-5x drops the sign") << "-5x" << 5 << false;
    QTest::newRow("$10 is hexadecimal") << "$10" << 16 << false;
    QTest::newRow("$fF") << "$fF" << 255 << false;
    QTest::newRow("leading blank and plus") << " +7" << 7 << false;
    // Nine nines still fit in an int; a tenth would make 9999999999, above 2147483647, so the
    // reading stops there and keeps what it has.
    QTest::newRow("stops before overflowing") << "99999999999" << 999999999 << false;
    QTest::newRow("largest") << "2147483647" << 2147483647 << false;
    // Adding the last digit to 214748364 would give 2147483648, one too many, so that digit is
    // left off.
    QTest::newRow("one past the largest") << "2147483648" << 214748364 << false;
    // The most negative int is read in full, so it counts as a number below 1 and the order falls
    // back to one copy.
    QTest::newRow("smallest is below 1") << "-2147483648" << 1 << true;
    QTest::newRow("one below the smallest stops early") << "-2147483649" << 214748364 << false;
    QTest::newRow("the smallest, stopped early, loses its sign and a digit") << "-2147483648x" << 214748364 << false;
    QTest::newRow("$ alone") << "$" << 1 << true;
    QTest::newRow("sign alone") << "-" << 1 << true;
    // A blank is accepted before the number but ends the reading after it. The quantity is the
    // same and the text is kept.
    QTest::newRow("trailing blank stops early") << "12 " << 12 << false;
}

void TestOrderPricing::quantityText()
{
    QFETCH(QString, text);
    QFETCH(int, quantity);
    QFETCH(bool, resetText);
    const QuantityReading reading = ReadQuantity(text.toStdString());
    QCOMPARE(reading.quantity, quantity);
    QCOMPARE(reading.resetText, resetText);
}

// "left" is what remains in the field: a code from the list in capitals, or nothing. A single
// letter is cleared and not completed to a state that begins with it.
void TestOrderPricing::stateOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("capitals kept") << "MD" << "MD";
    QTest::newRow("small letters raised") << "md" << "MD";
    QTest::newRow("mixed") << "dC" << "DC";
    QTest::newRow("unknown cleared") << "XY" << "";
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("one letter cleared") << "M" << "";
}

void TestOrderPricing::stateOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(q(NormaliseState(typed.toStdString())), left);
}

void TestOrderPricing::listsAreComplete()
{
    const auto &states = StateEntries();
    QVERIFY(states.front().empty());
    // Sorting puts equal entries next to each other, so together with the adjacent_find below this
    // shows that no code occurs twice. The blank sorts before every code.
    QVERIFY(std::is_sorted(states.begin(), states.end()));
    QVERIFY(std::adjacent_find(states.begin(), states.end()) == states.end());
    // Starts one past the blank front entry, which would fail the two-letter test.
    QVERIFY(std::all_of(states.begin() + 1, states.end(), [](std::string_view s) { return s.size() == 2; }));
    QVERIFY(std::find(states.begin(), states.end(), "DC") != states.end());

    const auto &countries = CountryEntries();
    // USA stands first, outside any alphabetical order, and is also the country that a new form
    // shows.
    QCOMPARE(countries.front(), std::string_view("USA"));
    QCOMPARE(countries.back(), std::string_view("United Kingdom"));
    QVERIFY(std::find(countries.begin(), countries.end(), "Colombia") != countries.end());
    QVERIFY(std::find(countries.begin(), countries.end(), "Israel") != countries.end());
}

// Nothing here needs an application object or a display, so the tests run without creating one.
QTEST_APPLESS_MAIN(TestOrderPricing)
#include "tst_orderpricing.moc"
