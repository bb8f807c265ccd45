#include "chapters/TChapter_009.h"
#include "content/MakerSettings.h"
#include "order/TOrderForm1.h"
#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "support/ModalWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QColor Maroon(0x80, 0x00, 0x00);
const QString Moved = QStringLiteral("We have moved!  Please visit our website for our current phone number!");

// Holds one shown window together with the services it calls. The callbacks capture this, so a
// Chapter has to stay where it was built. The platform is declared before w and is therefore
// destroyed after it.
struct Chapter {
    FakePlatform platform;
    QStringList shown; // what Order showed, in order
    std::function<void()> whileFormIsUp;
    std::unique_ptr<TChapter_009> w;

    // The default date is the last day on which the moved notice is not yet due, so tests that
    // don't care about the notice get the plain phone line.
    explicit Chapter(QDate today = QDate(1999, 6, 30))
    {
        // Set before the window is made; a later change no longer affects the notice for this
        // visit.
        platform.date = today;
        ChapterServices services;
        services.showReminder = [this](QWidget *) { shown << QStringLiteral("reminder"); };
        services.showOrderForm = [this](QWidget *) {
            shown << QStringLiteral("order form");
            if (whileFormIsUp)
                whileFormIsUp();
        };
        w.reset(new TChapter_009(platform, services));
        w->show();
    }

    // Index 0 is the general description, and index n from 1 to 8 belongs to hot spot n, so the
    // tests compare this index directly with a spot number.
    QStackedWidget *description() const { return child<QStackedWidget>(*w, "Notebook2"); }
    // Gives null when there is no such widget, which the geometry test checks before it uses the
    // result.
    QWidget *spot(int n) const { return w->findChild<QWidget *>(QStringLiteral("PaintBox%1").arg(n)); }
    // The pointer rests on a point of page 2.
    void pointAt(const QPoint &onPage) const
    {
        // Stack indexes count from 0 while ShowPage counts from 1, so widget(1) is page 2. That
        // page must be the shown one, as childAt finds visible children only.
        QWidget *page = child<QStackedWidget>(*w, "Notebook1")->widget(1);
        QWidget *target = page->childAt(onPage);
        // On bare page there is no child under the point, so the page itself gets the move.
        if (!target)
            target = page;
        // The event has to reach the widget under the pointer in that widget's own coordinates,
        // hence the mapping from page to target.
        QTest::mouseMove(target, target->mapFrom(page, onPage));
    }
    QString shownHeading() const
    {
        // The heading label carries the index in its name: with index 3 the search is for Heading3
        // inside the current page. A page without such a label gives an empty string, which then
        // fails the comparison instead of crashing the test.
        const int n = description()->currentIndex();
        auto *heading = description()->currentWidget()->findChild<QLabel *>(QStringLiteral("Heading%1").arg(n));
        return heading ? heading->text() : QString();
    }
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The tests share no window: each run builds its own.
class TestChapter9 : public QObject {
    Q_OBJECT
private slots:
    void phoneLineDependsOnTheDate_data();
    void phoneLineDependsOnTheDate();
    void orderShowsTheNoticeFirstWhenDue_data();
    void orderShowsTheNoticeFirstWhenDue();
    void hotSpotsLieOnTheirPartsOfThePicture_data();
    void hotSpotsLieOnTheirPartsOfThePicture();
    void pointerTurnsTheDescriptionAndThePictureKeepsIt();
    void keyboardReachesTheHotSpots();
    void hotSpotIsAButtonPressedByKeysAndReader_data();
    void hotSpotIsAButtonPressedByKeysAndReader();
    void descriptionIsKeptAcrossPages();
    void orderFormReturnsToTheChaptersPage();
    void pagesHaveTheirHeadings();
};

void TestChapter9::phoneLineDependsOnTheDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("moved");
    // These two rows stand on either side of the change: the notice becomes due on 1 July itself,
    // not on the day after.
    QTest::newRow("30 June 1999") << QDate(1999, 6, 30) << false;
    QTest::newRow("1 July 1999") << QDate(1999, 7, 1) << true;
    QTest::newRow("later") << QDate(2024, 1, 2) << true;
}

