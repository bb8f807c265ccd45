#include "chapters/TChapter_009.h"

#include "content/MakerSettings.h"
#include "platform/Platform.h"
#include "widgets/SpokenNotice.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/PictureButton.h"

#include <QTextDocumentFragment>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStackedWidget>

#include <array>
#include <functional>

using PageParts::svgPicture;
using PageParts::textLabel;

namespace {

// The pictured window, and the eight parts of it that describe themselves.
const QRect Image1Rect(11, 22, 292, 218);

struct HotSpotArea {
    QRect rect; // on the page
    const char *heading;
    const char *part; // what it covers in the picture
};

const std::array<HotSpotArea, TChapter_009::HotSpotCount> HotSpots = {{
    {QRect(16, 39, 57, 25), "Start Month", "the start month and year boxes"},
    {QRect(80, 39, 97, 25), "Payoff Strategy", "the payoff strategy box"},
    {QRect(184, 39, 49, 25), "Pledge Money", "the pledge money button"},
    {QRect(240, 39, 57, 25), "Repayment Plan", "the repayment plan box"},
    {QRect(18, 71, 241, 97), "Creditor Information Panel", "the list of debts with its totals"},
    {QRect(264, 71, 33, 89), "Data Entry Buttons", "the column of six buttons beside the list"},
    {QRect(32, 175, 105, 49), "Debt Analysis Button", "the debt analysis box"},
    {QRect(176, 175, 105, 49), "Debt Reduction Button", "the debt reduction box"},
}};

// The page area is shared with the phone-order strip under it.
const int NotebookHeight = 300;
const QRect Notebook2Rect(314, 8, 300, 284);
const QString PhoneLead = QStringLiteral("To order by phone call ");
const QString MovedText =
    QStringLiteral("We have moved!  Please visit our website for our current phone number!");

// An invisible area over the picture. The pointer resting on it, or the
// keyboard focus reaching it, turns the description; the arrow keys move
// to the neighbouring spot. It is a button to a screen reader and to the
// keys: pressing it (a click, Space, Enter, the reader's press action)
// turns the description too, and Enter presses the spot rather than Next
// Page. Only a focused spot draws anything: a black and a white ring just
// inside it, and once the keys are used the book's focus mark inside those,
// each of its pixels read against the picture's pixel beside it.
class HotSpot : public QAbstractButton {
public:
    HotSpot(int n, std::function<void(int)> turn, std::function<void(int, int)> step, const QLabel *picture,
            QWidget *parent)
        : QAbstractButton(parent), n_(n), turn_(std::move(turn)), step_(std::move(step)), picture_(picture)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QAbstractButton::clicked, this, [this] { turn_(n_); });
    }

protected:
    void mouseMoveEvent(QMouseEvent *) override { turn_(n_); }
    void focusInEvent(QFocusEvent *event) override
    {
        QAbstractButton::focusInEvent(event);
        turn_(n_);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QAbstractButton::focusOutEvent(event);
        update();
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: step_(n_, +1); break;
        case Qt::Key_Left:
        case Qt::Key_Up: step_(n_, -1); break;
        default: QAbstractButton::keyPressEvent(event); return;
        }
        event->accept();
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter p(this);
        if (KeyboardFocusShown(this)) {
            const QImage image = picture_->pixmap().toImage();
            const qreal ratio = image.devicePixelRatio();
            // Inside the frame the picture draws at a part's edge.
            DrawFocusMarkOver(p, rect().adjusted(2, 2, -2, -2), [&](const QPoint &at) {
                const QPoint inPicture = ((pos() + at - picture_->pos()) * ratio);
                return image.rect().contains(inPicture) ? image.pixelColor(inPicture) : QColor(Qt::white);
            });
            return;
        }
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(Qt::white);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    int n_;
    std::function<void(int)> turn_;
    std::function<void(int, int)> step_;
    const QLabel *picture_;
};

} // namespace

ChapterPlan TChapter_009::Plan()
{
    ChapterPlan plan;
    plan.number = 9;
    plan.title = QStringLiteral(" A Computer Based Rapid Debt Program");
    plan.colour = QColor(0x00, 0x00, 0x40);
    plan.hasNextChapter = false;
    plan.hasWebPanel = false;
    plan.order = ChapterPlan::Order::NumberFirst;
    plan.repaintNavOnActivate = true;
    plan.pages = PlainPages(0, 3);
    return plan;
}

