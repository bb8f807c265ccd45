#include "shell/TPleaseStandBy.h"

#include "widgets/CentreOnScreen.h"
#include "content/MakerSettings.h"
#include "shell/ShellArt.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"

#include <QFrame>
#include <QLabel>

namespace {

const QColor DarkPanel = Colours::DarkTeal;

QLabel *whiteText(QWidget *parent, const QRect &geometry, const QString &text, int pixelSize)
{
    return PageParts::textLabel(parent, geometry, text, PixelFont(pixelSize, true),
                                Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
}

} // namespace

TPleaseStandBy::TPleaseStandBy(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    setFixedSize(361, 119);
    UseBookPalette(this);
    SetColours(this, Qt::white, Qt::black);

    // A white frame around the dark panel, with a thin black edge so the
    // notice stands out from a white page behind it.
    auto *edge = new QFrame(this);
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge->setLineWidth(1);
    edge->setGeometry(rect());

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(rect().adjusted(8, 8, -8, -8));
    SetColours(panel, DarkPanel, Qt::white);

    Image1 = new QLabel(panel);
    Image1->setPixmap(ProductIconPixmap(64));
    Image1->setGeometry(16, 19, 64, 64);

    Label1 = whiteText(panel, QRect(96, 16, 0, 36), QStringLiteral("Loading Chapter"), 22);
    Label1->resize(Label1->sizeHint().width(), Label1->height());
    ChapterNumber = whiteText(panel, QRect(Label1->geometry().right() + 10, 16, 40, 36), QString(), 22);
    Label2 = whiteText(panel, QRect(96, 58, 230, 28), QStringLiteral("Please stand by..."), 15);

    CentreOnScreen(this);
}
