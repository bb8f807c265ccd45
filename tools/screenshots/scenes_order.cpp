// The order form empty, priced for fifty copies to Maryland and with its
// print status box up; the printed page, written to PDF through Qt's printer
// and rendered to PNG; chapter 9's main-screen picture with a hot spot active.

#include "Scenes.h"

#include "chapters/TChapter_009.h"
#include "order/QtOrderPrinter.h"
#include "order/TOrderForm1.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

// Looks for a line edit of that name first and then for a combo box, so callers need not know
// which kind a field is. A name that matches neither is passed over silently.
void setField(QWidget *form, const char *name, const QString &text)
{
    if (auto *edit = form->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
    else if (auto *combo = form->findChild<QComboBox *>(QLatin1String(name)))
        combo->setEditText(text);
}

void fillFiftyToMaryland(TOrderForm1 &form)
{
    setField(&form, "Name", QStringLiteral("Ada Okafor"));
    setField(&form, "Address1", QStringLiteral("12 Linden Row"));
    setField(&form, "Address2", QStringLiteral("Apartment 3"));
    setField(&form, "City", QStringLiteral("Easton"));
    setField(&form, "State", QStringLiteral("MD"));
    setField(&form, "ZipCode", QStringLiteral("21601"));
    setField(&form, "Phone", QStringLiteral("410-555-0142"));
    setField(&form, "EditQty", QStringLiteral("50"));
    // Setting text from code does not emit editingFinished, so the new quantity is applied by an
    // explicit call, after the state is in place.
    form.ApplyQuantity();
}

// The printed page as the reader's printer gets it, here a PDF file, and a
// picture of it for review.
bool printPage(ShotContext &shot, TOrderForm1 &form)
{
    const QString pdf = shot.folder.filePath(QStringLiteral("order-printout.pdf"));
    // A returned value is an error message; an empty optional means the PDF was written.
    if (const auto error = PrintOrderFormToPdf(pdf, form.Printout(), TOrderForm1::Maker())) {
        std::fprintf(stderr, "printing the order form failed: %s\n", error->c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(pdf));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm (poppler-utils) is missing: no picture of the printed page\n");
        // The PDF is already written at this point, so a missing converter costs the picture but
        // does not fail the scene.
        return true;
    }
    // No extension here, because pdftoppm adds .png itself.
    const QString png = shot.folder.filePath(QStringLiteral("order-printout"));
    // Renders at 80 dots per inch, which would make a letter page 680 by 880 pixels. The
    // -singlefile option converts one page and keeps a page number out of the file name.
    const int rc = QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                QStringLiteral("-singlefile"), pdf, png});
    // execute() gives a negative code when the program cannot start or crashes, so this test
    // covers those cases too.
    if (rc != 0)
        return false;
    std::printf("%s.png\n", qPrintable(png));
    return true;
}

const SceneRegistration orderForm("order-form", [](ShotContext &shot) {
    TOrderForm1 form(shot.platform, shot.contents);
    // Saved before any field is filled, because the same form object is reused for the later
    // pictures.
    bool ok = shot.save(&form, QStringLiteral("order-form"));
    fillFiftyToMaryland(form);
    ok &= shot.save(&form, QStringLiteral("order-form-50-maryland"));

    // The status box and its shadow are shown directly, so the picture needs no print job in
    // progress.
    auto *status = form.findChild<QFrame *>(QStringLiteral("PrintStatus"));
    auto *shadow = form.findChild<QFrame *>(QStringLiteral("PrintShadow"));
    shadow->show();
    status->show();
    // The order matters: each raise() puts its widget on top, so the box ends up above its shadow.
    shadow->raise();
    status->raise();
    ok &= shot.save(&form, QStringLiteral("order-form-printing"));
    status->hide();
    shadow->hide();

    // Printing comes after the fields are filled, since the page is made from this form, and it is
    // tried even if an earlier picture failed.
    ok &= printPage(shot, form);
    form.hide();
    return ok;
});

const SceneRegistration chapter9("order-chapter9", [](ShotContext &shot) {
    auto w = std::make_unique<TChapter_009>(shot.platform, ChapterServices{}, shot.contents);
    w->show();
    w->ShowPage(2);
    bool ok = true;
    for (int n : {3, 5}) {
        QWidget *spot = w->findChild<QWidget *>(QStringLiteral("PaintBox%1").arg(n));
        // The event goes straight to the spot, so the point is in the spot's own coordinates.
        const QPoint at = spot->rect().center();
        QMouseEvent move(QEvent::MouseMove, at, spot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers the move before it returns, so the handler has run when the picture
        // is taken. The real pointer stays where it is.
        QApplication::sendEvent(spot, &move);
        ok &= shot.save(w.get(), QStringLiteral("chapter9-hotspot%1").arg(n));
    }
    return ok;
});

} // namespace
