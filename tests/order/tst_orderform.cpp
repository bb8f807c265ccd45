#include "content/MakerSettings.h"
#include "order/TOrderForm1.h"
#include "support/AccessibleSpy.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A shown form together with the helpers that act on it. The helpers are const because they change
// the widgets and not this struct; printTo is not, since it sets a hook on the platform.
struct Form {
    FakePlatform platform;
    // Declared after platform on purpose: members are built in order and destroyed in reverse, so
    // the platform handed to the form exists before it and is still there while the form is
    // destroyed.
    std::unique_ptr<TOrderForm1> w;

    Form() : w(new TOrderForm1(platform))
    {
        w->show();
        w->activateWindow();
    }

    // The name must be the control's object name. The same name with another widget type is a
    // different lookup, so State is reached through combo() and not through edit().
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(*w, name); }
    QComboBox *combo(const char *name) const { return child<QComboBox>(*w, name); }
    QString panel(const char *name) const { return child<QLabel>(*w, name)->text(); }
    // Joins the six amounts in the order cost, discount, subtotal, tax, shipping, total. One
    // comparison then covers every panel, and a failure prints the whole row.
    QString prices() const
    {
        QStringList t;
        for (const char *n : {"PCost", "PDiscount", "PSubtotal", "PTax", "PShipping", "PTotal"})
            t << panel(n);
        return t.join(QLatin1Char(' '));
    }
    // Moves the focus on, as a reader leaving a field with the mouse.
    void leaveTo(const char *name) const { edit(name)->setFocus(Qt::MouseFocusReason); }
    // Looks the control up as a plain QWidget so that it serves line edits and combo boxes alike.
    // The keys go through the control's own key handling, unlike setText, which matters for
    // anything the form does per key press.
    void typeInto(const char *name, const QString &text) const
    {
        QWidget *field = w->findChild<QWidget *>(QLatin1String(name));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
    }
    // Fills the text fields directly, without key presses or focus changes. Address2, State and
    // Country are left alone, so a test that needs them sets them itself.
    void fillAddress() const
    {
        edit("Name")->setText(QStringLiteral("Ada Okafor"));
        edit("Address1")->setText(QStringLiteral("12 Linden Row"));
        edit("City")->setText(QStringLiteral("Easton"));
        edit("ZipCode")->setText(QStringLiteral("21601"));
        edit("Phone")->setText(QStringLiteral("410-555-0142"));
    }
    // The state is typed first, so moving on to the quantity also counts as leaving the state
    // field. The quantity is applied by the closing Return, and the focus ends in EditQty.
    void order(const QString &quantity, const QString &state) const
    {
        typeInto("State", state);
        // With the old text selected, typing replaces it; otherwise 50 would be added to the 1
        // that a new form starts with.
        edit("EditQty")->selectAll();
        typeInto("EditQty", quantity);
        QTest::keyClick(edit("EditQty"), Qt::Key_Return);
    }
    // The print dialog answers Print, with the page going to `file`.
    void printTo(const QString &file)
    {
        // The file name is captured by value because the dialog is answered later, at the click.
        // The hook stays in place, so a second print goes to the same file until printTo is called
        // again.
        platform.onPrintDialog = [file](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        };
    }
};

// One copy costs 35.00 with no discount and no tax, and 2.00 shipping brings it to 37.00.
const QString OneCopy = QStringLiteral("35.00 0.00 35.00 0.00 2.00 37.00");
// 50 copies at 35.00 are 1750.00, less a quarter, 437.50, which leaves 1312.50. Five percent of
// that is 65.625, shown as 65.63, and with 26.50 shipping the total of 1404.625 is shown as
// 1404.63.
const QString FiftyToMaryland = QStringLiteral("1750.00 437.50 1312.50 65.63 26.50 1404.63");

} // namespace

