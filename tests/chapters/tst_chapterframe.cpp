#include "chapters/ChapterFactory.h"
#include "support/FrameControls.h"
#include "content/ContentText.h"
#include "widgets/SpokenNotice.h"
#include "widgets/ChapterFrame.h"
#include "support/FakePlatform.h"
#include "support/AccessibleSpy.h"
#include "support/ModalWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTextDocument>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTimer>
#include "payoff/PageProse.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The window has no parent, so the returned pointer is its only owner. A number the factory
// refuses gives null, which is passed on without being shown. Callers declare the platform first,
// so that it outlives the window.
std::unique_ptr<ChapterFrame> openChapter(int number, FakePlatform &platform)
{
    std::unique_ptr<ChapterFrame> w(CreateChapterWindow(number, platform, nullptr));
    if (w)
        w->show();
    return w;
}

// Goes through the button instead of ShowPage, so the tests take the reader's path. With 0 steps
// it does nothing, which lets callers pass page - 1 for page 1 too.
void nextPages(ChapterFrame &w, int steps)
{
    for (int i = 0; i < steps; ++i)
        child(w, "BtnNext")->click();
}

// Asks isHidden, which tells whether the button itself was hidden, whatever the state of its
// window. Null counts as not shown, as chapter 1 has no Prev Chapter and chapter 9 no Next
// Chapter.
bool shown(const QPushButton *b) { return b && !b->isHidden(); }

// The navigation buttons a reader can see, in bar order.
QString visibleButtons(const ChapterFrame &w)
{
    QStringList names;
    // Listed in bar order, because the joined names are compared as one string, such as "Quit
    // Contents Back Next".
    const struct {
        const QPushButton *button;
        const char *name;
    } bar[] = {{child(w, "BtnQuit"), "Quit"},       {child(w, "BtnContents"), "Contents"}, {child(w, "BtnPrevChapt"), "PrevChapter"},
               {child(w, "BtnBack"), "Back"},       {child(w, "BtnNextChapt"), "NextChapter"}, {child(w, "BtnNext"), "Next"}};
    for (const auto &b : bar) {
        if (shown(b.button))
            names << QString::fromLatin1(b.name);
    }
    return names.join(QLatin1Char(' '));
}

// Where the stacks stand: "1" for a Notebook1 page alone, "1/2:0" for
// Notebook1 page 1 with Notebook2 page 0.
QString placeOf(const ChapterFrame &w, int innerStack)
{
    // With innerStack 0 the result is this index alone. With 3 and both stacks in their second
    // place it would be "1/3:1".
    QString place = QString::number(child<QStackedWidget>(w, "Notebook1")->currentIndex());
    if (innerStack == 2)
        place += QStringLiteral("/2:%1").arg(child<QStackedWidget>(w, "Notebook2")->currentIndex());
    else if (innerStack == 3)
        place += QStringLiteral("/3:%1").arg(child<QStackedWidget>(w, "Notebook3")->currentIndex());
    return place;
}

// What a screen reader reading the window from the top meets: the names of
// the shown objects of the accessible tree, depth first.
QStringList readingOrder(QAccessibleInterface *iface)
{
    QStringList names;
    // An invisible object is dropped with everything below it, which is what keeps the prose of
    // hidden pages out of the list.
    if (!iface || iface->state().invisible)
        return names;
    // Line breaks and runs of blanks become single blanks, the same form that plainProse gives, so
    // the two can be compared.
    const QString name = iface->text(QAccessible::Name).simplified();
    // Containers without a name add nothing themselves, but their children are still visited.
    if (!name.isEmpty())
        names << name;
    for (int k = 0; k < iface->childCount(); ++k)
        names << readingOrder(iface->child(k));
    return names;
}

// Goes by object name, so a control on a page must not take one of these six names.
bool isNavButton(const QWidget *w)
{
    static const QStringList names{"BtnQuit", "BtnContents", "BtnPrevChapt", "BtnBack", "BtnNextChapt", "BtnNext"};
    return names.contains(w->objectName());
}

// The shown Tab stops of a window in the order of its focus chain, from
// the window itself (where Tab starts while nothing has the focus) round to
// it again.
QList<QWidget *> tabStops(QWidget &w)
{
    QList<QWidget *> stops;
    for (QWidget *next = w.nextInFocusChain(); next && next != &w; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled() && !next->focusProxy())
            stops << next;
    }
    return stops;
}

