#include "order/OrderPrintout.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/PayoffSheet.h"
#include "platform/OutputFile.h"
#include "print/QtPrinter.h"
#include "print/RecordingPrinter.h"
#include "schedule/QtSchedulePrinter.h"
#include "support/FakePlatform.h"
#include "support/OrderSheets.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The printout tests' order, on two address lines.
OrderSheet fiftyToMaryland()
{
    OrderSheet s = FiftyToMaryland();
    s.address2 = "Flat 3";
    return s;
}

MakerTexts maker()
{
    return {"Copyright (c) 1998 Fenwright.  All rights reserved.", "orders@example.org", "Fenwright Software",
            "100 Example Way, Suite 5", "Sampleton, MD 20999", "(555) 555-0147"};
}

// Interest on 10000 at 30 percent is about 250 a month, so a payment of 260 clears only about 10
// at first and the schedule runs over many pages. The cancelling test needs at least three.
PayoffSheet longSchedule()
{
    RecordingHooks hooks;
    hooks.keepReports = false;
    MonthRecorder months;
    PayoffRun r = MakeRun(30, 10000, 260);
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
    // The simulation has to come first, since it fills the run and the months read here. FromRun's
    // result is dereferenced unchecked, so the numbers must be ones that give a schedule.
    return PayoffSheet({"Harbor Bank", true}, *PayoffSchedule::FromRun(r, months));
}

void toFile(QPrinter &printer, const QString &file)
{
    // Qt chooses PDF by itself only for names ending in .pdf, and targets such as "folder" and
    // /dev/full have no such ending.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

// A file that cannot be opened reads as empty, so a lost printout fails the comparison with
// EarlierPdf.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString &folder)
{
    // Hidden shows temporary files whose names begin with a dot, and System shows device nodes,
    // which the /dev test needs. QDir sorts by name, so two listings can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// An earlier printout that a failed job must leave as it is.
const QByteArray EarlierPdf = "%PDF-1.4\n% an earlier, good printout\n%%EOF\n";

// A good printout already at `path`, as a reader's earlier print leaves it.
bool WriteEarlierPdf(const QString &path)
{
    QFile earlier(path);
    return earlier.open(QIODevice::WriteOnly) && earlier.write(EarlierPdf) == EarlierPdf.size();
}

class Watcher final : public PrintProgress {
public:
    int cancelAt = 0;
    int seen = 0;
    bool pageStarting(int page, int) override
    {
        // The page is noted before the answer is given, so a refused page counts as seen too.
        seen = page;
        return page != cancelAt;
    }
};


// Where each glyph of a PDF's pages lands, in points, and at what size: the
// page content read as a PDF viewer reads it (q/Q, cm, Tf, Tm, Td).
struct PlacedGlyph {
    QPointF at;
    double size = 0;
};

// The content of each of a PDF's pages, unpacked, in page order.
QList<QByteArray> PageContents(const QByteArray &pdf)
{
    QList<QByteArray> pages;
    for (qsizetype from = pdf.indexOf("stream\n"); from >= 0; from = pdf.indexOf("stream\n", from)) {
        const QByteArray head = pdf.mid(pdf.lastIndexOf(" obj", from), from - pdf.lastIndexOf(" obj", from));
        from += 7;
        const qsizetype to = pdf.indexOf("\nendstream", from);
        // Page contents are packed; fonts (with their /Length1) are no page.
        const qsizetype next = to + qsizetype(sizeof("\nendstream")) - 1;
        if (!head.contains("/FlateDecode") || head.contains("/Length1")) {
            from = next;
            continue;
        }
        QByteArray packed = pdf.mid(from, to - from);
        // qUncompress wants zlib data behind the size it unpacks to.
        const quint32 room = quint32(packed.size()) * 64 + 1024;
        packed.prepend(char(room >> 24)).insert(1, char(room >> 16)).insert(2, char(room >> 8)).insert(3, char(room));
        pages.append(qUncompress(packed));
        from = next;
    }
    return pages;
}

QList<PlacedGlyph> PlacedGlyphs(const QByteArray &pdf)
{
    QList<PlacedGlyph> placed;
    for (const QByteArray &page : PageContents(pdf)) {
        QList<QTransform> saved;
        QTransform ctm, line, text;
        double size = 0;
        QList<double> operands;
        for (const QByteArray &token : page.simplified().split(' ')) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                operands.append(value);
                continue;
            }
            const auto m = [&] {
                return QTransform(operands[0], operands[1], operands[2], operands[3], operands[4], operands[5]);
            };
            if (token == "q")
                saved.append(ctm);
            else if (token == "Q" && !saved.isEmpty())
                ctm = saved.takeLast();
            else if (token == "cm" && operands.size() == 6)
                ctm = m() * ctm;
            else if (token == "Tf" && !operands.isEmpty())
                size = operands.back();
            else if (token == "Tm" && operands.size() == 6)
                line = text = m();
            else if (token == "Td" && operands.size() == 2)
                line = text = QTransform::fromTranslate(operands[0], operands[1]) * line;
            else if (token == "Tj") {
                const QTransform glyph = text * ctm;
                placed.append({glyph.map(QPointF(0, 0)), size * std::hypot(glyph.m21(), glyph.m22())});
            }
            if (!token.startsWith('/') && !token.startsWith('<'))
                operands.clear();
        }
    }
    return placed;
}

} // namespace

