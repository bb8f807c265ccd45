/*
 * Drives the order form and the payoff schedule window through printing and saving, with a
 * FakePlatform in place of the desktop. Each test sets the fake's callbacks and limits first, then
 * clicks the real button, and afterwards looks at the message boxes, the window and the files in a
 * temporary folder. The rule behind the failure tests is that a print or save that fails or is
 * cancelled leaves the earlier file byte for byte as it was and no other file beside it.
 */
#include "order/TOrderForm1.h"
#include "payoff/PayoffFixtures.h"
#include "payoff/PayoffSheet.h"
#include "schedule/ScheduleWindow.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A file that cannot be opened reads as empty, so a missing printout fails the comparison with the
// earlier bytes.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stops the whole run if the fixture cannot be written, since the later checks for an unchanged
// file would mean nothing without it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// Hidden and system entries are listed too, so a temporary file left beside the target is noticed
// even if its name starts with a dot.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QByteArray EarlierPdf = "%PDF-1.4\n% an earlier, good printout\n%%EOF\n";

// A way a print can fail: what the fake desktop does, where the page goes
// and what the reader is told.
enum class Failure { FillingDisk, DevFull, RefusingQueue };

// Shared by the order form and schedule tests. The reason is only a part of the message, because
// each window begins its message with its own document's name.
void failureRows()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a disk that fills up") << int(Failure::FillingDisk) << "The disk is full.";
    QTest::newRow("/dev/full") << int(Failure::DevFull) << "is not an ordinary file";
    QTest::newRow("a queue that refuses jobs") << int(Failure::RefusingQueue) << "The printer refused the job.";
}

// Sets the fake desktop up for `failure`; returns the file the page goes to
// (empty for a queue).
QString arrange(FakePlatform &platform, Failure failure, const QString &goodFile)
{
    QString target = goodFile;
    // Enough for a print to begin but too little for it to finish, so the failure comes while the
    // file is being written.
    if (failure == Failure::FillingDisk)
        platform.filesFailAfterBytes = 3000;
    if (failure == Failure::DevFull)
        target = QStringLiteral("/dev/full");
    if (failure == Failure::RefusingQueue) {
        platform.queueRefusal = QStringLiteral("The printer refused the job.");
        target.clear();
    }
    // Plays the reader's part in the print dialog. The target is captured by value because the
    // platform calls this after arrange has returned.
    platform.onPrintDialog = [target](QPrinter &printer) {
        if (target.isEmpty()) {
            // An empty file name together with the native format sends the job to a printer queue
            // and not to a file.
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
        } else {
            // The format is set outright because /dev/full has no .pdf ending from which Qt could
            // choose it.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
        }
        return true;
    };
    return target;
}

// Simulates the payoff first, so that the recorder holds the months when FromRun builds the
// schedule from them.
PayoffSheet scheduleFor(const std::string &creditor, PayoffRun r)
{
    RecordingHooks hooks;
    hooks.keepReports = false;
    MonthRecorder months;
    SimulatePayoff(r, PayoffVariant::CardCalculator, hooks, months);
    return PayoffSheet({creditor, true}, *PayoffSchedule::FromRun(r, months));
}

struct Form {
    // Declared before the window, so it is built first and destroyed after the window that was
    // given it.
    FakePlatform platform;
    std::unique_ptr<TOrderForm1> w;
    Form() : w(new TOrderForm1(platform)) { w->show(); }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(*w, name); }
    void print() const { QTest::mouseClick(child(*w, "BitBtn2"), Qt::LeftButton); }
};

struct Schedule {
    FakePlatform platform;
    PayoffSheet sheet;
    std::unique_ptr<ScheduleWindow> w;
    // The window is built from the member sheet, because s has already been moved from. The
    // members must keep this order: platform, sheet, window.
    explicit Schedule(PayoffSheet s) : sheet(std::move(s)), w(new ScheduleWindow(platform, sheet)) { w->show(); }
    void print() const { QTest::mouseClick(child(*w, "BtnPrint"), Qt::LeftButton); }
    void save() const { QTest::mouseClick(child(*w, "BtnSaveCsv"), Qt::LeftButton); }
};

} // namespace

