#pragma once

#include "order/QtOrderPrinter.h"
#include "schedule/SchedulePrintout.h"

#include <optional>
#include <string>

#include <QString>

class QPrinter;
class ScheduleSheet;

// The printed schedule on a real QPrinter (a print queue or a PDF file): the
// order form's printer for the document and its texts, with page breaks and
// the balance chart, drawn as the window draws it, on the same painter.
class QtSchedulePrinter final : public SchedulePrinter {
public:
    QtSchedulePrinter(QPrinter &printer, const ScheduleSheet &sheet);

    void setPortrait() override { text_.setPortrait(); }
    void setJobTitle(std::string_view title) override { text_.setJobTitle(title); }
    int pageWidth() override { return text_.pageWidth(); }
    int pageHeight() override { return text_.pageHeight(); }
    void beginDocument() override;
    void endDocument() override;
    void abortDocument() override;
    bool printing() const override { return text_.printing(); }
    bool aborted() const override { return text_.aborted(); }
    PrintSurface &surface() override { return text_.surface(); }

    void newPage() override;
    void drawChart(int x, int y, int width, int height) override;

private:
    QPrinter &printer_;
    const ScheduleSheet &sheet_;
    QtOrderPrinter text_;
    // A file is printed beside its name and takes the name only when the job
    // ends, so a job refused or aborted leaves an earlier file as it was.
    QString target_;
    QString part_;
    void restoreFileName();
};

// The schedule printed to a PDF file at the printer's high resolution, under
// the given job title: for pictures of the printout and for measuring it.
std::optional<std::string> PrintScheduleToPdf(const QString &file, const ScheduleSheet &sheet,
                                              const std::string &jobTitle);
