#include "shell/TChapter_000.h"

#include "chapters/MyCardsStore.h"
#include "chapters/ReadWithSwitch.h"
#include "content/MakerSettings.h"
#include "numeric/NumberText.h"
#include "order/TOrderForm1.h"
#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "shell/BookZoom.h"
#include "shell/ChapterBandButton.h"
#include "shell/ShellArt.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "widgets/CentreOnScreen.h"
#include "widgets/ChapterFrame.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/PictureButton.h"
#include "widgets/ShowingTracker.h"
#include "widgets/SpokenNotice.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QKeySequence>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <array>

using PageParts::textLabel;

namespace {

using Colours::Maroon;
const QColor TitleInk = Colours::Navy;
const QColor HintBand = Colours::TealGrey;

struct ChapterBand {
    const char *title;
    QColor colour;
};

// Titles and band colours of the chapter buttons; the colours match the
// chapter windows' heading strips.
const std::array<ChapterBand, 9> ChapterBands = {{
    {"Quillamy Introduction", QColor(0x40, 0x00, 0x00)},
    {"Terms and Definitions", QColor(0x80, 0x00, 0x00)},
    {"Minimum Payments vs Constant Payments", QColor(0x80, 0x40, 0x00)},
    {"Year to Date Totals", QColor(0x80, 0x80, 0x00)},
    {"New Charges & Skipped Payments", QColor(0x00, 0x80, 0x00)},
    {"The Effect of Multiple Credit Cards", QColor(0x00, 0x80, 0x40)},
    {"The Effect of Adding $5 to Each Payment", QColor(0x00, 0x80, 0x80)},
    {"Maximizing the Use of Your Money", QColor(0x00, 0x40, 0x40)},
    {"A Computer Based Rapid Debt Program", QColor(0x00, 0x00, 0x40)},
}};

const int ChapterButtonLeft = 317;
const int ChapterButtonTop = 76;
const int ChapterButtonStep = 36;

} // namespace

TChapter_000::TChapter_000(Platform &platform, ChapterWindowFactory createChapter, QWidget *parent)
    // A fixed-size window: no maximise button.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform), runner_(platform, std::move(createChapter)), showings_(new ShowingTracker(this)),
      myCards_(new MyCardsStore(platform, this))
{
    buildLayout();
    FormCreate();
    qApp->installEventFilter(this);
}

