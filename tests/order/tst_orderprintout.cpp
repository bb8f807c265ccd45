#include "order/OrderPrintout.h"
#include "print/RecordingPrinter.h"
#include "support/OrderSheets.h"

#include <QtTest>

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

MakerTexts maker()
{
    return {"Copyright (c) 1998 Fenwright", "orders@fenwright.example", "Fenwright Software",
            "100 Example Way", "Sampleton, MD 20999", "(555) 555-0142"};
}

// The five fonts carry the point sizes of a 5100 wide page. The scaling test multiplies pointSize
// by page width / 5100 before comparing, so these must stay at the unscaled sizes.
const PrintFont Header{"Arial", 10, true, true, false};
const PrintFont Title{"Arial", 14, true, false, false};
const PrintFont Small{"Arial", 9, true, false, false};
const PrintFont Heading{"Arial", 12, true, false, true};
const PrintFont Body{"Arial", 10, true, false, false};

// Where a line's x comes from.
enum class X { Left, Trademark, Notice, Right, CentredHeader, Col0, Col1, Col2, RightCol10, Note };

// One drawn line as the tests expect it. The rows of Page stand in drawing order, counted from 0,
// and some tests rely on that position: 10 is the city line, 14 the quantity line and 26 the first
// line of the closing note. A row added above them shifts those numbers.
struct Expected {
    const char *text;
    int lines; // LineHeights below TopMargin
    PrintFont font;
    X x;
};

// The page for fifty copies to Maryland without a second address line.
const Expected Page[] = {
    {"Kestrune", 0, Header, X::Left},
    {"\u2122", 0, Header, X::Trademark},
    {"  Copyright (c) 1998 Fenwright", 0, Header, X::Notice},
    {"Email:  orders@fenwright.example", 0, Header, X::Right},
    {"Kestrune v1.3 Order Form", 3, Title, X::CentredHeader},
    {"Tovesk", 3, Small, X::Right},
    {"Date:  7/1/99", 4, Small, X::Right},
    {"Customer Information:", 6, Heading, X::Col0},
    {"Ada Okafor", 8, Body, X::Col1},
    {"12 Linden Row", 9, Body, X::Col1},
    {"Easton, MD 21601", 10, Body, X::Col1},
    {"USA", 11, Body, X::Col1},
    {"Phone:  410-555-0142", 13, Body, X::Col1},
    {"Order Information:", 16, Heading, X::Col0},
    {"50 Copies of Kestrune @ $35 each", 18, Body, X::Col2},
    {"1750.00", 18, Body, X::RightCol10},
    {"Discount for multiple copies", 19, Body, X::Col2},
    {"437.50", 19, Body, X::RightCol10},
    {"Subtotal", 21, Body, X::Col2},
    {"1312.50", 21, Body, X::RightCol10},
    {"Sales Tax MD residents only 5%", 22, Body, X::Col2},
    {"65.63", 22, Body, X::RightCol10},
    {"Shipping & handling", 23, Body, X::Col2},
    {"26.50", 23, Body, X::RightCol10},
    {"TOTAL AMOUNT DUE (U.S. DOLLARS)", 25, Body, X::Col2},
    {"1404.63", 25, Body, X::RightCol10},
    {"Thank you for your order.  Please make check or money order payable to", 28, Body, X::Note},
    {"FENWRIGHT SOFTWARE.  Please allow 1 to 2 weeks for delivery.", 29, Body, X::Note},
    {"Send Payment to:", 33, Heading, X::Col0},
    {"FENWRIGHT SOFTWARE", 35, Body, X::Col1},
    {"100 EXAMPLE WAY", 36, Body, X::Col1},
    {"SAMPLETON, MD 20999", 37, Body, X::Col1},
    {"Phone: (555) 555-0142", 39, Body, X::Col1},
    {"Comments:", 42, Heading, X::Col0},
};