class TestQtPrinter : public QObject {
    Q_OBJECT
private slots:
    void aWholePdfTakesTheTargetsPlaceAndNothingElseIsLeft();
    void aFailedJobLeavesTheEarlierFileAsItWas_data();
    void aFailedJobLeavesTheEarlierFileAsItWas();
    void aDeviceIsNeverReplacedByAFile();
    void aQueueThatRefusesJobsSaysSo();
    void cancellingALongJobWritesNothing();
    void eachJobDrawsItsOwnSheetsChart();
    void theOrderFormInRealTypeFitsEveryPaper_data();
    void theOrderFormInRealTypeFitsEveryPaper();
    void figuresMeasureAsQtShapesThem_data();
    void figuresMeasureAsQtShapesThem();
    void textLandsWhereQtDrawsIt_data();
    void textLandsWhereQtDrawsIt();
    void fileNamesKeepWithinTheDisksLimit_data();
    void fileNamesKeepWithinTheDisksLimit();
};

void TestQtPrinter::aWholePdfTakesTheTargetsPlaceAndNothingElseIsLeft()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("order.pdf");
    QVERIFY(WriteEarlierPdf(target));

    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, target);
    QtPrinter out(printer, platform, platform, "order form");
    QVERIFY(PrintOrderForm(out, fiftyToMaryland(), maker()).printed());
    const QByteArray pdf = contents(target);
    QVERIFY(pdf.size() > 1000);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(entries(dir.path()), QStringList{"order.pdf"});
}

void TestQtPrinter::aFailedJobLeavesTheEarlierFileAsItWas_data()
{
    QTest::addColumn<QString>("target"); // in the folder
    QTest::addColumn<qint64>("room");    // bytes the disk takes (-1: all)
    QTest::addColumn<QString>("reason");
    // 4096 bytes let the job begin writing before it fails, while 0 stops it at the first byte.
    QTest::newRow("the disk fills part way") << "order.pdf" << qint64(4096) << "The disk is full.";
    QTest::newRow("the disk is full") << "order.pdf" << qint64(0) << "The disk is full.";
    // The test never creates this subfolder, so the path alone causes the failure and the disk
    // takes everything.
    QTest::newRow("the folder has gone") << "gone/order.pdf" << qint64(-1) << "does not exist.";
    QTest::newRow("a folder of that name") << "folder" << qint64(-1) << "is not an ordinary file";
}