QString describe(const QWidget *w)
{
    // The position is taken within the whole window, so that controls from different groups can be
    // compared in a failure message.
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QString name = w->objectName().isEmpty() ? w->accessibleName() : w->objectName();
    return QStringLiteral("%1 %2@%3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), name)
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Why `b` may not be read after `a`, or empty when it may. Of the two,
// the parts that stand side by side on one panel are compared (a control
// on its own, or the group holding it): the later must not stand wholly
// above the earlier, nor wholly left of it on the same line.
QString outOfReadingOrder(const QWidget *a, const QWidget *b)
{
    // Climbs from a until the parent also holds b; partA is then the piece of that shared panel in
    // which a lies.
    const QWidget *partA = a;
    while (partA->parentWidget() && !partA->parentWidget()->isAncestorOf(b))
        partA = partA->parentWidget();
    // Climbs from b to the same panel, so both rectangles below are in one coordinate system. If
    // one widget lies inside the other, both climbs end at the same widget and no complaint
    // follows.
    const QWidget *partB = b;
    while (partB->parentWidget() != partA->parentWidget())
        partB = partB->parentWidget();
    const QRect ra = partA->geometry();
    const QRect rb = partB->geometry();
    if (rb.bottom() < ra.top())
        return QStringLiteral("%1 stands above %2").arg(describe(b), describe(a));
    // One shared pixel row is enough: parts at y 10 to 30 and y 30 to 50 count as one line. A part
    // that is lower and further left shares no row and may follow, as the start of a new line
    // does.
    const bool sameLine = rb.top() <= ra.bottom() && ra.top() <= rb.bottom();
    if (sameLine && rb.right() < ra.left())
        return QStringLiteral("%1 stands left of %2 on its line").arg(describe(b), describe(a));
    return {};
}

// A page's prose as the book's examples fill it.
QString plainProse(const char *resource)
{
    const BookCard card = TheBooksCard();
    const std::string text = ContentText(QString::fromLatin1(resource)).toStdString();
    QTextDocument document;
    document.setHtml(QString::fromStdString(FillProse(text, Chapter3Prose(card, Schedules::ComputeScheduleFigures(card)))));
    return document.toPlainText().simplified();
}

} // namespace

class TestChapterFrame : public QObject {
    Q_OBJECT
private slots:
    void everyChapterBuilds();
    void navButtons_data();
    void navButtons();
    void pageMapForwardAndBack_data();
    void pageMapForwardAndBack();
    void chapter4BackIntoFirstGroupShowsItsLastPage();
    void enterTurnsPageOnlyWhileNextIsVisible_data();
    void enterTurnsPageOnlyWhileNextIsVisible();
    void tabMeetsThePageInReadingOrderThenTheBar_data();
    void tabMeetsThePageInReadingOrderThenTheBar();
    void pageControlsAnswerKeysAsAClick_data();
    void pageControlsAnswerKeysAsAClick();
    void hidingNavButtonHandsFocusToItsNeighbour_data();
    void hidingNavButtonHandsFocusToItsNeighbour();
    void enterPressesTheFocusedButtonNotNextPage_data();
    void enterPressesTheFocusedButtonNotNextPage();
    void pageTurnThatHidesTheFocusedBarKeepsEnterOnNextPage();
    void headingIsOneLineAnnouncedOnEveryPageTurn_data();
    void headingIsOneLineAnnouncedOnEveryPageTurn();
    void pageTurnIsHeardOnTheFocusedButton_data();
    void pageTurnIsHeardOnTheFocusedButton();
    void pageProseIsReadBetweenHeadingAndButtons();
    void everyVisitStartsOnPageOne();
    void activationRunsOncePerShowing();
    void closingButtonsGiveResults_data();
    void closingButtonsGiveResults();
    void closeBoxQuitsAndEscapeDoesNot();
    void altKeysPressTheShownButtonsOnly();
    void execReturnsTheResult();
    void badInputIsHarmless();
};

void TestChapterFrame::everyChapterBuilds()
{
    FakePlatform platform;
    // Entry n - 1 belongs to chapter n: chapter 3 has 11 pages, chapter 9 has 3.
    const int pageCounts[] = {5, 8, 11, 10, 7, 8, 5, 9, 3};
    for (int n = 1; n <= 9; ++n) {
        auto w = openChapter(n, platform);
        QVERIFY2(w, qPrintable(QString::number(n)));
        QCOMPARE(w->windowTitle(), QStringLiteral("Chapter %1").arg(n));
        QCOMPARE(w->size(), QSize(640, 480));
        QCOMPARE(w->PageCount(), pageCounts[n - 1]);
        QCOMPARE(child<QLabel>(*w, "TotalPages")->text(), QString::number(pageCounts[n - 1]));
        // The outer chapters lack the button that would lead out of the book; it is never made
        // there, so tests have to allow for null.
        QCOMPARE(child(*w, "BtnPrevChapt") == nullptr, n == 1);
        QCOMPARE(child(*w, "BtnNextChapt") == nullptr, n == 9);
        // Enter turns the page because Next Page is the default button, so no other button may
        // take that over.
        QVERIFY(child(*w, "BtnNext")->isDefault());
        // Pairs share a place.
        if (child(*w, "BtnPrevChapt"))
            QCOMPARE(child(*w, "BtnPrevChapt")->geometry().center().x(), child(*w, "BtnBack")->geometry().center().x());
        // The two are never offered together, so one stands where the other was. The centres are
        // compared, which leaves the widths free to differ.
        if (child(*w, "BtnNextChapt"))
            QCOMPARE(child(*w, "BtnNextChapt")->geometry().center().x(), child(*w, "BtnNext")->geometry().center().x());
        for (QPushButton *b : {child(*w, "BtnQuit"), child(*w, "BtnContents"), child(*w, "BtnPrevChapt"), child(*w, "BtnBack"), child(*w, "BtnNextChapt"),
                               child(*w, "BtnNext")}) {
            // The list can hold a null for chapters 1 and 9.
            if (b)
                QCOMPARE(b->accessibleName(), b->text());
        }
    }
}

// The rows cover the edges of the rule: on page 1 Prev Chapter stands in for Back, on the last
// page Next Chapter stands in for Next, and in between both page buttons show. Chapters 1 and 9
// each leave one place empty.
void TestChapterFrame::navButtons_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("buttons");

    QTest::newRow("ch1 first") << 1 << 1 << "Quit Contents Next";
    QTest::newRow("ch1 second") << 1 << 2 << "Quit Contents Back Next";
    QTest::newRow("ch1 second-to-last") << 1 << 4 << "Quit Contents Back Next";
    QTest::newRow("ch1 last") << 1 << 5 << "Quit Contents Back NextChapter";
    QTest::newRow("ch2 first") << 2 << 1 << "Quit Contents PrevChapter Next";
    QTest::newRow("ch2 second") << 2 << 2 << "Quit Contents Back Next";
    QTest::newRow("ch2 second-to-last") << 2 << 7 << "Quit Contents Back Next";
    QTest::newRow("ch2 last") << 2 << 8 << "Quit Contents Back NextChapter";
    QTest::newRow("ch3 first") << 3 << 1 << "Quit Contents PrevChapter Next";
    QTest::newRow("ch3 second") << 3 << 2 << "Quit Contents Back Next";
    QTest::newRow("ch3 middle") << 3 << 6 << "Quit Contents Back Next";
    QTest::newRow("ch3 second-to-last") << 3 << 10 << "Quit Contents Back Next";
    QTest::newRow("ch3 last") << 3 << 11 << "Quit Contents Back NextChapter";
    QTest::newRow("ch9 first") << 9 << 1 << "Quit Contents PrevChapter Next";
    // With three pages, page 2 is both the second and the second-to-last, so both page buttons
    // must show.
    QTest::newRow("ch9 second = second-to-last") << 9 << 2 << "Quit Contents Back Next";
    QTest::newRow("ch9 last") << 9 << 3 << "Quit Contents Back";
}

