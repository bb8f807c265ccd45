#pragma once

#include <string>

// A typeface as a printed page asks for it. Sizes are true points (1/72
// inch) on the page being printed; the family is a name the printer's font
// configuration resolves ("Arial" becomes its metric twin where it is absent).
struct PrintFont {
    std::string family = "Arial";
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

// How much larger or smaller than on Letter paper (8.5 by 11 inches) a
// sheet's type is drawn: the ratio of the sheet to Letter, taken on the
// side that is shorter in proportion, so that lines laid out for Letter keep
// their room on any paper. Exactly 1 on Letter, whatever its margins.
double LetterScale(int paperWidth, int paperHeight, int dotsPerInch);