void TestQtPrinter::aFailedJobLeavesTheEarlierFileAsItWas()
{
    QFETCH(QString, target);
    QFETCH(qint64, room);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(WriteEarlierPdf(dir.filePath("order.pdf")));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QStringList before = entries(dir.path());

    for (const bool schedule : {false, true}) {
        FakePlatform platform;
        platform.filesFailAfterBytes = room;
        QPrinter printer(QPrinter::HighResolution);
        toFile(printer, dir.filePath(target));
        QtPrinter out(printer, platform, platform, "order form");
        const PrintOutcome outcome = schedule ? PrintScheduleOn(printer, platform, longSchedule(), "Schedule", nullptr)
                                              : PrintOrderForm(out, fiftyToMaryland(), maker());
        QVERIFY(outcome.failed());
        const QString said = QString::fromStdString(outcome.reason);
        QVERIFY2(said.startsWith(QStringLiteral("The %1 could not be written to %2.\n")
                                     .arg(schedule ? "payoff schedule" : "order form", dir.filePath(target))),
                 qPrintable(said));
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(contents(dir.filePath("order.pdf")), EarlierPdf);
        QCOMPARE(entries(dir.path()), before);
        QVERIFY(entries(dir.filePath("folder")).isEmpty());
    }
}

void TestQtPrinter::aDeviceIsNeverReplacedByAFile()
{
    // /dev/full takes no bytes at all; as root a file renamed over it would
    // replace the device.
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full here");
    const QStringList devices = entries("/dev");
    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, "/dev/full");
    QtPrinter out(printer, platform, platform, "order form");
    const PrintOutcome outcome = PrintOrderForm(out, fiftyToMaryland(), maker());
    QVERIFY(outcome.failed());
    QCOMPARE(QString::fromStdString(outcome.reason),
             "The order form could not be written to /dev/full.\n/dev/full is not an ordinary file (it is a device or "
             "a folder), and it is left as it is. Choose a file name.");
    QVERIFY(QFileInfo::exists("/dev/full"));
    QVERIFY(!QFileInfo("/dev/full").isFile());
    QCOMPARE(entries("/dev"), devices);
}

void TestQtPrinter::aQueueThatRefusesJobsSaysSo()
{
    FakePlatform platform;
    platform.queueRefusal = "The printer refused the job.";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName("Office");
    QtPrinter out(printer, platform, platform, "order form");
    RecordingPrinter recorder(&out);
    const PrintOutcome outcome = PrintOrderForm(recorder, fiftyToMaryland(), maker());
    QVERIFY(outcome.failed());
    QVERIFY2(QString::fromStdString(outcome.reason).endsWith("\nThe printer refused the job."), outcome.reason.c_str());
    QVERIFY(recorder.lines.empty());
}

void TestQtPrinter::cancellingALongJobWritesNothing()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("schedule.pdf");
    QVERIFY(WriteEarlierPdf(target));
    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, target);
    Watcher watcher;
    // Two pages are already done when the third is refused, so there is unfinished output to throw
    // away.
    watcher.cancelAt = 3;
    const PrintOutcome outcome = PrintScheduleOn(printer, platform, longSchedule(), "Schedule", &watcher);
    QCOMPARE(outcome.kind, PrintOutcome::Kind::Cancelled);
    // A higher number would mean that pages went on starting after the refusal.
    QCOMPARE(watcher.seen, 3);
    QCOMPARE(contents(target), EarlierPdf);
    QCOMPARE(entries(dir.path()), QStringList{"schedule.pdf"});
}

void TestQtPrinter::eachJobDrawsItsOwnSheetsChart()
{
    // The chart is kept between jobs: a job of the same sheet draws the
    // same first page, another sheet's job draws its own lines.
    RecordingHooks hooks;
    hooks.keepReports = false;
    MonthRecorder months;
    PayoffRun r = MakeRun(30, 10000, 400);
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
    const PayoffSheet other({"Harbor Bank", true}, *PayoffSchedule::FromRun(r, months));
    const PayoffSheet sheet = longSchedule();

    QTemporaryDir dir;
    QList<QList<QByteArray>> firstPages;
    for (const PayoffSheet *printed : {&sheet, &other, &sheet, &other}) {
        const QString file = dir.filePath(QString::number(firstPages.size()) + ".pdf");
        QVERIFY(!PrintScheduleToPdf(file, *printed, "Schedule"));
        const QList<QByteArray> pages = PageContents(contents(file));
        QVERIFY(!pages.isEmpty());
        // The chart draws its lines point by point; the rest of the page is
        // the same for both sheets.
        QList<QByteArray> lines;
        for (const QByteArray &line : pages.front().split('\n'))
            if (line.endsWith(" l") || line.endsWith(" m"))
                lines.append(line);
        firstPages.append(lines);
    }
    QCOMPARE(firstPages[2], firstPages[0]);
    QCOMPARE(firstPages[3], firstPages[1]);
    QVERIFY(firstPages[1] != firstPages[0]);
}

