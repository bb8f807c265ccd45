#pragma once

#include "platform/Boxes.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Printing.h"
#include "platform/RunPrinter.h"
#include "platform/Screen.h"

// The whole desktop as the book's start-up builds it and hands it down: all
// five parts, and the run's one printer on top of them. A window or a
// routine that needs only some parts takes those (a Clock &, a Files &),
// which a Platform converts to.
class Platform : public virtual Clock,
                 public virtual Boxes,
                 public virtual Screen,
                 public virtual Files,
                 public virtual Printing {
public:
    Platform() : printer_(*this, *this) {}
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // The run's printer, and its print dialog for `document`.
    QPrinter &printer() { return printer_.printer(); }
    bool choosePrinter(QWidget *parent, const QString &document) { return printer_.choose(parent, document); }

private:
    RunPrinter printer_;
};