void TChapter_000::buildLayout()
{
    setWindowTitle(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    setFixedSize(640, 480);
    UseBookPalette(this);

    Label1 = textLabel(this, QRect(20, 6, 290, 50), QStringLiteral(QUILLAMY_PRODUCT_NAME), PixelFont(42, true));
    SetInk(Label1, TitleInk);
    Label2 = textLabel(this, QRect(22, 56, 290, 16), QString::fromUtf8(NoticeLine1Setting), PixelFont(11, true));
    Label5 = textLabel(this, QRect(22, 72, 290, 16), QString::fromUtf8(NoticeLine2Setting), PixelFont(11, true));

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(ChapterButtonLeft, 12, 307, 52);
    Label3 = textLabel(Panel2, QRect(4, 5, 299, 18), QStringLiteral("Visit our website at"), PixelFont(12),
                       Qt::AlignCenter);
    Label4 = textLabel(Panel2, QRect(4, 24, 299, 22), QString::fromUtf8(WebAddressSetting), PixelFont(15, true),
                       Qt::AlignCenter);
    SetInk(Label4, Maroon);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(16, 100, 285, 297);
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(6, 6, 273, 258);
    Image1->setPixmap(ContentsPicture(Image1->size()));
    Label7 = textLabel(Panel1, QRect(6, 268, 273, 22), QStringLiteral("April 1998"), PixelFont(13, true),
                       Qt::AlignCenter);

    for (int i = 0; i < static_cast<int>(ChapterBands.size()); ++i) {
        const int chapter = i + 1;
        auto *button = new ChapterBandButton(chapter, QString::fromUtf8(ChapterBands[i].title),
                                             ChapterBands[i].colour, this);
        button->setGeometry(ChapterButtonLeft, ChapterButtonTop + i * ChapterButtonStep, 307, 33);
        connect(button, &ChapterBandButton::clicked, this, [this, chapter] { ChapterButtonClick(chapter); });
        connect(button, &ChapterBandButton::stepRequested, this,
                [this, chapter](int step) { stepChapterFocus(chapter, step); });
        connect(button, &ChapterBandButton::endRequested, this, [this, chapter](bool last) {
            stepChapterFocus(chapter, (last ? static_cast<int>(ChapterBands.size()) : 1) - chapter);
        });
        chapterButtons_.append(button);
    }
    // One type size for all titles, the largest at which the longest fits.
    int titleSize = chapterButtons_.first()->font().pixelSize();
    for (ChapterBandButton *button : chapterButtons_)
        titleSize = std::min(titleSize, button->fittingTitleSize());
    for (ChapterBandButton *button : chapterButtons_)
        button->setFont(PixelFont(titleSize, true));
    SBtn01 = chapterButtons_[0];
    SBtn02 = chapterButtons_[1];
    SBtn03 = chapterButtons_[2];
    SBtn04 = chapterButtons_[3];
    SBtn05 = chapterButtons_[4];
    SBtn06 = chapterButtons_[5];
    SBtn07 = chapterButtons_[6];
    SBtn08 = chapterButtons_[7];
    SBtn10 = chapterButtons_[8];

    // Under the picture: the reading choice (while cards are kept) and the
    // way to the planner that keeps them.
    readWith_ = new ReadWithSwitch(*myCards_, this);
    readWith_->setGeometry(16, 404, 300, 26);
    // The book's own zoom, also on Ctrl+Plus, Ctrl+Minus and Ctrl+0.
    BtnZoom = new QPushButton(this);
    BtnZoom->setObjectName(QStringLiteral("BtnZoom"));
    BtnZoom->setAccessibleName(QStringLiteral("Zoom"));
    BtnZoom->setFont(PixelFont(12, true));
    BtnZoom->setAutoDefault(false);
    BtnZoom->setGeometry(408, 403, 100, 26);
    auto *steps = new QMenu(BtnZoom);
    steps->setObjectName(QStringLiteral("ZoomSteps"));
    steps->setAccessibleName(QStringLiteral("Zoom"));
    for (int percent : BookZoom::Steps) {
        QAction *step = steps->addAction(ToQt(PlainIntText(percent)) + QStringLiteral(" %"));
        step->setData(percent);
        step->setCheckable(true);
        connect(step, &QAction::triggered, this, [this, percent] { ChangeZoom(percent); });
    }
    // Shown beside the button without a loop of its own, so a click or a
    // key elsewhere simply closes it.
    connect(BtnZoom, &QPushButton::clicked, this, [this, steps] {
        QAction *current = nullptr;
        for (QAction *step : steps->actions())
            if (step->data().toInt() == zoom_)
                current = step;
        steps->popup(BtnZoom->mapToGlobal(QPoint(0, BtnZoom->height())), current);
        // Opened by keys, on the setting in effect, so the arrows start from
        // it and a screen reader says it at once; a click shows it as ever.
        if (keysInUse_)
            steps->setActiveAction(current);
    });
    zoomSteps_ = steps;
    setZoom(BookZoom::Normal);

    BtnMyCards = new QPushButton(QStringLiteral("&My Cards..."), this);
    BtnMyCards->setObjectName(QStringLiteral("BtnMyCards"));
    BtnMyCards->setAccessibleName(QStringLiteral("My Cards"));
    BtnMyCards->setAccessibleDescription(
        QStringLiteral("Your own cards, kept in the snowball planner; the chapters can be read with them."));
    BtnMyCards->setFont(PixelFont(12, true));
    BtnMyCards->setAutoDefault(false);
    BtnMyCards->setGeometry(517, 403, 107, 26);
    connect(BtnMyCards, &QPushButton::clicked, this, &TChapter_000::BtnMyCardsClick);


    BtnQuit = new PictureButton(QStringLiteral("Quit"), this);
    BtnQuit->setGeometry(16, 438, 91, 29);
    connect(BtnQuit, &PictureButton::clicked, this, &TChapter_000::BtnQuitClick);
    BtnQuit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Q)); // as in the chapters' bar

    Label6 = textLabel(this, QRect(123, 438, 378, 29), QStringLiteral("Click Start button or any Chapter button"),
                       PixelFont(13, true), Qt::AlignCenter);
    Label6->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetColours(Label6, HintBand, Qt::white);

    BtnStart = new PictureButton(QStringLiteral("Start"), this);
    BtnStart->setGeometry(517, 438, 107, 29);
    // The focus waits on Start (or a chapter button) for the keyboard
    // reader; a mouse reader sees the window as it always was.
    for (PictureButton *b : {BtnQuit, BtnStart})
        b->setKeyboardOutlineOnly(true);
    connect(BtnStart, &PictureButton::clicked, this, &TChapter_000::BtnStartClick);
    BtnStart->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));

    CentreOnScreen(this);
}