// Qt Test runs each private slot as a test, except that initTestCase runs once before the others
// and a slot ending in _data supplies the rows for the test of the same name. A new test has to be
// declared here to be run.
class TestOrderForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void formShowsOneCopyWithItsListsAndTabOrder();
    void quantityIsAppliedOnEnterAndOnLeaving_data();
    void quantityIsAppliedOnEnterAndOnLeaving();
    void typedSmallLettersBecomeCapitalsAndTaxAtOnce();
    void pastedSmallLettersTaxOnlyAfterLeaving();
    void unknownStateIsClearedOnLeaving();
    void listIsCompletedOnlyAsTypedOrChosen_data();
    void listIsCompletedOnlyAsTypedOrChosen();
    void pricePanelsAreNamedByCaptionAndAnnounceTheirAmount();
    void listsAreNamedByWhatTheyChoose();
    void countryChangeLeavesEveryPrice();
    void fieldLabelFocusesAndSelectsItsField();
    void showingAgainStartsAtOneCopyAndKeepsTheAddress();
    void showingAgainPutsTheFocusOnName_data();
    void showingAgainPutsTheFocusOnName();
    void cancelledDialogPrintsAndShowsNothing();
    void printShowsTheStatusBoxAndAppendsThankYouEachTime();
    void failingPrinterShowsItsErrorAndKeepsTheForm();
    void printoutTakesTheFormAndTheShortDate();
    void printedPdfReadsBackInOrder();
};

// A failure in here stops the whole run, which suits both steps: the later tests rest on the
// accessible interfaces and on the font.
void TestOrderForm::initTestCase()
{
    // Before any form: Qt keeps the first interface it makes for a control.
    InstallAccessibleInterfaces();
    // The printed type must be Arial or its metric twin.
    QVERIFY(QFontInfo(QFont(QStringLiteral("Arial"))).family().contains(QStringLiteral("Arial"))
            || QFontInfo(QFont(QStringLiteral("Arial"))).family().contains(QStringLiteral("Liberation Sans")));
}

void TestOrderForm::formShowsOneCopyWithItsListsAndTabOrder()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Kestrune Order Form"));
    QCOMPARE(f.w->size(), QSize(632, 453));
    QCOMPARE(f.prices(), OneCopy);
    QCOMPARE(f.edit("EditQty")->text(), QStringLiteral("1"));

    QComboBox *state = f.combo("State");
    // The blank entry at index 0 plus 51 codes. Because of that blank, MD at index 21 is the 21st
    // code.
    QCOMPARE(state->count(), 52);
    QCOMPARE(state->itemText(0), QString());
    QCOMPARE(state->itemText(21), QStringLiteral("MD"));
    QCOMPARE(state->currentText(), QString());
    QComboBox *country = f.combo("Country");
    QCOMPARE(country->count(), 49);
    QCOMPARE(country->currentText(), QStringLiteral("USA"));
    QCOMPARE(country->itemText(13), QStringLiteral("Colombia"));
    QCOMPARE(country->itemText(31), QStringLiteral("Israel"));

    const QStringList order{"Address1", "Address2", "City", "State", "ZipCode", "Country",
                            "Phone", "EditQty", "BitBtn1", "BitBtn2"};
    // Name is the starting point and so is missing from the expected list; the first Tab must
    // already land on Address1.
    f.edit("Name")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        // The key is sent to whatever holds the focus now, so each step starts where the form
        // itself put the focus and one wrong stop shows up in the rest of the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // An editable combo box hands the focus to its line edit.
        if (focus && !focus->objectName().size() && focus->parentWidget())
            focus = focus->parentWidget();
        visited << (focus ? focus->objectName() : QString());
    }
    QCOMPARE(visited, order);
}