// Compares the whole text and returns the first match. The pointer leads into p.lines, so it holds
// only while that printer lives and draws nothing more.
const RecordingPrinter::Line *findLine(const RecordingPrinter &p, const std::string &text)
{
    for (const auto &line : p.lines)
        if (line.text == text)
            return &line;
    // Null lets a caller turn a missing line into a failed check.
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a test once for each row
// made by the slot of the same name ending in _data.
class TestOrderPrintout : public QObject {
    Q_OBJECT
private slots:
    void layoutFollowsThePage_data();
    void layoutFollowsThePage();
    void nearestTakesTheEvenNeighbourAtAHalf_data();
    void nearestTakesTheEvenNeighbourAtAHalf();
    void jobIsSetUpBeforeTheDocumentBegins();
    void everyLineHasItsTextFontAndPlace();
    void secondAddressLineMovesTheRestDown();
    void copyWordFollowsTheQuantity_data();
    void copyWordFollowsTheQuantity();
    void emptyCityStateAndZipLeaveTheCommaAndBlanks();
    void failuresAreReportedAndTheDocumentAborted_data();
    void failuresAreReportedAndTheDocumentAborted();
    void abortedJobStopsMeasuringAndDrawingAndIsDropped();
    void typeScalesWithThePageAndNothingCollides_data();
    void typeScalesWithThePageAndNothingCollides();
    void overlapCheckSeesTypeThatDoesNotScale();
    void fieldsPrintOnOneLineAsTheFormShowsThem();
    void longLinesWrapOrEndInAnEllipsisInsideTheMargins();
};

void TestOrderPrintout::layoutFollowsThePage_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("figures"); // Top Left Right Unit Col1 Col2 Col10 LineHeight
    // Worked through: 6600 / 40 = 165 and 6600 / 60 = 110; 5100 x 0.075 = 382.5 goes to the even
    // 382 and 5100 x 0.925 = 4717.5 to 4718. The unit agrees with a fourteenth of the width
    // between the margins, 4336 / 14 = 309.7, so 310, and Col10 is 382 + 10 x 310 = 3482.
    QTest::newRow("6600 x 5100") << 6600 << 5100 << QList<int>{165, 382, 4718, 310, 692, 1002, 3482, 110};
    // 4961 x 0.075 = 372.075, x 0.925 = 4588.925; 7016 / 40 = 175.4; 7016 / 60 = 116.93
    QTest::newRow("A4 at 600 dpi") << 7016 << 4961 << QList<int>{175, 372, 4589, 301, 673, 974, 3382, 117};
    // Halves on every side: 2.5 goes to 2, 7.5 to 8, 92.5 to 92.
    QTest::newRow("tiny") << 100 << 100 << QList<int>{2, 8, 92, 6, 14, 20, 68, 2};
}

void TestOrderPrintout::layoutFollowsThePage()
{
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(QList<int>, figures);
    const PageLayout l = ComputePageLayout(height, width);
    // The order has to match the one noted beside the figures column, since the two lists are
    // compared place by place.
    const QList<int> got{l.TopMargin, l.LeftMargin, l.RightMargin, l.ColumnUnit, l.Col1, l.Col2, l.Col10, l.LineHeight};
    QCOMPARE(got, figures);
    QCOMPARE(l.Col0, l.LeftMargin);
}

void TestOrderPrintout::nearestTakesTheEvenNeighbourAtAHalf_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("nearest");
    // An exact half goes to the even neighbour, down as well as up: 382.5 gives 382 here and
    // 4717.5 gives 4718 in the next row. They are the side margins of the 5100 wide page.
    QTest::newRow("382.5") << qint64(765) << qint64(2) << qint64(382);
    QTest::newRow("4717.5") << qint64(9435) << qint64(2) << qint64(4718);
    QTest::newRow("0.5") << qint64(1) << qint64(2) << qint64(0);
    // The even rule is for exact halves only. 0.501 goes up to 1 although 0 is the even neighbour.
    QTest::newRow("just over a half") << qint64(501) << qint64(1000) << qint64(1);
    QTest::newRow("just under a half") << qint64(1499) << qint64(1000) << qint64(1);
    QTest::newRow("exact") << qint64(6600) << qint64(60) << qint64(110);
}

void TestOrderPrintout::nearestTakesTheEvenNeighbourAtAHalf()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, nearest);
    QCOMPARE(NearestEven(numerator, denominator), nearest);
}

void TestOrderPrintout::jobIsSetUpBeforeTheDocumentBegins()
{
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, FiftyToMaryland(), maker()).printed());
    const std::vector<std::string> steps{"portrait", "title:Kestrune - Order Form", "begin", "end"};
    QCOMPARE(p.steps, steps);
}

