#include "order/TOrderForm1.h"

#include "content/MakerSettings.h"
#include "order/OneLineValidator.h"
#include "order/QtOrderPrinter.h"
#include "platform/Platform.h"
#include "widgets/SpokenNotice.h"
#include "widgets/CentreOnScreen.h"
#include "widgets/ListName.h"
#include "widgets/Look.h"
#include "widgets/ShowingTracker.h"
#include "platform/ToQt.h"
#include "widgets/ValueLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The form's type: Arial, resolved to its metric twin where Arial is absent.
QFont arial(int pixelSize, bool bold = true)
{
    // Sized in pixels, not points, so the text keeps its proportion to the fixed pixel geometry
    // whatever the screen's resolution setting.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The alignment argument gives the horizontal part; vertical centring is always added. Plain text
// keeps a caption from being read as markup. The parent owns the label, and the geometry is
// relative to that parent.
QLabel *label(QWidget *parent, const QRect &geometry, const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QFrame *panel(QWidget *parent, const QRect &geometry, QFrame::Shadow shadow, const char *name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QLatin1String(name));
    p->setFrameStyle(QFrame::Panel | shadow);
    p->setGeometry(geometry);
    return p;
}

// A grey heading strip inside a box.
QLabel *greyHeading(QWidget *parent, const QRect &geometry, const QString &text, const char *name)
{
    QLabel *l = label(parent, geometry, text, Qt::AlignHCenter);
    l->setObjectName(QLatin1String(name));
    l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetColours(l, Colours::Grey, Qt::white);
    return l;
}


// The Print button's picture: a small desk printer with a sheet coming out.
QIcon printerIcon()
{
    QPixmap pm = SharpPixmap(QSize(28, 28));
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(8, 2, 12, 9); // sheet waiting at the back
    p.setBrush(Colours::Grey);
    p.drawRect(2, 10, 24, 10); // body
    p.setBrush(Colours::Silver);
    p.drawRect(5, 12, 18, 3);
    p.fillRect(20, 16, 3, 2, Colours::Green); // power light
    p.setBrush(Qt::white);
    p.drawRect(7, 18, 14, 8); // printed sheet
    p.drawLine(9, 21, 19, 21);
    p.drawLine(9, 23, 16, 23);
    return QIcon(pm);
}

// Tells eventFilter when an entry is finished and may be normalised or priced. Moving on by Tab,
// by a click or by setFocus counts as leaving.
bool leavesTheField(QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // A drop-down list opening, or another program taking the desktop, is
    // not leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Both tables follow the order of PricePanel, whose values index pricePanels_ and, in Printout,
// the printed panels. Reordering one table alone would put an amount beside the wrong caption.
const char *const PanelNames[PricePanelCount] = {"PCost", "PDiscount", "PSubtotal", "PTax", "PShipping", "PTotal"};
const char *const PanelLabels[PricePanelCount] = {"Software Cost", "Discount", "Subtotal",
                                                   "Sales Tax (MD)", "Shipping & Handling", "Total Amount Due"};

} // namespace

TOrderForm1::TOrderForm1(Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform), showings_(new ShowingTracker(this))
{
    setObjectName(QStringLiteral("OrderForm1"));
    setWindowTitle(QStringLiteral("Kestrune Order Form"));
    setFixedSize(FormWidth, FormHeight);
    UseBookPalette(this);
    setFont(arial(11));

    buildEntryFields();
    buildPriceBox();
    buildInformationBox();
    buildPayeeBox();
    buildButtons();
    buildPrintStatus();
    CentreOnScreen(this);

    // FormCreate
    Country->setCurrentIndex(0);
    InitOrder();
    RecalcAll();
}

void TOrderForm1::buildEntryFields()
{
    const int labelX = 12, fieldX = 86, fieldW = 250, top = 16, step = 28, h = 21;
    // Row 4 lies at 16 + 4 * 28 = 128. The last one, row 7, starts at 212 and ends at 233, clear
    // of the information box that begins at 250.
    const auto rowY = [&](int row) { return top + row * step; };
    const auto edit = [&](const char *name, const QRect &geometry) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(geometry);
        return e;
    };
    const auto combo = [&](const char *name, const QRect &geometry) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        // Enter on a typed entry leaves the list as it was instead of adding the text to it.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setGeometry(geometry);
        c->setMaxVisibleItems(12);
        return c;
    };

    Name = edit("Name", QRect(fieldX, rowY(0), fieldW, h));
    Address1 = edit("Address1", QRect(fieldX, rowY(1), fieldW, h));
    Address2 = edit("Address2", QRect(fieldX, rowY(2), fieldW, h));
    City = edit("City", QRect(fieldX, rowY(3), fieldW, h));
    State = combo("State", QRect(fieldX, rowY(4), 60, h));
    // A string_view need not end in a null character, so its length is passed along; the Country
    // loop does the same.
    for (std::string_view s : StateEntries())
        State->addItem(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    State->lineEdit()->setMaxLength(2);
    // Qt makes the first item added to an empty list the current one, so the text is cleared to
    // leave the state blank until the reader enters it.
    State->setEditText(QString());
    ZipCode = edit("ZipCode", QRect(fieldX + 120, rowY(4), fieldW - 120, h));
    Country = combo("Country", QRect(fieldX, rowY(5), fieldW, h));
    for (std::string_view c : CountryEntries())
        Country->addItem(QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size())));
    // A list's entry counts only as the reader typed or chose it: Qt's
    // inline completion would turn a typed "M" into "MA" when the field is
    // left (a Maryland reader would pay no tax) and a typed "C" into "Canada".
    for (QComboBox *list : {State, Country})
        list->setCompleter(nullptr);
    Phone = edit("Phone", QRect(fieldX, rowY(6), fieldW, h));
    EditQty = edit("EditQty", QRect(fieldX, rowY(7), 70, h));
    EditQty->setText(QStringLiteral("1"));
    // What is typed or pasted stays on the one line the field shows.
    auto *oneLine = new OneLineValidator(this);
    // setValidator does not take ownership, so the one validator can serve all nine fields; the
    // form, its parent, deletes it. The two lists take it on their line edits.
    for (QLineEdit *field : {Name, Address1, Address2, City, State->lineEdit(), ZipCode, Country->lineEdit(), Phone, EditQty})
        field->setValidator(oneLine);

    struct FieldLabel {
        const char *name;
        const char *caption;
        QWidget *field;
        QRect geometry;
    };
    const FieldLabel labels[] = {
        {"lblName", "Name", Name, QRect(labelX, rowY(0), 70, h)},
        {"Label3", "Address1", Address1, QRect(labelX, rowY(1), 70, h)},
        {"Label2", "Address2", Address2, QRect(labelX, rowY(2), 70, h)},
        {"Label4", "City", City, QRect(labelX, rowY(3), 70, h)},
        {"Label1", "State", State, QRect(labelX, rowY(4), 70, h)},
        {"Label5", "Zip", ZipCode, QRect(fieldX + 78, rowY(4), 36, h)},
        {"Label6", "Country", Country, QRect(labelX, rowY(5), 70, h)},
        {"Label7", "Phone", Phone, QRect(labelX, rowY(6), 70, h)},
        {"Label8", "Quantity", EditQty, QRect(labelX, rowY(7), 70, h)},
    };
    // Each caption acts as a click target for its field. The pair stored in fieldLabels_ is what
    // eventFilter looks up when the mouse button is released over the label.
    for (const FieldLabel &f : labels) {
        QLabel *l = label(this, f.geometry, QString::fromLatin1(f.caption));
        l->setObjectName(QLatin1String(f.name));
        l->setBuddy(f.field);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        fieldLabels_.append({l, f.field});
    }

    // A list is named by what it chooses, never by the entry it shows.
    NameList(State, QStringLiteral("State"));
    NameList(Country, QStringLiteral("Country"));

    // An editable combo box is the focus proxy of its own line edit, so key and focus events can
    // be caught on the box itself.
    State->installEventFilter(this);
    Country->installEventFilter(this);
    EditQty->installEventFilter(this);
    // Connected after the lists are filled. Filling them changes the edit text, and a
    // recalculation at that point would reach for price panels that buildPriceBox has not made
    // yet.
    connect(State, &QComboBox::editTextChanged, this, [this] { RecalcTax(); }); // StateChange
    connect(Country, &QComboBox::editTextChanged, this, [this] { RecalcShipping(); }); // CountryChange

    // setTabOrder links one pair at a time, so the chain is built from neighbours; buildButtons
    // carries it on from EditQty to the two buttons.
    QWidget *order[] = {Name, Address1, Address2, City, State, ZipCode, Country, Phone, EditQty};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TOrderForm1::buildPriceBox()
{
    QFrame *Panel2 = panel(this, QRect(350, 8, 274, 262), QFrame::Raised, "Panel2");
    greyHeading(Panel2, QRect(6, 6, 262, 20), QStringLiteral("Quantity Discounts"), "Panel3");
    struct Cell {
        const char *name;
        const char *text;
        QRect geometry;
    };
    const Cell cells[] = {
        {"Panel4", "2 to 4         10%", QRect(6, 28, 130, 20)},
        {"Panel5", "5 to 24       15%", QRect(138, 28, 130, 20)},
        {"Panel6", "25 to 49      20%", QRect(6, 50, 130, 20)},
        {"Panel7", "50 +            25%", QRect(138, 50, 130, 20)},
    };
    for (const Cell &c : cells) {
        QLabel *l = label(Panel2, c.geometry, QString::fromLatin1(c.text), Qt::AlignHCenter);
        l->setObjectName(QLatin1String(c.name));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    invoiceHeading_ = greyHeading(Panel2, QRect(6, 80, 262, 20), QStringLiteral("Invoice Information"), "Panel10");
    for (int i = 0; i < PricePanelCount; ++i) {
        const int y = 108 + 25 * i;
        QLabel *caption = label(Panel2, QRect(10, y, 148, 21), QString::fromLatin1(PanelLabels[i]));
        auto *value = new ValueLabel(QString::fromLatin1(PanelLabels[i]), Panel2);
        // Caption and figure are one line, read within the heading's name.
        caption->setBuddy(value);
        value->setGeometry(160, y, 106, 21);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QLatin1String(PanelNames[i]));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setIndent(5);
        SetColours(value, Qt::white, Qt::black);
        pricePanels_[i] = value;
    }
}