void TestChapter9::phoneLineDependsOnTheDate()
{
    QFETCH(QDate, today);
    QFETCH(bool, moved);
    Chapter c(today);
    auto *label1 = child<QLabel>(*c.w, "Label1");
    auto *label2 = child<QLabel>(*c.w, "Label2");
    QCOMPARE(c.w->MovedNoticeDue(), moved);
    // When the notice is due it takes the whole of Label1 in maroon, and Label2 has to be empty or
    // it would paint a number over the notice.
    if (moved) {
        QCOMPARE(label1->text(), Moved);
        QCOMPARE(label1->palette().color(QPalette::WindowText), Maroon);
        QCOMPARE(label2->text(), QString());
    } else {
        // Label1 holds the entire sentence in black, number included, and Label2 repeats just the
        // number in maroon on top. Label2 therefore starts at the x of Label1 plus the width of
        // this lead text.
        const QString lead = QStringLiteral("To order by phone call ");
        QCOMPARE(label1->text(), lead + QString::fromUtf8(MakerPhoneSetting));
        QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label2->text(), QString::fromUtf8(MakerPhoneSetting));
        QCOMPARE(label2->palette().color(QPalette::WindowText), Maroon);
        // The maroon number lies exactly over the black one.
        QCOMPARE(label2->x(), label1->x() + label1->fontMetrics().horizontalAdvance(lead));
        QCOMPARE(label2->y(), label1->y());
        // The offset is measured in Label1's font, so a different font in Label2 would leave black
        // edges showing beside the maroon digits.
        QCOMPARE(label2->font(), label1->font());
    }
    // Neither text may be cut off at its label's edge. An empty Label2 has width 0 and passes.
    for (QLabel *l : {label1, label2})
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    QVERIFY(!child(*c.w, "Button1")->geometry().intersects(label1->geometry()));
}

// Each row gives the dialogs expected from one press of Order: before the day the form alone, from
// the day on the reminder and then the form.
void TestChapter9::orderShowsTheNoticeFirstWhenDue_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("before") << QDate(1999, 6, 30) << QStringList{"order form"};
    QTest::newRow("on the day") << QDate(1999, 7, 1) << QStringList{"reminder", "order form"};
}

void TestChapter9::orderShowsTheNoticeFirstWhenDue()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, shown);
    Chapter c(today);
    c.w->ShowPage(3);
    QTest::mouseClick(child(*c.w, "Button1"), Qt::LeftButton);
    QCOMPARE(c.shown, shown);
    // Every time, not only the first.
    QTest::mouseClick(child(*c.w, "Button1"), Qt::LeftButton);
    // The record keeps growing over both clicks, so two presses on 1 July give reminder, order
    // form, reminder, order form.
    QCOMPARE(c.shown, shown + shown);
    // Ordering leaves the reader on the page where the button was pressed.
    QCOMPARE(c.w->CurrentPage(), 3);
    // The date is tested when the visit begins.
    c.platform.date = QDate(2001, 1, 1);
    // In the row for 30 June the platform now says 2001, yet the answer has to remain false, since
    // this visit began before the notice was due.
    QCOMPARE(c.w->MovedNoticeDue(), today >= QDate(1999, 7, 1));
}

void TestChapter9::hotSpotsLieOnTheirPartsOfThePicture_data()
{
    // The rectangles are x, y, width and height. There is no row 0, because description 0 is the
    // general one and has no spot.
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("heading");
    QTest::newRow("1") << 1 << QRect(16, 39, 57, 25) << "Start Month";
    QTest::newRow("2") << 2 << QRect(80, 39, 97, 25) << "Payoff Strategy";
    QTest::newRow("3") << 3 << QRect(184, 39, 49, 25) << "Pledge Money";
    QTest::newRow("4") << 4 << QRect(240, 39, 57, 25) << "Repayment Plan";
    QTest::newRow("5") << 5 << QRect(18, 71, 241, 97) << "Creditor Information Panel";
    QTest::newRow("6") << 6 << QRect(264, 71, 33, 89) << "Data Entry Buttons";
    QTest::newRow("7") << 7 << QRect(32, 175, 105, 49) << "Debt Analysis Button";
    QTest::newRow("8") << 8 << QRect(176, 175, 105, 49) << "Debt Reduction Button";
}

