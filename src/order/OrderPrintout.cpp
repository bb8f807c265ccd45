/*
 * Turns an order and the maker's texts into one printed page. PrintOrderForm settles orientation,
 * page size and layout before the job begins, then passes one PageWriter through three block
 * functions. They share its vertical position: the customer and order blocks begin by advancing
 * from where the block before stopped, so their order and line counts shape the whole page. Widths
 * are measured in the font set last, so a font change has to come before the texts it is meant
 * for.
 */
#include "order/OrderPrintout.h"

#include "print/PrintText.h"

#include <algorithm>

// Rounds the quotient up when the remainder is over half, or exactly half with an odd quotient.
// 60/40 gives whole 1 and twiceRest 40, a tie, so 2; 100/40 ties as well, but whole is 2 and
// stays. Division truncates toward zero, so the numerator must not be negative.
std::int64_t NearestEven(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t whole = numerator / denominator;
    const std::int64_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0))
        return whole + 1;
    return whole;
}

// A page 6600 high and 5100 wide gives TopMargin 165, LeftMargin 382 (from 382.5), RightMargin
// 4718 (from 4717.5), ColumnUnit 310 (4336/14), Col1 692, Col10 3482 and LineHeight 110.
PageLayout ComputePageLayout(int pageHeight, int pageWidth)
{
    // The proportions are taken exactly (0.025 = 1/40, 0.075 = 3/40,
    // 0.925 = 37/40), so an exact half is recognised as one.
    PageLayout l;
    l.pageHeight = pageHeight;
    l.pageWidth = pageWidth;
    const auto near = [](std::int64_t n, std::int64_t d) { return static_cast<int>(NearestEven(n, d)); };
    l.TopMargin = near(pageHeight, 40);
    // Widened before multiplying, so three or 37 times the width cannot overflow an int.
    l.LeftMargin = near(3 * std::int64_t{pageWidth}, 40);
    l.RightMargin = near(37 * std::int64_t{pageWidth}, 40);
    l.ColumnUnit = near(l.RightMargin - l.LeftMargin, 14);
    l.Col0 = l.LeftMargin;
    l.Col1 = l.LeftMargin + l.ColumnUnit;
    l.Col2 = l.LeftMargin + 2 * l.ColumnUnit;
    l.Col10 = l.LeftMargin + 10 * l.ColumnUnit;
    l.LineHeight = near(pageHeight, 60);
    return l;
}

namespace {

// Changes ASCII letters alone, whatever the locale; the bytes of multi-byte UTF-8 characters pass
// unchanged.
std::string capitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

PrintFont arial(int pointSize, bool bold, bool italic = false, bool underline = false)
{
    return PrintFont{"Arial", static_cast<double>(pointSize), bold, italic, underline};
}

// Writes the page top to bottom. Type is given in its Letter sizes and
// drawn scaled to the page. Once the job is stopped nothing more is
// measured or drawn, though the positions are still worked out.
class PageWriter {
public:
    // Starts at the top margin. The layout is copied but the job is held by reference, so it must
    // outlive the writer.
    PageWriter(PrintJob &job, const PageLayout &layout, double scale)
        : job_(job), l_(layout), scale_(scale), y_(layout.TopMargin)
    {
    }

    bool stopped() const { return job_.stopped(); }
    void advance(int lines) { y_ += lines * l_.LineHeight; }
    int y() const { return y_; }
    const PageLayout &layout() const { return l_; }