void TestChapterFrame::navButtons()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, buttons);

    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    nextPages(*w, page - 1);
    QCOMPARE(w->CurrentPage(), page);
    QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QString::number(page));
    QCOMPARE(visibleButtons(*w), buttons);

    // Stepping on and coming back gives the same buttons as arriving forward.
    if (page < w->PageCount()) {
        // The last page is left out, as it has no Next to step with. Elsewhere the detour shows
        // that the buttons depend on the page alone and not on the direction of arrival.
        child(*w, "BtnNext")->click();
        child(*w, "BtnBack")->click();
        QCOMPARE(w->CurrentPage(), page);
        QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QString::number(page));
        QCOMPARE(visibleButtons(*w), buttons);
    }
}

void TestChapterFrame::pageMapForwardAndBack_data()
{
    // Page p is entry p - 1, written as placeOf writes it. The numbers before the slash count from
    // 0, so in chapter 4 page 5 is "2/3:0": the third outer page with the first page of Notebook3.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QStringList>("places");

    QTest::newRow("ch1") << 1 << QStringList{"0", "1", "2", "3", "4"};
    QTest::newRow("ch3") << 3
                         << QStringList{"0", "1/2:0", "1/2:1", "1/2:2", "1/2:3", "1/2:4", "1/2:5",
                                        "1/2:6", "1/2:7", "1/2:8", "1/2:9"};
    QTest::newRow("ch4") << 4
                         << QStringList{"0", "1/2:0", "1/2:1", "1/2:2", "2/3:0", "2/3:1", "2/3:2",
                                        "2/3:3", "2/3:4", "3"};
    QTest::newRow("ch5") << 5 << QStringList{"0", "1/2:0", "1/2:1", "1/2:2", "1/2:3", "2", "3"};
    QTest::newRow("ch6") << 6
                         << QStringList{"0", "1", "2/2:0", "2/2:1", "2/2:2", "3/3:0", "3/3:1", "3/3:2"};
    QTest::newRow("ch7") << 7 << QStringList{"0", "1", "2/2:0", "2/2:1", "3"};
    // Here Notebook3 comes before Notebook2, so the outer index and not the stack's number decides
    // the order.
    QTest::newRow("ch8") << 8
                         << QStringList{"0", "1", "2/3:0", "3", "4", "5", "6/2:0", "6/2:1", "6/2:2"};
    QTest::newRow("ch9") << 9 << QStringList{"0", "1", "2"};
}

void TestChapterFrame::pageMapForwardAndBack()
{
    QFETCH(int, chapter);
    QFETCH(QStringList, places);

    // Takes the one digit after the slash as the number of the inner stack: "2/3:1" gives 3, and a
    // place without a slash gives 0. placeOf then reads just the stack that matters on that page.
    auto innerOf = [](const QString &place) {
        const auto slash = place.indexOf(QLatin1Char('/'));
        return slash < 0 ? 0 : place.mid(slash + 1, 1).toInt();
    };

    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    QCOMPARE(w->PageCount(), places.size());
    for (int page = 1; page <= int(places.size()); ++page) {
        if (page > 1)
            child(*w, "BtnNext")->click();
        QCOMPARE(w->CurrentPage(), page);
        QCOMPARE(placeOf(*w, innerOf(places[page - 1])), places[page - 1]);
    }
    // The walk forward ended on the last page, so the way back starts one before it: with 10 pages
    // it checks 9 down to 1.
    for (int page = int(places.size()) - 1; page >= 1; --page) {
        child(*w, "BtnBack")->click();
        QCOMPARE(w->CurrentPage(), page);
        QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QString::number(page));
        QCOMPARE(placeOf(*w, innerOf(places[page - 1])), places[page - 1]);
    }
}

// Going back from the first page of one group has to show the last page of the group before it,
// not its first. This is the step at which a nested stack left at a wrong index would show.
void TestChapterFrame::chapter4BackIntoFirstGroupShowsItsLastPage()
{
    FakePlatform platform;
    auto w = openChapter(4, platform);
    nextPages(*w, 4);
    QCOMPARE(w->CurrentPage(), 5);
    QCOMPARE(child<QStackedWidget>(*w, "Notebook1")->currentIndex(), 2);
    QCOMPARE(child<QStackedWidget>(*w, "Notebook3")->currentIndex(), 0);
    child(*w, "BtnBack")->click();
    QCOMPARE(w->CurrentPage(), 4);
    QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QStringLiteral("4"));
    QCOMPARE(child<QStackedWidget>(*w, "Notebook1")->currentIndex(), 1);
    // Page 4 is the third page of Notebook2, so the index has to be 2.
    QCOMPARE(child<QStackedWidget>(*w, "Notebook2")->currentIndex(), 2);
}

