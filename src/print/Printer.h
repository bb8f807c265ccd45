#pragma once

#include "print/PrintSurface.h"

#include <string>
#include <string_view>

// A printer as a print job drives it: a print queue, a file or a test's
// recorder. Any call may raise PrintError with the reader's reason.
class Printer {
public:
    virtual ~Printer() = default;

    virtual void setPortrait() = 0;
    virtual void setJobTitle(std::string_view title) = 0;
    // The printable page in device pixels, the whole sheet of paper it is
    // on, and the device's dots per inch.
    virtual int pageWidth() = 0;
    virtual int pageHeight() = 0;
    virtual int paperWidth() = 0;
    virtual int paperHeight() = 0;
    virtual int resolution() = 0;

    // The document begins on its first page.
    virtual void beginDocument() = 0;
    virtual void newPage() = 0;
    // Ends the document and makes sure that every page reached its
    // destination whole; raises PrintError when it did not, and nothing of
    // the document is then left behind.
    virtual void endDocument() = 0;
    // Drops the document: nothing of it reaches the destination.
    virtual void abortDocument() = 0;
    virtual bool printing() const = 0; // a document has begun and not ended
    virtual bool aborted() const = 0;  // the printer gave the job up

    virtual PrintSurface &surface() = 0;
    // A picture the document's window knows by name (a chart), filling the
    // box.
    virtual void drawPicture(std::string_view name, int x, int y, int width, int height) = 0;

    // After a document that ended well: what the reader should still be
    // told (a paused queue holds it); empty for most.
    virtual std::string notice() const { return {}; }
};
