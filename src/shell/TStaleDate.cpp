#include "shell/TStaleDate.h"

#include "widgets/CentreOnScreen.h"
#include "content/MakerSettings.h"
#include "shell/ShellArt.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor HeadingBand(0x00, 0x00, 0x80);

QLabel *textLabel(QWidget *parent, const QRect &geometry, const QString &text, const QFont &font,
                  Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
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
    SetColours(this, Silver, Qt::black);

    Label1 = textLabel(this, QRect(8, 8, 410, 28), QStringLiteral("Special Message From " QUILLAMY_MAKER_NAME),
                       PixelFont(16, true));
    Label1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SetColours(Label1, HeadingBand, Qt::white);

    Label2 = textLabel(this, QRect(16, 42, 394, 34),
                       QStringLiteral("This software is over a year old and has probably been updated.  "
                                      "Please visit our website at"),
                       PixelFont(12));
    Label3 = textLabel(this, QRect(16, 76, 394, 18), QString::fromUtf8(WebAddressSetting), PixelFont(13, true));
    QPalette maroon = Label3->palette();
    maroon.setColor(QPalette::WindowText, Maroon);
    Label3->setPalette(maroon);
    Label4 = textLabel(this, QRect(16, 94, 394, 18), QStringLiteral("and download the latest copy of this software."),
                       PixelFont(12));
    Label5 = textLabel(this, QRect(16, 118, 394, 46), QString::fromUtf8(ReminderNoteSetting), PixelFont(12));

    Image1 = new QLabel(this);
    Image1->setPixmap(ProductIconPixmap(48));
    Image1->setGeometry(24, 184, 48, 48);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    Label6 = textLabel(this, QRect(88, 174, 220, 18), QStringLiteral("Sincerely,"), PixelFont(12), left);
    Label7 = textLabel(this, QRect(88, 196, 220, 18), QString::fromUtf8(SignatureSetting), PixelFont(12, true), left);
    Label8 = textLabel(this, QRect(88, 214, 220, 18), QStringLiteral(QUILLAMY_MAKER_NAME), PixelFont(12), left);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setFont(PixelFont(12, true));
    Button1->setGeometry(326, 222, 84, 28);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TStaleDate::Button1Click);

    CentreOnScreen(this);
}