void TestChapter9::hotSpotsLieOnTheirPartsOfThePicture()
{
    QFETCH(int, n);
    QFETCH(QRect, rect);
    QFETCH(QString, heading);
    Chapter c;
    // The spots are on page 2, and the later visibility check on the description can hold only
    // while that page is shown.
    c.w->ShowPage(2);
    QWidget *spot = c.spot(n);
    QVERIFY(spot);
    QCOMPARE(spot->geometry(), rect);
    QVERIFY(child<QLabel>(*c.w, "Image1")->geometry().contains(rect.center()));
    // The accessible name and the visible heading have to agree, so that a screen reader names the
    // part that is then described.
    QCOMPARE(spot->accessibleName(), heading);
    // For spot 3, at (184, 39) with size 49 x 25, the centre is (208, 51).
    c.pointAt(rect.center());
    QCOMPARE(c.description()->currentIndex(), n);
    QCOMPARE(c.shownHeading(), heading);
    QVERIFY(c.description()->currentWidget()->isVisible());
}

// Follows one pointer path, where each check depends on the description left by the step before.
// Entering a spot changes the description, leaving it does not, and the white ground alone brings
// back index 0.
void TestChapter9::pointerTurnsTheDescriptionAndThePictureKeepsIt()
{
    Chapter c;
    c.w->ShowPage(2);
    QCOMPARE(c.description()->currentIndex(), 0);
    c.pointAt(TChapter_009::HotSpotRect(3).center());
    QCOMPARE(c.shownHeading(), QStringLiteral("Pledge Money"));
    // Between the hot spots, on the picture: the description stays.
    c.pointAt(QPoint(160, 170));
    // The point (160, 170) is in the gap between spot 5, which ends at y = 167, and spot 7, which
    // starts at y = 175.
    QCOMPARE(c.description()->currentIndex(), 3);
    c.pointAt(TChapter_009::HotSpotRect(5).center());
    QCOMPARE(c.shownHeading(), QStringLiteral("Creditor Information Panel"));
    // Spot 5 starts at x = 18, so this point is just to its left and on no other spot.
    c.pointAt(QPoint(14, 120));
    QCOMPARE(c.description()->currentIndex(), 5);
    // Across the bare page and onto the description, to read it: it stays too.
    c.pointAt(QPoint(308, 100));
    // Spot 6 ends at x = 296, so x = 308 lies to the right of all the spots.
    QCOMPARE(c.description()->currentIndex(), 5);
    QWidget *described = c.description()->currentWidget();
    QTest::mouseMove(described, QPoint(2, described->height() - 2));
    QCOMPARE(c.description()->currentIndex(), 5);
    // The white ground under the pages brings back the general description.
    QWidget *panel1 = child<QWidget>(*c.w, "Panel1");
    // Six pixels above the bottom edge of Panel1, below the description that was just crossed.
    QTest::mouseMove(panel1, QPoint(300, panel1->height() - 6));
    QCOMPARE(c.description()->currentIndex(), 0);
}