void TestChapterFrame::enterTurnsPageOnlyWhileNextIsVisible_data()
{
    // Chapter 1 has no Prev Chapter, chapter 9 has no Next Chapter and chapter 4 has both, so the
    // focus meets different neighbours.
    QTest::addColumn<int>("chapter");
    QTest::newRow("ch1") << 1;
    QTest::newRow("ch4") << 4;
    QTest::newRow("ch9") << 9;
}

void TestChapterFrame::enterTurnsPageOnlyWhileNextIsVisible()
{
    QFETCH(int, chapter);
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    auto pressEnter = [&] {
        // A real key goes to the widget with the focus, which can change with each page, so it is
        // looked up again for each press. Without any focus the window gets the key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, Qt::Key_Return);
    };
    // One press for each page from 2 on, so the loop ends on the last page, where Next has been
    // hidden.
    for (int page = 2; page <= w->PageCount(); ++page) {
        pressEnter();
        QCOMPARE(w->CurrentPage(), page);
    }
    QVERIFY(child(*w, "BtnNext")->isHidden());
    // With the focus on no button, Enter has no default button to press.
    if (QWidget *focused = w->focusWidget())
        focused->clearFocus();
    QTest::keyClick(w.get(), Qt::Key_Return);
    // The keypad's Enter is a key code of its own and has to be as harmless as Return.
    QTest::keyClick(w.get(), Qt::Key_Enter);
    QCOMPARE(w->CurrentPage(), w->PageCount());
    QVERIFY(w->isVisible());
}

void TestChapterFrame::tabMeetsThePageInReadingOrderThenTheBar_data()
{
    QTest::addColumn<int>("chapter");
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("ch%d", n) << n;
}

// On every page the reader meets the page's own controls first, as they
// stand on the page, then the bar, from wherever Tab starts; Tab from the page's last control reaches
// Quit, Shift+Tab from Quit returns to it, and Tab from the bar's last
// button comes round to the page's first control.
void TestChapterFrame::tabMeetsThePageInReadingOrderThenTheBar()
{
    QFETCH(int, chapter);
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    int pagesWithControls = 0;
    for (int page = 1; page <= w->PageCount(); ++page) {
        w->ShowPage(page);
        const QList<QWidget *> stops = tabStops(*w);
        QStringList seen;
        for (QWidget *s : stops)
            seen << describe(s);
        const QString where = QStringLiteral("page %1: %2").arg(page).arg(seen.join(QStringLiteral(" | ")));

        const auto firstNav = std::find_if(stops.begin(), stops.end(), isNavButton);
        QVERIFY2(std::all_of(firstNav, stops.end(), isNavButton), qPrintable(where));
        QStringList bar;
        for (auto it = firstNav; it != stops.end(); ++it)
            bar << (*it)->objectName();
        QStringList barOrder{"BtnQuit", "BtnContents", "BtnPrevChapt", "BtnBack", "BtnNextChapt", "BtnNext"};
        barOrder.erase(std::remove_if(barOrder.begin(), barOrder.end(), [&](const QString &n) { return !bar.contains(n); }),
                       barOrder.end());
        QCOMPARE(bar, barOrder);

        const QList<QWidget *> pageStops(stops.begin(), firstNav);
        for (qsizetype i = 1; i < pageStops.size(); ++i) {
            const QString wrong = outOfReadingOrder(pageStops.at(i - 1), pageStops.at(i));
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1\n%2").arg(wrong, where)));
        }
        if (pageStops.isEmpty())
            continue;
        ++pagesWithControls;
        pageStops.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(*w, "BtnQuit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), pageStops.last());
        stops.last()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pageStops.first());
        // With the focus nowhere, Tab starts at the page too.
        QApplication::focusWidget()->clearFocus();
        QTest::keyClick(w.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pageStops.first());
        QCOMPARE(w->CurrentPage(), page);
    }
    QVERIFY(pagesWithControls > 0 || chapter == 4 || chapter == 5);
}

void TestChapterFrame::pageControlsAnswerKeysAsAClick_data()
{
    tabMeetsThePageInReadingOrderThenTheBar_data();
}

