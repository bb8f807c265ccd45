#pragma once

#include "print/PrintJob.h"
#include "print/Printer.h"

#include <QDateTime>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Files;
class Printing;
class PdfCheck;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

// A print job on the printer the reader chose in the print dialog: a print
// queue, or a PDF file when the dialog's print-to-file choice was taken.
//
// A file is written whole or not at all: the PDF goes to a temporary file
// in the target's folder (through the reader's files, so a test can hand
// out a file that fails), every write is checked, the finished file must be a PDF
// from its header to its end-of-file mark, and only then is it renamed over
// the target. A failed or cancelled job leaves an earlier file as it was.
// A queue is asked through the print system whether it takes jobs before the
// job begins and whether it took this one after it ended; a job cancelled
// or failed part way, which Qt's printer hands over all the same, is taken
// back from the queue.
//
// Fonts are sized in points on the printer; "Arial" is whatever the font
// configuration maps it to (the metric twin Liberation Sans on a desktop
// without Arial). Messages name the document ("order form").
//
// A schedule prints a few thousand characters a page, nearly all figures:
// text of printable ASCII is laid out from a table of the font's glyphs,
// which gives the same glyphs at the same places as Qt's text shaping
// wherever each character and each pair of neighbours shapes as the table
// says (asked of Qt once a font while the book runs), and all such text in
// one font goes to the page as one glyph run, placed in 1/64 pixels so that
// every move in it is exact at any length. Any other text goes through Qt's
// shaping.
class QtPrinter final : public Printer, public PrintSurface {
public:
    QtPrinter(QPrinter &printer, Files &files, Printing &printing, QString document);
    ~QtPrinter() override;

    // A picture the document draws by name: `paint` fills the rectangle.
    void addPicture(std::string name, std::function<void(QPainter &, const QRectF &)> paint);

    void setPortrait() override;
    void setJobTitle(std::string_view title) override;
    int pageWidth() override;
    int pageHeight() override;
    int paperWidth() override;
    int paperHeight() override;
    int resolution() override;
    void beginDocument() override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;
    bool printing() const override;
    bool aborted() const override;
    PrintSurface &surface() override { return *this; }
    void drawPicture(std::string_view name, int x, int y, int width, int height) override;
    std::string notice() const override { return notice_; }

    void setFont(const PrintFont &font) override;
    int textWidth(std::string_view text) override;
    int textHeight() override;
    void drawText(int x, int y, std::string_view text) override;

private:
    // For each character alone and each pair of them whether Qt shapes it
    // as a glyph table says: 0 not yet asked, 1 as the table says, -1
    // otherwise. Kept for the life of the program, a font file, size and
    // device each, as asking costs a text layout a pair.
    struct Verdicts {
        std::array<signed char, 128> single{};
        std::vector<signed char> pair = std::vector<signed char>(128 * 128, 0);
    };
    // The glyph and advance of every printable ASCII character in one font
    // (none for underlined type).
    struct GlyphTable {
        PrintFont font;
        QRawFont raw;
        QRawFont fine; // the same at kFine times the size
        int ascent = 0;
        bool usable = false;
        quint32 glyph[128] = {};
        qreal advance[128] = {};
        qint64 fineAdvance[128] = {};
        Verdicts *verdicts = nullptr;
    };
    Verdicts &keptVerdicts(const QRawFont &raw) const;
    GlyphTable &glyphTable();
    bool shapedAsTable(const GlyphTable &table, std::string_view text);
    // The current font's table when `text` can be laid out from it; null
    // otherwise.
    const GlyphTable *tableFor(std::string_view text);
    void flushGlyphs();

    bool toFile() const;
    // The queue as messages name it.
    QString queueName() const;
    [[noreturn]] void failFile(const QString &reason);
    void dropFile();

    QPrinter &printer_;
    Files &files_;
    Printing &printing_;
    QString document_;
    QPainter painter_;
    std::map<std::string, std::function<void(QPainter &, const QRectF &)>, std::less<>> pictures_;
    // The job into a file: the target, the temporary file that will replace
    // it, the check on every byte written and the PDF writer on top.
    QString target_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<PdfCheck> check_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice *device_ = nullptr;
    QDateTime begun_;
    std::string notice_; // a paused queue holds the job
    PrintFont font_;
    std::vector<std::unique_ptr<GlyphTable>> tables_;
    GlyphTable *table_ = nullptr; // the current font's, once asked for
    // Text drawn from the table and not yet on the page, all in the current
    // font.
    std::vector<quint32> pendingGlyphs_;
    std::vector<QPointF> pendingPositions_;
};

// A document printed into a PDF file at Qt's high resolution outside any
// window, with no print dialog (pictures of a printout, measurements):
// nothing when it was written, otherwise the reason.
std::optional<std::string> PrintToPdfFile(const QString &file, const QString &document,
                                          const std::function<PrintOutcome(QtPrinter &)> &print);
