#include "widgets/ChapterFrame.h"

#include "content/ContentText.h"
#include "content/MakerSettings.h"
#include "numeric/NumberText.h"
#include "platform/ToQt.h"
#include "widgets/AccessibleEvents.h"
#include "widgets/CentreOnScreen.h"
#include "widgets/ChapterHeading.h"
#include "widgets/Look.h"
#include "widgets/PageParts.h"
#include "widgets/PictureButton.h"
#include "widgets/ShowingTracker.h"
#include "widgets/SpokenNotice.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QShowEvent>
#include <QStackedWidget>

#include <algorithm>

namespace {

using Colours::Maroon;
using Colours::TealGrey;

// Heading strip: the three chapter boxes at the left, the four page boxes at
// the right.
const int HeadingTop = 6;
const int HeadingHeight = 26;
const QRect ChapterWordBox(8, HeadingTop, 64, HeadingHeight);
const QRect ChapterNumberBox(74, HeadingTop, 26, HeadingHeight);
const QRect ChapterTitleBox(102, HeadingTop, 380, HeadingHeight);
const QRect PageWordBox(488, HeadingTop, 44, HeadingHeight);
const QRect PageNumberBox(534, HeadingTop, 30, HeadingHeight);
const QRect OfWordBox(566, HeadingTop, 26, HeadingHeight);
const QRect TotalPagesBox(594, HeadingTop, 38, HeadingHeight);
// The strip that holds all seven boxes; the boxes are placed inside it.
const QRect HeadingStrip(ChapterWordBox.topLeft(), TotalPagesBox.bottomRight());
const QRect PageArea(8, 38, ChapterFrame::PageWidth, ChapterFrame::PageHeight);
const QRect WebPanelBox(22, 430, 330, 30);

const int HeadingPixelSize = 13;
// Room the heading boxes keep between their text and their edges: the
// one-pixel bevel and a margin either side.
const int HeadingTextRoom = 2 * (1 + 3);

QFont headingFont() { return PixelFont(HeadingPixelSize, true); }

// The heading font at the largest size, up to the design's 13 pixels, at
// which `text` fits `width`: only a chapter's title is long enough to need
// less.
QFont fittedHeadingFont(const QString &text, int width)
{
    QFont font = PixelFont(HeadingPixelSize, true);
    for (int size = HeadingPixelSize; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// A raised heading box with white bold text, in the one heading type
// unless `font` says otherwise.
QLabel *headingBox(QWidget *parent, const QRect &geometry, const QString &text, const QColor &colour,
                   Qt::Alignment alignment = Qt::AlignCenter, int indent = 0, const QFont &font = headingFont())
{
    auto *box = new QLabel(text, parent);
    box->setGeometry(geometry);
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box->setLineWidth(1);
    box->setIndent(indent);
    box->setFont(font);
    box->setAlignment(alignment);
    box->setTextFormat(Qt::PlainText);
    SetColours(box, colour, Qt::white);
    return box;
}

// The same box as a picture: a bevelled face in `colour` with the text
// drawn on it and a dark shadow under the letters.
QPixmap headingPicture(const QSize &size, const QString &text, const QColor &colour,
                       Qt::Alignment alignment, const QFont &font)
{
    QPixmap pm = SharpPixmap(size);
    pm.fill(colour);
    QPainter p(&pm);
    const QRect r(QPoint(0, 0), size);
    DrawEdge(p, r, colour.lighter(170), colour.darker(250));
    p.setFont(font);
    const QRect textRect = r.adjusted(4, 0, -4, 0);
    p.setPen(colour.darker(300));
    p.drawText(textRect.translated(1, 1), alignment, text);
    p.setPen(Qt::white);
    p.drawText(textRect, alignment, text);
    return pm;
}

bool isTabStop(const QWidget *w)
{
    // A widget that hands its focus to another is not a stop of its own.
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The Tab stops under `parent`, other than those in `skip`, in reading
// order. The children that hold stops go by rows: the topmost one not yet
// placed opens a row, which every one starting above its bottom edge joins
// (the bars of a graph, standing on one base line, share a row), and a row
// reads left to right. A child's own stops follow it, so a panel's controls
// are read together, in the panel's place. A stack's pages share one place
// and keep their index order. Pictures and labels under the controls (a hot
// spot lies on a picture) take no part.
QList<QWidget *> readingOrder(const QWidget *parent, const QSet<const QWidget *> &skip)
{
    struct Child {
        QWidget *widget;
        QList<QWidget *> stops; // its own, then those under it
    };
    QList<Child> children;
    for (QObject *object : parent->children()) {
        auto *w = qobject_cast<QWidget *>(object);
        if (!w || w->isWindow() || skip.contains(w))
            continue;
        Child child{w, readingOrder(w, skip)};
        if (isTabStop(w))
            child.stops.prepend(w);
        if (!child.stops.isEmpty())
            children.append(child);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Child &a, const Child &b) { return a.widget->y() < b.widget->y(); });
    for (auto row = children.begin(); row != children.end();) {
        const int rowBottom = row->widget->geometry().bottom();
        const auto rowEnd =
            std::find_if(row + 1, children.end(), [&](const Child &c) { return c.widget->y() > rowBottom; });
        std::stable_sort(row, rowEnd, [](const Child &a, const Child &b) { return a.widget->x() < b.widget->x(); });
        row = rowEnd;
    }
    QList<QWidget *> stops;
    for (const Child &c : children)
        stops << c.stops;
    return stops;
}

} // namespace

QList<PageLocation> PlainPages(int firstNotebook1Page, int count)
{
    QList<PageLocation> pages;
    for (int k = 0; k < count; ++k)
        pages.append({firstNotebook1Page + k, Stack::None, 0});
    return pages;
}

QList<PageLocation> InnerGroup(int notebook1Page, Stack stack, int count)
{
    QList<PageLocation> pages;
    for (int k = 0; k < count; ++k)
        pages.append({notebook1Page, stack, k});
    return pages;
}

ChapterFrame::ChapterFrame(const ChapterPlan &plan, Platform &platform, QWidget *parent)
    : QDialog(parent), plan_(plan), platform_(platform), showings_(new ShowingTracker(this))
{
    setWindowTitle(QStringLiteral("Chapter %1").arg(ToQt(PlainIntText(plan_.number))));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(640, 480);
    setFont(PixelFont(12));
    UseBookPalette(this);

    buildHeading();
    buildPages();
    buildNavigation();
    if (plan_.hasWebPanel)
        buildWebPanel();

    CentreOnScreen(this);
}

ChapterFrame::~ChapterFrame() = default;

void ChapterFrame::buildHeading()
{
    heading_ = new ChapterHeading(plan_.number, plan_.title, this);
    heading_->setGeometry(HeadingStrip);
    const QPoint origin = -HeadingStrip.topLeft();

    const QString number = ToQt(PlainIntText(plan_.number));
    const Qt::Alignment titleAlign = Qt::AlignLeft | Qt::AlignVCenter;
    if (plan_.titleAsPicture) {
        const struct {
            QRect box;
            QString text;
            Qt::Alignment align;
            QFont font;
        } boxes[] = {
            {ChapterWordBox, QStringLiteral("Chapter"), Qt::AlignCenter, headingFont()},
            {ChapterNumberBox, number, Qt::AlignCenter, headingFont()},
            {ChapterTitleBox, plan_.title, titleAlign,
             fittedHeadingFont(plan_.title, ChapterTitleBox.width() - HeadingTextRoom)},
        };
        for (const auto &b : boxes) {
            auto *picture = new QLabel(heading_);
            picture->setGeometry(b.box.translated(origin));
            picture->setPixmap(headingPicture(b.box.size(), b.text, plan_.colour, b.align, b.font));
            picture->setAccessibleName(b.text);
        }
    } else {
        headingBox(heading_, ChapterWordBox.translated(origin), QStringLiteral("Chapter"), plan_.colour);
        headingBox(heading_, ChapterNumberBox.translated(origin), number, plan_.colour);
        headingBox(heading_, ChapterTitleBox.translated(origin), plan_.title, plan_.colour, titleAlign, 4,
                   fittedHeadingFont(plan_.title, ChapterTitleBox.width() - HeadingTextRoom - 4));
    }

    headingBox(heading_, PageWordBox.translated(origin), QStringLiteral("Page"), TealGrey);
    PageNumberPanel = headingBox(heading_, PageNumberBox.translated(origin), QStringLiteral("1"), TealGrey);
    PageNumberPanel->setObjectName(QStringLiteral("PageNumberPanel"));
    headingBox(heading_, OfWordBox.translated(origin), QStringLiteral("of"), TealGrey);
    TotalPages = headingBox(heading_, TotalPagesBox.translated(origin), ToQt(PlainIntText(PageCount())), TealGrey);
    TotalPages->setObjectName(QStringLiteral("TotalPages"));
    heading_->setPage(1, PageCount());
}

void ChapterFrame::buildPages()
{
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(PageArea);

    int notebook1Pages = 0;
    for (const PageLocation &loc : plan_.pages)
        notebook1Pages = std::max(notebook1Pages, loc.notebook1Page + 1);
    for (int k = 0; k < notebook1Pages; ++k)
        addPage();

    for (const PageLocation &loc : plan_.pages) {
        if (loc.inner == Stack::None)
            continue;
        QStackedWidget *stack = innerStack(loc.inner, Page(loc.notebook1Page));
        while (stack->count() <= loc.innerPage)
            addInnerPage(stack);
    }
}

void ChapterFrame::buildNavigation()
{
    // Each button also answers an Alt key, from anywhere in the window: a
    // keyboard reader deep in a page's controls need not Tab back to the
    // bar. Qt fires a button's shortcut only while it is shown and enabled,
    // so a hidden button or one locked by a run ignores its key, and screen
    // readers announce the key with the button.
    auto make = [this](const char *name, const QString &label, const QRect &place, Qt::Key key,
                       void (ChapterFrame::*click)()) {
        auto *button = new PictureButton(label, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(place);
        button->setShortcut(QKeySequence(Qt::ALT | key));
        connect(button, &QPushButton::clicked, this, click);
        return button;
    };
    BtnQuit = make("BtnQuit", QStringLiteral("Quit"), QRect(22, 389, 91, 29), Qt::Key_Q, &ChapterFrame::BtnQuitClick);
    BtnContents = make("BtnContents", QStringLiteral("Table of Contents"), QRect(147, 390, 139, 29), Qt::Key_T,
                       &ChapterFrame::BtnContentsClick);
    BtnBack = make("BtnBack", QStringLiteral("Page Back"), QRect(369, 389, 91, 29), Qt::Key_B,
                   &ChapterFrame::BtnBackClick);
    if (plan_.hasPrevChapter)
        BtnPrevChapt = make("BtnPrevChapt", QStringLiteral("Prev Chapter"), QRect(361, 389, 107, 29), Qt::Key_P,
                            &ChapterFrame::BtnPrevChaptClick);
    BtnNext = make("BtnNext", QStringLiteral("Next Page"), QRect(499, 389, 91, 29), Qt::Key_N,
                   &ChapterFrame::BtnNextClick);
    if (plan_.hasNextChapter)
        BtnNextChapt = make("BtnNextChapt", QStringLiteral("Next Chapter"), QRect(491, 389, 107, 29), Qt::Key_C,
                            &ChapterFrame::BtnNextChaptClick);
    BtnNext->setDefault(true);

    // As designed: page 1's buttons, before any activation.
    BtnBack->hide();
    if (BtnNextChapt)
        BtnNextChapt->hide();
}

void ChapterFrame::buildWebPanel()
{
    auto *panel = new QFrame(this);
    panel->setGeometry(WebPanelBox);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);

    auto *lead = new QLabel(QStringLiteral("Visit our website at"), panel);
    lead->setFont(PixelFont(12, true));
    lead->adjustSize();
    lead->move(8, (panel->height() - lead->height()) / 2);

    auto *address = new QLabel(QString::fromUtf8(WebAddressSetting), panel);
    address->setFont(PixelFont(12, true));
    QPalette pal = address->palette();
    pal.setColor(QPalette::WindowText, Maroon);
    address->setPalette(pal);
    address->adjustSize();
    address->move(lead->x() + lead->width() + 6, (panel->height() - address->height()) / 2);
    // One line to a screen reader, which would leave the address out.
    lead->setAccessibleName(lead->text() + QStringLiteral(" ") + address->text());
    PageParts::readWithin(address, lead);
}

QWidget *ChapterFrame::Page(int k) const
{
    if (!Notebook1 || k < 0 || k >= Notebook1->count())
        return nullptr;
    return Notebook1->widget(k);
}

QStackedWidget *ChapterFrame::notebook(Stack stack) const
{
    return stack == Stack::Notebook2 ? notebook2_ : stack == Stack::Notebook3 ? notebook3_ : nullptr;
}

QWidget *ChapterFrame::InnerPage(Stack which, int k) const
{
    const QStackedWidget *stack = notebook(which);
    if (!stack || k < 0 || k >= stack->count())
        return nullptr;
    return stack->widget(k);
}

QWidget *ChapterFrame::addPage()
{
    auto *page = new QWidget(Notebook1);
    Notebook1->addWidget(page);
    return page;
}

QStackedWidget *&ChapterFrame::stackRef(Stack which)
{
    return which == Stack::Notebook2 ? notebook2_ : notebook3_;
}

QStackedWidget *ChapterFrame::innerStack(Stack which, QWidget *onPage)
{
    if (which == Stack::None)
        return nullptr;
    QStackedWidget *&stack = stackRef(which);
    if (!stack && onPage) {
        stack = new QStackedWidget(onPage);
        stack->setObjectName(which == Stack::Notebook2 ? QStringLiteral("Notebook2") : QStringLiteral("Notebook3"));
        stack->setGeometry(QRect(QPoint(0, 0), PageArea.size()));
    }
    return stack;
}

QWidget *ChapterFrame::addInnerPage(QStackedWidget *stack)
{
    if (!stack)
        return nullptr;
    auto *page = new QWidget(stack);
    stack->addWidget(page);
    return page;
}

QLabel *ChapterFrame::addProse(QWidget *parent, const QRect &geometry, const QString &resourcePath,
                               int pixelSize)
{
    return PageParts::richText(parent, geometry, ContentText(resourcePath), PixelFont(pixelSize));
}

QWidget *ChapterFrame::addWhitePanel(QWidget *parent, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(1);
    SetColours(panel, Qt::white, Qt::black);
    return panel;
}

void ChapterFrame::FormActivate()
{
    TotalPages->setText(ToQt(PlainIntText(PageCount())));
    currentPage_ = 1;
    for (QStackedWidget *stack : {Notebook1, notebook2_, notebook3_}) {
        if (stack && stack->count() > 0)
            stack->setCurrentIndex(0);
    }
    // A page-1 location may name an inner page other than 0.
    if (PageCount() > 0)
        switchStacks(1);
    writePageNumber();

    BtnBack->hide();
    if (BtnNextChapt)
        BtnNextChapt->hide();
    if (BtnPrevChapt)
        BtnPrevChapt->show();
    BtnNext->show();

    if (plan_.repaintNavOnActivate) {
        for (QPushButton *b : {BtnQuit, BtnContents, BtnPrevChapt, BtnNext}) {
            if (b)
                b->repaint();
        }
    }
    ChapterActivate();
    orderFocusChain();
}

void ChapterFrame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!showings_->IsNewShowing(event))
        return;
    FormActivate();
    // A showing starts on Next Page, as it did before the page's controls
    // led the Tab chain, unless the chapter put the focus elsewhere.
    if (!focusWidget() && BtnNext->isVisibleTo(this))
        BtnNext->setFocus(Qt::OtherFocusReason);
}