// Every button a page shows (Check Answer, Next Pmt, the table buttons,
// Calculate, a hot spot, Order, Plan my own cards) is pressed once by Enter
// and once by Space, as by a click, and the page stays. A bar or pie stage,
// which a click leaves as it is, is left as it is by Space, and Enter on it
// turns the page as on any control that is not a button.
void TestChapterFrame::pageControlsAnswerKeysAsAClick()
{
    QFETCH(int, chapter);
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // A button may open a window of its own (the planner): closed again.
    ModalGuard guard;
    const auto closeModal = [&] {
        QTimer::singleShot(0, w.get(), [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    };
    int pressed = 0;
    for (int page = 1; page <= w->PageCount(); ++page) {
        w->ShowPage(page);
        const QList<QWidget *> stops = tabStops(*w);
        for (QWidget *stop : stops) {
            if (isNavButton(stop) || !stop->isVisible())
                continue;
            const QString where = QStringLiteral("page %1, %2").arg(page).arg(describe(stop));
            if (!w->isActiveWindow()) { // back from the planner
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.get()));
            }
            stop->setFocus(Qt::TabFocusReason);
            QVERIFY2(stop->hasFocus(), qPrintable(where));
            if (auto *button = qobject_cast<QAbstractButton *>(stop)) {
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                closeModal();
                QTest::keyClick(button, Qt::Key_Return);
                QVERIFY2(clicks.size() == 1, qPrintable(where));
                QCOMPARE(w->CurrentPage(), page);
                if (!button->isVisible() || !button->isEnabled())
                    continue;
                button->setFocus(Qt::TabFocusReason);
                closeModal();
                QTest::keyClick(button, Qt::Key_Space);
                QVERIFY2(clicks.size() == 2, qPrintable(where));
                QCOMPARE(w->CurrentPage(), page);
                ++pressed;
            } else if (stop->inherits("HoverGraphItem")) {
                QTest::keyClick(stop, Qt::Key_Space);
                QCOMPARE(w->CurrentPage(), page);
                QVERIFY2(stop->hasFocus(), qPrintable(where));
                if (child(*w, "BtnNext")->isVisible()) {
                    QTest::keyClick(stop, Qt::Key_Return);
                    QCOMPARE(w->CurrentPage(), page + 1);
                    w->ShowPage(page);
                }
            } else {
                // Anything else that takes the focus is a field or a list,
                // which the keys work as Qt made them; a stop that is none
                // of these is pressed by the mouse alone.
                QVERIFY2(qobject_cast<QLineEdit *>(stop) || qobject_cast<QComboBox *>(stop), qPrintable(where));
            }
        }
    }
    QVERIFY(pressed > 0 || chapter == 4 || chapter == 5 || chapter == 6);
}

// The heir is the chapter button that appears in the same place. Where the chapter has none, as in
// 1 and 9, it is the page button still on show.
void TestChapterFrame::hidingNavButtonHandsFocusToItsNeighbour_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pressed"); // focused and pressed by Enter
    QTest::addColumn<QString>("heir");    // has the focus afterwards

    QTest::newRow("ch4 Next Page onto the last page") << 4 << 9 << "BtnNext" << "BtnNextChapt";
    QTest::newRow("ch2 Page Back onto page 1") << 2 << 2 << "BtnBack" << "BtnPrevChapt";
    QTest::newRow("ch1 Page Back onto page 1, no Prev Chapter") << 1 << 2 << "BtnBack" << "BtnNext";
    QTest::newRow("ch9 Next Page onto the last page, no Next Chapter") << 9 << 2 << "BtnNext" << "BtnBack";
    QTest::newRow("ch3 Page Back onto page 1") << 3 << 2 << "BtnBack" << "BtnPrevChapt";
    QTest::newRow("ch6 Next Page onto the last page") << 6 << 7 << "BtnNext" << "BtnNextChapt";
}

// Qt alone passes the focus of a hidden button down the chain: on a last
// page that is Quit, and the reader's next Enter ends the book.
void TestChapterFrame::hidingNavButtonHandsFocusToItsNeighbour()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, pressed);
    QFETCH(QString, heir);
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ShowPage(page);

    QPushButton *button = child(*w, pressed.toLatin1().constData());
    button->setFocus(Qt::TabFocusReason);
    // The key is sent to the button itself, so the press and the hiding happen while it has the
    // focus, which is the case under test.
    QTest::keyClick(button, Qt::Key_Return);
    QVERIFY(button->isHidden());
    // Hiding may leave no focus at all; the name can be read only once this has been ruled out.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), heir);
}

void TestChapterFrame::enterPressesTheFocusedButtonNotNextPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("rowsAfter"); // schedule rows shown after Enter

    // One payment more than at the start makes 2 rows, and Show All fills all 12. Both tables are
    // tried, on pages 2 and 7.
    QTest::newRow("Next Pmt, card table") << 2 << "NextPmt" << 2;
    QTest::newRow("Show All, card table") << 2 << "ShowAll" << 12;
    QTest::newRow("Next Pmt, loan table") << 7 << "NextPmt" << 2;
    QTest::newRow("Show All, loan table") << 7 << "ShowAll" << 12;
}

// Chapter 3's table buttons are kept from being the default button, so
// that the default stays on Next Page; Enter on them still presses them.
void TestChapterFrame::enterPressesTheFocusedButtonNotNextPage()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, rowsAfter);
    FakePlatform platform;
    auto w = openChapter(3, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    nextPages(*w, page - 1);

    QPushButton *b = child(*w, button.toLatin1().constData());
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Return);
    // Had the key gone to the default button, the window would be one page further on.
    QCOMPARE(w->CurrentPage(), page);
    int rows = 0;
    // The labels are numbered with two digits, so r = 1 asks for Num01 and r = 12 for Num12. A row
    // counts as shown when its number has text.
    for (int r = 1; r <= 12; ++r)
        rows += child<QLabel>(*w, qPrintable(QStringLiteral("Num%1").arg(r, 2, 10, QLatin1Char('0'))))->text().isEmpty() ? 0 : 1;
    QCOMPARE(rows, rowsAfter);
}

// Chapter 6's minimum-payment bars are hidden on page 4; Enter on a
// focused bar turns the page and leaves the focus where the next Enter
// turns the page again.
void TestChapterFrame::pageTurnThatHidesTheFocusedBarKeepsEnterOnNextPage()
{
    FakePlatform platform;
    auto w = openChapter(6, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Two steps from page 1 lead to page 3, where Card1 is in view.
    nextPages(*w, 2);
    QWidget *bar = child<QWidget>(*w, "Card1");
    bar->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), bar);

    // The bar is not a button, so Enter goes past it to Next Page.
    QTest::keyClick(bar, Qt::Key_Return);
    QCOMPARE(w->CurrentPage(), 4);
    QVERIFY(bar->isHidden());
    // The focus has to land on Next Page; anywhere else the next Enter could press another button,
    // perhaps one that closes the window.
    QCOMPARE(QApplication::focusWidget(), child(*w, "BtnNext"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->CurrentPage(), 5);
    QVERIFY(w->isVisible());

    // A focused bar that the step leaves in view keeps the focus.
    QWidget *loanBar = child<QWidget>(*w, "Loan2");
    loanBar->setFocus(Qt::TabFocusReason);
    // A click made by the program does not take the focus, so any change of focus would come from
    // the page turn itself.
    child(*w, "BtnBack")->click();
    QCOMPARE(w->CurrentPage(), 4);
    QCOMPARE(QApplication::focusWidget(), loanBar);
}

