#include "schedule/SchedulePrintout.h"

#include "print/PrintError.h"


#include <algorithm>
#include <cmath>

namespace {

int PageMargin(int pageWidth) { return pageWidth / 20; }

// Every vertical measure is a whole number of text lines.
constexpr int kTitleLine = 1;
constexpr int kTermsLine = 3;      // two lines of terms
constexpr int kChartLine = 6;
constexpr int kChartLines = 17;
constexpr int kHeadingLineOther = 3;
constexpr int kFooterLinesFromBottom = 2;
constexpr int kTableFontPoints = 8;
constexpr int kSmallestTableFont = 6;

PrintFont Arial(int points, bool bold = false, bool italic = false)
{
    return PrintFont{"Arial", static_cast<double>(points), bold, italic, false};
}

// A heading on two lines: its first word, then the rest ("Interest" over
// "to Date"); a single word sits on the lower line.
std::pair<std::string, std::string> SplitHeading(const std::string &heading)
{
    const std::size_t blank = heading.find(' ');
    if (blank == std::string::npos)
        return {std::string(), heading};
    return {heading.substr(0, blank), heading.substr(blank + 1)};
}

int TotalsLines(const ScheduleSheet &sheet)
{
    int lines = 1; // the blank line between the rows and the totals
    for (const SheetFigureBlock &block : sheet.Totals())
        lines += (block.Caption.empty() ? 0 : 1) + static_cast<int>(block.Figures.size());
    return lines;
}

// The table's columns as they fit the page: the font and each column's
// right edge.
struct Columns {
    int points = kTableFontPoints;
    bool fit = true; // false: even the smallest type runs past the margin
    std::vector<int> right;
    std::vector<int> left;
};

Columns FitColumns(PrintSurface &surface, const ScheduleSheet &sheet, int pageWidth)
{
    const int margin = PageMargin(pageWidth);
    const int count = sheet.ColumnCount();
    std::vector<std::string> longest;
    for (int c = 0; c < count; ++c)
        longest.push_back(sheet.WidestCell(c));
    const int available = pageWidth - 2 * margin;
    Columns cols;
    for (int points = kTableFontPoints;; --points) {
        std::vector<int> widths;
        surface.setFont(Arial(points, true));
        const int gap = surface.textWidth("000");
        int total = 0;
        for (int c = 0; c < count; ++c) {
            const auto [upper, lower] = SplitHeading(sheet.Heading(c));
            int w = std::max(surface.textWidth(upper), surface.textWidth(lower));
            w = std::max(w, surface.textWidth(longest[static_cast<std::size_t>(c)])); // bold is the widest
            widths.push_back(w);
            total += w;
        }
        total += gap * (count - 1);
        if (total > available && points > kSmallestTableFont)
            continue;
        // Spread what is left over the gaps, at most doubling them, and
        // centre the table.
        const int spare = std::max(0, available - total);
        const int extra = count > 1 ? std::min(gap, spare / (count - 1)) : 0;
        const int used = total + extra * (count - 1);
        int x = margin + std::max(0, (available - used) / 2);
        cols.points = points;
        cols.fit = total <= available;
        for (int c = 0; c < count; ++c) {
            if (c > 0)
                x += gap + extra;
            cols.left.push_back(x);
            x += widths[static_cast<std::size_t>(c)];
            cols.right.push_back(x);
        }
        return cols;
    }
}

// Draws the pages; stops drawing once the printer reports the job aborted.
class PageWriter {
public:
    PageWriter(Printer &printer, const ScheduleSheet &sheet, const SchedulePagination &p)
        : printer_(printer), surface_(printer.surface()), sheet_(sheet), p_(p)
    {
    }