void TestOrderPrintout::everyLineHasItsTextFontAndPlace()
{
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, FiftyToMaryland(), maker()).printed());
    const PageLayout l = ComputePageLayout(6600, 5100);
    const auto w = [](const char *text, const PrintFont &font) { return RecordingPrinter::widthOf(text, font); };

    QCOMPARE(p.lines.size(), std::size(Page));
    for (std::size_t i = 0; i < std::size(Page); ++i) {
        const Expected &e = Page[i];
        const RecordingPrinter::Line &got = p.lines[i];
        const int width = w(e.text, e.font);
        int x = 0;
        int y = l.TopMargin + e.lines * l.LineHeight;
        switch (e.x) {
        case X::Left: x = l.LeftMargin; break;
        case X::Trademark:
            // Right after the product name, raised by an eighth of a line.
            x = l.LeftMargin + w("Kestrune", Header);
            y -= l.LineHeight / 8;
            break;
        case X::Notice: x = l.LeftMargin + w("Kestrune", Header) + w("\u2122", Header); break;
        case X::Right: x = l.RightMargin - width; break;
        case X::CentredHeader: x = l.RightMargin / 2 - width / 2 + l.LeftMargin / 2; break;
        case X::Col0: x = l.Col0; break;
        case X::Col1: x = l.Col1; break;
        case X::Col2: x = l.Col2; break;
        case X::RightCol10: x = l.Col10 - width; break;
        case X::Note:
            x = l.RightMargin / 2 - l.LeftMargin / 2 - w(Page[26].text, Body) / 2 + l.LeftMargin;
            break;
        }
        const QByteArray where = QByteArray("line ") + QByteArray::number(qulonglong(i + 1)) + ": " + e.text;
        QVERIFY2(got.text == e.text, where + " / got " + QByteArray::fromStdString(got.text));
        QVERIFY2(got.font == e.font, where);
        QVERIFY2(got.x == x, where + " x " + QByteArray::number(got.x) + " want " + QByteArray::number(x));
        QVERIFY2(got.y == y, where + " y " + QByteArray::number(got.y) + " want " + QByteArray::number(y));
    }
    // The printable figures for the example page.
    QCOMPARE(p.lines.back().y, 165 + 42 * 110);
}

void TestOrderPrintout::secondAddressLineMovesTheRestDown()
{
    OrderSheet sheet = FiftyToMaryland();
    sheet.address2 = "Flat 3";
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    const PageLayout l = ComputePageLayout(p.height, p.width);
    const auto below = [&](const char *text) {
        const auto *line = findLine(p, text);
        return line ? (line->y - l.TopMargin) / l.LineHeight : -1;
    };
    QCOMPARE(below("12 Linden Row"), 9);
    QCOMPARE(below("Flat 3"), 10);
    QCOMPARE(findLine(p, "Flat 3")->x, l.Col1);
    QCOMPARE(below("Easton, MD 21601"), 11);
    QCOMPARE(below("Order Information:"), 17);
    QCOMPARE(below("Comments:"), 43);
    QCOMPARE(p.lines.size(), std::size(Page) + 1);
}

void TestOrderPrintout::copyWordFollowsTheQuantity_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << "1" << 1 << "1 Copy of Kestrune @ $35 each";
    QTest::newRow("2") << "2" << 2 << "2 Copies of Kestrune @ $35 each";
    // The typed text is not tidied up or replaced by the number, hence the doubled word in the
    // expected line.
    QTest::newRow("as typed") << "3 copies" << 3 << "3 copies Copies of Kestrune @ $35 each";
}

void TestOrderPrintout::copyWordFollowsTheQuantity()
{
    QFETCH(QString, typed);
    QFETCH(int, quantity);
    QFETCH(QString, line);
    OrderSheet sheet = FiftyToMaryland();
    sheet.quantityText = typed.toStdString();
    sheet.quantity = quantity;
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    QCOMPARE(q(p.lines.at(14).text), line);
}

