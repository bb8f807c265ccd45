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
#include <QGlyphRun>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

namespace {

// The characters of the figures a page prints in columns.
constexpr std::string_view kFigureCharacters = "0123456789,.$-";

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// Figures go to the page in 1/64 pixels, the finest step Qt places a glyph
// at: every move is then a whole number, which Qt's PDF writer puts down
// exactly at any length and in fewer digits.
constexpr qreal kFine = 64;

} // namespace

QtPrinter::QtPrinter(QPrinter &printer, Files &files, Printing &printing, QString document)
    : printer_(printer), files_(files), printing_(printing), document_(std::move(document))
{
}

QtPrinter::~QtPrinter()
{
    pendingGlyphs_.clear();
    pendingPositions_.clear();
    if (painter_.isActive())
        painter_.end();
    dropFile();
}

void QtPrinter::addPicture(std::string name, std::function<void(QPainter &, const QRectF &)> paint)
{
    pictures_[std::move(name)] = std::move(paint);
}

QString QtPrinter::queueName() const
{
    return printer_.printerName().isEmpty() ? QStringLiteral("the default printer") : printer_.printerName();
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
    pendingGlyphs_.clear();
    pendingPositions_.clear();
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
    faces_.clear();
    face_ = nullptr;
    pendingGlyphs_.clear();
    pendingPositions_.clear();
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
    const QString queue = queueName();
    const QString refusal = printing_.printQueueRefusal(printer_.printerName());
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
    flushFigures();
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
        flushFigures();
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
    flushFigures();
    const QString queue = queueName();
    if (!painter_.end())
        throw PrintError(QStringLiteral("The %1 was not printed on %2.\nThe printer could not finish the job.")
                             .arg(document_, queue)
                             .toStdString());
    device_ = nullptr;
    const PrintJobAnswer answer = printing_.printJobAnswer(printer_.printerName(), printer_.docName(), begun_);
    switch (answer.kind) {
    case PrintJobAnswer::Kind::Taken: break;
    case PrintJobAnswer::Kind::Held:
        notice_ = QStringLiteral("The %1 is waiting on %2: %3").arg(document_, queue, answer.why).toStdString();
        break;
    case PrintJobAnswer::Kind::NotTaken:
        throw PrintError(
            QStringLiteral("The %1 was not printed on %2.\n%3").arg(document_, queue, answer.why).toStdString());
    case PrintJobAnswer::Kind::Unknown:
        throw PrintError(
            QStringLiteral("The %1 may not have been printed on %2.\n%3").arg(document_, queue, answer.why).toStdString());
    }
}

void QtPrinter::abortDocument()
{
    pendingGlyphs_.clear();
    pendingPositions_.clear();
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
    flushFigures();
    painter_.save();
    picture->second(painter_, QRectF(x, y, width, height));
    painter_.restore();
}

void QtPrinter::setFont(const PrintFont &font)
{
    if (face_ && font == font_)
        return;
    flushFigures();
    font_ = font;
    face_ = nullptr;
    QFont f(ToQt(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
}

QtPrinter::FigureFace &QtPrinter::figureFace()
{
    if (face_)
        return *face_;
    for (const std::unique_ptr<FigureFace> &face : faces_)
        if (face->font == font_)
            return *(face_ = face.get());
    auto face = std::make_unique<FigureFace>();
    face->font = font_;
    face->raw = QRawFont::fromFont(painter_.font());
    face->fine = face->raw;
    face->fine.setPixelSize(face->raw.pixelSize() * kFine);
    face->ascent = painter_.fontMetrics().ascent();
    const QString figures = QString::fromLatin1(kFigureCharacters);
    const QList<quint32> glyphs = face->raw.glyphIndexesForString(figures);
    const QList<QPointF> advances = face->raw.advancesForGlyphIndexes(glyphs);
    // An underline is drawn with the text, so underlined text goes the
    // long way.
    bool usable = !font_.underline && face->raw.isValid() && glyphs.size() == figures.size() &&
                  advances.size() == figures.size();
    for (qsizetype i = 0; usable && i < figures.size(); ++i) {
        const unsigned char c = Code(kFigureCharacters[static_cast<std::size_t>(i)]);
        face->glyph[c] = glyphs[i];
        face->advance[c] = advances[i].x();
        usable = glyphs[i] != 0;
    }
    // Each pair as Qt shapes it must be the table's two glyphs, the second
    // one advance after the first: then no pair kerns and any run of them is
    // laid out as the table says.
    const QFontMetrics metrics = painter_.fontMetrics();
    for (const char a : kFigureCharacters) {
        for (const char b : kFigureCharacters) {
            if (!usable)
                break;
            const char both[2] = {a, b};
            const QString pair = QString::fromLatin1(both, 2);
            QTextLayout layout(pair, painter_.font(), painter_.device());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            const qreal width = face->advance[Code(a)] + face->advance[Code(b)];
            usable = runs.size() == 1 &&
                     runs.front().glyphIndexes() == QList<quint32>{face->glyph[Code(a)], face->glyph[Code(b)]} &&
                     runs.front().positions().size() == 2 && runs.front().positions()[0].x() == 0 &&
                     runs.front().positions()[1] == runs.front().positions()[0] + QPointF(face->advance[Code(a)], 0) &&
                     metrics.horizontalAdvance(pair) == qRound(width);
        }
    }
    face->usable = usable;
    faces_.push_back(std::move(face));
    return *(face_ = faces_.back().get());
}

const QtPrinter::FigureFace *QtPrinter::figuresFor(std::string_view text)
{
    if (text.empty() || !painter_.isActive() ||
        text.find_first_not_of(kFigureCharacters) != std::string_view::npos)
        return nullptr;
    const FigureFace &face = figureFace();
    return face.usable ? &face : nullptr;
}

void QtPrinter::flushFigures()
{
    if (pendingGlyphs_.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(face_->fine);
    run.setGlyphIndexes(pendingGlyphs_);
    run.setPositions(pendingPositions_);
    pendingGlyphs_.clear();
    pendingPositions_.clear();
    const QTransform page = painter_.worldTransform();
    painter_.setWorldTransform(QTransform::fromScale(1.0 / kFine, 1.0 / kFine), true);
    painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.setWorldTransform(page);
}

int QtPrinter::textWidth(std::string_view s)
{
    if (const FigureFace *face = figuresFor(s)) {
        qreal width = 0;
        for (const char c : s)
            width += face->advance[Code(c)];
        return qRound(width);
    }
    return painter_.fontMetrics().horizontalAdvance(ToQt(s));
}

int QtPrinter::textHeight() { return painter_.fontMetrics().height(); }

void QtPrinter::drawText(int x, int y, std::string_view s)
{
    // The page gives the top-left corner; QPainter draws on the baseline.
    if (const FigureFace *face = figuresFor(s)) {
        qreal at = x;
        const qreal baseline = std::round((y + face->ascent) * kFine);
        for (const char c : s) {
            pendingGlyphs_.append(face->glyph[Code(c)]);
            pendingPositions_.append(QPointF(std::round(at * kFine), baseline));
            at += face->advance[Code(c)];
        }
        return;
    }
    flushFigures();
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