    void page(std::size_t index)
    {
        const SchedulePage &page = p_.Pages[index];
        const int L = p_.LineHeight;
        if (index == 0) {
            surface_.setFont(Arial(14, true));
            surface_.drawText(p_.Margin, kTitleLine * L, sheet_.Title());
            surface_.setFont(Arial(9));
            int y = kTermsLine * L;
            for (const std::string &line : sheet_.TermsLines()) {
                surface_.drawText(p_.Margin, y, line);
                y += L;
            }
            printer_.drawPicture(BalanceChartPicture, p_.Margin, p_.ChartTop, p_.PageWidth - 2 * p_.Margin,
                                 p_.ChartHeight);
        } else {
            surface_.setFont(Arial(9, false, true));
            surface_.drawText(p_.Margin, kTitleLine * L, sheet_.Title());
        }
        if (printer_.aborted())
            return;
        int y = headings(index == 0 ? p_.HeadingTopFirst : p_.HeadingTop);
        for (std::size_t line = page.FirstLine; line < page.EndLine; ++line) {
            row(line, y);
            y += L;
            if (printer_.aborted())
                return;
        }
        if (page.Totals)
            totals(y + L);
        surface_.setFont(Arial(9));
        const std::string footer = PageFooter(static_cast<int>(index) + 1, static_cast<int>(p_.Pages.size()));
        surface_.drawText((p_.PageWidth - surface_.textWidth(footer)) / 2, p_.FooterTop, footer);
    }

    Columns columns;

private:
    void right(int column, int y, const std::string &text)
    {
        if (!text.empty())
            surface_.drawText(columns.right[static_cast<std::size_t>(column)] - surface_.textWidth(text), y, text);
    }

    // The column headings; returns where the first row goes.
    int headings(int y)
    {
        const int L = p_.LineHeight;
        surface_.setFont(Arial(columns.points, true));
        if (sheet_.Grouped()) {
            for (int c = 1; c < sheet_.ColumnCount();) {
                int last = c;
                while (last + 1 < sheet_.ColumnCount() && sheet_.ColumnGroup(last + 1) == sheet_.ColumnGroup(c))
                    ++last;
                const std::string group = sheet_.GroupHeading(c);
                if (group.empty()) {
                    c = last + 1;
                    continue;
                }
                const int from = columns.left[static_cast<std::size_t>(c)];
                const int to = columns.right[static_cast<std::size_t>(last)];
                surface_.drawText(from + (to - from - surface_.textWidth(group)) / 2, y, group);
                c = last + 1;
            }
            y += L;
        }
        for (int c = 0; c < sheet_.ColumnCount(); ++c) {
            const auto [upper, lower] = SplitHeading(sheet_.Heading(c));
            right(c, y, upper);
            right(c, y + L, lower);
        }
        fontSet_ = false;
        return y + 2 * L + L / 2;
    }

    void row(std::size_t line, int y)
    {
        const bool bold = sheet_.Line(line).Kind != SheetLineKind::Month;
        if (bold != bold_ || !fontSet_) {
            surface_.setFont(Arial(columns.points, bold));
            bold_ = bold;
            fontSet_ = true;
        }
        for (int c = 0; c < sheet_.ColumnCount(); ++c)
            right(c, y, sheet_.Cell(line, c));
    }

    void totals(int y)
    {
        const int L = p_.LineHeight;
        const std::vector<SheetFigureBlock> blocks = sheet_.Totals();
        surface_.setFont(Arial(9));
        int labelWidth = 0;
        for (const SheetFigureBlock &block : blocks)
            for (const SheetFigure &f : block.Figures)
                labelWidth = std::max(labelWidth, surface_.textWidth(f.Label));
        const int indent = surface_.textWidth("00");
        const int valueRight = p_.Margin + indent + labelWidth + surface_.textWidth("000,000,000.00000");
        for (const SheetFigureBlock &block : blocks) {
            if (!block.Caption.empty()) {
                surface_.setFont(Arial(9, true));
                surface_.drawText(p_.Margin, y, block.Caption);
                y += L;
            }
            surface_.setFont(Arial(9));
            for (const SheetFigure &f : block.Figures) {
                surface_.drawText(p_.Margin + indent, y, f.Label);
                surface_.drawText(valueRight - surface_.textWidth(f.Value), y, f.Value);
                y += L;
            }
        }
        fontSet_ = false;
    }

    Printer &printer_;
    PrintSurface &surface_;
    const ScheduleSheet &sheet_;
    const SchedulePagination &p_;
    bool bold_ = false;
    bool fontSet_ = false;
};

} // namespace

std::string PageFooter(int page, int pages) { return "Page " + std::to_string(page) + " of " + std::to_string(pages); }

