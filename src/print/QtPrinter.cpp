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
#include <map>
#include <tuple>

// Passes the PDF on to the file and keeps what is needed to tell a whole
// PDF: whether every write went through, the size, the first bytes and the
// last ones. Qt's PDF writer does not look at what its writes return.
class PdfCheck final : public QIODevice {
public:
    // QIODevice refuses writes until it is open, so the check opens itself; the file underneath
    // must be open already.
    explicit PdfCheck(QIODevice &file) : file_(file) { open(QIODevice::WriteOnly); }

    bool failed() const { return failed_; }
    qint64 written() const { return size_; }

    // Empty when the bytes written make a whole PDF.
    bool whole() const
    {
        // The end mark may stand anywhere in the last kKept bytes, so a line break after it does
        // no harm.
        return !failed_ && size_ > 0 && head_.startsWith("%PDF-") && tail_.contains("%%EOF");
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        // A failure sticks: a later write that succeeded would leave a gap in the file.
        if (failed_)
            return -1;
        if (file_.write(data, length) != length) {
            failed_ = true;
            return -1;
        }
        size_ += length;
        // Writes of 50 and then 30 bytes give the head 50 and 14 bytes, 64 in all; the tail grows
        // to 80 and loses its first 16.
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

// The characters a glyph table holds.
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// Text from a glyph table goes to the page in 1/64 pixels, the finest step
// Qt places a glyph at: every move is then a whole number, which Qt's PDF
// writer puts down exactly at any length and in fewer digits.
constexpr int kFine = 64;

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

// The function is kept and called later from drawPicture, so whatever it captures by reference
// must outlive the printing. A second picture under the same name replaces the first.
void QtPrinter::addPicture(std::string name, std::function<void(QPainter &, const QRectF &)> paint)
{
    pictures_[std::move(name)] = std::move(paint);
}

QString QtPrinter::queueName() const
{
    return printer_.printerName().isEmpty() ? QStringLiteral("the default printer") : printer_.printerName();
}

// Asks the printer's settings and not file_, which is null before beginDocument and again once the
// file is dropped or committed.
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
    // From the top layer down: the writer points to the check, and the check holds a reference to
    // the file. With no file job the calls do nothing but clear device_.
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
    tables_.clear();
    table_ = nullptr;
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
    flushGlyphs();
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
        flushGlyphs();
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
    flushGlyphs();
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

// In a file job printer_ is not painted on, so its state says nothing about the job; failures
// there are raised as errors instead.
bool QtPrinter::aborted() const { return !file_ && printer_.printerState() == QPrinter::Aborted; }

void QtPrinter::drawPicture(std::string_view name, int x, int y, int width, int height)
{
    if (check_ && check_->failed())
        failFile(FileFailureReason(*file_, check_ ? check_->written() : 0));
    const auto picture = pictures_.find(name);
    if (picture == pictures_.end() || !painter_.isActive() || width <= 0 || height <= 0)
        throw PrintError(QStringLiteral("The printer could not draw the %1.").arg(ToQt(name)).toStdString());
    flushGlyphs();
    painter_.save();
    picture->second(painter_, QRectF(x, y, width, height));
    painter_.restore();
}

void QtPrinter::setFont(const PrintFont &font)
{
    if (table_ && font == font_)
        return;
    flushGlyphs();
    font_ = font;
    table_ = nullptr;
    QFont f(ToQt(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    painter_.setFont(f);
}

QtPrinter::Verdicts &QtPrinter::keptVerdicts(const QRawFont &raw) const
{
    using Key = std::tuple<QString, QString, qreal, bool, bool, int, int, int>;
    static std::map<Key, Verdicts> kept;
    const QPaintDevice &device = *painter_.device();
    return kept[Key{raw.familyName(), raw.styleName(), raw.pixelSize(), font_.bold, font_.italic, device.devType(),
                    device.logicalDpiX(), device.logicalDpiY()}];
}

QtPrinter::GlyphTable &QtPrinter::glyphTable()
{
    if (table_)
        return *table_;
    for (const std::unique_ptr<GlyphTable> &table : tables_)
        if (table->font == font_)
            return *(table_ = table.get());
    auto table = std::make_unique<GlyphTable>();
    table->font = font_;
    table->raw = QRawFont::fromFont(painter_.font());
    table->fine = table->raw;
    table->fine.setPixelSize(table->raw.pixelSize() * kFine);
    table->ascent = painter_.fontMetrics().ascent();
    table->verdicts = &keptVerdicts(table->raw);
    QString printable;
    for (char c = kFirstPrintable; c <= kLastPrintable; ++c)
        printable += QLatin1Char(c);
    const QList<quint32> glyphs = table->raw.glyphIndexesForString(printable);
    const QList<QPointF> advances = table->raw.advancesForGlyphIndexes(glyphs);
    // An underline is drawn with the text, so underlined text goes the
    // long way.
    table->usable = !font_.underline && table->raw.isValid() && glyphs.size() == printable.size() &&
                    advances.size() == printable.size();
    for (qsizetype i = 0; table->usable && i < printable.size(); ++i) {
        const unsigned char c = Code(static_cast<char>(kFirstPrintable + i));
        table->glyph[c] = glyphs[i];
        table->advance[c] = advances[i].x();
        table->fineAdvance[c] = qRound64(advances[i].x() * kFine);
    }
    tables_.push_back(std::move(table));
    return *(table_ = tables_.back().get());
}

bool QtPrinter::shapedAsTable(const GlyphTable &table, std::string_view text)
{
    // As Qt shapes it, the text must be the table's glyphs, each one advance
    // after the one before.
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QTextLayout layout(qtext, painter_.font(), painter_.device());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().positions().size() != qtext.size())
        return false;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> at = runs.front().positions();
    qreal width = 0;
    for (qsizetype i = 0; i < qtext.size(); ++i) {
        const unsigned char c = Code(text[static_cast<std::size_t>(i)]);
        if (table.glyph[c] == 0 || glyphs[i] != table.glyph[c] || at[i] != at[0] + QPointF(width, 0))
            return false;
        width += table.advance[c];
    }
    return at[0].x() == 0 && painter_.fontMetrics().horizontalAdvance(qtext) == qRound(width);
}

const QtPrinter::GlyphTable *QtPrinter::tableFor(std::string_view text)
{
    if (text.empty() || !painter_.isActive())
        return nullptr;
    if (std::any_of(text.begin(), text.end(), [](char c) { return c < kFirstPrintable || c > kLastPrintable; }))
        return nullptr;
    GlyphTable &table = table_ ? *table_ : glyphTable();
    if (!table.usable)
        return nullptr;
    // Every character alone (for a text of one) and every pair of
    // neighbours as the table says: then no pair kerns or joins, and the
    // whole text is laid out as the table says.
    if (text.size() == 1) {
        signed char &known = table.verdicts->single[Code(text[0])];
        if (known == 0)
            known = shapedAsTable(table, text) ? 1 : -1;
        return known > 0 ? &table : nullptr;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        signed char &known = table.verdicts->pair[Code(text[i - 1]) * 128u + Code(text[i])];
        if (known == 0)
            known = shapedAsTable(table, text.substr(i - 1, 2)) ? 1 : -1;
        if (known < 0)
            return nullptr;
    }
    return &table;
}

void QtPrinter::flushGlyphs()
{
    if (pendingGlyphs_.empty())
        return;
    QGlyphRun run;
    run.setRawFont(table_->fine);
    run.setGlyphIndexes(QList<quint32>(pendingGlyphs_.begin(), pendingGlyphs_.end()));
    run.setPositions(QList<QPointF>(pendingPositions_.begin(), pendingPositions_.end()));
    pendingGlyphs_.clear();
    pendingPositions_.clear();
    const QTransform page = painter_.worldTransform();
    painter_.setWorldTransform(QTransform::fromScale(1.0 / kFine, 1.0 / kFine), true);
    painter_.drawGlyphRun(QPointF(0, 0), run);
    painter_.setWorldTransform(page);
}

int QtPrinter::textWidth(std::string_view s)
{
    if (const GlyphTable *table = tableFor(s)) {
        qreal width = 0;
        for (const char c : s)
            width += table->advance[Code(c)];
        return qRound(width);
    }
    return painter_.fontMetrics().horizontalAdvance(ToQt(s));
}

int QtPrinter::textHeight() { return painter_.fontMetrics().height(); }

void QtPrinter::drawText(int x, int y, std::string_view s)
{
    // The page gives the top-left corner; QPainter draws on the baseline.
    if (const GlyphTable *table = tableFor(s)) {
        qint64 at = qint64{x} * kFine;
        const qreal baseline = static_cast<qreal>(qint64{y + table->ascent} * kFine);
        for (const char c : s) {
            pendingGlyphs_.push_back(table->glyph[Code(c)]);
            pendingPositions_.emplace_back(static_cast<qreal>(at), baseline);
            at += table->fineAdvance[Code(c)];
        }
        return;
    }
    flushGlyphs();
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
