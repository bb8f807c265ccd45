#pragma once

#include "print/PrintJob.h"

#include <QDialog>

#include <cstdint>

class Clock;
class Screen;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a job of many pages: "Printing page 3 of 1,429", a bar and
// Cancel (Escape too). It shows itself when a job of more than one page
// starts, blocks the book's other windows while it is up, and lets queued
// input run once a page so that Cancel is heard; it paints at most once a
// frame however fast the pages go. A cancelled job writes nothing.
//
// Controls: PrintProgressText, PrintProgressBar, BtnCancelPrint.
class PrintProgressWindow final : public QDialog, public PrintProgress {
    Q_OBJECT
public:
    PrintProgressWindow(Screen &screen, Clock &clock, const QString &document, QWidget *parent);

    bool pageStarting(int page, int pages) override;

    // Cancel, as the button or Escape gives it.
    void reject() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr std::int64_t kFrameMs = 16;

    Screen &screen_;
    Clock &clock_;
    QLabel *text_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *cancel_ = nullptr;
    bool cancelled_ = false;
    std::int64_t paintedAt_ = 0; // the clock at the last paint
};
