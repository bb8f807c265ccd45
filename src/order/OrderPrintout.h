#pragma once

// The printed order form, free of Qt. PrintOrderForm asks the printer for its
// page, lays the page out in proportion to it (margins, columns, a line
// height of 1/60 of the page, type sized for Letter paper and scaled with
// the paper) and writes the order line by line on the printer's
// drawing surface: a header, the customer's address, the priced order, the
// payee and a "Comments:" heading over the free lower part of the page. A
// field prints as the form shows it, on one line; a line too long for its
// room wraps (the address) or ends in an ellipsis, never past the margin.

#include "print/PrintJob.h"

#include <array>
#include <cstdint>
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

// How many lines a customer field may take before the rest is cut.
inline constexpr int CustomerFieldLines = 3;

// The whole print job: printed, or failed with the reader's reason, or
// given up by the printer; a document that had begun and was not printed
// whole is dropped.
PrintOutcome PrintOrderForm(Printer &printer, const OrderSheet &sheet, const MakerTexts &maker);
