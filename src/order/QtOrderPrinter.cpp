#include "order/QtOrderPrinter.h"

#include "platform/Platform.h"
#include "print/QtPrinter.h"

#include <QPrinter>

PrintOutcome PrintOrderFormOn(QPrinter &printer, Platform &platform, const OrderSheet &sheet, const MakerTexts &maker)
{
    QtPrinter target(printer, platform, platform, QStringLiteral("order form"));
    return PrintOrderForm(target, sheet, maker);
}

std::optional<std::string> PrintOrderFormToPdf(const QString &file, const OrderSheet &sheet, const MakerTexts &maker)
{
    return PrintToPdfFile(file, QStringLiteral("order form"),
                          [&](QtPrinter &printer) { return PrintOrderForm(printer, sheet, maker); });
}