class TestPrintWindows : public QObject {
    Q_OBJECT
private slots:
    void orderFormThatFailsToPrintSaysWhyAndKeepsTheEarlierFile_data() { failureRows(); }
    void orderFormThatFailsToPrintSaysWhyAndKeepsTheEarlierFile();
    void scheduleThatFailsToPrintSaysWhyAndKeepsTheEarlierFile_data() { failureRows(); }
    void scheduleThatFailsToPrintSaysWhyAndKeepsTheEarlierFile();
    void aLongScheduleShowsItsProgressAndCancellingWritesNothing_data();
    void aLongScheduleShowsItsProgressAndCancellingWritesNothing();
    void thePrinterPaperAndFileChosenAreKeptForTheNextPrint();
    void pastedLineBreaksAndTabsBecomeBlanksInTheField();
    void aLongCreditorNameGivesAFileNameTheDiskTakes();
    void savingTheScheduleOverADeviceOrOnAFullDiskWritesNothing_data();
    void savingTheScheduleOverADeviceOrOnAFullDiskWritesNothing();
};

void TestPrintWindows::orderFormThatFailsToPrintSaysWhyAndKeepsTheEarlierFile()
{
    QFETCH(int, failure);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString good = dir.filePath("order.pdf");
    write(good, EarlierPdf);
    Form f;
    f.edit("Name")->setText("Ada Okafor");
    arrange(f.platform, Failure(failure), good);
    bool statusUp = false;
    // The status frame is up only while printing goes on, so it has to be looked at from inside
    // the box callback. Once print() returns it is hidden again.
    f.platform.onBox = [&](const FakePlatform::Box &) { statusUp = child<QFrame>(*f.w, "PrintStatus")->isVisible(); };
    f.print();

    // Exactly one box: the failure must not be reported a second time on the way out.
    QCOMPARE(f.platform.boxes.size(), 1);
    QCOMPARE(f.platform.boxes[0].kind, FakePlatform::Box::Error);
    QVERIFY2(f.platform.boxes[0].text.contains(reason), qPrintable(f.platform.boxes[0].text));
    QVERIFY2(f.platform.boxes[0].text.startsWith("The order form "), qPrintable(f.platform.boxes[0].text));
    QVERIFY(statusUp);
    // Only in the row for the filling disk is this file the target. In the other two it shows that
    // nothing else touched the folder.
    QCOMPARE(contents(good), EarlierPdf);
    QCOMPARE(entries(dir.path()), QStringList{"order.pdf"});
    // Replacing the target with a finished temporary file would turn the device into an ordinary
    // file.
    QVERIFY(!QFileInfo("/dev/full").isFile());
    // The form as it was.
    QVERIFY(!child<QFrame>(*f.w, "PrintStatus")->isVisible());
    QVERIFY(child(*f.w, "BitBtn2")->isEnabled());
    QCOMPARE(f.edit("Name")->text(), QStringLiteral("Ada Okafor"));
    QCOMPARE(child<QLabel>(*f.w, "PTotal")->text(), QStringLiteral("37.00"));
}

void TestPrintWindows::scheduleThatFailsToPrintSaysWhyAndKeepsTheEarlierFile()
{
    QFETCH(int, failure);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString good = dir.filePath("schedule.pdf");
    write(good, EarlierPdf);
    Schedule s(scheduleFor("Harbor Bank", MakeRun(30, 10000, 260)));
    arrange(s.platform, Failure(failure), good);
    s.print();
    QCOMPARE(s.platform.boxes.size(), 1);
    QCOMPARE(s.platform.boxes[0].kind, FakePlatform::Box::Error);
    QVERIFY2(s.platform.boxes[0].text.contains(reason), qPrintable(s.platform.boxes[0].text));
    QVERIFY2(s.platform.boxes[0].text.startsWith("The payoff schedule "), qPrintable(s.platform.boxes[0].text));
    QCOMPARE(contents(good), EarlierPdf);
    QCOMPARE(entries(dir.path()), QStringList{"schedule.pdf"});
    QVERIFY(s.w->isVisible());
    // The progress window must be destroyed by now, not just hidden, since findChild finds hidden
    // widgets as well.
    QVERIFY(!s.w->findChild<QWidget *>("PrintProgress"));
}

void TestPrintWindows::aLongScheduleShowsItsProgressAndCancellingWritesNothing_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Cancel clicked") << false;
    QTest::newRow("Escape pressed") << true;
}