int ScheduleLineHeight(PrintSurface &surface, int points)
{
    // A digit of Arial is 0.556 of the font's size; a line of 1.36 sizes
    // gives the rows a little air.
    surface.setFont(Arial(points));
    return std::max(1, static_cast<int>(std::lround(surface.textWidth("0000000000") * 0.245)));
}

SchedulePagination PaginateSchedule(const ScheduleSheet &sheet, int pageWidth, int pageHeight, int lineHeight)
{
    SchedulePagination p;
    p.PageWidth = pageWidth;
    p.PageHeight = pageHeight;
    const int L = std::max(1, lineHeight);
    p.LineHeight = L;
    p.Margin = PageMargin(pageWidth);
    p.ChartTop = kChartLine * L;
    p.ChartHeight = kChartLines * L;
    p.HeadingTopFirst = p.ChartTop + p.ChartHeight + L;
    p.HeadingTop = kHeadingLineOther * L;
    p.HeadingLines = sheet.Grouped() ? 3 : 2;
    p.FooterTop = pageHeight - kFooterLinesFromBottom * L;
    p.RowsBottom = p.FooterTop - L;
    const int headingDepth = p.HeadingLines * L + L / 2;
    p.RowsFirstPage = std::max(0, (p.RowsBottom - (p.HeadingTopFirst + headingDepth)) / L);
    p.RowsPerPage = std::max(1, (p.RowsBottom - (p.HeadingTop + headingDepth)) / L);
    p.TotalsLines = TotalsLines(sheet);

    const std::size_t lines = sheet.LineCount();
    std::size_t next = 0;
    int capacity = p.RowsFirstPage;
    for (;;) {
        SchedulePage page;
        page.Chart = p.Pages.empty();
        page.FirstLine = next;
        page.EndLine = std::min(lines, next + static_cast<std::size_t>(capacity));
        next = page.EndLine;
        const int left = capacity - static_cast<int>(page.EndLine - page.FirstLine);
        if (next == lines) {
            if (left >= p.TotalsLines) {
                page.Totals = true;
                p.Pages.push_back(page);
            } else {
                // The totals do not fit under the last rows: a last page for
                // them and the rows that end the schedule.
                const std::size_t rows = page.EndLine - page.FirstLine;
                const std::size_t room = static_cast<std::size_t>(std::max(0, p.RowsPerPage - p.TotalsLines));
                const std::size_t carried =
                    std::min({rows > 0 ? rows - 1 : 0, static_cast<std::size_t>(p.TotalsLines), room});
                SchedulePage last;
                last.FirstLine = page.EndLine - carried;
                last.EndLine = lines;
                last.Totals = true;
                page.EndLine = last.FirstLine;
                p.Pages.push_back(page);
                p.Pages.push_back(last);
            }
            break;
        }
        p.Pages.push_back(page);
        capacity = p.RowsPerPage;
    }
    return p;
}

PrintOutcome PrintSchedule(Printer &printer, const ScheduleSheet &sheet, const std::string &jobTitle,
                           PrintProgress *progress)
{
    return RunPrintJob(printer, progress, [&](PrintJob &job) {
        printer.setPortrait();
        printer.setJobTitle(jobTitle);
        const int width = printer.pageWidth(), height = printer.pageHeight();
        job.begin();
        // The rows' font, and with it the line, is the largest whose columns
        // fit the page's width; the page's height then says how many lines
        // each page holds.
        const Columns columns = FitColumns(printer.surface(), sheet, width);
        // A page with its right-hand columns cut off would be a wrong
        // schedule: say so and print nothing.
        if (!columns.fit)
            throw PrintError("The schedule has too many columns to fit the width of the page, even in the "
                             "smallest type.  Plan fewer cards at a time, or save the schedule as a CSV file.");
        const SchedulePagination pagination =
            PaginateSchedule(sheet, width, height, ScheduleLineHeight(printer.surface(), columns.points));
        PageWriter writer(printer, sheet, pagination);
        writer.columns = columns;
        const int pages = static_cast<int>(pagination.Pages.size());
        for (std::size_t i = 0; i < pagination.Pages.size(); ++i) {
            if (!job.nextPage(pages))
                return;
            writer.page(i);
        }
    });
}
