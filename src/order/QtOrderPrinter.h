#pragma once

#include "order/OrderPrintout.h"

#include <optional>
#include <string>

class Platform;
class QPrinter;
class QString;

// The order form printed on the printer the reader chose (a print queue or
// a PDF file written whole or not at all).
PrintOutcome PrintOrderFormOn(QPrinter &printer, Platform &platform, const OrderSheet &sheet, const MakerTexts &maker);

// The print job into a PDF file through Qt's printer at its high resolution,
// as the print dialog's print-to-file choice would write it: nothing when it
// was written, otherwise the reason.
std::optional<std::string> PrintOrderFormToPdf(const QString &file, const OrderSheet &sheet, const MakerTexts &maker);