void TestPrintWindows::aLongScheduleShowsItsProgressAndCancellingWritesNothing()
{
    QFETCH(bool, byKey);
    QTemporaryDir dir;
    const QString good = dir.filePath("schedule.pdf");
    write(good, EarlierPdf);
    Schedule s(scheduleFor("Harbor Bank", MakeRun(30, 10000, 260)));
    // Used only to have the dialog choose the PDF file. The next line lifts the byte limit this
    // sets, as the full print at the end writes over 100,000 bytes.
    arrange(s.platform, Failure::FillingDisk, good);
    s.platform.filesFailAfterBytes = -1;
    QStringList said;
    int barAtPage3 = -1;
    bool cancelFocused = false;
    // Printing lets pending events through once a page, and this callback uses that moment to read
    // the progress window. A QVERIFY that fails in here leaves only the lambda; the test is marked
    // as failed but runs on.
    s.platform.onPendingEvents = [&] {
        auto *window = s.w->findChild<QWidget *>("PrintProgress");
        QVERIFY(window && window->isVisible());
        said << child<QLabel>(*window, "PrintProgressText")->text();
        // Cancels while the third page is being announced, once with the mouse and once with
        // Escape, depending on the data row.
        if (said.size() == 3) {
            barAtPage3 = child<QProgressBar>(*window, "PrintProgressBar")->value();
            cancelFocused = window->focusWidget() == child(*window, "BtnCancelPrint");
            if (byKey)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                QTest::mouseClick(child(*window, "BtnCancelPrint"), Qt::LeftButton);
        }
    };
    s.print();
    // No fourth message: the job stops at the page where it was cancelled.
    QCOMPARE(said.size(), 3);
    // The last word of "Printing page 1 of N" is N, which saves fixing the page count here.
    const QString pages = said[0].section(' ', -1);
    QVERIFY2(pages.toInt() > 40, qPrintable(said[0]));
    QCOMPARE(said, (QStringList{"Printing page 1 of " + pages, "Printing page 2 of " + pages,
                                "Printing page 3 of " + pages}));
    // The bar counts finished pages, so it stands at 2 while page 3 is announced.
    QCOMPARE(barAtPage3, 2);
    QVERIFY(cancelFocused);
    // Cancelling is the reader's own choice and brings up no message.
    QVERIFY(s.platform.boxes.isEmpty());
    QCOMPARE(contents(good), EarlierPdf);
    QCOMPARE(entries(dir.path()), QStringList{"schedule.pdf"});
    QVERIFY(!s.w->findChild<QWidget *>("PrintProgress")); // gone with its job

    // Not cancelled, every page is written.
    said.clear();
    // Replaces the cancelling callback with one that only counts, one entry a page.
    s.platform.onPendingEvents = [&] { said << QString(); };
    s.print();
    QCOMPARE(said.size(), pages.toInt());
    QVERIFY(contents(good).trimmed().endsWith("%%EOF"));
    // The earlier file ends in %%EOF as well, so it is the size that shows it was really replaced.
    QVERIFY(contents(good).size() > 100000);
}

void TestPrintWindows::thePrinterPaperAndFileChosenAreKeptForTheNextPrint()
{
    QTemporaryDir dir;
    Form f;
    f.platform.documents = dir.path();
    const QString chosen = dir.filePath("mine.pdf");
    QStringList proposed;
    QList<QPageSize::PageSizeId> papers;
    // Notes what the dialog was offered before changing it, so the second print shows what was
    // kept from the first.
    f.platform.onPrintDialog = [&](QPrinter &printer) {
        proposed << f.platform.proposedPrintFile;
        papers << printer.pageLayout().pageSize().id();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chosen);
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    f.print();
    f.print();
    // The first print proposes a default name in the documents folder, the second the file chosen
    // the first time.
    QCOMPARE(proposed, (QStringList{dir.filePath("Kestrune - Order Form.pdf"), chosen}));
    QCOMPARE(papers.last(), QPageSize::A5);
    QVERIFY(f.platform.boxes.isEmpty());
    QVERIFY(contents(chosen).startsWith("%PDF-"));

    // A dialog that changed the printer and was cancelled changes nothing.
    f.platform.onPrintDialog = [&](QPrinter &printer) {
        printer.setOutputFileName(QString());
        printer.setPageSize(QPageSize(QPageSize::A6));
        return false;
    };
    f.print();
    QCOMPARE(f.platform.printer().outputFileName(), chosen);
    QCOMPARE(f.platform.printer().pageLayout().pageSize().id(), QPageSize::A5);

    // Another document on the same printer: its own name, in the folder of
    // the reader's documents, on the paper chosen.
    Schedule s(scheduleFor("Harbor Bank", MakeRun(17.9, 2100, 53)));
    s.platform.documents = dir.path();
    // Only the proposed name matters here, so the dialog is cancelled and nothing is printed.
    s.platform.onPrintDialog = [&](QPrinter &) {
        proposed << s.platform.proposedPrintFile;
        return false;
    };
    s.print();
    QCOMPARE(proposed.last(), dir.filePath("Quillamy - Payoff Schedule.pdf"));
}