void TestChapterFrame::headingIsOneLineAnnouncedOnEveryPageTurn_data()
{
    QTest::addColumn<int>("chapter");
    // Only the line for page 2 is given; the test makes the one for page 1 from it.
    QTest::addColumn<QString>("line"); // page 2
    QTest::newRow("ch3") << 3 << "Chapter 3, Minimum Payments vs Constant Payments, page 2 of 11";
    QTest::newRow("ch4, heading drawn as pictures") << 4 << "Chapter 4, Year to Date Totals, page 2 of 10";
    QTest::newRow("ch6, title set with a leading blank") << 6 << "Chapter 6, The Effect of Multiple Credit Cards, page 2 of 8";
    QTest::newRow("ch9, page turned by ShowPage") << 9 << "Chapter 9, A Computer Based Rapid Debt Program, page 2 of 3";
}

void TestChapterFrame::headingIsOneLineAnnouncedOnEveryPageTurn()
{
    QFETCH(int, chapter);
    QFETCH(QString, line);
    // Made before the window, so it is listening by the time the heading first changes.
    AccessibleSpy spy;
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    QWidget *heading = child<QWidget>(*w, "ChapterHeading");
    QAccessibleInterface *iface = AccessibleSpy::of(heading);
    QCOMPARE(iface->role(), QAccessible::Heading);
    // The visible heading is made of several boxes, but to a reader it is one object without
    // children, so it is read as one sentence.
    QCOMPARE(iface->childCount(), 0);
    QString first = line;
    first.replace(QStringLiteral("page 2"), QStringLiteral("page 1"));
    QCOMPARE(iface->text(QAccessible::Name), first);

    child(*w, "BtnNext")->click();
    QCOMPARE(iface->text(QAccessible::Name), line);
    child(*w, "BtnBack")->click();
    // Exactly two announcements, one for each turn: the line for page 2, then the line for page 1.
    // A missing or doubled event fails here.
    QCOMPARE(spy.namesAt(heading, QAccessible::NameChanged), (QStringList{line, first}));

    // The separate boxes are not read one by one.
    const QStringList read = readingOrder(AccessibleSpy::of(w.get()));
    // The window is back on page 1, so that line is the one in the tree, and it may occur once
    // only.
    QCOMPARE(read.count(first), 1);
    QVERIFY(!read.contains(QStringLiteral("Page")));
    QVERIFY(!read.contains(QStringLiteral("of")));
}

void TestChapterFrame::pageTurnIsHeardOnTheFocusedButton_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("page");      // shown before the key
    QTest::addColumn<QString>("button"); // focused and pressed by Enter
    QTest::addColumn<QString>("focused"); // has the focus afterwards
    QTest::addColumn<QString>("line");   // the heading afterwards
    QTest::addColumn<bool>("buttonSays"); // the bridge carries the button's description change
    QTest::addColumn<QString>("notice"); // what the window's notice says, if anything
    const QString ch3 = "Chapter 3, Minimum Payments vs Constant Payments, page 2 of 11";
    const QString ch7 = "Chapter 7, The Effect of Adding $5 to Each Payment, page 2 of 5";
    QTest::newRow("ch3 Next Page") << 3 << 1 << "BtnNext" << "BtnNext" << ch3 << false << "Page 2 of 11";
    QTest::newRow("ch7 Page Back") << 7 << 3 << "BtnBack" << "BtnBack" << ch7 << false
                                   << "Page 2 of 5. The Five Sample Cards";
    QTest::newRow("ch3 Next Page, the button says the page") << 3 << 1 << "BtnNext" << "BtnNext" << ch3 << true << "";
    QTest::newRow("ch7 Page Back, the button says the page, the notice its heading")
        << 7 << 3 << "BtnBack" << "BtnBack" << ch7 << true << "The Five Sample Cards";
    QTest::newRow("ch4 Next Page onto the last page, Next Chapter takes the focus")
        << 4 << 9 << "BtnNext" << "BtnNextChapt" << "Chapter 4, Year to Date Totals, page 10 of 10" << false << "";
    QTest::newRow("ch2 Page Back onto page 1, Prev Chapter takes the focus")
        << 2 << 2 << "BtnBack" << "BtnPrevChapt" << "Chapter 2, Terms and Definitions, page 1 of 8" << false << "";
}

