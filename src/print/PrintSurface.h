#pragma once

#include "print/PrintFont.h"

#include <string_view>

// The drawing surface of the page being printed. Texts are UTF-8, positions
// and sizes in printer pixels, a text's position its top-left corner. A real
// printer and a test's recorder are both such surfaces; any call may raise
// PrintError.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void setFont(const PrintFont &font) = 0;
    virtual int textWidth(std::string_view text) = 0;
    // The height of a line of the current font, ascent and descent.
    virtual int textHeight() = 0;
    virtual void drawText(int x, int y, std::string_view text) = 0;
};