void TOrderForm1::buildInformationBox()
{
    QFrame *Panel1 = panel(this, QRect(8, 250, 334, 194), QFrame::Raised, "Panel1");
    QLabel *company = label(Panel1, QRect(4, 8, 326, 34), QStringLiteral(QUILLAMY_MAKER_NAME), Qt::AlignHCenter);
    company->setFont(arial(28));
    SetInk(company, Colours::Navy);
    QLabel *phone = label(Panel1, QRect(8, 50, 318, 40),
                          QStringLiteral("To order by phone call ") + QString::fromUtf8(MakerPhoneSetting)
                              + QStringLiteral(" Mon-Sat 8am-5pm EST"),
                          Qt::AlignHCenter);
    // The sentence may be longer than the 318 pixels of the label, whose height of 40 leaves room
    // for it to wrap.
    phone->setWordWrap(true);
    // Not made with label(), which sets plain text: the underlined words need rich text.
    auto *note = new QLabel(Panel1);
    note->setGeometry(12, 96, 310, 90);
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    note->setFont(arial(11, false));
    note->setText(QStringLiteral("We accept all major credit cards.  Orders paid by card are shipped the "
                                 "<u>next day</u>.  Overnight delivery is available at extra cost."));
}

void TOrderForm1::buildPayeeBox()
{
    QFrame *Panel8 = panel(this, QRect(350, 276, 274, 104), QFrame::Raised, "Panel8");
    label(Panel8, QRect(8, 6, 258, 20), QStringLiteral("Please make checks payable to:"));
    // The settings that Maker() hands to the printout, so screen and paper name the same payee.
    // The lines sit at y 32, 53 and 74.
    const char *lines[] = {PayeeNameSetting, PayeeStreetSetting, PayeeCityLineSetting};
    for (int i = 0; i < 3; ++i)
        label(Panel8, QRect(4, 32 + 21 * i, 266, 20), QString::fromUtf8(lines[i]), Qt::AlignHCenter);
}

