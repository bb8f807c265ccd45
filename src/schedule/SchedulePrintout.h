#pragma once

// The printed payoff schedule, free of Qt. PrintSchedule first finds the
// largest font whose columns fit the page's width, measured on the printer's
// surface (the order form's text surface), and from it the height of a
// line; a table too wide for the page (a plan of many cards) is printed in
// bands of columns, each band with the month column and whole groups (a
// card's payment and balance), one band after another. PaginateSchedule then
// splits the sheet's lines into pages by the page's height: the first page
// holds the heading (the card's terms) and the balance chart above its rows,
// every page repeats the column headings and ends with "Page n of m", and
// the last page also holds the calculator's totals and the sheet's notes.
// PrintSchedule draws each page, telling the job's progress as each starts,
// and asks the printer for the page breaks and for the balance chart, a
// picture the window draws.

#include "payoff/ScheduleSheet.h"
#include "print/PrintJob.h"

#include <cstddef>
#include <string>
#include <vector>

// The name under which the printer knows the balance chart.
inline constexpr const char *BalanceChartPicture = "balance chart";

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

// The whole print job under the given job title: printed, failed with the
// reader's reason, or cancelled (by the reader at a page's start, or by the
// printer); a document not printed whole is dropped.
PrintOutcome PrintSchedule(Printer &printer, const ScheduleSheet &sheet, const std::string &jobTitle,
                           PrintProgress *progress = nullptr);
