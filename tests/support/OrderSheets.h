#pragma once

#include "order/OrderPrintout.h"

// The order the printout tests print: fifty copies to Maryland, priced as
// the form prices them, with no second address line.
inline OrderSheet FiftyToMaryland()
{
    OrderSheet s;
    s.name = "Ada Okafor";
    s.address1 = "12 Linden Row";
    s.city = "Easton";
    s.state = "MD";
    s.zipCode = "21601";
    s.country = "USA";
    s.phone = "410-555-0142";
    s.quantityText = "50";
    s.quantity = 50;
    s.panels = {"1750.00", "437.50", "1312.50", "65.63", "26.50", "1404.63"};
    s.sourceTag = "Tovesk";
    s.date = "7/1/99";
    return s;
}