void TChapter_000::FormCreate()
{
    staleNoticeShown_ = false;
    runner_.setCurrentChapter(FirstChapter);
}

void TChapter_000::FormActivate()
{
    if (activating_)
        return;
    activating_ = true;
    if (reminder_ && IsStaleDate(platform_.today()) && !staleNoticeShown_) {
        BtnQuit->setEnabled(false);
        BtnStart->setEnabled(false);
        reminder_->exec();
        BtnQuit->setEnabled(true);
        BtnStart->setEnabled(true);
        // The window system may leave the input focus on the closed box (no
        // window manager, or a slow one): the reader's keys and the screen
        // reader's focus event come back here only once this window is active.
        if (!isActiveWindow())
            activateWindow();
        // A reader who closed it by keys goes on by keys: Start shows its mark.
        if (reminder_->closedByKeys())
            setAttribute(Qt::WA_KeyboardFocusChange);
        staleNoticeShown_ = true;
    }
    // The focus is on a named control the reader can use at once, never on
    // the web-address frame: Start, or the chapter the reader came back from.
    QWidget *target = chapterVisited_ ? chapterButton(runner_.CurrentChapter()) : nullptr;
    // Qt keeps a window's outlines on for good after one key; back from a
    // chapter left with the mouse they wait for the next key again.
    if (chapterVisited_)
        setAttribute(Qt::WA_KeyboardFocusChange, keysInUse_);
    (target ? target : BtnStart)->setFocus(Qt::OtherFocusReason);
    activating_ = false;
    // Not needed for the first sight of the book: built after it.
    if (!orderForm_ || (!farewell_ && createFarewell_))
        QTimer::singleShot(0, this, [this] {
            orderForm();
            farewellWindow();
        });
}

Tgoodbye *TChapter_000::farewellWindow()
{
    if (!farewell_ && createFarewell_)
        farewell_ = createFarewell_();
    return farewell_;
}

TOrderForm1 *TChapter_000::orderForm()
{
    if (!orderForm_)
        orderForm_ = new TOrderForm1(platform_, this);
    return orderForm_;
}

void TChapter_000::setZoom(int percent)
{
    zoom_ = percent;
    BtnZoom->setText(QStringLiteral("Zoom %1 %").arg(ToQt(PlainIntText(percent))));
    // Named for what it is; what it is set to is said with it.
    BtnZoom->setAccessibleDescription(
        QStringLiteral("%1 %. Draws the whole book larger; the book reopens at the same page. Also Control Plus, "
                       "Control Minus and Control 0.")
            .arg(ToQt(PlainIntText(percent))));
    for (QAction *step : zoomSteps_->actions())
        step->setChecked(step->data().toInt() == percent);
}

void TChapter_000::ChangeZoom(int percent)
{
    if (percent == zoom_ || reopening_) {
        platform_.beep(); // at the end of the steps
        return;
    }
    const QString folder = platform_.appDataFolder();
    const QString failure = folder.isEmpty() ? QStringLiteral("The book has no folder to keep its settings in.")
                                             : platform_.writeKeptFile(QDir(folder).filePath(QLatin1String(BookZoom::FileName)),
                                                                       QByteArray::fromStdString(BookZoom::Text(percent) + "\n"));
    if (!failure.isEmpty()) {
        platform_.errorBox(QApplication::activeWindow(), QStringLiteral("The zoom could not be kept. ") + failure);
        return;
    }
    // The reader's place: the page of the chapter on show, or the contents.
    BookZoom::Place place;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *chapter = qobject_cast<ChapterFrame *>(w); chapter && chapter->isVisible())
            place = {chapter->chapterNumber(), chapter->CurrentPage()};
    if (!platform_.reopenBook(QStringList{QString::fromStdString(BookZoom::PlaceArgument(place))})) {
        platform_.errorBox(QApplication::activeWindow(),
                           QStringLiteral("The zoom is kept; it takes effect when the book is next opened."));
        setZoom(percent);
        return;
    }
    // Every window's loop is ending; the reopened book carries on.
    reopening_ = true;
}

