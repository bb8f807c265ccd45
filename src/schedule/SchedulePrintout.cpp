#include "schedule/SchedulePrintout.h"

#include "numeric/NumberText.h"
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
    if (!sheet.NoteLines().empty())
        lines += 1 + static_cast<int>(sheet.NoteLines().size());
    return lines;
}

// Some of the table's columns as they fit the page: the font, the sheet's
// column at each place and each place's left and right edges.
struct Columns {
    int points = kTableFontPoints;
    bool fit = true; // false: even the smallest type runs past the margin
    std::vector<int> sheet;
    std::vector<int> right;
    std::vector<int> left;
};

// The largest type from `largest` down to `smallest` in which `which` fit.
Columns FitColumns(PrintSurface &surface, const ScheduleSheet &sheet, int pageWidth, const std::vector<int> &which,
                   int largest = kTableFontPoints, int smallest = kSmallestTableFont)
{
    const int margin = PageMargin(pageWidth);
    const int count = static_cast<int>(which.size());
    std::vector<std::string> longest;
    for (int c : which)
        longest.push_back(sheet.WidestCell(c));
    const int available = pageWidth - 2 * margin;
    Columns cols;
    cols.sheet = which;
    for (int points = largest;; --points) {
        std::vector<int> widths;
        surface.setFont(Arial(points, true));
        const int gap = surface.textWidth("000");
        int total = 0;
        for (int i = 0; i < count; ++i) {
            const auto [upper, lower] = SplitHeading(sheet.Heading(which[std::size_t(i)]));
            int w = std::max(surface.textWidth(upper), surface.textWidth(lower));
            w = std::max(w, surface.textWidth(longest[static_cast<std::size_t>(i)])); // bold is the widest
            // A card's name heads its two columns.
            widths.push_back(w);
            total += w;
        }
        total += gap * (count - 1);
        if (total > available && points > smallest)
            continue;
        // Spread what is left over the gaps, at most doubling them, and
        // centre the table.
        const int spare = std::max(0, available - total);
        const int extra = count > 1 ? std::min(gap, spare / (count - 1)) : 0;
        const int used = total + extra * (count - 1);
        int x = margin + std::max(0, (available - used) / 2);
        cols.points = points;
        cols.fit = total <= available;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                x += gap + extra;
            cols.left.push_back(x);
            x += widths[static_cast<std::size_t>(i)];
            cols.right.push_back(x);
        }
        return cols;
    }
}

// The columns in bands that each fit the page, the month column first in
// every band and a group's columns (a card's payment and balance) never
// split: one band when the whole table fits. Empty when not even the month
// and one group fit in the smallest type.
std::vector<Columns> ColumnBands(PrintSurface &surface, const ScheduleSheet &sheet, int pageWidth)
{
    std::vector<int> all;
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        all.push_back(c);
    Columns whole = FitColumns(surface, sheet, pageWidth, all);
    if (whole.fit)
        return {whole};
    // The groups in order; columns of no group after the month (a plan's
    // interest) go with the last band.
    std::vector<std::vector<int>> groups;
    std::vector<int> tail;
    for (int c = 1; c < sheet.ColumnCount(); ++c) {
        const int g = sheet.ColumnGroup(c);
        if (g == 0)
            tail.push_back(c);
        else if (!groups.empty() && sheet.ColumnGroup(groups.back().front()) == g)
            groups.back().push_back(c);
        else
            groups.push_back({c});
    }
    if (!tail.empty())
        groups.push_back(tail);
    std::vector<std::vector<int>> bands;
    std::vector<int> band{0};
    for (const std::vector<int> &g : groups) {
        std::vector<int> trial = band;
        trial.insert(trial.end(), g.begin(), g.end());
        if (band.size() == 1 || FitColumns(surface, sheet, pageWidth, trial, kTableFontPoints, kTableFontPoints).fit) {
            band = std::move(trial);
            continue;
        }
        bands.push_back(band);
        band = {0};
        band.insert(band.end(), g.begin(), g.end());
    }
    bands.push_back(band);
    // Every band in the same type: the smallest any of them needs.
    int points = kTableFontPoints;
    for (const std::vector<int> &b : bands) {
        const Columns c = FitColumns(surface, sheet, pageWidth, b);
        if (!c.fit)
            return {};
        points = std::min(points, c.points);
    }
    std::vector<Columns> out;
    for (const std::vector<int> &b : bands)
        out.push_back(FitColumns(surface, sheet, pageWidth, b, points, points));
    return out;
}

// Draws the pages; stops drawing once the printer reports the job aborted.
class PageWriter {
public:
    PageWriter(Printer &printer, const ScheduleSheet &sheet, const SchedulePagination &p)
        : printer_(printer), surface_(printer.surface()), sheet_(sheet), p_(p)
    {
    }

