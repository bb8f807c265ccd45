#include "print/QtPrinter.h"

#include "platform/OutputFile.h"
#include "platform/Files.h"
#include "platform/Printing.h"
#include "platform/QtFiles.h"
#include "platform/QtPrinting.h"
#include "platform/ToQt.h"
#include "print/PrintError.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

// Passes the PDF on to the file and keeps what is needed to tell a whole
// PDF: whether every write went through, the size, the first bytes and the
// last ones. Qt's PDF writer does not look at what its writes return.
class PdfCheck final : public QIODevice {
public:
    explicit PdfCheck(QIODevice &file) : file_(file) { open(QIODevice::WriteOnly); }

    bool failed() const { return failed_; }
    qint64 written() const { return size_; }

    // Empty when the bytes written make a whole PDF.
    bool whole() const
    {
        return !failed_ && size_ > 0 && head_.startsWith("%PDF-") && tail_.contains("%%EOF");
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (failed_)
            return -1;
        if (file_.write(data, length) != length) {
            failed_ = true;
            return -1;
        }
        size_ += length;
        if (head_.size() < kKept)
            head_.append(data, std::min<qint64>(length, kKept - head_.size()));
        tail_.append(data, length);
        if (tail_.size() > kKept)
            tail_.remove(0, tail_.size() - kKept);
        return length;
    }

private:
    static constexpr qsizetype kKept = 64;
    QIODevice &file_;
    bool failed_ = false;
    qint64 size_ = 0;
    QByteArray head_, tail_;
};

QtPrinter::QtPrinter(QPrinter &printer, Files &files, Printing &printing, QString document)
    : printer_(printer), files_(files), printing_(printing), document_(std::move(document))
{
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive())
        painter_.end();
    dropFile();
}

void QtPrinter::addPicture(std::string name, std::function<void(QPainter &, const QRectF &)> paint)
{
    pictures_[std::move(name)] = std::move(paint);
}

bool QtPrinter::toFile() const { return !printer_.outputFileName().isEmpty(); }

void QtPrinter::setPortrait()
{
    if (!printer_.setPageOrientation(QPageLayout::Portrait))
        throw PrintError("The printer cannot print in portrait orientation.");
}

void QtPrinter::setJobTitle(std::string_view title) { printer_.setDocName(ToQt(title)); }

int QtPrinter::pageWidth() { return printer_.pageRect(QPrinter::DevicePixel).toRect().width(); }

int QtPrinter::pageHeight() { return printer_.pageRect(QPrinter::DevicePixel).toRect().height(); }

int QtPrinter::paperWidth() { return printer_.paperRect(QPrinter::DevicePixel).toRect().width(); }

int QtPrinter::paperHeight() { return printer_.paperRect(QPrinter::DevicePixel).toRect().height(); }

int QtPrinter::resolution() { return printer_.resolution(); }

void QtPrinter::failFile(const QString &reason)
{
    const QString where = QDir::toNativeSeparators(QFileInfo(target_).absoluteFilePath());
    if (painter_.isActive())
        painter_.end();
    dropFile();
    throw PrintError(QStringLiteral("The %1 could not be written to %2.\n%3").arg(document_, where, reason).toStdString());
}

void QtPrinter::dropFile()
{
    pdf_.reset();
    check_.reset();
    if (file_) {
        file_->cancelWriting();
        file_.reset(); // removes the temporary file
    }
    device_ = nullptr;
}

void QtPrinter::beginDocument()
{
    begun_ = QDateTime::currentDateTimeUtc();
    if (toFile()) {
        target_ = printer_.outputFileName();
        if (const QString problem = OutputTargetProblem(target_); !problem.isEmpty())
            failFile(problem);
        file_ = files_.newSaveFile(target_);
        if (!file_->open(QIODevice::WriteOnly))
            failFile(FileFailureReason(*file_, check_ ? check_->written() : 0));
        check_ = std::make_unique<PdfCheck>(*file_);
        // The same page, resolution and title as the printer the dialog set
        // up would have written.
        pdf_ = std::make_unique<QPdfWriter>(check_.get());
        pdf_->setResolution(printer_.resolution());
        pdf_->setPageLayout(printer_.pageLayout());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(printer_.creator());
        device_ = pdf_.get();
        if (!painter_.begin(pdf_.get()))
            failFile(QStringLiteral("The PDF could not be started."));
        return;
    }
    const QString queue = printer_.printerName();
    const QString refusal = printing_.printQueueRefusal(queue);
    if (!refusal.isEmpty())
        throw PrintError(QStringLiteral("The %1 was not printed on %2.\n%3").arg(document_, queue, refusal).toStdString());
    if (!printer_.isValid())
        throw PrintError("No printer is available.");
    device_ = &printer_;
    if (!painter_.begin(&printer_))
        throw PrintError(QStringLiteral("The %1 was not printed on %2.\nThe printer refused the job.")
                             .arg(document_, queue)
                             .toStdString());
}

