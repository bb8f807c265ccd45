#include "shell/TStaleDate.h"

#include "widgets/CentreOnScreen.h"
#include "content/MakerSettings.h"
#include "platform/Screen.h"
#include "shell/ShellArt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using Colours::Maroon;
const QColor HeadingBand = Colours::Navy;

// The letter's lines wrap and stand centred unless told otherwise.
QLabel *letterLine(QWidget *parent, const QRect &geometry, const QString &text, const QFont &font,
                   Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter)
{
    QLabel *label = PageParts::textLabel(parent, geometry, text, font, alignment);
    // Wrapping happens inside the fixed rectangle, which does not grow, so a longer setting must
    // still fit the height its caller gives.
    label->setWordWrap(true);
    return label;
}

} // namespace

TStaleDate::TStaleDate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    setFixedSize(426, 264);
    UseBookPalette(this);

    Label1 = letterLine(this, QRect(8, 8, 410, 28), QStringLiteral("Special Message From " QUILLAMY_MAKER_NAME),
                       PixelFont(16, true));
    Label1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetColours(Label1, HeadingBand, Qt::white);

    Label2 = letterLine(this, QRect(16, 42, 394, 34),
                       QStringLiteral("This software is over a year old and has probably been updated.  "
                                      "Please visit our website at"),
                       PixelFont(12));
    Label3 = letterLine(this, QRect(16, 76, 394, 18), QString::fromUtf8(WebAddressSetting), PixelFont(13, true));
    SetInk(Label3, Maroon);
    Label4 = letterLine(this, QRect(16, 94, 394, 18), QStringLiteral("and download the latest copy of this software."),
                       PixelFont(12));
    Label5 = letterLine(this, QRect(16, 118, 394, 46), QString::fromUtf8(ReminderNoteSetting), PixelFont(12));

    Image1 = new QLabel(this);
    Image1->setPixmap(ProductIconPixmap(48));
    Image1->setGeometry(24, 184, 48, 48);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Label6 = letterLine(this, QRect(88, 174, 220, 18), QStringLiteral("Sincerely,"), PixelFont(12), left);
    Label7 = letterLine(this, QRect(88, 196, 220, 18), QString::fromUtf8(SignatureSetting), PixelFont(12, true), left);
    Label8 = letterLine(this, QRect(88, 214, 220, 18), QStringLiteral(QUILLAMY_MAKER_NAME), PixelFont(12), left);

    // A screen reader reads a dialog's unlabelled lines of three words or
    // more as it opens, so the web address and the signature lines would be
    // left out: the letter's first line and its closing carry the short
    // lines in their accessible names, and the short lines, as their
    // labels, are passed by.
    Label2->setAccessibleName(Label2->text().simplified() + QStringLiteral(" ") + Label3->text() + QStringLiteral(" ")
                              + Label4->text());
    Label6->setAccessibleName(Label6->text() + QStringLiteral(" ") + Label7->text() + QStringLiteral(", ")
                              + Label8->text());
    for (QLabel *part : {Label3, Label4})
        PageParts::readWithin(part, Label2);
    for (QLabel *part : {Label7, Label8})
        PageParts::readWithin(part, Label6);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setFont(PixelFont(12, true));
    Button1->setGeometry(326, 222, 84, 28);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TStaleDate::Button1Click);
    Button1->installEventFilter(this);
    installEventFilter(this);

    CentreOnScreen(this);
}

void TStaleDate::showEvent(QShowEvent *event)
{
    closedByKeys_ = false;
    QDialog::showEvent(event);
}

void TStaleDate::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Kept for its next showing, it needs no window on the screen meanwhile:
    // its native window and the buffer drawn for it (half a megabyte) go
    // once the screen reader has answered for the key that closed it, and
    // come back when it shows.
    QTimer::singleShot(KeyAnswerMs, this, [this] {
        if (!isVisible())
            destroy();
    });
}

bool TStaleDate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        closedByKeys_ = true;
    else if (event->type() == QEvent::MouseButtonPress)
        closedByKeys_ = false;
    return QDialog::eventFilter(watched, event);
}
