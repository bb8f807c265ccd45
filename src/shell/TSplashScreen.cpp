#include "shell/TSplashScreen.h"

#include "widgets/CentreOnScreen.h"
#include "content/MakerSettings.h"
#include "shell/ShellArt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"

#include <QFrame>
#include <QLabel>

using PageParts::textLabel;

namespace {


} // namespace

TSplashScreen::TSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    setFixedSize(306, 113);
    UseBookPalette(this);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(rect());

    Image1 = new QLabel(panel);
    Image1->setPixmap(ProductIconPixmap(64));
    Image1->setGeometry(14, 14, 64, 64);

    Label1 = textLabel(panel, QRect(92, 10, 204, 44), QStringLiteral(QUILLAMY_PRODUCT_NAME), PixelFont(34, true));
    Label2 = textLabel(panel, QRect(92, 60, 204, 18), QString::fromUtf8(NoticeLine1Setting), PixelFont(11, true));
    Label3 = textLabel(panel, QRect(92, 80, 204, 18), QString::fromUtf8(NoticeLine2Setting), PixelFont(11, true));

    CentreOnScreen(this);
}