void TestOrderPrintout::emptyCityStateAndZipLeaveTheCommaAndBlanks()
{
    OrderSheet sheet = FiftyToMaryland();
    sheet.city.clear();
    sheet.state.clear();
    sheet.zipCode.clear();
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    QCOMPARE(q(p.lines.at(10).text), QStringLiteral(",  "));
}

void TestOrderPrintout::failuresAreReportedAndTheDocumentAborted_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("drawn");
    // A step that fails is not recorded, so only the step before it appears here.
    QTest::newRow("before the document") << "title" << QStringList{"portrait"} << 0;
    // No abort is expected, because the document never began.
    QTest::newRow("refused at the start") << "begin" << QStringList{"portrait", "title:Kestrune - Order Form"} << 0;
    // The ninth draw fails, which leaves eight recorded lines and an open document that has to be
    // aborted.
    QTest::newRow("part way down the page")
        << "draw9" << QStringList{"portrait", "title:Kestrune - Order Form", "begin", "abort"} << 8;
    QTest::newRow("at the end")
        << "end" << QStringList{"portrait", "title:Kestrune - Order Form", "begin", "abort"} << int(std::size(Page));
}

void TestOrderPrintout::failuresAreReportedAndTheDocumentAborted()
{
    QFETCH(QString, failAt);
    QFETCH(QStringList, steps);
    QFETCH(int, drawn);
    RecordingPrinter p;
    p.failAt = failAt.toStdString();
    const PrintOutcome outcome = PrintOrderForm(p, FiftyToMaryland(), maker());
    QVERIFY(outcome.failed());
    QCOMPARE(q(outcome.reason), QStringLiteral("The printer is out of paper."));
    QStringList got;
    for (const auto &s : p.steps)
        got << q(s);
    QCOMPARE(got, steps);
    QCOMPARE(int(p.lines.size()), drawn);
    QVERIFY(!p.printing());
}

void TestOrderPrintout::abortedJobStopsMeasuringAndDrawingAndIsDropped()
{
    RecordingPrinter p;
    p.abortAfterDraws = 5;
    const PrintOutcome outcome = PrintOrderForm(p, FiftyToMaryland(), maker());
    QCOMPARE(outcome.kind, PrintOutcome::Kind::Cancelled);
    QCOMPARE(int(p.lines.size()), 5);
    // Measured so far: "Kestrune", the sign, the e-mail line, the gap before
    // it, the notice, the title.
    QCOMPARE(p.measures, 6);
    // A page given up part way is not ended as if it were whole.
    QCOMPARE(p.steps.back(), std::string("abort"));
}

void TestOrderPrintout::typeScalesWithThePageAndNothingCollides_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale"); // of the Letter sizes
    // Whole pages at 600 dots per inch.
    QTest::newRow("Letter") << 5100 << 6600 << 1.0;
    // Type follows the width alone. This page is taller than Letter, yet 4961 / 5100 = 0.973
    // brings 10 point down to about 9.73.
    QTest::newRow("A4") << 4961 << 7016 << 4961 / 5100.0;
    QTest::newRow("A5") << 3496 << 4961 << 3496 / 5100.0;
    QTest::newRow("A6") << 2480 << 3496 << 2480 / 5100.0;
}

void TestOrderPrintout::typeScalesWithThePageAndNothingCollides()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    OrderSheet sheet = FiftyToMaryland();
    sheet.address2 = "Flat 3";
    RecordingPrinter p;
    p.width = width;
    p.height = height;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    QCOMPARE(p.lines.size(), std::size(Page) + 1);
    for (const auto &line : p.lines) {
        if (line.text == "Flat 3")
            continue;
        const auto &expected = *std::find_if(std::begin(Page), std::end(Page),
                                             [&](const Expected &e) { return e.text == line.text; });
        QVERIFY2(qAbs(line.font.pointSize - expected.font.pointSize * scale) < 1e-9, line.text.c_str());
    }
    const PageLayout l = ComputePageLayout(height, width);
    const std::vector<std::string> faults = LayoutFaults(p.lines, l.LeftMargin, l.RightMargin, height - l.TopMargin);
    QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
}