void TChapter_000::OpenAt(int chapter, int page)
{
    runner_.setCurrentChapter(chapter);
    runner_.setFirstPage(page);
    RunChapters();
}

void TChapter_000::sayZoomAt(int chapter) { zoomToSayAt_ = chapter; }

void TChapter_000::BtnMyCardsClick()
{
    if (runnerActive_)
        return;
    myCards_->OpenPlanner(this);
    BtnMyCards->setFocus(Qt::OtherFocusReason);
}

void TChapter_000::ChapterButtonClick(int chapter)
{
    if (runnerActive_)
        return;
    runner_.setCurrentChapter(chapter);
    RunChapters();
}

void TChapter_000::RunChapters()
{
    // The runner lets pending events through between chapters; a click or a
    // close request queued then must not start a second runner inside it.
    if (runnerActive_)
        return;
    runnerActive_ = true;
    const ChapterResult result = runner_.RunChapters(this, {BtnQuit, BtnStart});
    runnerActive_ = false;
    chapterVisited_ = true;
    if (reopening_)
        return; // the book has reopened itself at a new zoom
    if (result == crQuit) {
        close();
        return;
    }
    // Back from a chapter, the contents window is the book's active window
    // again.
    activateWindow();
    FormActivate();
}

void TChapter_000::stepChapterFocus(int fromChapter, int step)
{
    ChapterBandButton *to = chapterButton(fromChapter + step);
    if (!to)
        return; // no wrap at the first and last chapters
    // An arrow is a keyboard move of the focus like Tab: the outline shows.
    setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(Qt::OtherFocusReason);
}

bool TChapter_000::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        keysInUse_ = true;
        // The zoom keys work in every window of the book.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            const int k = key->key();
            const int zoom = k == Qt::Key_Plus || k == Qt::Key_Equal ? BookZoom::Larger(zoom_)
                             : k == Qt::Key_Minus                    ? BookZoom::Smaller(zoom_)
                             : k == Qt::Key_0                        ? BookZoom::Normal
                                                                     : -1;
            if (zoom > 0) {
                ChangeZoom(zoom);
                return true;
            }
        }
    }
    else if (event->type() == QEvent::MouseButtonPress)
        keysInUse_ = false;
    else if (event->type() == QEvent::Paint && watched == this && displayPending_) {
        displayPending_ = false;
        QMetaObject::invokeMethod(this, [this] { if (isVisible()) FormActivate(); }, Qt::QueuedConnection);
    }
    else if (event->type() == QEvent::WindowActivate && zoomToSayAt_ >= 0) {
        auto *frame = qobject_cast<ChapterFrame *>(watched);
        const bool atPlace = zoomToSayAt_ == 0 ? watched == this : frame && frame->chapterNumber() == zoomToSayAt_;
        if (atPlace) {
            zoomToSayAt_ = -1;
            QWidget *window = static_cast<QWidget *>(watched);
            // After the focus the activation gives, which a screen reader
            // speaks first and would otherwise cut short.
            QTimer::singleShot(0, window, [this, window, frame] {
                QString text = QStringLiteral("Zoom %1 %").arg(ToQt(PlainIntText(zoom_)));
                if (frame)
                    text += QStringLiteral(". ") + frame->pageAnnouncement();
                SpokenNotice::say(window, text);
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TChapter_000::keyPressEvent(QKeyEvent *event)
{
    // Start and Quit are push buttons outside a dialog, which take only
    // Space; Enter presses them too.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (enter && button && button->isEnabled()) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TChapter_000::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window-system activation is not used as the trigger: it also
    // comes when the reader switches from another program, and not at all
    // on a desktop without a window manager. The first display is run once
    // the window has been painted on the screen (eventFilter), so the
    // reminder appears over it and the contents come first.
    if (showings_->IsNewShowing(event))
        displayPending_ = true;
}

void TChapter_000::closeEvent(QCloseEvent *event)
{
    if (reopening_) { // the reader's place went on in the reopened book: no farewell
        event->accept();
        return;
    }
    if (runnerActive_) { // the runner closes the book itself when a chapter quits
        event->ignore();
        return;
    }
    hide();
    if (Tgoodbye *farewell = farewellWindow())
        farewell->exec();
    event->accept();
}