void TestQtPrinter::theOrderFormInRealTypeFitsEveryPaper_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("Letter") << int(QPageSize::Letter);
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("A5") << int(QPageSize::A5);
    // A6 is the smallest paper here and leaves the long address the least room.
    QTest::newRow("A6") << int(QPageSize::A6);
}

void TestQtPrinter::theOrderFormInRealTypeFitsEveryPaper()
{
    QFETCH(int, paper);
    // Set QUILLAMY_PRINT_SHOTS to a folder to keep the pages for looking at.
    QTemporaryDir dir;
    const QString shots = qEnvironmentVariable("QUILLAMY_PRINT_SHOTS", dir.path());
    const QString file = QDir(shots).filePath(QStringLiteral("order-%1.pdf").arg(QTest::currentDataTag()));
    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, file);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
    QtPrinter out(printer, platform, platform, "order form");
    RecordingPrinter recorder(&out);
    OrderSheet sheet = fiftyToMaryland();
    sheet.address1 = std::string("1500 North Meadowbrook Boulevard, Building C, Apartment 120B, "
                                 "care of the Okafor and Lindqvist families, rear entrance by the garden gate, north side.");
    QCOMPARE(sheet.address1.size(), std::size_t(150));
    QVERIFY(PrintOrderForm(recorder, sheet, maker()).printed());
    const PageLayout l = ComputePageLayout(out.pageHeight(), out.pageWidth());
    const std::vector<std::string> faults = LayoutFaults(recorder.lines, l.LeftMargin, l.RightMargin,
                                                         out.pageHeight() - l.TopMargin);
    QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
    QVERIFY(contents(file).startsWith("%PDF-"));
}

void TestQtPrinter::figuresMeasureAsQtShapesThem_data()
{
    // The schedule's fonts, figures that could kern ("11", "-1", "$1") and
    // texts that are not only figures.
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("rows") << 8.0 << false << false << "1,111,111.11";
    QTest::newRow("year rows") << 8.0 << true << false << "-$41,210.01";
    QTest::newRow("smallest") << 6.0 << true << false << "11-1$1.1,1";
    QTest::newRow("title") << 9.0 << false << true << "2,147,483,647";
    QTest::newRow("a word") << 8.0 << true << false << "Year 11";
    QTest::newRow("a blank") << 9.0 << false << false << "1 1";
}

void TestQtPrinter::figuresMeasureAsQtShapesThem()
{
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QTemporaryDir dir;
    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, dir.filePath("figures.pdf"));
    QtPrinter out(printer, platform, platform, "schedule");
    out.beginDocument();
    out.setFont(PrintFont{"Arial", points, bold, italic, false});
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    const QFontMetrics metrics(font, &printer);
    const std::string figures = text.toStdString();
    QCOMPARE(out.textWidth(figures), metrics.horizontalAdvance(text));
    out.drawText(100, 100, figures);
    out.endDocument();
    QVERIFY(contents(dir.filePath("figures.pdf")).startsWith("%PDF-"));
}

void TestQtPrinter::textLandsWhereQtDrawsIt_data()
{
    // Where each text goes on a page, in printer pixels: a row of cells,
    // moves longer than 1,000 pixels (a wide gap, the next row, back up the
    // page), words with pairs that kern ("Pa", "Ye"), a blank, and letters
    // beyond ASCII, among figures.
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("a row") << false << QList<QPoint>{{600, 900}, {1500, 900}, {2400, 900}}
                           << QStringList{"1,234.56", "-$7.89", "21,474,836.47"};
    QTest::newRow("far moves") << true
                               << QList<QPoint>{{600, 900}, {8000, 900}, {600, 9000}, {5000, 1200}, {1700, 1200}, {9100, 1200}}
                               << QStringList{"$1,111.11", "0.01", "-41,210", "97", "3.5", "$-"};
    QTest::newRow("words") << true << QList<QPoint>{{600, 900}, {1800, 900}, {3000, 900}, {600, 1100}}
                           << QStringList{"Card 12", "Interest to Date", "Year 3", "Page 7 of 2,932"};
    QTest::newRow("beyond ASCII") << false << QList<QPoint>{{600, 900}, {1800, 900}, {3000, 900}}
                                  << QStringList{"17.5", QString::fromUtf8("Ann\u00e9e 3"), "3,144"};
}