// Guards the scaling test against passing because the check finds nothing. Two lines are placed by
// hand on one row, with only the eight column units from Col2 to Col10 to share.
void TestOrderPrintout::overlapCheckSeesTypeThatDoesNotScale()
{
    // The check itself: the A5 page with Letter's type sizes, as it was
    // printed before, has its total run into its amount.
    const PageLayout l = ComputePageLayout(4961, 3496);
    const PrintFont body = Body;
    std::vector<RecordingPrinter::Line> lines;
    const auto line = [&](const std::string &text, int x) {
        lines.push_back({text, body, x, l.TopMargin, RecordingPrinter::widthOf(text, body), RecordingPrinter::heightOf(body), 1});
    };
    line("TOTAL AMOUNT DUE (U.S. DOLLARS)", l.Col2);
    line("1404.63", l.Col10 - RecordingPrinter::widthOf("1404.63", body));
    // Exactly one fault is expected, so a colliding pair is reported once and not once for each of
    // its lines.
    QCOMPARE(LayoutFaults(lines, l.LeftMargin, l.RightMargin, 4961).size(), std::size_t(1));
    // With the amount removed the fault goes away, which shows that it came from the pair and not
    // from the total crossing a margin.
    lines.pop_back();
    QVERIFY(LayoutFaults(lines, l.LeftMargin, l.RightMargin, 4961).empty());
}

void TestOrderPrintout::fieldsPrintOnOneLineAsTheFormShowsThem()
{
    OrderSheet sheet = FiftyToMaryland();
    sheet.name = "Line one\nLine two\tTabbed";
    sheet.address1 = "12 Linden Row\r\nBack door";
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    QVERIFY(findLine(p, "Line one Line two Tabbed"));
    QVERIFY(findLine(p, "12 Linden Row Back door"));
    QCOMPARE(p.lines.size(), std::size(Page));
}

void TestOrderPrintout::longLinesWrapOrEndInAnEllipsisInsideTheMargins()
{
    OrderSheet sheet = FiftyToMaryland();
    // 150 characters: three lines' worth at most on the right of Col1.
    std::string address;
    while (address.size() < 150)
        address += "Long Street ";
    address.resize(150);
    sheet.address1 = address;
    sheet.quantityText = std::string(60, '9');
    RecordingPrinter p;
    QVERIFY(PrintOrderForm(p, sheet, maker()).printed());
    const PageLayout l = ComputePageLayout(p.height, p.width);

    // The address wraps at blanks onto lines of its own, each starting at
    // Col1, and the city line moves down with it.
    const auto *name = findLine(p, "Ada Okafor");
    const auto *city = findLine(p, "Easton, MD 21601");
    QVERIFY(name && city);
    std::string rejoined;
    int addressLines = 0;
    for (const auto &line : p.lines)
        if (line.y > name->y && line.y < city->y) {
            QCOMPARE(line.x, l.Col1);
            rejoined += (rejoined.empty() ? "" : " ") + line.text;
            ++addressLines;
        }
    QCOMPARE(QString::fromStdString(rejoined), QString::fromStdString(address).trimmed());
    QVERIFY(addressLines >= 2 && addressLines <= CustomerFieldLines);
    QCOMPARE((city->y - l.TopMargin) / l.LineHeight, 9 + addressLines);

    // The typed quantity is cut short of its amount with an ellipsis.
    const auto quantity = std::find_if(p.lines.begin(), p.lines.end(), [](const auto &line) {
        return line.text.rfind("999", 0) == 0;
    });
    QVERIFY(quantity != p.lines.end());
    QVERIFY(quantity->text.size() >= 3 && quantity->text.substr(quantity->text.size() - 3) == "\u2026");

    const std::vector<std::string> faults = LayoutFaults(p.lines, l.LeftMargin, l.RightMargin, p.height - l.TopMargin);
    QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());

    // A field of any length stays within its three lines.
    sheet.address1 = std::string(2000, 'W');
    RecordingPrinter q;
    QVERIFY(PrintOrderForm(q, sheet, maker()).printed());
    QCOMPARE(q.lines.size(), std::size(Page) + CustomerFieldLines - 1);
    QVERIFY(LayoutFaults(q.lines, l.LeftMargin, l.RightMargin, q.height - l.TopMargin).empty());
}

// No application object is created. That is enough here because text widths and heights come from
// the recorder.
QTEST_APPLESS_MAIN(TestOrderPrintout)
#include "tst_orderprintout.moc"
