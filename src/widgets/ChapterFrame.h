#pragma once

#include "widgets/ChapterResult.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class Platform;
class QLabel;
class QPushButton;
class QStackedWidget;

// Where a chapter's page lives: a page of Notebook1, optionally with a page
// of an inner stack (Notebook2 or Notebook3) on it.
struct PageLocation {
    int notebook1Page = 0;
    int innerStack = 0; // 0: none, 2: Notebook2, 3: Notebook3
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
    Order order = Order::NumberFirst;
    // Activation repaints the navigation buttons at once.
    bool repaintNavOnActivate = false;
    QList<PageLocation> pages; // pages[p-1] is page p; PageCount = pages.size()
};

// Page map helpers: one Notebook1 page, or a run of `count` chapter pages
// that share Notebook1 page `notebook1Page` and step through inner stack
// `stack` from its page 0.
QList<PageLocation> PlainPages(int firstNotebook1Page, int count);
QList<PageLocation> InnerGroup(int notebook1Page, int stack, int count);

// The frame shared by the nine chapter windows: heading strip, page stacks
// and the navigation bar. The frame builds every stack page that the page
// map names; a chapter derives from it, fills those pages in its constructor
// (Page(k), InnerPage(which, k)) and overrides the hooks it needs.
class ChapterFrame : public QDialog {
    Q_OBJECT
public:
    // Size of a Notebook1 page (and the default size of an inner stack).
    static constexpr int PageWidth = 624;
    static constexpr int PageHeight = 344;

    ChapterFrame(const ChapterPlan &plan, Platform &platform, QWidget *parent = nullptr);
    ~ChapterFrame() override;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const { return static_cast<int>(plan_.pages.size()); }
    int chapterNumber() const { return plan_.number; }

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
    QStackedWidget *Notebook2 = nullptr; // null unless the page map or innerStack(2) made it
    QStackedWidget *Notebook3 = nullptr; // null unless the page map or innerStack(3) made it

    void BtnNextClick();
    void BtnBackClick();
    void BtnQuitClick() { done(crQuit); }
    void BtnContentsClick() { done(crContents); }
    void BtnPrevChaptClick() { done(crPrevChapter); }
    void BtnNextChaptClick() { done(crNextChapter); }

    // Makes `page` current (clamped to 1..PageCount) and shows it: writes the
    // page number, runs SetNavButtons, switches the stacks to the page's
    // place in the map and runs the page hooks, in the chapter's order.
    void ShowPage(int page);

    // Notebook1 page k, or null when there is none.
    QWidget *Page(int k) const;
    // Page k of Notebook2 (which = 2) or Notebook3 (which = 3), or null.
    QWidget *InnerPage(int which, int k) const;

protected:
    Platform &platform() { return platform_; }
    const ChapterPlan &plan() const { return plan_; }
    // The page shown before the step now running (0 during activation), so
    // that a hook can tell a step forward from a step back.
    int previousPage() const { return previousPage_; }

    // Adds a page to Notebook1 beyond those of the page map and returns it.
    QWidget *addPage();
    // The inner stack Notebook2 or Notebook3, created on `onPage` (filling
    // it; set its geometry to place it) on first use. Null for any other
    // `which`.
    QStackedWidget *innerStack(int which, QWidget *onPage);
    // Adds a page to an inner stack and returns it.
    QWidget *addInnerPage(QStackedWidget *stack);

    // A rich-text, word-wrapped label on `parent` at `geometry` showing the
    // prose resource `resourcePath` (":/content/..."); empty if it is missing.
    QLabel *addProse(QWidget *parent, const QRect &geometry, const QString &resourcePath,
                     int pixelSize = 13);
    // A white page panel with a thin dark border, the usual ground for prose.
    QWidget *addWhitePanel(QWidget *parent, const QRect &geometry);

    // Hooks. ChapterActivate runs at the end of every activation (the
    // chapter's own initialisation); PageShown after the stacks switched to a
    // page; AfterPageNumber between writing the page number and
    // SetNavButtons. All default to nothing.
    virtual void ChapterActivate() {}
    virtual void PageShown(int page) { Q_UNUSED(page); }
    virtual void AfterPageNumber(int page) { Q_UNUSED(page); }

    void SetNavButtons();
    void FormActivate();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override; // the close box ends the visit as Quit

private:
    void buildHeading();
    void buildNavigation();
    void buildWebPanel();
    void buildPages();
    void stepTo(int page);
    void switchStacks(int page);
    void writePageNumber();
    QStackedWidget *&stackRef(int which);

    ChapterPlan plan_;
    Platform &platform_;
    int currentPage_ = 1;
    int previousPage_ = 0;
};