    // Scales its own copy, so each call starts from the Letter size and the factor never builds
    // up.
    void font(PrintFont f)
    {
        f.pointSize *= scale_;
        if (!stopped())
            job_.surface().setFont(f);
    }
    // A stopped job gives 0, which keeps the callers' arithmetic going without touching the
    // surface.
    int width(std::string_view text) { return stopped() ? 0 : job_.surface().textWidth(text); }
    void at(int x, std::string_view text, int raise = 0)
    {
        if (!stopped())
            job_.surface().drawText(x, y_ - raise, text);
    }
    // At x, cut with an ellipsis where it would pass `right`.
    void within(int x, int right, std::string_view text)
    {
        // The outer test matters because Elided is handed the surface directly. A text exactly as
        // wide as the room is drawn whole.
        if (!stopped())
            at(x, width(text) <= right - x ? std::string(text) : Elided(job_.surface(), text, right - x));
    }
    // At x up to the right margin, on as many lines as it needs (at most
    // `maxLines`); every line after the first moves the rest down.
    void wrapped(int x, std::string_view text, int maxLines)
    {
        if (stopped() || width(text) <= l_.RightMargin - x) {
            at(x, text);
            return;
        }
        const std::vector<std::string> lines = Wrapped(job_.surface(), text, l_.RightMargin - x, maxLines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                advance(1);
            at(x, lines[i]);
        }
    }
    void rightAt(int right, std::string_view text) { at(right - width(text), text); }
    // A label at x and its amount right-aligned at `right`, the label cut
    // short of the amount when it would reach it.
    void labelAndAmount(int x, int right, std::string_view label, std::string_view amount)
    {
        // The amount is placed first and in full; the label gets what is left, less a gap of two
        // spaces.
        const int amountX = right - width(amount);
        within(x, amountX - width("  "), label);
        at(amountX, amount);
    }
    // The header's centring and the payment note's; they differ by at most
    // a pixel and each is kept where it is used.
    int centredHeader(std::string_view text)
    {
        // Each half is truncated separately. With margins 383 and 4718 and a text 1000 wide this
        // gives 2359 - 500 + 191 = 2050, while centredNote gives 2359 - 191 - 500 + 383 = 2051.
        return l_.RightMargin / 2 - width(text) / 2 + l_.LeftMargin / 2;
    }
    int centredNote(std::string_view text)
    {
        return l_.RightMargin / 2 - l_.LeftMargin / 2 - width(text) / 2 + l_.LeftMargin;
    }

private:
    PrintJob &job_;
    PageLayout l_;
    double scale_;
    int y_;
};

void PrintHeader(PageWriter &w, const OrderSheet &sheet, const MakerTexts &maker)
{
    const PageLayout &l = w.layout();
    const PrintFont smallHeader = arial(10, true, true);
    w.font(smallHeader);
    w.at(l.LeftMargin, "Kestrune");
    // No Symbol font here: the trademark sign is the Unicode one, in the
    // same type, raised by an eighth of a line.
    const std::string_view trademark = "\u2122";
    const int tmX = l.LeftMargin + w.width("Kestrune");
    w.at(tmX, trademark, l.LineHeight / 8);
    const int noticeX = tmX + w.width(trademark);
    w.font(smallHeader);
    // Placed from the right before the notice is drawn, so the notice can be cut two spaces short
    // of it.
    const std::string email = "Email:  " + maker.contactEmail;
    const int emailX = l.RightMargin - w.width(email);
    w.within(noticeX, emailX - w.width("  "), "  " + maker.rightsNotice);
    w.at(emailX, email);

    w.advance(3);
    w.font(arial(14, true));
    const std::string_view title = "Kestrune v1.3 Order Form";
    w.at(w.centredHeader(title), title);
    w.font(arial(9, true));
    w.rightAt(l.RightMargin, sheet.sourceTag);
    w.advance(1);
    w.rightAt(l.RightMargin, "Date:  " + sheet.date);
}

void PrintCustomerBlock(PageWriter &w, const OrderSheet &sheet)
{
    const PageLayout &l = w.layout();
    // Advances first, then wraps, so an address running to three lines pushes down what follows
    // instead of being overprinted.
    const auto field = [&](int advance, const std::string &text) {
        w.advance(advance);
        w.wrapped(l.Col1, OneLine(text), CustomerFieldLines);
    };
    w.advance(2);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Customer Information:");
    w.font(arial(10, true));
    field(2, sheet.name);
    field(1, sheet.address1);
    // An empty second address line takes no space; the other fields keep their line even when
    // empty.
    if (!sheet.address2.empty())
        field(1, sheet.address2);
    field(1, sheet.city + ", " + sheet.state + " " + sheet.zipCode);
    field(1, sheet.country);
    field(2, "Phone:  " + sheet.phone);
}

void PrintOrderBlock(PageWriter &w, const OrderSheet &sheet, const MakerTexts &maker)
{
    const PageLayout &l = w.layout();
    w.advance(3);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Order Information:");

    w.advance(2);
    w.font(arial(10, true));
    w.labelAndAmount(l.Col2, l.Col10,
                     OneLine(sheet.quantityText) + (sheet.quantity > 1 ? " Copies " : " Copy ") +
                         "of Kestrune @ $35 each",
                     sheet.panels[0]);
    // The panels are taken in OrderSheet's order, 0 to 5; an advance of 2 leaves a blank line
    // before the subtotal and the total.
    const auto amountLine = [&](int advance, std::string_view text, const std::string &amount) {
        w.advance(advance);
        w.labelAndAmount(l.Col2, l.Col10, text, amount);
    };
    amountLine(1, "Discount for multiple copies", sheet.panels[1]);
    amountLine(2, "Subtotal", sheet.panels[2]);
    amountLine(1, "Sales Tax MD residents only 5%", sheet.panels[3]);
    amountLine(1, "Shipping & handling", sheet.panels[4]);
    amountLine(2, "TOTAL AMOUNT DUE (U.S. DOLLARS)", sheet.panels[5]);

    w.advance(3);
    const std::string_view note = "Thank you for your order.  Please make check or money order payable to";
    // Kept so the second line starts under the first instead of being centred itself.
    const int noteX = w.centredNote(note);
    w.at(noteX, note);
    w.advance(1);
    w.within(noteX, l.RightMargin, capitals(maker.payeeName) + ".  Please allow 1 to 2 weeks for delivery.");

    w.advance(4);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Send Payment to:");
    w.advance(2);
    w.font(arial(10, true));
    w.within(l.Col1, l.RightMargin, capitals(maker.payeeName));
    w.advance(1);
    w.within(l.Col1, l.RightMargin, capitals(maker.payeeStreet));
    w.advance(1);
    w.within(l.Col1, l.RightMargin, capitals(maker.payeeCityLine));
    w.advance(2);
    w.within(l.Col1, l.RightMargin, "Phone: " + maker.makerPhone);

    w.advance(3);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Comments:");
}

} // namespace

PrintOutcome PrintOrderForm(Printer &printer, const OrderSheet &sheet, const MakerTexts &maker)
{
    return RunPrintJob(printer, nullptr, [&](PrintJob &job) {
        // Set before the page is measured, since orientation decides which side is the width.
        printer.setPortrait();
        printer.setJobTitle(OrderJobTitle);
        const int width = printer.pageWidth(), height = printer.pageHeight();
        const PageLayout layout = ComputePageLayout(height, width);
        const double scale = LetterScale(printer.paperWidth(), printer.paperHeight(), printer.resolution());
        job.begin();
        if (!job.nextPage(1))
            return;
        PageWriter writer(job, layout, scale);
        // A job can stop during a block, so it is asked again before each one.
        if (!writer.stopped())
            PrintHeader(writer, sheet, maker);
        if (!writer.stopped())
            PrintCustomerBlock(writer, sheet);
        if (!writer.stopped())
            PrintOrderBlock(writer, sheet, maker);
    });
}