QList<QPushButton *> ChapterFrame::navBar() const
{
    QList<QPushButton *> bar;
    for (QPushButton *b : {BtnQuit, BtnContents, BtnPrevChapt, BtnBack, BtnNextChapt, BtnNext})
        if (b)
            bar.append(b);
    return bar;
}

void ChapterFrame::orderFocusChain()
{
    const QList<QPushButton *> bar = navBar();
    QSet<const QWidget *> skip;
    for (const QPushButton *b : bar)
        skip.insert(b);
    QList<QWidget *> chain = readingOrder(this, skip);
    for (QPushButton *b : bar)
        chain.append(b);
    // The chain is a ring through the window itself: after Next Page, Tab
    // comes round to the page's first control. The ring also has a start,
    // where Tab begins while nothing has the focus: the page's first control
    // goes right after the window's first child, which setTabOrder only
    // moves from a widget that takes the focus, so that child takes it for
    // the moment.
    QWidget *start = nextInFocusChain();
    if (start && start != this && !chain.contains(start)) {
        const Qt::FocusPolicy policy = start->focusPolicy();
        start->setFocusPolicy(Qt::TabFocus);
        chain.prepend(start);
        for (qsizetype i = 1; i < chain.size(); ++i)
            setTabOrder(chain.at(i - 1), chain.at(i));
        start->setFocusPolicy(policy);
        return;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void ChapterFrame::describeSteps()
{
    // A screen reader speaks a focused button's description with it, so the
    // buttons that turn pages or chapters tell where the reader now is.
    const QString line = heading_->line();
    for (QPushButton *b : {BtnPrevChapt, BtnBack, BtnNext, BtnNextChapt})
        if (b)
            b->setAccessibleDescription(line);
}

void ChapterFrame::keyPressEvent(QKeyEvent *event)
{
    // Escape must not end the visit; only the buttons and the close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A focused button that does not take Enter itself (one kept from
        // being the default) still answers it: only with the focus on no
        // button does Enter fall to the default button.
        auto *button = qobject_cast<QAbstractButton *>(focusWidget());
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ChapterFrame::reject()
{
    done(crQuit);
}

void ChapterFrame::SetNavButtons()
{
    const int page = currentPage_;
    const int count = PageCount();
    bool prevChapt, back, nextChapt, next;
    if (page == 1) {
        prevChapt = true, back = false, nextChapt = false, next = true;
    } else if (page == 2 || page == count - 1) {
        prevChapt = false, back = true, nextChapt = false, next = true;
    } else if (page == count) {
        prevChapt = false, back = true, nextChapt = true, next = false;
    } else {
        return; // a middle page keeps its neighbour's buttons, which are the same
    }
    const struct {
        QPushButton *button;
        bool visible;
    } states[] = {{BtnPrevChapt, prevChapt}, {BtnBack, back}, {BtnNextChapt, nextChapt}, {BtnNext, next}};
    // The buttons that stay or appear first, so that a focused button that
    // hides itself can hand the focus to the one taking its place.
    for (const auto &s : states) {
        if (s.button && s.visible)
            s.button->setVisible(true);
    }
    for (const auto &s : states) {
        if (!s.button || s.visible)
            continue;
        // Left to Qt, the focus would pass down the chain to some other
        // button (Quit, on a last page), which the next Enter would press.
        ReleaseFocus(s.button, navHeir(s.button));
        s.button->setVisible(false);
    }
}

QPushButton *ChapterFrame::navHeir(QPushButton *hidden) const
{
    // The button in the same place first, then the other pair's, then
    // Table of Contents; Quit never.
    const bool forward = hidden == BtnNext || hidden == BtnNextChapt;
    QPushButton *const samePlace[] = {forward ? BtnNextChapt : BtnPrevChapt, forward ? BtnNext : BtnBack};
    QPushButton *const otherPlace[] = {forward ? BtnBack : BtnNext, forward ? BtnPrevChapt : BtnNextChapt};
    for (QPushButton *b : samePlace)
        if (b && b != hidden && b->isVisible() && b->isEnabled())
            return b;
    for (QPushButton *b : otherPlace)
        if (b && b->isVisible() && b->isEnabled())
            return b;
    return BtnContents;
}

void ChapterFrame::BtnNextClick()
{
    if (currentPage_ < PageCount())
        stepTo(currentPage_ + 1);
}

void ChapterFrame::BtnBackClick()
{
    if (currentPage_ > 1)
        stepTo(currentPage_ - 1);
}

void ChapterFrame::ShowPage(int page)
{
    if (PageCount() == 0)
        return;
    const int target = std::clamp(page, 1, PageCount());
    if (target == currentPage_) {
        stepTo(target);
        return;
    }
    // A jump is the run of page steps between neighbours: the navigation
    // buttons and every chapter's hooks are only ever told about single
    // steps, so a page looks the same however the reader got there.
    while (currentPage_ != target)
        stepTo(currentPage_ + (target > currentPage_ ? 1 : -1));
}

void ChapterFrame::stepTo(int page)
{
    const int from = currentPage_;
    currentPage_ = page;

    // A focused control on the page (a bar, a table button) may be hidden
    // by the step, and Qt would pass its focus down the chain, to Quit on
    // some pages. The button that makes the step holds the focus meanwhile;
    // the control gets it back if it is still there and no hook has put the
    // focus elsewhere.
    const QPointer<QWidget> before = focusWidget();
    QPushButton *stepper = page > from ? BtnNext : BtnBack;
    const bool parked = before && Notebook1->isAncestorOf(before) && stepper->isVisible() && stepper->isEnabled();
    if (parked)
        stepper->setFocus(Qt::OtherFocusReason);

    if (plan_.order == ChapterPlan::Order::NumberFirst) {
        writePageNumber();
        AfterPageNumber(from, page);
        SetNavButtons();
        BeforePageSwitch(from, page);
        switchStacks(page);
        PageShown(from, page);
    } else {
        BeforePageSwitch(from, page);
        switchStacks(page);
        PageShown(from, page);
        writePageNumber();
        AfterPageNumber(from, page);
        SetNavButtons();
    }

    if (parked && before && before->isVisible() && before->isEnabled()) {
        QWidget *now = focusWidget();
        if (now == stepper || now == navHeir(stepper))
            before->setFocus(Qt::OtherFocusReason);
    }
    orderFocusChain();

    // A button that kept the focus through the step may not say the new
    // page itself (Qt 6.4's bridge sends the description change in a form
    // Orca drops), so the page is told by the window's notice; where the
    // button says it, the notice adds only the page's heading. One that
    // received the focus (Next Chapter in the place of Next Page) says it
    // with its focus event, as does a control on the new page.
    auto *now = qobject_cast<QPushButton *>(focusWidget());
    if (page != from && now && now == before && navBar().contains(now)
        && now->accessibleDescription() == heading_->line()) {
        QAccessibleEvent event(now, QAccessible::DescriptionChanged);
        AccessibleEvents::raisedByQt(event);
        SpokenNotice::say(this, SpokenNotice::focusSpeaksItsChanges() ? pageHeading() : pageAnnouncement());
    }
}

QString ChapterFrame::pageAnnouncement() const
{
    const QString text = QStringLiteral("Page %1 of %2").arg(ToQt(PlainIntText(currentPage_)), ToQt(PlainIntText(PageCount())));
    const QString heading = pageHeading();
    return heading.isEmpty() ? text : text + QStringLiteral(". ") + heading;
}

QString ChapterFrame::pageHeading() const
{
    const QWidget *page = Notebook1->currentWidget();
    const QList<QLabel *> labels = page ? page->findChildren<QLabel *>() : QList<QLabel *>();
    for (const QLabel *label : labels)
        if (PageParts::isHeading(label) && label->isVisibleTo(this) && !label->text().trimmed().isEmpty())
            return label->text().simplified();
    return QString();
}

void ChapterFrame::setNavigationEnabled(bool enabled)
{
    for (QPushButton *b : {BtnQuit, BtnContents, BtnBack, BtnNextChapt}) {
        if (!b)
            continue;
        b->setEnabled(enabled);
        b->repaint();
    }
}

void ChapterFrame::switchStacks(int page)
{
    if (page < 1 || page > PageCount())
        return;
    const PageLocation &loc = plan_.pages.at(page - 1);
    // The inner page first, so that the Notebook1 page never appears with a
    // stale inner page.
    if (loc.inner != Stack::None) {
        QStackedWidget *stack = notebook(loc.inner);
        if (stack && loc.innerPage >= 0 && loc.innerPage < stack->count())
            stack->setCurrentIndex(loc.innerPage);
    }
    if (loc.notebook1Page >= 0 && loc.notebook1Page < Notebook1->count())
        Notebook1->setCurrentIndex(loc.notebook1Page);
}

void ChapterFrame::writePageNumber()
{
    PageNumberPanel->setText(ToQt(PlainIntText(currentPage_)));
    PageNumberPanel->repaint();
    heading_->setPage(currentPage_, PageCount());
    describeSteps();
}