// A screen reader speaks the object with the focus, and the focus stays on
// the button that turned the page: the button says the new page. A button
// that keeps the focus raises its description-change event; one that takes
// the focus in the place of a hidden one carries the line in its
// description, which the reader speaks with the focus.
void TestChapterFrame::pageTurnIsHeardOnTheFocusedButton()
{
    QFETCH(int, chapter);
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, focused);
    QFETCH(QString, line);
    QFETCH(bool, buttonSays);
    QFETCH(QString, notice); // empty: the notice says nothing new
    SpokenNotice::assumeFocusSpeaksItsChanges(buttonSays);
    const auto bridge = qScopeGuard([] { SpokenNotice::assumeFocusSpeaksItsChanges(std::nullopt); });
    AccessibleSpy spy;
    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ShowPage(page);
    QPushButton *pressed = child(*w, button.toLatin1().constData());
    pressed->setFocus(Qt::TabFocusReason);
    const auto told = [&w] {
        const auto *said = w->findChild<SpokenNotice *>();
        return said ? said->message() : QString();
    };
    const QString toldBefore = told();
    spy.events.clear();

    QTest::keyClick(pressed, Qt::Key_Return);
    QCOMPARE(AccessibleSpy::of(child<QWidget>(*w, "ChapterHeading"))->text(QAccessible::Name), line);
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    QCOMPARE(now->objectName(), focused);
    QCOMPARE(AccessibleSpy::of(now)->text(QAccessible::Description), line);
    QStringList heard;
    for (const AccessibleSpy::Event &e : spy.events)
        if (e.type == QAccessible::DescriptionChanged)
            heard << e.object->objectName() + QLatin1String(": ") + e.description;
    if (focused == button)
        QCOMPARE(heard, QStringList{focused + QLatin1String(": ") + line});
    else
        QCOMPARE(heard, QStringList{});
    // Where Orca drops that description change, a button that kept the
    // focus has the window's notice say the page and its heading; where the
    // button says the page, the notice adds only the heading.
    QCOMPARE(told(), notice.isEmpty() ? toldBefore : notice);
    // Every button that turns pages or chapters says where the reader is.
    for (const char *name : {"BtnPrevChapt", "BtnBack", "BtnNext", "BtnNextChapt"})
        if (QPushButton *b = child(*w, name))
            QCOMPARE(b->accessibleDescription(), line);
}

// The prose of the shown page is text in the tree, read after the heading
// and before the navigation buttons; the prose of hidden pages is not read.
void TestChapterFrame::pageProseIsReadBetweenHeadingAndButtons()
{
    AccessibleSpy spy;
    FakePlatform platform;
    auto w = openChapter(3, platform);
    nextPages(*w, 1);
    const QStringList read = readingOrder(AccessibleSpy::of(w.get()));
    // Gives -1 for text that is not in the tree, so the prose has to be found before its position
    // is compared.
    const auto at = [&](const QString &text) { return read.indexOf(text); };
    const QString prose = plainProse(":/content/chapter3/page2.html");
    // A missing resource gives empty text, and searching for that would prove nothing.
    QVERIFY(!prose.isEmpty());
    QVERIFY2(at(prose) >= 0, qPrintable(read.join(" | ")));
    QVERIFY(at("Chapter 3, Minimum Payments vs Constant Payments, page 2 of 11") < at(prose));
    QVERIFY(at(prose) < at("Next Page"));
    // Page 3 exists in the stack but is hidden, so its prose has to be absent from the reading
    // order.
    QCOMPARE(at(plainProse(":/content/chapter3/page3.html")), -1);
}

void TestChapterFrame::everyVisitStartsOnPageOne()
{
    FakePlatform platform;
    for (int n = 1; n <= 9; ++n) {
        {
            auto first = openChapter(n, platform);
            // Leaves the first window on its last page, as far from the start as it can be, before
            // it is closed and destroyed at the end of this block.
            nextPages(*first, first->PageCount() - 1);
            QCOMPARE(first->CurrentPage(), first->PageCount());
            child(*first, "BtnContents")->click();
        }
        // A second window for the same chapter must take over nothing from the first, neither the
        // page nor the inner stacks.
        auto w = openChapter(n, platform);
        QCOMPARE(w->CurrentPage(), 1);
        QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(*w, "TotalPages")->text(), QString::number(w->PageCount()));
        QCOMPARE(child<QStackedWidget>(*w, "Notebook1")->currentIndex(), 0);
        // Not each chapter has both inner stacks; a missing one comes back as null and is skipped.
        for (QStackedWidget *inner : {child<QStackedWidget>(*w, "Notebook2"), child<QStackedWidget>(*w, "Notebook3")}) {
            if (inner)
                QCOMPARE(inner->currentIndex(), 0);
        }
        QVERIFY(child(*w, "BtnBack")->isHidden());
        QVERIFY(!child(*w, "BtnNext")->isHidden());
        if (child(*w, "BtnNextChapt"))
            QVERIFY(child(*w, "BtnNextChapt")->isHidden());
        if (child(*w, "BtnPrevChapt"))
            QVERIFY(!child(*w, "BtnPrevChapt")->isHidden());
    }
}

void TestChapterFrame::activationRunsOncePerShowing()
{
    FakePlatform platform;
    auto w = openChapter(3, platform);
    nextPages(*w, 3);
    {
        // A box over the chapter comes and goes; the chapter stays where it was.
        QDialog box(w.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.close();
    }
    w->activateWindow();
    // show() on the chapter while it is up is no new showing; Qt 6.8 reports one.
    QShowEvent again;
    QCoreApplication::sendEvent(w.get(), &again);
    QCOMPARE(w->CurrentPage(), 4);
    QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QStringLiteral("4"));
    QCOMPARE(child<QStackedWidget>(*w, "Notebook2")->currentIndex(), 2);

    // Shown again after a hide, it starts over, its page number with it.
    w->hide();
    w->show();
    QCOMPARE(w->CurrentPage(), 1);
    QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QStringLiteral("1"));
    QCOMPARE(child<QStackedWidget>(*w, "Notebook2")->currentIndex(), 0);
}

