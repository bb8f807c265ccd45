/*
 * Compares a sheet with Letter in each direction and returns the smaller ratio.
 */
#include "print/PrintFont.h"

double LetterScale(int paperWidth, int paperHeight, int dotsPerInch)
{
    if (paperWidth <= 0 || paperHeight <= 0 || dotsPerInch <= 0)
        return 1;
    // Letter is 8.5 by 11 inches: 17 by 22 half inches.
    const double across = 2.0 * paperWidth / (17.0 * dotsPerInch);
    // At 100 dots per inch, 550 by 850 gives about 0.65 across and 0.77 down, so 0.65.
    const double down = 2.0 * paperHeight / (22.0 * dotsPerInch);
    return across < down ? across : down;
}
