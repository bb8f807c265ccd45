#pragma once

// The printed payoff schedule, free of Qt. PrintSchedule first finds the
// largest font whose columns fit the page's width, measured on the printer's
// surface (the order form's text surface), and from it the height of a
// line. PaginateSchedule then splits the sheet's lines into pages by the
// page's height: the first page holds the heading (the card's terms) and the
// balance chart above its rows, every page repeats the column headings and
// ends with "Page n of m", and the last page also holds the calculator's
// totals. PrintSchedule draws each page and asks the printer for the chart
// and the page breaks.

#include "order/OrderPrintout.h"
#include "payoff/ScheduleSheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A printer that can also start a new page and draw the balance chart.
class SchedulePrinter : public OrderPrinter {
public:
    // Any call may raise PrintError.
    virtual void newPage() = 0;
    // The sheet's balance chart, filling the box (printer pixels).
    virtual void drawChart(int x, int y, int width, int height) = 0;
};

struct SchedulePage {
    std::size_t FirstLine = 0; // the sheet lines [FirstLine, EndLine) on this page
    std::size_t EndLine = 0;
    bool Chart = false;  // the first page
    bool Totals = false; // the last page
};

// Where the parts of the pages go, in printer pixels; from the page's size.
struct SchedulePagination {
    int PageWidth = 0;
    int PageHeight = 0;
    int LineHeight = 0; // every text line, the rows included
    int Margin = 0;     // left and right
    int ChartTop = 0;
    int ChartHeight = 0;
    int HeadingTopFirst = 0; // the column headings on the first page
    int HeadingTop = 0;      // on the other pages
    int HeadingLines = 0;
    int RowsBottom = 0; // no row reaches below this
    int FooterTop = 0;  // "Page n of m"
    int RowsFirstPage = 0;
    int RowsPerPage = 0;
    int TotalsLines = 0; // the totals block, with the blank line above it
    std::vector<SchedulePage> Pages;
};

// The height of a text line for the rows' font of `points` on the surface.
int ScheduleLineHeight(PrintSurface &surface, int points);

SchedulePagination PaginateSchedule(const ScheduleSheet &sheet, int pageWidth, int pageHeight, int lineHeight);

// "Page 2 of 60".
std::string PageFooter(int page, int pages);

// The whole print job under the given job title. Returns the error's message
// when the printer failed; a document that had begun is then aborted. A job
// the printer reports as aborted stops quietly.
std::optional<std::string> PrintSchedule(SchedulePrinter &printer, const ScheduleSheet &sheet,
                                         const std::string &jobTitle);
