#pragma once

// The printed order form, free of Qt. PrintOrderForm asks the printer for its
// page, lays the page out in proportion to it (margins, columns, a line
// height of 1/60 of the page) and writes the order line by line on the
// printer's drawing surface: a header, the customer's address, the priced
// order, the payee and a "Comments:" heading over the free lower part of the
// page. The surface knows three things only: set a font, measure a text,
// draw a text at its top-left corner; a real printer and a test's recorder
// are both such surfaces.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Where the page's parts go, in printer pixels; computed from the printable
// page before the document begins.
struct PageLayout {
    int pageHeight = 0;
    int pageWidth = 0;
    int TopMargin = 0;
    int LeftMargin = 0;
    int RightMargin = 0;
    int ColumnUnit = 0;
    int Col0 = 0;
    int Col1 = 0;
    int Col2 = 0;
    int Col10 = 0;
    int LineHeight = 0;
};

// The integer nearest to numerator / denominator (denominator > 0), an exact
// half going to the even neighbour.
std::int64_t NearestEven(std::int64_t numerator, std::int64_t denominator);

PageLayout ComputePageLayout(int pageHeight, int pageWidth);

struct PrintFont {
    std::string family = "Arial";
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

// Raised by a printer or its surface; the message is shown to the reader.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts are UTF-8. Positions are the top-left corner of the text.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void setFont(const PrintFont &font) = 0;
    virtual int textWidth(std::string_view text) = 0;
    virtual void drawText(int x, int y, std::string_view text) = 0;
};

// A printer as the print job drives it. Any call may raise PrintError.
class OrderPrinter {
public:
    virtual ~OrderPrinter() = default;
    virtual void setPortrait() = 0;
    virtual void setJobTitle(std::string_view title) = 0;
    // The printable page, in device pixels.
    virtual int pageWidth() = 0;
    virtual int pageHeight() = 0;
    virtual void beginDocument() = 0;
    virtual void endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual bool printing() const = 0; // a document has begun and not ended
    virtual bool aborted() const = 0;
    // The drawing surface of the page being printed.
    virtual PrintSurface &surface() = 0;
};

// What the printout takes from the order form at the moment of printing.
struct OrderSheet {
    std::string name, address1, address2, city, state, zipCode, country, phone;
    std::string quantityText; // the quantity field as typed
    std::int32_t quantity = 1;
    // The price panels' texts: cost, discount, subtotal, tax, shipping, total.
    std::array<std::string, 6> panels;
    std::string sourceTag;
    std::string date; // today in the reader's short date format
};

// The maker's texts on the page.
struct MakerTexts {
    std::string rightsNotice;
    std::string contactEmail;
    std::string payeeName;
    std::string payeeStreet;
    std::string payeeCityLine;
    std::string makerPhone;
};

inline constexpr const char *OrderJobTitle = "Kestrune - Order Form";

// The whole print job. Returns the error's message when the printer or the
// surface failed; a document that had begun is then aborted, so no half page
// is left in the queue.
std::optional<std::string> PrintOrderForm(OrderPrinter &printer, const OrderSheet &sheet, const MakerTexts &maker);
