#pragma once

#include <exception>
#include <optional>
#include <string>

// Runs the drawing of one print job on `printer` (anything with printing(),
// endDocument() and abortDocument(), such as OrderPrinter): ends the job when
// the drawing is done. A failure after the job began aborts it instead, so
// no half-drawn page is left in the queue. Returns the failure's message for
// the reader, or nothing when the job went through.
template <class Printer, class Body>
std::optional<std::string> RunPrintJob(Printer &printer, Body draw)
{
    try {
        draw();
        if (printer.printing())
            printer.endDocument();
        return std::nullopt;
    } catch (const std::exception &error) {
        try {
            if (printer.printing())
                printer.abortDocument();
        } catch (const std::exception &) {
            // The first failure is the one the reader is told about.
        }
        return std::string(error.what());
    }
}