QRect TChapter_009::HotSpotRect(int n) { return HotSpots.at(static_cast<std::size_t>(n - 1)).rect; }

QString TChapter_009::HotSpotHeading(int n)
{
    return QString::fromLatin1(HotSpots.at(static_cast<std::size_t>(n - 1)).heading);
}

TChapter_009::TChapter_009(Platform &platform, const ChapterServices &services, QWidget *parent)
    : ChapterFrame(Plan(), platform, parent), services_(services)
{
    // Panel1 is the white ground of the page area: the pages above, the
    // phone-order line and Order below them on every page.
    Panel1 = addWhitePanel(this, Notebook1->geometry());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Notebook1->setParent(Panel1);
    Notebook1->setGeometry(1, 1, Panel1->width() - 2, NotebookHeight);
    Notebook1->show();

    buildOverview(Page(0));
    buildMainScreen(Page(1));
    buildQuotations(Page(2));
    buildOrderStrip();
    buildFixedLines();

    // A move over the white ground itself brings back the general
    // description; moves over a page's own content change nothing.
    for (QWidget *w : {Panel1, static_cast<QWidget *>(Notebook1), static_cast<QWidget *>(Notebook2)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    QList<QWidget *> pages{Page(0), Page(1), Page(2)};
    for (int k = 0; k < Notebook2->count(); ++k)
        pages << Notebook2->widget(k);
    for (QWidget *page : pages) {
        page->setMouseTracking(true);
        page->installEventFilter(this);
    }
}

void TChapter_009::buildOverview(QWidget *page)
{
    addProse(page, QRect(16, 12, 352, 280), QStringLiteral(":/content/chapter9/overview.html"));
    auto *Image2 = svgPicture(page, QRect(384, 24, 220, 100), QStringLiteral(":/content/chapter9/logo.svg"),
                              QStringLiteral("The Kestrune logo"));
    Image2->setObjectName(QStringLiteral("Image2"));

    // The price tag in green over a black copy of itself.
    const QRect tag(384, 140, 220, 44);
    auto *shadow = textLabel(page, tag.translated(3, 3), QStringLiteral("$37.00"), 36, true, Qt::black);
    shadow->setAlignment(Qt::AlignCenter);
    auto *price = textLabel(page, tag, QStringLiteral("$37.00"), 36, true, Colours::Green);
    price->setObjectName(QStringLiteral("PriceTag"));
    price->setAlignment(Qt::AlignCenter);
    auto *note = textLabel(page, QRect(384, 190, 220, 36), QStringLiteral("one copy, shipping included"), 12,
                           false);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TChapter_009::buildMainScreen(QWidget *page)
{
    auto *title = textLabel(page, QRect(Image1Rect.left(), 0, Image1Rect.width(), 20),
                            QStringLiteral("Kestrune Main Screen"), 16, true, Colours::Maroon);
    title->setAlignment(Qt::AlignCenter);
    auto *Image1 = svgPicture(page, Image1Rect, QStringLiteral(":/content/chapter9/mainscreen.svg"),
                              QStringLiteral("Kestrune's main screen"));
    Image1->setObjectName(QStringLiteral("Image1"));
    auto *hint = textLabel(page, QRect(Image1Rect.left(), Image1Rect.bottom() + 6, Image1Rect.width(), 36),
                           QStringLiteral("Move the mouse pointer over the screen for a detailed description"), 12,
                           true);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Notebook2 = innerStack(Stack::Notebook2, page);
    Notebook2->setGeometry(Notebook2Rect);
    for (int k = 0; k <= HotSpotCount; ++k) {
        QWidget *description = addInnerPage(Notebook2);
        const QString prose = QStringLiteral(":/content/chapter9/describe%1.html").arg(k);
        if (k == 0) {
            addProse(description, QRect(6, 4, Notebook2Rect.width() - 12, Notebook2Rect.height() - 8), prose);
            continue;
        }
        auto *heading = textLabel(description, QRect(6, 2, Notebook2Rect.width() - 12, 24), HotSpotHeading(k), 16,
                                  true, Colours::Maroon);
        heading->setObjectName(QStringLiteral("Heading%1").arg(k));
        addProse(description, QRect(6, 30, Notebook2Rect.width() - 12, Notebook2Rect.height() - 34), prose);
    }

    const auto turn = [this](int n) { PaintBoxMouseMove(n); };
    const auto step = [this](int n, int delta) {
        const int next = (n - 1 + delta + HotSpotCount) % HotSpotCount;
        hotSpots_.at(next)->setFocus(Qt::TabFocusReason);
    };
    for (int n = 1; n <= HotSpotCount; ++n) {
        auto *spot = new HotSpot(n, turn, step, Image1, page);
        spot->setObjectName(QStringLiteral("PaintBox%1").arg(n));
        spot->setGeometry(HotSpotRect(n));
        spot->setAccessibleName(HotSpotHeading(n));
        spot->setAccessibleDescription(QString::fromLatin1(HotSpots[static_cast<std::size_t>(n - 1)].part));
        // Space shows the panel beside the picture, away from the focus.
        connect(spot, &QAbstractButton::clicked, this, [this, n] { SpokenNotice::say(this, detailText(n)); });
        spot->raise();
        hotSpots_.append(spot);
    }
}

void TChapter_009::buildQuotations(QWidget *page)
{
    PageParts::heading(page, QStringLiteral("What People Say About Kestrune"), 8);
    addProse(page, QRect(48, 44, 526, 250), QStringLiteral(":/content/chapter9/page3.html"));
}

void TChapter_009::buildOrderStrip()
{
    const int y = NotebookHeight + 12;
    const int width = Panel1->width() - 108 - 14 - 8;
    // One size for the phone line and the notice that replaces it: the
    // largest at which both fit beside Order.
    QFont font = PixelFont(14, true);
    const QString phoneLine = PhoneLead + QString::fromUtf8(MakerPhoneSetting);
    const auto fits = [&] {
        const QFontMetrics m(font);
        return m.horizontalAdvance(MovedText) <= width && m.horizontalAdvance(phoneLine) <= width;
    };
    while (font.pixelSize() > 9 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    Label1 = textLabel(Panel1, QRect(14, y, width, 22), phoneLine, 14, true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(font);
    const int numberX = Label1->x() + QFontMetrics(font).horizontalAdvance(PhoneLead);
    Label2 = textLabel(Panel1, QRect(numberX, y, 200, 22), QString::fromUtf8(MakerPhoneSetting), 14, true,
                       Colours::Maroon);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(font);
    Label2->setAutoFillBackground(false);

    auto *Button1 = new PictureButton(QStringLiteral("Order"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Panel1->width() - 108, NotebookHeight + 8, 91, 29);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TChapter_009::Button1Click);
}

void TChapter_009::buildFixedLines()
{
    const auto line = [this](int y, const QString &html, const char *name) {
        auto *l = PageParts::richText(this, QRect(22, y, 600, 20), html, PixelFont(13, true));
        l->setObjectName(QLatin1String(name));
    };
    line(426, QStringLiteral("Visit our website at <font color=\"#800000\">%1</font>")
                  .arg(QString::fromUtf8(WebAddressSetting).toHtmlEscaped()),
         "WebLine");
    line(448, QStringLiteral("Download your <font color=\"#800000\">free</font> evaluation copy today"),
         "DownloadLine");
}

void TChapter_009::ChapterActivate()
{
    movedNoticeDue_ = false;
    if (IsStaleDate(platform().today())) {
        movedNoticeDue_ = true;
        SetInk(Label1, Colours::Maroon);
        Label1->setText(MovedText);
        Label2->setText(QString());
    }
}

QString TChapter_009::detailText(int n) const
{
    QStringList parts;
    if (QWidget *page = Notebook2->widget(n))
        for (const QLabel *label : page->findChildren<QLabel *>())
            parts << QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
    return parts.join(QStringLiteral(". "));
}

void TChapter_009::PaintBoxMouseMove(int n)
{
    if (Notebook2->currentIndex() != n)
        Notebook2->setCurrentIndex(n);
}

void TChapter_009::Button1Click()
{
    // One order at a time: an Order click that arrives while the reminder or
    // the form is up (queued in the round that closes the reminder, say)
    // would otherwise open the form inside itself and again after it.
    if (ordering_)
        return;
    const QScopedValueRollback<bool> ordering(ordering_, true);
    if (movedNoticeDue_ && services_.showReminder)
        services_.showReminder(this);
    if (services_.showOrderForm)
        services_.showOrderForm(this);
}

bool TChapter_009::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Panel1 || watched == Notebook1 || watched == Notebook2)
            Notebook1MouseMove();
        return true; // a page's own content leaves the description as it is
    }
    return ChapterFrame::eventFilter(watched, event);
}