// The column "field" is what the quantity box must read afterwards and "total" is the amount due.
// No state is entered in these rows, so no tax is included.
void TestOrderForm::quantityIsAppliedOnEnterAndOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("total");
    // Text that gives no quantity of at least 1 is replaced by 1, and the order is priced as one
    // copy. The rows spread this over both ways of applying the field.
    QTest::newRow("empty, Enter") << "" << true << "1" << "37.00";
    QTest::newRow("empty, leaving") << "" << false << "1" << "37.00";
    QTest::newRow("abc") << "abc" << true << "1" << "37.00";
    QTest::newRow("0, leaving") << "0" << false << "1" << "37.00";
    QTest::newRow("-3") << "-3" << true << "1" << "37.00";
    // The leading number counts and the text stays as typed. Three copies are 105.00, less 10.50,
    // plus 3.00 shipping, which makes 97.50.
    QTest::newRow("3 copies kept") << "3 copies" << true << "3 copies" << "97.50";
    // A dollar sign marks a hexadecimal number, so $10 is 16 copies: 560.00, less 84.00, plus 9.50
    // shipping, which makes 485.50.
    QTest::newRow("$10 is 16") << "$10" << false << "$10" << "485.50";
    // The largest 32-bit signed quantity. Its total is far beyond 32 bits, so this row guards the
    // width of the money arithmetic as well as the reading of the text.
    QTest::newRow("largest") << "2147483647" << true << "2147483647" << "57445187558.75";
}

void TestOrderForm::quantityIsAppliedOnEnterAndOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QString, field);
    QFETCH(QString, total);
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QLineEdit *qty = f.edit("EditQty");
    qty->setFocus(Qt::TabFocusReason);
    qty->selectAll();
    // Empties the field by key, so that the rows which type nothing really do apply an empty field
    // and not the initial 1.
    QTest::keyClick(qty, Qt::Key_Delete);
    QTest::keyClicks(qty, typed);
    if (byEnter) {
        QTest::keyClick(qty, Qt::Key_Return);
        QVERIFY(f.w->isVisible()); // Enter presses no button
        // After Enter the whole text is selected, so the next number typed replaces it.
        QCOMPARE(qty->selectedText(), qty->text());
    } else {
        // Nothing is pressed here; losing the focus must be enough to apply the quantity.
        f.leaveTo("Phone");
    }
    QCOMPARE(qty->text(), field);
    QCOMPARE(f.panel("PTotal"), total);
}

void TestOrderForm::typedSmallLettersBecomeCapitalsAndTaxAtOnce()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    // order() moves from State to EditQty, so this first part shows the result after the state has
    // been left. The second part stays inside the field.
    f.order(QStringLiteral("50"), QStringLiteral("md"));
    QCOMPARE(f.combo("State")->currentText(), QStringLiteral("MD"));
    QCOMPARE(f.prices(), FiftyToMaryland);

    // Taxed as soon as the second letter is typed, before leaving the field.
    f.combo("State")->setEditText(QString());
    // Emptying the state takes the tax back to 0.00 while the quantity is still 50. The 65.63
    // below can therefore come from nothing but the two letters typed.
    QCOMPARE(f.panel("PTax"), QStringLiteral("0.00"));
    f.typeInto("State", QStringLiteral("md"));
    QCOMPARE(f.panel("PTax"), QStringLiteral("65.63"));
}

void TestOrderForm::pastedSmallLettersTaxOnlyAfterLeaving()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QComboBox *state = f.combo("State");
    state->setFocus(Qt::TabFocusReason);
    state->lineEdit()->insert(QStringLiteral("md")); // a paste: no key presses
    // Without key presses the letters stay small, and small letters earn no tax. Raising them to
    // capitals is left to the moment the field loses the focus.
    QCOMPARE(state->currentText(), QStringLiteral("md"));
    QCOMPARE(f.panel("PTax"), QStringLiteral("0.00"));
    f.leaveTo("ZipCode");
    QCOMPARE(state->currentText(), QStringLiteral("MD"));
    // Leaving the field must also reprice the order: 5% of 35.00 is 1.75, and 35.00 + 1.75 + 2.00
    // makes 38.75.
    QCOMPARE(f.panel("PTax"), QStringLiteral("1.75"));
    QCOMPARE(f.panel("PTotal"), QStringLiteral("38.75"));
}

void TestOrderForm::unknownStateIsClearedOnLeaving()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    f.typeInto("State", QStringLiteral("xy"));
    // Typed letters become capitals even when they match no state. The check against the list
    // comes later, on leaving, and then empties the field.
    QCOMPARE(f.combo("State")->currentText(), QStringLiteral("XY"));
    f.leaveTo("ZipCode");
    QCOMPARE(f.combo("State")->currentText(), QString());
    QCOMPARE(f.prices(), OneCopy);
}

