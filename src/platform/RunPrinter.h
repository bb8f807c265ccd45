#pragma once

#include <QHash>
#include <QString>
#include <memory>

class Files;
class Printing;
class QPrinter;
class QWidget;

// The one printer of the run: the printer, the paper and the file the
// reader chose in the print dialog are kept for the next Print.
class RunPrinter {
public:
    RunPrinter(Printing &printing, Files &files);
    ~RunPrinter();
    RunPrinter(const RunPrinter &) = delete;
    RunPrinter &operator=(const RunPrinter &) = delete;

    QPrinter &printer();

    // The print dialog for `document` (its job title) on the run's printer:
    // true when the reader chose to print. A print to file proposes the file
    // last chosen for the document in this run, or the document's name in
    // the reader's documents folder. A cancelled dialog leaves the printer
    // as it was.
    bool choose(QWidget *parent, const QString &document);

private:
    Printing &printing_;
    Files &files_;
    std::unique_ptr<QPrinter> printer_;
    QHash<QString, QString> printFiles_; // the file chosen for each document
};