void TestChapterFrame::closingButtonsGiveResults_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    // The results are cast to int because result() returns an int and the comparison needs equal
    // types.
    QTest::newRow("quit") << 2 << "Quit" << int(crQuit);
    QTest::newRow("contents") << 2 << "Contents" << int(crContents);
    QTest::newRow("prev chapter") << 2 << "PrevChapter" << int(crPrevChapter);
    QTest::newRow("next chapter") << 2 << "NextChapter" << int(crNextChapter);
    QTest::newRow("ch1 next chapter") << 1 << "NextChapter" << int(crNextChapter);
    QTest::newRow("ch9 quit") << 9 << "Quit" << int(crQuit);
}

void TestChapterFrame::closingButtonsGiveResults()
{
    QFETCH(int, chapter);
    QFETCH(QString, button);
    QFETCH(int, result);

    FakePlatform platform;
    auto w = openChapter(chapter, platform);
    QPushButton *b = button == "Quit"       ? child(*w, "BtnQuit")
                     : button == "Contents" ? child(*w, "BtnContents")
                     : button == "PrevChapter" ? child(*w, "BtnPrevChapt")
                                               : child(*w, "BtnNextChapt");
    QVERIFY(b);
    // Next Chapter is hidden until the last page, and a reader could not click it before then.
    if (b == child(*w, "BtnNextChapt"))
        nextPages(*w, w->PageCount() - 1);
    QVERIFY(!b->isHidden());
    QTest::mouseClick(b, Qt::LeftButton);
    // Closing does not destroy the window, so the result can still be read from it.
    QCOMPARE(w->result(), result);
    QVERIFY(!w->isVisible());
}

void TestChapterFrame::closeBoxQuitsAndEscapeDoesNot()
{
    FakePlatform platform;
    auto w = openChapter(5, platform);
    child(*w, "BtnNext")->click();
    // Escape closes an ordinary QDialog. Here it must do nothing, so a stray key neither ends the
    // visit nor loses the page.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(w->CurrentPage(), 2);

    // The close box comes in through close() and has to give the same result as the Quit button.
    QVERIFY(w->close());
    QCOMPARE(w->result(), int(crQuit));
    // Fixes the number itself, so renumbering the results does not go unnoticed.
    QCOMPARE(int(crQuit), 2);
    QVERIFY(!w->isVisible());
}

void TestChapterFrame::altKeysPressTheShownButtonsOnly()
{
    // Chapter 3 from a field of its own page: the keys work wherever the
    // focus is, and a hidden or disabled button ignores its key.
    FakePlatform platform;
    auto w = openChapter(3, platform);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    const auto alt = [&](Qt::Key key) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, key, Qt::AltModifier);
        // A button's key presses it as an animated click, released 100 ms later.
        const auto buttons = w->findChildren<QPushButton *>();
        QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isDown(); }));
    };
    alt(Qt::Key_B); // Page Back is hidden on page 1
    alt(Qt::Key_C); // so is Next Chapter
    QCOMPARE(w->CurrentPage(), 1);
    QVERIFY(w->isVisible());
    alt(Qt::Key_N);
    alt(Qt::Key_N);
    QCOMPARE(w->CurrentPage(), 3);
    alt(Qt::Key_B);
    QCOMPARE(w->CurrentPage(), 2);

    child(*w, "BtnContents")->setEnabled(false); // as while a calculation runs
    alt(Qt::Key_T);
    QVERIFY(w->isVisible());
    child(*w, "BtnContents")->setEnabled(true);
    alt(Qt::Key_T);
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(crContents));

    // A screen reader announces each key with its button.
    const struct {
        const char *button;
        const char *key;
    } keys[] = {{"BtnQuit", "Alt+Q"}, {"BtnContents", "Alt+T"}, {"BtnBack", "Alt+B"},
                {"BtnPrevChapt", "Alt+P"}, {"BtnNext", "Alt+N"}, {"BtnNextChapt", "Alt+C"}};
    for (const auto &k : keys) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child(*w, k.button));
        QVERIFY(a);
        QCOMPARE(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::fromLatin1(k.key)});
    }
}

void TestChapterFrame::execReturnsTheResult()
{
    FakePlatform platform;
    std::unique_ptr<ChapterFrame> w(CreateChapterWindow(6, platform, nullptr));
    ModalGuard guard;
    QTimer::singleShot(0, w.get(), [&] {
        child(*w, "BtnNext")->click();
        child(*w, "BtnBack")->click();
        child(*w, "BtnContents")->click();
    });
    QCOMPARE(w->exec(), int(crContents));
}

void TestChapterFrame::badInputIsHarmless()
{
    FakePlatform platform;
    // 0 and 10 are the nearest numbers outside 1 to 9.
    QCOMPARE(CreateChapterWindow(0, platform, nullptr), nullptr);
    QCOMPARE(CreateChapterWindow(10, platform, nullptr), nullptr);
    QVERIFY(ContentText(QStringLiteral(":/content/no/such/page.html")).isEmpty());

    auto w = openChapter(8, platform);
    // Chapter 8 has 9 pages, so 99 is brought down to 9 and -3 up to 1.
    w->ShowPage(99);
    QCOMPARE(w->CurrentPage(), 9);
    w->ShowPage(-3);
    QCOMPARE(w->CurrentPage(), 1);
    // click() works on a hidden button too, so hiding it is not enough: the page step has to stop
    // at the first page by itself.
    child(*w, "BtnBack")->click(); // not offered on page 1
    QCOMPARE(w->CurrentPage(), 1);
    w->ShowPage(9);
    // The same at the other end, and the page number label must not run ahead to 10.
    child(*w, "BtnNext")->click(); // not offered on the last page
    QCOMPARE(w->CurrentPage(), 9);
    QCOMPARE(child<QLabel>(*w, "PageNumberPanel")->text(), QStringLiteral("9"));
}

QTEST_MAIN(TestChapterFrame)
#include "tst_chapterframe.moc"