// Each row types into one of the two lists, may then pick an entry from the opened list, and tells
// what must remain after Tab.
void TestOrderForm::listIsCompletedOnlyAsTypedOrChosen_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // from the opened list, by keys
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tax"); // empty: not the state, the tax stays as it was
    // One letter is no state: not Massachusetts, California, Delaware or
    // Washington because they come first in the list.
    QTest::newRow("m") << "State" << "m" << "" << "" << "0.00";
    QTest::newRow("c") << "State" << "c" << "" << "" << "0.00";
    QTest::newRow("d") << "State" << "d" << "" << "" << "0.00";
    QTest::newRow("w") << "State" << "w" << "" << "" << "0.00";
    QTest::newRow("md typed") << "State" << "md" << "" << "MD" << "1.75";
    QTest::newRow("m, then MD chosen") << "State" << "m" << "MD" << "MD" << "1.75";
    // Massachusetts is a valid choice that is not taxed, so it shows a chosen state being kept
    // without the tax changing.
    QTest::newRow("MA chosen") << "State" << "" << "MA" << "MA" << "0.00";
    // A country is whatever the reader writes: "c" stays "c", not Canada.
    QTest::newRow("country c") << "Country" << "c" << "" << "c" << "";
    QTest::newRow("country c, then Canada chosen") << "Country" << "c" << "Canada" << "Canada" << "";
}

void TestOrderForm::listIsCompletedOnlyAsTypedOrChosen()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(QString, tax);
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    // Keeps the bytes alive in a named variable. constData() points into them, and the pointer is
    // used again for the typing further down.
    const QByteArray name = list.toLatin1();
    QComboBox *combo = f.combo(name.constData());
    f.typeInto(name.constData(), typed);
    if (!chosen.isEmpty()) {
        // Alt+Down opens the list of a combo box from the keyboard. The rows with nothing to
        // choose skip this and go straight on to Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView *view = combo->view();
        // Showing and hiding the list may take some turns of the event loop, so both are polled
        // for instead of being checked once.
        QTRY_VERIFY(view->isVisible());
        // Moves the highlight to the row holding the chosen text; the Return that follows is what
        // makes it the choice.
        view->setCurrentIndex(view->model()->index(combo->findText(chosen), 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }
    // Tab leaves the field, and that is the point at which a lone "m" in State is cleared while a
    // lone "c" in Country is kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Asks the form for its own focus widget, which does not depend on the window being active
    // again after the list has closed. The next stop is ZipCode after State and Phone after
    // Country.
    QCOMPARE(f.w->focusWidget(), f.edit(list == QLatin1String("State") ? "ZipCode" : "Phone"));
    QCOMPARE(combo->currentText(), shown);
    if (!tax.isEmpty())
        QCOMPARE(f.panel("PTax"), tax);
    else
        QCOMPARE(f.prices(), OneCopy);
}

void TestOrderForm::pricePanelsAreNamedByCaptionAndAnnounceTheirAmount()
{
    // The spy is created before the form and collects accessibility events, which the loop below
    // sorts by panel and type.
    AccessibleSpy reader;
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    const std::pair<const char *, QString> panels[] = {
        {"PCost", "Software Cost"}, {"PDiscount", "Discount"}, {"PSubtotal", "Subtotal"},
        {"PTax", "Sales Tax (MD)"}, {"PShipping", "Shipping & Handling"}, {"PTotal", "Total Amount Due"},
    };
    // Drops the events from building and showing the form, so that the lists compared below hold
    // what the order alone caused.
    reader.events.clear();
    // The unknown state is cleared on the way to the quantity, so no tax is due. Two copies take
    // 10% off 70.00, and the other five amounts all differ from those of one copy.
    f.order(QStringLiteral("2"), QStringLiteral("xy")); // 70.00 7.00 63.00 0.00 2.50 65.50
    for (std::size_t i = 0; i < std::size(panels); ++i) {
        const auto &[name, caption] = panels[i];
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child<QLabel>(*f.w, name));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), caption);
        QCOMPARE(a->text(QAccessible::Value), f.panel(name));
        // The panel's name is the failure message, since the line alone would not tell which of
        // the six failed.
        QVERIFY2(a->valueInterface(), name);
        // Each amount that changed is heard once, with its new text; the tax
        // stays 0.00 and says nothing.
        QList<QVariant> heard;
        for (const AccessibleSpy::Event &e : reader.events)
            if (e.object == child<QLabel>(*f.w, name) && e.type == QAccessible::ValueChanged)
                heard << e.value;
        if (QLatin1String(name) == QLatin1String("PTax"))
            QCOMPARE(heard, QList<QVariant>());
        else
            QCOMPARE(heard, QList<QVariant>{f.panel(name)});
    }
    QAccessibleInterface *total = QAccessible::queryAccessibleInterface(child<QLabel>(*f.w, "PTotal"));
    // The value interface gives the amount as a number, 65.5, beside the text 65.50 that is shown.
    QCOMPARE(total->valueInterface()->currentValue().toDouble(), 65.5);
}