void TestPrintWindows::pastedLineBreaksAndTabsBecomeBlanksInTheField()
{
    Form f;
    QLineEdit *name = f.edit("Name");
    name->setFocus();
    // insert() puts text in at the cursor as a paste does, while setText() below replaces it all.
    // Both ways must clean the text, and \r\n must become a single blank.
    name->insert("Line one\nLine two\tTabbed");
    QCOMPARE(name->text(), QStringLiteral("Line one Line two Tabbed"));
    // The cursor has to end up behind the cleaned text.
    QCOMPARE(name->cursorPosition(), int(name->text().size()));
    QCOMPARE(QString::fromStdString(f.w->Printout().name), QStringLiteral("Line one Line two Tabbed"));
    f.edit("Address1")->setText("12 Linden Row\r\nBack door");
    QCOMPARE(f.edit("Address1")->text(), QStringLiteral("12 Linden Row Back door"));
}

void TestPrintWindows::aLongCreditorNameGivesAFileNameTheDiskTakes()
{
    QTemporaryDir dir;
    // With "Payoff Schedule for " (20 bytes) and ".csv" (4) the name would come to 264 bytes,
    // above the 255 that common file systems allow, so it has to be shortened.
    const std::string name = QString(120, QChar(0xE9)).toStdString(); // "é", 240 bytes
    Schedule s(scheduleFor(name, MakeRun(17.9, 2100, 53)));
    QString suggested;
    s.platform.onSaveDialog = [&](const QString &n) {
        suggested = n;
        return dir.filePath(n);
    };
    s.save();
    QVERIFY(s.platform.boxes.isEmpty());
    QVERIFY(suggested.endsWith(".csv"));
    QVERIFY(suggested.startsWith(QStringLiteral("Payoff Schedule for ") + QChar(0xE9)));
    // Measured in UTF-8 bytes, because the full name has only 144 characters and a limit on
    // characters would let it through.
    QVERIFY(suggested.toUtf8().size() <= 255);
    QVERIFY(QFileInfo(dir.filePath(suggested)).size() > 0);
    // The window's title and heading keep to a readable length.
    QVERIFY2(s.w->windowTitle().size() <= 100, qPrintable(s.w->windowTitle()));
    QVERIFY(s.w->windowTitle().endsWith(QChar(0x2026)));
    const QLabel *heading = child<QLabel>(*s.w, "ScheduleTitle");
    // The heading is held to the window's width in pixels, whereas the title above is held to a
    // count of characters.
    QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= s.w->width());
}

void TestPrintWindows::savingTheScheduleOverADeviceOrOnAFullDiskWritesNothing_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("/dev/full") << true << "/dev/full is not an ordinary file";
    QTest::newRow("a full disk") << false << "The disk is full.";
}

void TestPrintWindows::savingTheScheduleOverADeviceOrOnAFullDiskWritesNothing()
{
    QFETCH(bool, device);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString good = dir.filePath("card.csv");
    write(good, "Month,Balance\r\n1,100.00\r\n");
    Schedule s(scheduleFor("Harbor Bank", MakeRun(17.9, 2100, 53)));
    // The limit is set in both rows, but the device must be turned down for what it is, with its
    // own reason, and not for a full disk.
    s.platform.filesFailAfterBytes = 100;
    s.platform.onSaveDialog = [&](const QString &) { return device ? QStringLiteral("/dev/full") : good; };
    s.save();
    QCOMPARE(s.platform.boxes.size(), 1);
    QVERIFY2(s.platform.boxes[0].text.contains(reason), qPrintable(s.platform.boxes[0].text));
    // The earlier table must survive whole, with its line ends, and the check below shows that no
    // partly written file stays beside it.
    QCOMPARE(contents(good), QByteArray("Month,Balance\r\n1,100.00\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"card.csv"});
    QVERIFY(!QFileInfo("/dev/full").isFile());
}

// Real widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