void QtPrinter::newPage()
{
    if (check_ && check_->failed())
        failFile(FileFailureReason(*file_, check_ ? check_->written() : 0));
    if (!device_ || !device_->newPage()) {
        if (toFile())
            failFile(QStringLiteral("A new page could not be started."));
        throw PrintError("The printer could not start a new page.");
    }
}

void QtPrinter::endDocument()
{
    if (file_) {
        // Every page is written only when the PDF writer has finished, each
        // byte reached the temporary file and the file reads as a whole PDF;
        // then it takes the target's place.
        const bool ended = painter_.end();
        pdf_.reset();
        const qint64 written = check_->written();
        if (check_->failed())
            failFile(FileFailureReason(*file_, written));
        if (!ended || !check_->whole())
            failFile(QStringLiteral("The file came out incomplete."));
        check_.reset();
        // The last buffered bytes go out here, and a full disk may refuse
        // them: the save file would not notice and would commit a file cut
        // short.
        if (!file_->flush())
            failFile(FileFailureReason(*file_, written));
        if (!file_->commit()) {
            const QString reason = FileFailureReason(*file_, written);
            file_.reset();
            failFile(reason);
        }
        file_.reset();
        device_ = nullptr;
        return;
    }
    const QString queue = printer_.printerName();
    if (!painter_.end())
        throw PrintError(QStringLiteral("The %1 was not printed on %2.\nThe printer could not finish the job.")
                             .arg(document_, queue)
                             .toStdString());
    device_ = nullptr;
    const QString refusal = printing_.printJobRefusal(queue, printer_.docName(), begun_);
    if (!refusal.isEmpty())
        throw PrintError(QStringLiteral("The %1 was not printed on %2.\n%3").arg(document_, queue, refusal).toStdString());
}

void QtPrinter::abortDocument()
{
    if (file_) {
        if (painter_.isActive())
            painter_.end();
        dropFile();
        return;
    }
    // A print queue's engine may not abort: whatever it hands over as the
    // painter ends is taken back from the queue.
    printer_.abort();
    const bool handedOver = painter_.isActive();
    if (handedOver)
        painter_.end();
    device_ = nullptr;
    if (handedOver)
        printing_.withdrawPrintJobs(printer_.printerName(), printer_.docName(), begun_);
}

bool QtPrinter::printing() const { return painter_.isActive(); }

bool QtPrinter::aborted() const { return !file_ && printer_.printerState() == QPrinter::Aborted; }

void QtPrinter::drawPicture(std::string_view name, int x, int y, int width, int height)
{
    if (check_ && check_->failed())
        failFile(FileFailureReason(*file_, check_ ? check_->written() : 0));
    const auto picture = pictures_.find(name);
    if (picture == pictures_.end() || !painter_.isActive() || width <= 0 || height <= 0)
        throw PrintError(QStringLiteral("The printer could not draw the %1.").arg(ToQt(name)).toStdString());
    painter_.save();
    picture->second(painter_, QRectF(x, y, width, height));
    painter_.restore();
}

void QtPrinter::setFont(const PrintFont &font)
{
    QFont f(ToQt(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
}

int QtPrinter::textWidth(std::string_view s) { return painter_.fontMetrics().horizontalAdvance(ToQt(s)); }

int QtPrinter::textHeight() { return painter_.fontMetrics().height(); }

void QtPrinter::drawText(int x, int y, std::string_view s)
{
    // The page gives the top-left corner; QPainter draws on the baseline.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQt(s));
}

std::optional<std::string> PrintToPdfFile(const QString &file, const QString &document,
                                          const std::function<PrintOutcome(QtPrinter &)> &print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // A print to file asks the print system nothing.
    QtFiles files;
    QtPrinting printing;
    QtPrinter target(printer, files, printing, document);
    const PrintOutcome outcome = print(target);
    if (outcome.printed())
        return std::nullopt;
    return outcome.failed() ? outcome.reason : std::string("The printer gave the job up.");
}
