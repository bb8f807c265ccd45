#pragma once

#include "widgets/ChapterResult.h"
#include "widgets/PageParts.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class ChapterHeading;
class Platform;
class ShowingTracker;
class QLabel;
class QPushButton;
class QStackedWidget;

// The inner page stacks a Notebook1 page may hold. Notebook1 itself is
// always there.
enum class Stack { None, Notebook2, Notebook3 };

// Where a chapter's page lives: a page of Notebook1, optionally with a page
// of an inner stack on it.
struct PageLocation {
    int notebook1Page = 0;
    Stack inner = Stack::None;
    int innerPage = 0;
};

struct ChapterPlan {
    enum class Order { PageFirst, NumberFirst };

    int number = 1;            // 1..9
    QString title;             // heading title, blanks included
    QColor colour;             // heading strip colour
    bool titleAsPicture = false; // the three heading boxes are drawn as pictures
    bool hasPrevChapter = true;
    bool hasNextChapter = true;
    bool hasWebPanel = true;   // the web-address line at the bottom left
    Order order = Order::NumberFirst;
    // Activation repaints the navigation buttons at once.
    bool repaintNavOnActivate = false;
    QList<PageLocation> pages; // pages[p-1] is page p; PageCount = pages.size()
};

// Page map helpers: a run of `count` plain Notebook1 pages, or a run of
// `count` chapter pages that share Notebook1 page `notebook1Page` and step
// through inner stack `stack` from its page 0.
QList<PageLocation> PlainPages(int firstNotebook1Page, int count);
QList<PageLocation> InnerGroup(int notebook1Page, Stack stack, int count);

// The frame shared by the nine chapter windows: heading strip, page stacks
// and the navigation bar. The frame builds every stack page that the page
// map names; a chapter derives from it, fills those pages in its constructor
// (Page(k), InnerPage(stack, k)) and overrides the hooks it needs.
//
// A page step runs, for the chapter's order:
//   number first: number, AfterPageNumber, SetNavButtons, BeforePageSwitch,
//                 switch, PageShown
//   page first:   BeforePageSwitch, switch, PageShown, number,
//                 AfterPageNumber, SetNavButtons
// Every hook is told the page the step came from and the page it goes to.
//
// The frame's controls carry object names (BtnQuit, BtnContents,
// BtnPrevChapt, BtnBack, BtnNextChapt, BtnNext, PageNumberPanel,
// TotalPages, Notebook1..3, ChapterHeading); code outside the chapter finds
// them by name.
//
// Tab meets the controls of the shown page in reading order, top to bottom
// and left to right (a container's controls together, in the container's
// place), then the navigation bar from Quit to Next Page; the frame puts the
// chain in that order on activation and after every page step, so controls
// a hook builds or moves keep it.
//
// A page step is heard on the focused navigation button: Next Page, Page
// Back and the chapter buttons carry the heading line as their accessible
// description, and a step that leaves the focus on one of them raises its
// description-change event.
//
// Keys: Enter presses the focused button, and Next Page (the default
// button) only when the focus is on no button. A control that a page step
// hides while it has the focus hands it to the button that made the step,
// and a navigation button that hides itself hands it to the button that
// takes its place (or its visible neighbour), never to Quit.
class ChapterFrame : public QDialog {
    Q_OBJECT
public:
    // Size of a Notebook1 page (and the default size of an inner stack).
    static constexpr int PageWidth = PageParts::PageWidth;
    static constexpr int PageHeight = PageParts::PageHeight;

    ChapterFrame(const ChapterPlan &plan, Platform &platform, QWidget *parent = nullptr);
    ~ChapterFrame() override;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return static_cast<int>(plan_.pages.size()); }
    int chapterNumber() const { return plan_.number; }
    // "Page 2 of 11" and the shown page's heading, if it has one.
    QString pageAnnouncement() const;

    // Makes `page` current (clamped to 1..PageCount) and shows it: writes the
    // page number, runs SetNavButtons, switches the stacks to the page's
    // place in the map and runs the page hooks, in the chapter's order. A
    // page further away is reached by single steps through the pages
    // between, exactly as Next Page and Page Back would.
    void ShowPage(int page);