// Works with direct setters and accessible actions and needs no keyboard focus, so it does not
// wait for the window to become active.
void TestOrderForm::listsAreNamedByWhatTheyChoose()
{
    Form f;
    f.combo("Country")->setCurrentIndex(2); // Canada
    f.combo("State")->setEditText(QStringLiteral("MD"));
    const auto text = [](QObject *o, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(o)->text(t); };
    const auto name = [&](QObject *o) { return text(o, QAccessible::Name); };
    for (const char *list : {"State", "Country"}) {
        QComboBox *combo = f.combo(list);
        // The list, the typing field that takes the focus, and the drop-down.
        for (QObject *part : {static_cast<QObject *>(combo), static_cast<QObject *>(combo->lineEdit()),
                              static_cast<QObject *>(combo->view())})
            QVERIFY2(name(part) == QLatin1String(list), part->metaObject()->className());
        QCOMPARE(text(combo, QAccessible::Value), combo->currentText());
        // Still a list to a screen reader: its typing field is reached
        // through it, and its action opens and closes the drop-down.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(combo);
        QCOMPARE(a->role(), QAccessible::ComboBox);
        // An editable combo box has two accessible children, its list and its typing field. The
        // typing field is at index 1, and looking it up from either side must give the same
        // answer.
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->child(1)->object(), combo->lineEdit());
        QCOMPARE(a->indexOfChild(a->child(1)), 1);
        QCOMPARE(a->child(1)->parent()->object(), combo);
        // The same action is a toggle: the first call opens the list and the second closes it, so
        // the next combo box starts with no list open.
        a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(combo->view()->isVisible());
        QVERIFY(a->state().expanded);
        a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!combo->view()->isVisible());
    }
    // The accessible names are the words a reader knows, not the object names EditQty and ZipCode.
    QCOMPARE(name(f.edit("EditQty")), QStringLiteral("Quantity"));
    QCOMPARE(name(f.edit("ZipCode")), QStringLiteral("Zip"));
}

void TestOrderForm::countryChangeLeavesEveryPrice()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    // Starts from an order with a discount and tax, so that a country change which dropped or
    // recalculated either would show in the prices.
    f.order(QStringLiteral("50"), QStringLiteral("MD"));
    QComboBox *country = f.combo("Country");
    country->setCurrentIndex(country->findText(QStringLiteral("Canada")));
    QCOMPARE(f.prices(), FiftyToMaryland);
    // Covers the other way of changing the country, free text that is not in the list, followed by
    // leaving the field.
    f.typeInto("Country", QStringLiteral("x"));
    f.leaveTo("Phone");
    QCOMPARE(f.prices(), FiftyToMaryland);
}