    // Line page `index` of band `band` of `bands`, page `number` of `pages`.
    void page(std::size_t index, std::size_t band, std::size_t bands, int number, int pages)
    {
        const SchedulePage &page = p_.Pages[index];
        const int L = p_.LineHeight;
        if (index == 0 && band > 0) {
            // A later band's first page says which columns it carries.
            surface_.setFont(Arial(14, true));
            surface_.drawText(p_.Margin, kTitleLine * L, sheet_.Title());
            surface_.setFont(Arial(9));
            surface_.drawText(p_.Margin, kTermsLine * L, BandText(band, bands));
        } else if (index == 0) {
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
        if (page.Totals && band + 1 == bands)
            totals(y + L);
        surface_.setFont(Arial(9));
        const std::string footer = PageFooter(number, pages);
        surface_.drawText((p_.PageWidth - surface_.textWidth(footer)) / 2, p_.FooterTop, footer);
    }

    Columns columns;

private:
    // "Columns 2 of 3: Card 4, Card 2 (the months repeat in every part)".
    std::string BandText(std::size_t band, std::size_t bands) const
    {
        std::string names;
        int lastGroup = 0;
        for (int c : columns.sheet) {
            const int g = sheet_.ColumnGroup(c);
            if (g == 0 || g == lastGroup)
                continue;
            lastGroup = g;
            names += (names.empty() ? "" : ", ") + sheet_.GroupHeading(c);
        }
        return "Columns, part " + IntToCommaStr(static_cast<std::int32_t>(band + 1)) + " of " +
               IntToCommaStr(static_cast<std::int32_t>(bands)) + ": " + names +
               " (the months repeat in every part)";
    }

    // At place `at` of the band.
    void right(int at, int y, const std::string &text)
    {
        if (!text.empty())
            surface_.drawText(columns.right[static_cast<std::size_t>(at)] - surface_.textWidth(text), y, text);
    }

    // The column headings; returns where the first row goes.
    int headings(int y)
    {
        const int L = p_.LineHeight;
        surface_.setFont(Arial(columns.points, true));
        const int places = static_cast<int>(columns.sheet.size());
        const auto group = [&](int at) { return sheet_.ColumnGroup(columns.sheet[std::size_t(at)]); };
        if (sheet_.Grouped()) {
            for (int c = 1; c < places;) {
                int last = c;
                while (last + 1 < places && group(last + 1) == group(c))
                    ++last;
                const std::string heading = sheet_.GroupHeading(columns.sheet[std::size_t(c)]);
                if (heading.empty()) {
                    c = last + 1;
                    continue;
                }
                const int from = columns.left[static_cast<std::size_t>(c)];
                const int to = columns.right[static_cast<std::size_t>(last)];
                surface_.drawText(from + (to - from - surface_.textWidth(heading)) / 2, y, heading);
                c = last + 1;
            }
            y += L;
        }
        for (int at = 0; at < places; ++at) {
            const auto [upper, lower] = SplitHeading(sheet_.Heading(columns.sheet[std::size_t(at)]));
            right(at, y, upper);
            right(at, y + L, lower);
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
        for (std::size_t at = 0; at < columns.sheet.size(); ++at)
            right(static_cast<int>(at), y, sheet_.Cell(line, columns.sheet[at]));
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
        const std::vector<std::string> &notes = sheet_.NoteLines();
        if (!notes.empty()) {
            y += L;
            surface_.setFont(Arial(9));
            for (const std::string &note : notes) {
                surface_.drawText(p_.Margin, y, note);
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

std::string PageFooter(int page, int pages) { return "Page " + PlainIntText(page) + " of " + PlainIntText(pages); }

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
        // fit the page's width, the columns in bands if they must be; the
        // page's height then says how many lines each page holds.
        const std::vector<Columns> bands = ColumnBands(printer.surface(), sheet, width);
        // A page with its right-hand columns cut off would be a wrong
        // schedule: say so and print nothing.
        if (bands.empty())
            throw PrintError("The schedule's columns do not fit the width of the page, even a card at a time in the "
                             "smallest type.  Save the schedule as a CSV file instead.");
        const SchedulePagination pagination =
            PaginateSchedule(sheet, width, height, ScheduleLineHeight(printer.surface(), bands.front().points));
        PageWriter writer(printer, sheet, pagination);
        const int pages = static_cast<int>(bands.size() * pagination.Pages.size());
        int number = 0;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            writer.columns = bands[b];
            for (std::size_t i = 0; i < pagination.Pages.size(); ++i) {
                if (!job.nextPage(pages))
                    return;
                writer.page(i, b, bands.size(), ++number, pages);
            }
        }
    });
}
