#include "order/OrderPrintout.h"

#include "order/PrintJob.h"

#include <algorithm>

std::int64_t NearestEven(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t whole = numerator / denominator;
    const std::int64_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0))
        return whole + 1;
    return whole;
}

PageLayout ComputePageLayout(int pageHeight, int pageWidth)
{
    // The proportions are taken exactly (0.025 = 1/40, 0.075 = 3/40,
    // 0.925 = 37/40), so an exact half is recognised as one.
    PageLayout l;
    l.pageHeight = pageHeight;
    l.pageWidth = pageWidth;
    const auto near = [](std::int64_t n, std::int64_t d) { return static_cast<int>(NearestEven(n, d)); };
    l.TopMargin = near(pageHeight, 40);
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

std::string capitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

PrintFont arial(int pointSize, bool bold, bool italic = false, bool underline = false)
{
    return PrintFont{"Arial", pointSize, bold, italic, underline};
}

// Writes the page top to bottom. Once the job is aborted nothing more is
// measured or drawn, though the positions are still worked out.
class PageWriter {
public:
    PageWriter(OrderPrinter &printer, const PageLayout &layout)
        : printer_(printer), l_(layout), y_(layout.TopMargin)
    {
    }

    bool aborted() const { return printer_.aborted(); }
    void advance(int lines) { y_ += lines * l_.LineHeight; }
    int y() const { return y_; }
    const PageLayout &layout() const { return l_; }

    void font(const PrintFont &f)
    {
        if (!aborted())
            printer_.surface().setFont(f);
    }
    int width(std::string_view text) { return aborted() ? 0 : printer_.surface().textWidth(text); }
    void at(int x, std::string_view text, int raise = 0)
    {
        if (!aborted())
            printer_.surface().drawText(x, y_ - raise, text);
    }
    void rightAt(int right, std::string_view text) { at(right - width(text), text); }
    // The header's centring and the payment note's; they differ by at most
    // a pixel and each is kept where it is used.
    int centredHeader(std::string_view text)
    {
        return l_.RightMargin / 2 - width(text) / 2 + l_.LeftMargin / 2;
    }
    int centredNote(std::string_view text)
    {
        return l_.RightMargin / 2 - l_.LeftMargin / 2 - width(text) / 2 + l_.LeftMargin;
    }

private:
    OrderPrinter &printer_;
    PageLayout l_;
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
    w.at(noticeX, "  " + maker.rightsNotice);
    w.rightAt(l.RightMargin, "Email:  " + maker.contactEmail);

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
    w.advance(2);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Customer Information:");
    w.advance(2);
    w.font(arial(10, true));
    w.at(l.Col1, sheet.name);
    w.advance(1);
    w.at(l.Col1, sheet.address1);
    if (!sheet.address2.empty()) {
        w.advance(1);
        w.at(l.Col1, sheet.address2);
    }
    w.advance(1);
    w.at(l.Col1, sheet.city + ", " + sheet.state + " " + sheet.zipCode);
    w.advance(1);
    w.at(l.Col1, sheet.country);
    w.advance(2);
    w.at(l.Col1, "Phone:  " + sheet.phone);
}

void PrintOrderBlock(PageWriter &w, const OrderSheet &sheet, const MakerTexts &maker)
{
    const PageLayout &l = w.layout();
    w.advance(3);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Order Information:");

    w.advance(2);
    w.font(arial(10, true));
    w.at(l.Col2, sheet.quantityText + (sheet.quantity > 1 ? " Copies " : " Copy ") + "of Kestrune @ $35 each");
    w.rightAt(l.Col10, sheet.panels[0]);
    const auto amountLine = [&](int advance, std::string_view text, const std::string &amount) {
        w.advance(advance);
        w.at(l.Col2, text);
        w.rightAt(l.Col10, amount);
    };
    amountLine(1, "Discount for multiple copies", sheet.panels[1]);
    amountLine(2, "Subtotal", sheet.panels[2]);
    amountLine(1, "Sales Tax MD residents only 5%", sheet.panels[3]);
    amountLine(1, "Shipping & handling", sheet.panels[4]);
    amountLine(2, "TOTAL AMOUNT DUE (U.S. DOLLARS)", sheet.panels[5]);

    w.advance(3);
    const std::string_view note = "Thank you for your order.  Please make check or money order payable to";
    const int noteX = w.centredNote(note);
    w.at(noteX, note);
    w.advance(1);
    w.at(noteX, capitals(maker.payeeName) + ".  Please allow 1 to 2 weeks for delivery.");

    w.advance(4);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Send Payment to:");
    w.advance(2);
    w.font(arial(10, true));
    w.at(l.Col1, capitals(maker.payeeName));
    w.advance(1);
    w.at(l.Col1, capitals(maker.payeeStreet));
    w.advance(1);
    w.at(l.Col1, capitals(maker.payeeCityLine));
    w.advance(2);
    w.at(l.Col1, "Phone: " + maker.makerPhone);

    w.advance(3);
    w.font(arial(12, true, false, true));
    w.at(l.Col0, "Comments:");
}

} // namespace

std::optional<std::string> PrintOrderForm(OrderPrinter &printer, const OrderSheet &sheet, const MakerTexts &maker)
{
    return RunPrintJob(printer, [&] {
        printer.setPortrait();
        printer.setJobTitle(OrderJobTitle);
        const PageLayout layout = ComputePageLayout(printer.pageHeight(), printer.pageWidth());
        printer.beginDocument();
        PageWriter writer(printer, layout);
        if (!writer.aborted())
            PrintHeader(writer, sheet, maker);
        if (!writer.aborted())
            PrintCustomerBlock(writer, sheet);
        if (!writer.aborted())
            PrintOrderBlock(writer, sheet, maker);
    });
}