void TestOrderForm::fieldLabelFocusesAndSelectsItsField()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    f.fillAddress();
    // Clicking a label moves the focus to its field and selects the text there. The address is
    // filled in beforehand so that there is something to select.
    QTest::mouseClick(child<QLabel>(*f.w, "Label3"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.edit("Address1"));
    QCOMPARE(f.edit("Address1")->selectedText(), QStringLiteral("12 Linden Row"));

    // The quantity's label: leaving the address for it changes nothing else.
    QTest::mouseClick(child<QLabel>(*f.w, "Label8"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.edit("EditQty"));
    QCOMPARE(f.edit("EditQty")->selectedText(), QStringLiteral("1"));
}

void TestOrderForm::showingAgainStartsAtOneCopyAndKeepsTheAddress()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    f.fillAddress();
    f.order(QStringLiteral("7"), QStringLiteral("MD"));
    QCOMPARE(f.panel("PCost"), QStringLiteral("245.00"));
    // show() on the form while it is up is no new showing; Qt 6.8 reports one.
    QShowEvent again;
    QCoreApplication::sendEvent(f.w.get(), &again);
    QCOMPARE(f.edit("EditQty")->text(), QStringLiteral("7"));
    QCOMPARE(f.panel("PCost"), QStringLiteral("245.00"));
    QTest::mouseClick(child(*f.w, "BitBtn1"), Qt::LeftButton); // Done
    QVERIFY(!f.w->isVisible());

    f.w->show();
    QCOMPARE(f.edit("EditQty")->text(), QStringLiteral("1"));
    QCOMPARE(f.prices(), QStringLiteral("35.00 0.00 35.00 1.75 2.00 38.75"));
    QCOMPARE(f.edit("Name")->text(), QStringLiteral("Ada Okafor"));
    QCOMPARE(f.edit("Address1")->text(), QStringLiteral("12 Linden Row"));
    QCOMPARE(f.combo("State")->currentText(), QStringLiteral("MD"));
    QCOMPARE(f.w->pricing().Quantity(), 1);
}

// The second row closes the form with the focus on the button itself, so showing it again has to
// bring the focus back to Name.
void TestOrderForm::showingAgainPutsTheFocusOnName_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("Done clicked") << false;
    QTest::newRow("Done by Tab and Space") << true;
}