void TOrderForm1::buildButtons()
{
    BitBtn1 = new QPushButton(QStringLiteral("Done"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(350, 396, 126, 44);
    BitBtn2 = new QPushButton(printerIcon(), QStringLiteral("Print"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setIconSize(QSize(28, 28));
    BitBtn2->setGeometry(498, 396, 126, 44);
    // Enter in the quantity field applies the quantity; it must not also
    // press a button of the form.
    for (QPushButton *b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Needs EditQty to exist already, so buildEntryFields has to run first.
    setTabOrder(EditQty, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TOrderForm1::BitBtn2Click);
}

void TOrderForm1::buildPrintStatus()
{
    const QRect box(181, 150, 270, 112);
    // Made before the box, so it lies beneath it, and shifted 3 right and 4 down so that a dark
    // edge shows on two sides.
    PrintShadow = new QFrame(this);
    PrintShadow->setObjectName(QStringLiteral("PrintShadow"));
    PrintShadow->setGeometry(box.translated(3, 4));
    SetColours(PrintShadow, Qt::black, Qt::black);

    PrintStatus = new QFrame(this);
    PrintStatus->setObjectName(QStringLiteral("PrintStatus"));
    PrintStatus->setGeometry(box);
    PrintStatus->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetColours(PrintStatus, Qt::white, Qt::black);

    PrintStatusTitle = label(PrintStatus, QRect(1, 1, box.width() - 2, 22), QStringLiteral("Print Status"));
    PrintStatusTitle->setObjectName(QStringLiteral("PrintStatusTitle"));
    PrintStatusTitle->setIndent(6);
    SetColours(PrintStatusTitle, Colours::Navy, Qt::white);

    // One line tall: the thank-you lines appended by each print stay out of view.
    lblPrintStatus = new QLabel(QStringLiteral("Printing Order Form"), PrintStatus);
    lblPrintStatus->setObjectName(QStringLiteral("lblPrintStatus"));
    lblPrintStatus->setTextFormat(Qt::PlainText);
    lblPrintStatus->setGeometry(8, 44, box.width() - 16, 18);
    lblPrintStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrintStatus->setFont(arial(13));

    QLabel *Label25 = label(PrintStatus, QRect(8, 84, box.width() - 20, 18), QStringLiteral("Thank You !"),
                            Qt::AlignRight);
    Label25->setObjectName(QStringLiteral("Label25"));

    // Both are children of the form and would appear with it; BitBtn2Click shows them for the
    // length of a print job.
    PrintShadow->hide();
    PrintStatus->hide();
}

void TOrderForm1::InitOrder()
{
    pricing_.InitOrder();
    EditQty->setText(ToQt(PlainIntText(pricing_.Quantity())));
}

void TOrderForm1::showPrices()
{
    QStringList changed;
    for (int i = 0; i < PricePanelCount; ++i) {
        const QString text = ToQt(pricing_.panelText(static_cast<PricePanel>(i)));
        if (text == pricePanels_[i]->text())
            continue;
        pricePanels_[i]->setValue(text);
        changed << pricePanels_[i]->caption() + QStringLiteral(" ") + text;
    }
    // A screen reader reads the form's loose lines as it opens, but not a
    // caption with its figure: the box's heading carries every price.
    QStringList prices;
    for (const ValueLabel *panel : pricePanels_)
        prices << panel->caption() + QStringLiteral(" ") + panel->text();
    invoiceHeading_->setAccessibleName(invoiceHeading_->text() + QStringLiteral(": ")
                                       + prices.join(QStringLiteral(", ")));
    // A screen reader that reads a dialog's description in the place of its
    // loose lines (Orca 48) hears the prices as the form opens too; one that
    // reads the lines (Orca 43) reads them from the heading.
    setAccessibleDescription(invoiceHeading_->accessibleName());
    // The prices change away from the field being typed in: the reader
    // hears the new ones.
    if (!changed.isEmpty())
        SpokenNotice::say(this, changed.join(QStringLiteral(", ")));
}

void TOrderForm1::RecalcAll()
{
    pricing_.RecalcAll(State->currentText().toStdString());
    showPrices();
}

// Runs on each change of the State text, so a half-typed entry such as "M" is priced too;
// StateExit prices the final one.
void TOrderForm1::RecalcTax()
{
    pricing_.RecalcTax(State->currentText().toStdString());
    showPrices();
}

void TOrderForm1::RecalcShipping()
{
    pricing_.RecalcShipping();
    showPrices();
}

// The one place where typed text becomes the quantity used for prices. Until it runs, pricing_
// keeps the earlier quantity whatever the field shows. An entry that ReadQuantity marks for reset
// is replaced by "1", and the new quantity has to be stored before RecalcAll uses it.
void TOrderForm1::ApplyQuantity()
{
    const QuantityReading reading = ReadQuantity(EditQty->text().toStdString());
    if (reading.resetText)
        EditQty->setText(QStringLiteral("1"));
    pricing_.setQuantity(reading.quantity);
    RecalcAll();
}

void TOrderForm1::StateExit()
{
    const QString normalised = ToQt(NormaliseState(State->currentText().toStdString()));
    // Written back only when it differs. That change already recalculates the tax through
    // editTextChanged; the call below covers an entry left as it was.
    if (normalised != State->currentText())
        State->setEditText(normalised);
    RecalcTax();
}

// Watches State, Country, EditQty and the field captions. Returning true swallows the event;
// whatever is not swallowed goes on to the base class, so the widgets still see their own key and
// focus events.
bool TOrderForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == State && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() == 1 && text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')) {
            // A typed "m" is sent again as "M" and the original is swallowed. The new event passes
            // through this filter too, but its text is no longer between a and z, so it is not
            // replaced a second time. sendEvent delivers before it returns, so the event can live
            // on the stack.
            QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat(),
                              static_cast<quint16>(key->count()));
            QCoreApplication::sendEvent(State, &capital);
            return true;
        }
    } else if (watched == EditQty && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // The key is not swallowed. Selecting the text lets the next digit typed replace the
            // quantity just applied.
            ApplyQuantity();
            EditQty->selectAll();
        }
    } else if (leavesTheField(event)) {
        if (watched == State)
            StateExit();
        else if (watched == EditQty)
            ApplyQuantity();
        else if (watched == Country)
            RecalcShipping();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The boxes and EditQty are watched as well; a release over one of them matches no caption
        // and passes through.
        for (const auto &[l, field] : fieldLabels_) {
            if (watched != l)
                continue;
            // Taking the focus makes the field being left lose it first, so a quantity or state
            // typed there is applied before the new field is selected.
            field->setFocus(Qt::MouseFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(field))
                edit->selectAll();
            else if (auto *combo = qobject_cast<QComboBox *>(field))
                combo->lineEdit()->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOrderForm1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!showings_->IsNewShowing(event))
        return;
    // FormActivate: every showing starts at one copy; the address stays.
    InitOrder();
    RecalcAll();
    // ...and in Name, whatever had the focus when the form last closed, so
    // the reader's first typed letter is not lost on Done.
    Name->end(false);
    Name->setFocus(Qt::OtherFocusReason);
}

// Filled by position in the order of MakerTexts' members. All of them are strings, so two swapped
// entries would still compile and print in each other's place.
MakerTexts TOrderForm1::Maker()
{
    return {RightsNoticeSetting, ContactEmailSetting, PayeeNameSetting,
            PayeeStreetSetting,  PayeeCityLineSetting, MakerPhoneSetting};
}

// A snapshot of the form as UTF-8 strings. The quantity goes in twice: the text as it stands in
// the field and the number last applied to pricing_.
OrderSheet TOrderForm1::Printout() const
{
    OrderSheet s;
    s.name = Name->text().toStdString();
    s.address1 = Address1->text().toStdString();
    s.address2 = Address2->text().toStdString();
    s.city = City->text().toStdString();
    s.state = State->currentText().toStdString();
    s.zipCode = ZipCode->text().toStdString();
    s.country = Country->currentText().toStdString();
    s.phone = Phone->text().toStdString();
    s.quantityText = EditQty->text().toStdString();
    s.quantity = pricing_.Quantity();
    // panels holds six strings, so PricePanelCount must not exceed that.
    for (int i = 0; i < PricePanelCount; ++i)
        s.panels[static_cast<std::size_t>(i)] = pricePanels_[i]->text().toStdString();
    s.sourceTag = OrderPricing::SourceTag;
    s.date = platform_.today().toString(platform_.shortDateFormat()).toStdString();
    return s;
}

void TOrderForm1::BitBtn2Click()
{
    RecalcAll();
    if (!platform_.choosePrinter(this, QString::fromLatin1(OrderJobTitle)))
        return;
    // Disabling the focused Print button would pass the focus on to Name;
    // it comes back to Print when the job is done.
    const bool printHadFocus = ReleaseFocus(BitBtn2);
    BitBtn2->setEnabled(false);
    lblPrintStatus->setText(lblPrintStatus->text() + QStringLiteral("\n\nThank You."));
    PrintShadow->show();
    PrintStatus->show();
    PrintShadow->raise();
    PrintStatus->raise();
    // The job runs without returning to the event loop: paint the box now.
    PrintStatusTitle->repaint();
    lblPrintStatus->repaint();
    const PrintOutcome outcome = PrintOrderFormOn(platform_.printer(), platform_, Printout(), Maker());
    if (outcome.failed())
        platform_.errorBox(this, ToQt(outcome.reason));
    else if (!outcome.notice.empty())
        platform_.informationBox(this, QStringLiteral("Information"), ToQt(outcome.notice));
    platform_.processPendingEvents();
    PrintShadow->hide();
    PrintStatus->hide();
    BitBtn2->setEnabled(true);
    if (printHadFocus)
        BitBtn2->setFocus(Qt::OtherFocusReason);
}
