#pragma once

#include "schedule/SchedulePrintout.h"

#include <optional>
#include <string>

class Platform;
class QPrinter;
class QString;
class ScheduleSheet;

// The printed schedule on the printer the reader chose (a print queue or a
// PDF file written whole or not at all), with the balance chart drawn as
// the window draws it.
PrintOutcome PrintScheduleOn(QPrinter &printer, Platform &platform, const ScheduleSheet &sheet,
                             const std::string &jobTitle, PrintProgress *progress);

// The schedule printed to a PDF file at the printer's high resolution, under
// the given job title, outside any window: for pictures of the printout and
// for measuring it. Nothing when it was written, otherwise the reason.
std::optional<std::string> PrintScheduleToPdf(const QString &file, const ScheduleSheet &sheet,
                                              const std::string &jobTitle);