void TestQtPrinter::textLandsWhereQtDrawsIt()
{
    QFETCH(bool, bold);
    QFETCH(QList<QPoint>, places);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    FakePlatform platform;
    QPrinter printer(QPrinter::HighResolution);
    toFile(printer, dir.filePath("figures.pdf"));
    QtPrinter out(printer, platform, platform, "schedule");
    out.beginDocument();
    out.setFont(PrintFont{"Arial", 8, bold, false, false});
    for (qsizetype i = 0; i < texts.size(); ++i)
        out.drawText(places[i].x(), places[i].y(), texts[i].toStdString());
    out.endDocument();

    // The same texts drawn by Qt itself on the same page.
    QPdfWriter pdf(dir.filePath("qt.pdf"));
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    QPainter painter(&pdf);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setBold(bold);
    painter.setFont(font);
    for (qsizetype i = 0; i < texts.size(); ++i)
        painter.drawText(places[i].x(), places[i].y() + painter.fontMetrics().ascent(), texts[i]);
    painter.end();

    const QList<PlacedGlyph> got = PlacedGlyphs(contents(dir.filePath("figures.pdf")));
    const QList<PlacedGlyph> qt = PlacedGlyphs(contents(dir.filePath("qt.pdf")));
    QCOMPARE(got.size(), texts.join(QString()).size()); // Qt draws a blank's glyph too
    QCOMPARE(got.size(), qt.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QVERIFY2(std::abs(got[i].at.x() - qt[i].at.x()) < 1e-9 && std::abs(got[i].at.y() - qt[i].at.y()) < 1e-9,
                 qPrintable(QStringLiteral("glyph %1 at %2, %3 instead of %4, %5")
                                .arg(i)
                                .arg(got[i].at.x(), 0, 'f', 9)
                                .arg(got[i].at.y(), 0, 'f', 9)
                                .arg(qt[i].at.x(), 0, 'f', 9)
                                .arg(qt[i].at.y(), 0, 'f', 9)));
        QVERIFY(std::abs(got[i].size - qt[i].size) < 1e-9);
    }
}

// Both long rows stop one letter short of 256 bytes: 126 letters of 2 bytes and 63 of 4 bytes
// would each reach it with ".pdf" added.
void TestQtPrinter::fileNamesKeepWithinTheDisksLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("as it is") << "Kestrune - Order Form" << "Kestrune - Order Form.pdf";
    // The marks are dropped, not replaced, so "A/B:" becomes "AB" and the spaces stay.
    QTest::newRow("no folders or odd marks") << "Payoff Schedule for A/B: \"Bank\"?" << "Payoff Schedule for AB Bank.pdf";
    QTest::newRow("nothing left") << "///" << "Document.pdf";
    // 2 bytes a letter: 125 letters and ".pdf" make 254 bytes.
    QTest::newRow("long accented name") << QString(200, QChar(0xE9)) << QString(125, QChar(0xE9)) + ".pdf";
    // 4 bytes a letter, never split: 62 letters and ".pdf" make 252 bytes.
    QTest::newRow("letters beyond the first plane")
        << QString::fromUtf8("\xF0\xA0\x80\x80").repeated(100) << QString::fromUtf8("\xF0\xA0\x80\x80").repeated(62) + ".pdf";
}

void TestQtPrinter::fileNamesKeepWithinTheDisksLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString got = FileNameFor(name, ".pdf");
    QCOMPARE(got, file);
    // The limit counts UTF-8 bytes, not QChars: the accented name is 129 QChars long but takes 254
    // bytes.
    QVERIFY(got.toUtf8().size() <= FileNameBytes);
}

QTEST_MAIN(TestQtPrinter)
#include "tst_qtprinter.moc"
