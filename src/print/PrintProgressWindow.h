#pragma once

#include "print/PrintJob.h"

#include <QDialog>

class Screen;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a job of many pages: "Printing page 3 of 1,429", a bar and
// Cancel (Escape too). It shows itself when a job of more than one page
// starts, blocks the book's other windows while it is up, and lets queued
// input run once a page so that Cancel is heard; a cancelled job writes
// nothing.
//
// Controls: PrintProgressText, PrintProgressBar, BtnCancelPrint.
class PrintProgressWindow final : public QDialog, public PrintProgress {
    Q_OBJECT
public:
    PrintProgressWindow(Screen &screen, const QString &document, QWidget *parent);

    bool pageStarting(int page, int pages) override;

    // Cancel, as the button or Escape gives it.
    void reject() override;

private:
    Screen &screen_;
    QLabel *text_ = nullptr;
    QProgressBar *bar_ = nullptr;
    QPushButton *cancel_ = nullptr;
    bool cancelled_ = false;
};