void TestChapter9::keyboardReachesTheHotSpots()
{
    Chapter c;
    c.w->ShowPage(2);
    c.w->activateWindow();
    // A widget reports hasFocus only while its window is active, so the test waits before it gives
    // out any focus.
    QVERIFY(QTest::qWaitForWindowActive(c.w.get()));
    c.spot(1)->setFocus(Qt::TabFocusReason);
    // Focus alone shows the description; no key has been pressed yet.
    QCOMPARE(c.description()->currentIndex(), 1);
    QTest::keyClick(c.spot(1), Qt::Key_Right);
    QVERIFY(c.spot(2)->hasFocus());
    QCOMPARE(c.shownHeading(), QStringLiteral("Payoff Strategy"));
    QTest::keyClick(c.spot(2), Qt::Key_Left);
    // Left has gone from spot 2 back to spot 1, and Up from the first spot wraps round to the last
    // one, 8.
    QTest::keyClick(c.spot(1), Qt::Key_Up);
    QVERIFY(c.spot(8)->hasFocus());
    QCOMPARE(c.shownHeading(), QStringLiteral("Debt Reduction Button"));
    // Tab goes on from a hot spot to the next one.
    c.spot(4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.spot(4), Qt::Key_Tab);
    QVERIFY(c.spot(5)->hasFocus());
    QCOMPARE(c.description()->currentIndex(), 5);
}

void TestChapter9::hotSpotIsAButtonPressedByKeysAndReader_data()
{
    QTest::addColumn<int>("spot");
    QTest::addColumn<QString>("press"); // "Space", "Enter" or the reader's press action
    QTest::newRow("Space on Pledge Money") << 3 << "Space";
    // On page 2 Next Page is on show as the window's default button, so an Enter the spot did not
    // take would turn to page 3.
    QTest::newRow("Enter on Creditor Information Panel, Next Page shown") << 5 << "Enter";
    QTest::newRow("press action on Debt Reduction Button") << 8 << "action";
}

// A screen reader hears each spot as a button named by the part it shows;
// pressing it, by Space, by Enter or by the reader's press action, shows
// that part's description, and Enter never turns the page instead.
void TestChapter9::hotSpotIsAButtonPressedByKeysAndReader()
{
    QFETCH(int, spot);
    QFETCH(QString, press);
    Chapter c;
    c.w->ShowPage(2);
    c.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.w.get()));
    QWidget *hotSpot = c.spot(spot);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(hotSpot);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), TChapter_009::HotSpotHeading(spot));
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    hotSpot->setFocus(Qt::TabFocusReason);
    // The pointer on the white ground brings the general description back
    // while the focus stays on the spot.
    QWidget *panel1 = child<QWidget>(*c.w, "Panel1");
    const QPointF onGround(300, panel1->height() - 6);
    // The event is built by hand and sent straight to Panel1, so it is handled before sendEvent
    // returns and does not depend on where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, onGround, panel1->mapToGlobal(onGround), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel1, &move);
    // Focusing the spot had already shown its description. Going back to 0 first makes the later
    // check prove that the press itself brings it up.
    QCOMPARE(c.description()->currentIndex(), 0);
    QVERIFY(hotSpot->hasFocus());

    if (press == QLatin1String("Space"))
        QTest::keyClick(hotSpot, Qt::Key_Space);
    else if (press == QLatin1String("Enter"))
        QTest::keyClick(hotSpot, Qt::Key_Return);
    else
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Keeps the event loop running until the index matches or the time runs out, which allows for
    // a press that takes effect a little later.
    QTRY_COMPARE(c.description()->currentIndex(), spot);
    QCOMPARE(c.shownHeading(), TChapter_009::HotSpotHeading(spot));
    // Still page 2, so Enter went to the spot and not to Next Page.
    QCOMPARE(c.w->CurrentPage(), 2);
    QVERIFY(hotSpot->hasFocus());
}

// Turning pages with the buttons hides Notebook2 and shows it again; that must not count as a new
// visit, which would start again at the general description.
void TestChapter9::descriptionIsKeptAcrossPages()
{
    Chapter c;
    c.w->ShowPage(2);
    c.pointAt(TChapter_009::HotSpotRect(7).center());
    QTest::mouseClick(child(*c.w, "BtnNext"), Qt::LeftButton);
    QCOMPARE(c.w->CurrentPage(), 3);
    QTest::mouseClick(child(*c.w, "BtnBack"), Qt::LeftButton);
    QCOMPARE(c.w->CurrentPage(), 2);
    QCOMPARE(c.description()->currentIndex(), 7);
    QCOMPARE(c.shownHeading(), QStringLiteral("Debt Analysis Button"));
}