void TestOrderForm::showingAgainPutsTheFocusOnName()
{
    QFETCH(bool, byKeys);
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QCOMPARE(QApplication::focusWidget(), f.edit("Name"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ada"));
    QPushButton *done = child(*f.w, "BitBtn1");
    if (byKeys) {
        // Tabs on until the button is reached. This relies on BitBtn1 being in the tab order;
        // without it the loop would not end.
        while (QApplication::focusWidget() != done)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(done, Qt::Key_Space);
    } else {
        QTest::mouseClick(done, Qt::LeftButton);
    }
    QVERIFY(!f.w->isVisible());

    f.w->show();
    f.w->activateWindow();
    // The window has to be active again before the application reports a focus widget for it.
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    QCOMPARE(QApplication::focusWidget(), f.edit("Name"));
    // The first letter typed joins the name; nothing typed is replaced.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
    // "Adam" needs two things: the focus in Name, and the cursor after "Ada" with nothing
    // selected. With the text selected the field would read "m".
    QCOMPARE(f.edit("Name")->text(), QStringLiteral("Adam"));
}

// No Print answer is set up here, so the dialog counts as cancelled. The status box stays hidden,
// its text gains no thanks, and the event processing that goes with a running print is not called.
void TestOrderForm::cancelledDialogPrintsAndShowsNothing()
{
    Form f;
    QTest::mouseClick(child(*f.w, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(f.platform.printDialogs, 1);
    QCOMPARE(child<QLabel>(*f.w, "lblPrintStatus")->text(), QStringLiteral("Printing Order Form"));
    QVERIFY(!child<QFrame>(*f.w, "PrintStatus")->isVisible());
    QVERIFY(f.platform.boxes.isEmpty());
    QCOMPARE(f.platform.pendingEventCalls, 0);
}

void TestOrderForm::printShowsTheStatusBoxAndAppendsThankYouEachTime()
{
    QTemporaryDir dir;
    Form f;
    f.printTo(dir.filePath(QStringLiteral("order.pdf")));
    // Each flag starts at the opposite of what is expected, so the test also fails if the hook is
    // never called.
    bool boxUp = false, shadowUp = false, printEnabled = true;
    // Runs in the middle of printing, when the form lets pending events through. By the time the
    // click returns the box is gone again, so its visibility has to be caught here.
    f.platform.onPendingEvents = [&] {
        boxUp = child<QFrame>(*f.w, "PrintStatus")->isVisible();
        shadowUp = child<QFrame>(*f.w, "PrintShadow")->isVisible();
        printEnabled = child(*f.w, "BitBtn2")->isEnabled();
    };
    QTest::mouseClick(child(*f.w, "BitBtn2"), Qt::LeftButton);
    QVERIFY(boxUp);
    QVERIFY(shadowUp);
    QVERIFY(!printEnabled);
    QVERIFY(!child<QFrame>(*f.w, "PrintStatus")->isVisible());
    QVERIFY(child(*f.w, "BitBtn2")->isEnabled());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("order.pdf"))).size() > 0);

    QTest::mouseClick(child(*f.w, "BitBtn2"), Qt::LeftButton);
    // The thanks are added to the existing text and not written afresh, so two prints leave two of
    // them.
    QCOMPARE(child<QLabel>(*f.w, "lblPrintStatus")->text(),
             QStringLiteral("Printing Order Form\n\nThank You.\n\nThank You."));
    // The shadow is the same size as the box, 3 pixels to the right and 4 down. It is checked
    // after the second print, when the text has grown.
    QCOMPARE(child<QFrame>(*f.w, "PrintShadow")->geometry(),
             child<QFrame>(*f.w, "PrintStatus")->geometry().translated(3, 4));
    QVERIFY(f.platform.boxes.isEmpty());

    // From the keyboard: the focus stays on Print, never in the Name field.
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    child(*f.w, "BitBtn2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child(*f.w, "BitBtn2"), Qt::Key_Space);
    // The button is disabled during printing, and Qt takes the focus from a widget that is
    // disabled. The form therefore has to give it back afterwards.
    QCOMPARE(f.w->focusWidget(), child(*f.w, "BitBtn2"));
}

void TestOrderForm::failingPrinterShowsItsErrorAndKeepsTheForm()
{
    QTemporaryDir dir;
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    f.fillAddress();
    f.order(QStringLiteral("50"), QStringLiteral("MD"));
    // A printer that refuses the job: its file cannot be created.
    f.printTo(dir.filePath(QStringLiteral("missing-folder/order.pdf")));
    // Stays false unless the error box appears while the status box is still up, so it checks the
    // order of the two as well.
    bool boxUpDuringError = false;
    f.platform.onBox = [&](const FakePlatform::Box &) {
        boxUpDuringError = child<QFrame>(*f.w, "PrintStatus")->isVisible();
    };
    QTest::mouseClick(child(*f.w, "BitBtn2"), Qt::LeftButton);

    // One failure gives one box. The status box goes away after it and the button works again, so
    // the reader can retry.
    QCOMPARE(f.platform.boxes.size(), 1);
    QCOMPARE(f.platform.boxes[0].kind, FakePlatform::Box::Error);
    QVERIFY2(f.platform.boxes[0].text.contains(QStringLiteral("could not be written")),
             qPrintable(f.platform.boxes[0].text));
    QVERIFY(boxUpDuringError);
    QVERIFY(!child<QFrame>(*f.w, "PrintStatus")->isVisible());
    QVERIFY(child(*f.w, "BitBtn2")->isEnabled());
    // A failed print resets nothing: the prices, quantity, name and state are still those of the
    // order entered above.
    QCOMPARE(f.prices(), FiftyToMaryland);
    QCOMPARE(f.edit("EditQty")->text(), QStringLiteral("50"));
    QCOMPARE(f.edit("Name")->text(), QStringLiteral("Ada Okafor"));
    QCOMPARE(f.combo("State")->currentText(), QStringLiteral("MD"));
}

void TestOrderForm::printoutTakesTheFormAndTheShortDate()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    // The date and its format come from the platform, so the expected 7/1/99 does not depend on
    // the machine's clock or locale.
    f.platform.date = QDate(1999, 7, 1);
    f.platform.dateFormat = QStringLiteral("M/d/yy");
    f.fillAddress();
    f.order(QStringLiteral("3 copies"), QString());
    // Takes the sheet straight from the form without printing. The quantity is carried twice, as
    // the text typed and as the number read from it, 3.
    const OrderSheet sheet = f.w->Printout();
    QCOMPARE(QString::fromStdString(sheet.date), QStringLiteral("7/1/99"));
    QCOMPARE(QString::fromStdString(sheet.quantityText), QStringLiteral("3 copies"));
    QCOMPARE(sheet.quantity, 3);
    // The panels are numbered from 0 in the order cost, discount, subtotal, tax, shipping, total,
    // so 5 is the total.
    QCOMPARE(QString::fromStdString(sheet.panels[5]), f.panel("PTotal"));
    QCOMPARE(QString::fromStdString(sheet.country), QStringLiteral("USA"));
    QCOMPARE(QString::fromStdString(sheet.sourceTag), QStringLiteral("Tovesk"));
}

void TestOrderForm::printedPdfReadsBackInOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool is not part of Qt, so its absence skips the test and does not fail it.
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    f.platform.date = QDate(1999, 7, 1);
    f.platform.dateFormat = QStringLiteral("M/d/yy");
    f.fillAddress();
    f.edit("Address2")->setText(QStringLiteral("Flat 3"));
    // The state is typed in small letters on purpose: the address line expected below reads
    // "Easton, MD 21601".
    f.order(QStringLiteral("50"), QStringLiteral("md"));
    f.printTo(pdf);
    QTest::mouseClick(child(*f.w, "BitBtn2"), Qt::LeftButton);
    // An error box here would mean that the file was not written, so this is checked before
    // anything tries to read it.
    QVERIFY(f.platform.boxes.isEmpty());

    QProcess reader;
    // The option -layout keeps the text placed as on the page, and the final "-" sends it to
    // standard output, where the process object collects it.
    reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    // The raw text is kept beside the simplified one, because simplified() turns form feeds into
    // blanks and the page check at the end counts them: pdftotext ends each page with one.
    const QString raw = QString::fromUtf8(reader.readAllStandardOutput());
    // Compared with every run of blanks and line breaks as one blank.
    const QString text = raw.simplified();
    // The rights notice is a build setting: its first word stands for it.
    const QString notice = QString::fromUtf8(RightsNoticeSetting).simplified().section(QLatin1Char(' '), 0, 0);
    // Written with single blanks to match the simplified text, and in the order in which the page
    // is read. The amounts are those of FiftyToMaryland.
    const QStringList inOrder{
        "Kestrune", notice, "Email: orders@", "Kestrune v1.3 Order Form", "Date: 7/1/99", "Customer Information:",
        "Ada Okafor", "12 Linden Row", "Flat 3", "Easton, MD 21601", "USA", "Phone: 410-555-0142",
        "Order Information:", "50 Copies of Kestrune @ $35 each", "1750.00", "Discount for multiple copies",
        "437.50", "Subtotal", "1312.50", "Sales Tax MD residents only 5%", "65.63", "Shipping & handling", "26.50",
        "TOTAL AMOUNT DUE (U.S. DOLLARS)", "1404.63", "Thank you for your order.", "Please allow 1 to 2 weeks",
        "Send Payment to:", "Phone: ", "Comments:"};
    // Each search starts after the previous match, which is what checks the order. It also keeps
    // the second "Phone: " from matching the customer's own phone line.
    qsizetype at = 0;
    for (const QString &line : inOrder) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" not found in order in:\n%2").arg(line, text)));
        at = found + line.size();
    }
    // The source tag shares the title's line: text extraction may read it
    // before or after the title.
    QVERIFY(text.contains(QStringLiteral("Tovesk")));
    // One page.
    QCOMPARE(raw.count(QLatin1Char('\f')), 1);
    // The trade mark sign lies outside Latin-1, so finding it shows that such a character survives
    // both the printing and the reading back.
    QVERIFY(raw.contains(QStringLiteral("\u2122")));
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestOrderForm)
#include "tst_orderform.moc"