protected:
    // Navigation buttons; BtnPrevChapt / BtnNextChapt are null where the
    // chapter has none.
    QPushButton *BtnQuit = nullptr;
    QPushButton *BtnContents = nullptr;
    QPushButton *BtnPrevChapt = nullptr;
    QPushButton *BtnBack = nullptr;
    QPushButton *BtnNextChapt = nullptr;
    QPushButton *BtnNext = nullptr;
    QLabel *PageNumberPanel = nullptr;
    QLabel *TotalPages = nullptr;

    QStackedWidget *Notebook1 = nullptr;
    // Null unless the page map or innerStack() made it.
    QStackedWidget *notebook(Stack stack) const;

    void BtnNextClick();
    void BtnBackClick();
    void BtnQuitClick() { done(crQuit); }
    void BtnContentsClick() { done(crContents); }
    void BtnPrevChaptClick() { done(crPrevChapter); }
    void BtnNextChaptClick() { done(crNextChapter); }

    // Notebook1 page k, or null when there is none.
    QWidget *Page(int k) const;
    // Page k of an inner stack, or null.
    QWidget *InnerPage(Stack stack, int k) const;

    Platform &platform() { return platform_; }
    const ChapterPlan &plan() const { return plan_; }

    // Adds a page to Notebook1 beyond those of the page map and returns it.
    QWidget *addPage();
    // An inner stack, created on `onPage` (filling it; set its geometry to
    // place it) on first use. Null for Stack::None.
    QStackedWidget *innerStack(Stack stack, QWidget *onPage);
    // Adds a page to an inner stack and returns it.
    QWidget *addInnerPage(QStackedWidget *stack);

    // A rich-text, word-wrapped label on `parent` at `geometry` showing the
    // prose resource `resourcePath` (":/content/..."); empty if it is missing.
    QLabel *addProse(QWidget *parent, const QRect &geometry, const QString &resourcePath,
                     int pixelSize = ProsePixelSize);
    // A white page panel with a thin dark border, the usual ground for prose.
    QWidget *addWhitePanel(QWidget *parent, const QRect &geometry);

    // The one size of page prose.
    static constexpr int ProsePixelSize = 13;

    // Hooks, all empty by default. ChapterActivate runs at the end of every
    // activation (the chapter's own initialisation); for the others see the
    // step order above. `from` is the page shown before the step.
    virtual void ChapterActivate() {}
    virtual void BeforePageSwitch(int from, int to) { Q_UNUSED(from); Q_UNUSED(to); }
    virtual void PageShown(int from, int to) { Q_UNUSED(from); Q_UNUSED(to); }
    virtual void AfterPageNumber(int from, int to) { Q_UNUSED(from); Q_UNUSED(to); }

    // Enables or disables Quit, Table of Contents, Page Back and Next Chapter
    // (a calculation in progress), repainting them at once.
    void setNavigationEnabled(bool enabled);

    void SetNavButtons();
    void FormActivate();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override; // the close box ends the visit as Quit

private:
    // The shown page's heading, or empty.
    QString pageHeading() const;
    void buildHeading();
    void buildNavigation();
    void buildWebPanel();
    void buildPages();
    void stepTo(int page);
    void switchStacks(int page);
    void writePageNumber();
    void orderFocusChain();
    void describeSteps();
    QList<QPushButton *> navBar() const;
    QPushButton *navHeir(QPushButton *hidden) const;
    QStackedWidget *&stackRef(Stack stack);

    ChapterPlan plan_;
    Platform &platform_;
    ChapterHeading *heading_ = nullptr;
    QStackedWidget *notebook2_ = nullptr;
    QStackedWidget *notebook3_ = nullptr;
    int currentPage_ = 1;
    ShowingTracker *showings_ = nullptr;
};