void TestChapter9::orderFormReturnsToTheChaptersPage()
{
    FakePlatform platform;
    TOrderForm1 form(platform);
    ChapterServices services;
    int formShowings = 0;
    services.showOrderForm = [&](QWidget *) {
        InspectModal<TOrderForm1>(
            &form,
            [&](TOrderForm1 &shown) {
                ++formShowings;
                QCOMPARE(child<QLineEdit>(shown, "EditQty")->text(), QStringLiteral("1"));
                QTest::mouseClick(child(shown, "BitBtn1"), Qt::LeftButton); // Done
                QVERIFY(!shown.isVisible());
            },
            [&] { form.exec(); });
    };
    TChapter_009 w(platform, services);
    w.show();
    w.ShowPage(2);
    auto *notebook2 = child<QStackedWidget>(w, "Notebook2");
    notebook2->setCurrentIndex(4);
    QTest::mouseClick(child(w, "Button1"), Qt::LeftButton);
    QCOMPARE(formShowings, 1);
    QVERIFY(!form.isVisible());
    QCOMPARE(w.CurrentPage(), 2);
    QCOMPARE(child<QLabel>(w, "PageNumberPanel")->text(), QStringLiteral("2"));
    QCOMPARE(child<QStackedWidget>(w, "Notebook1")->currentIndex(), 1);
    QCOMPARE(notebook2->currentIndex(), 4); // no second activation
    QVERIFY(w.isVisible());
}

void TestChapter9::pagesHaveTheirHeadings()
{
    Chapter c;
    QCOMPARE(c.w->windowTitle(), QStringLiteral("Chapter 9"));
    QCOMPARE(child<QLabel>(*c.w, "TotalPages")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLabel>(*c.w, "PriceTag")->text(), QStringLiteral("$37.00"));
    // Collects the text of each label on one stack page, nested ones included; index 1 is page 2.
    const auto texts = [&](int notebook1Page) {
        QStringList t;
        for (QLabel *l : child<QStackedWidget>(*c.w, "Notebook1")->widget(notebook1Page)->findChildren<QLabel *>())
            t << l->text();
        return t;
    };
    QVERIFY(texts(1).contains(QStringLiteral("Kestrune Main Screen")));
    QVERIFY(texts(1).contains(QStringLiteral("Move the mouse pointer over the screen for a detailed description")));
    QVERIFY(texts(2).contains(QStringLiteral("What People Say About Kestrune")));
    // One general description plus the eight for the hot spots.
    QCOMPARE(c.description()->count(), 9);
    for (int k = 0; k < 9; ++k) {
        const QList<QLabel *> labels = c.description()->widget(k)->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        // Children are listed in the order they were added, so this relies on the prose being the
        // last label added to its page.
        QLabel *prose = labels.last();
        QVERIFY2(!prose->text().isEmpty(), "every description has its prose");
        // Wrapped to the label's width, the prose must need no more height than the label has, or
        // its last lines would be cut off. On failure the message gives the index.
        QVERIFY2(prose->heightForWidth(prose->width()) <= prose->height(), qPrintable(QString::number(k)));
    }
    // The overview and the quotations fit their pages too.
    for (int page : {0, 2}) {
        const QList<QLabel *> labels = child<QStackedWidget>(*c.w, "Notebook1")->widget(page)->findChildren<QLabel *>();
        // Only wrapped labels are measured, as they are the ones whose height depends on their
        // width.
        for (QLabel *l : labels)
            if (l->wordWrap())
                QVERIFY(l->heightForWidth(l->width()) <= l->height());
    }
    c.w->ShowPage(3);
    QVERIFY(!child(*c.w, "BtnNext")->isVisible());
    // There is no chapter after this one, so the button is not merely hidden: it was never made,
    // and child gives null.
    QVERIFY(!child(*c.w, "BtnNextChapt"));
    QVERIFY(child(*c.w, "BtnBack")->isVisible());
    QVERIFY(child(*c.w, "Button1")->isVisible());
}

QTEST_MAIN(TestChapter9)
#include "tst_chapter9.moc"
