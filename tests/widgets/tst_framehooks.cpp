/*
 * Steps a five-page chapter with its Next and Back buttons and checks what each hook can see of
 * the page number and the two nested stacks, then measures the heading texts under a range of
 * fonts. The chapter subclass turns each hook call into one log line, so the order of the lines is
 * the order of the calls. Both page orders run through one test body, fed by data rows. The log is
 * cleared after the move to each starting page, or the lines of that move would be compared too.
 */
#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "widgets/ChapterFrame.h"

#include <QFontDatabase>
#include <QtTest>

#include <memory>

namespace {

// A chapter of five pages, the middle three sharing one Notebook1 page over
// Notebook2, that writes down each hook with what the stacks show as it runs.
class RecordingChapter : public ChapterFrame {
public:
    RecordingChapter(ChapterPlan::Order order, Platform &platform)
        : ChapterFrame(plan(order), platform)
    {
    }
    QStringList log;

protected:
    void BeforePageSwitch(int from, int to) override { note("before", from, to); }
    void PageShown(int from, int to) override { note("shown", from, to); }
    void AfterPageNumber(int from, int to) override { note("number", from, to); }

private:
    static ChapterPlan plan(ChapterPlan::Order order)
    {
        ChapterPlan p;
        p.number = 3;
        p.title = QStringLiteral("A Test Chapter");
        p.colour = Qt::darkRed;
        p.order = order;
        // Page 1 is Notebook1 page 0, pages 2 to 4 are Notebook1 page 1 with Notebook2 at 0, 1 and
        // 2, and page 5 is Notebook1 page 2. So a step from 2 to 3 turns only the inner stack,
        // while 5 to 4 turns the outer one.
        p.pages = PlainPages(0, 1) + InnerGroup(1, Stack::Notebook2, 3) + PlainPages(2, 1);
        return p;
    }
    // "shown 2>3 at 1/1 #3": the hook, the step, the stacks' pages and the
    // page number on show.
    void note(const char *hook, int from, int to)
    {
        log << QStringLiteral("%1 %2>%3 at %4/%5 #%6")
                   .arg(QLatin1String(hook))
                   .arg(from)
                   .arg(to)
                   .arg(Notebook1->currentIndex())
                   .arg(notebook(Stack::Notebook2)->currentIndex())
                   .arg(PageNumberPanel->text());
    }
};

} // namespace

class TestFrameHooks : public QObject {
    Q_OBJECT
private slots:
    void hooksSeeBothPagesInTheChaptersOrder_data();
    void hooksSeeBothPagesInTheChaptersOrder();
    void headingTextFitsInEveryFont();
};

void TestFrameHooks::hooksSeeBothPagesInTheChaptersOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QStringList>("back");
    // Number first: the number is written before the stacks switch, and the
    // hook before the switch still sees the old page.
    QTest::newRow("number first") << int(ChapterPlan::Order::NumberFirst)
                                  << QStringList{"number 2>3 at 1/0 #3", "before 2>3 at 1/0 #3", "shown 2>3 at 1/1 #3"}
                                  << QStringList{"number 5>4 at 2/2 #4", "before 5>4 at 2/2 #4", "shown 5>4 at 1/2 #4"};
    // The old number stays on show through the first two hooks: going from 2 to 3 it reads 2 until
    // the last one.
    QTest::newRow("page first") << int(ChapterPlan::Order::PageFirst)
                                << QStringList{"before 2>3 at 1/0 #2", "shown 2>3 at 1/1 #2", "number 2>3 at 1/1 #3"}
                                << QStringList{"before 5>4 at 2/2 #5", "shown 5>4 at 1/2 #5", "number 5>4 at 1/2 #4"};
}

void TestFrameHooks::hooksSeeBothPagesInTheChaptersOrder()
{
    QFETCH(int, order);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, back);
    FakePlatform platform;
    RecordingChapter w(ChapterPlan::Order(order), platform);
    w.show();
    // Goes from page 1 to page 2, so that the logged click starts inside the inner group.
    child(w, "BtnNext")->click();
    w.log.clear();
    child(w, "BtnNext")->click();
    QCOMPARE(w.log, forward);
    w.ShowPage(5);
    w.log.clear();
    child(w, "BtnBack")->click();
    QCOMPARE(w.log, back);
}

void TestFrameHooks::headingTextFitsInEveryFont()
{
    // Every heading box shows its whole text, whatever sans-serif family the
    // desktop resolves, including wide ones.
    const QFont desktop = QApplication::font();
    QStringList families = QFontDatabase::families().filter(QStringLiteral("Sans"));
    // With the desktop's own family in front, the loop runs at least once even where no family
    // name contains "Sans".
    families.prepend(desktop.family());
    FakePlatform platform;
    for (const QString &family : families) {
        QApplication::setFont(QFont(family));
        // Made after the font is set, so that each chapter is built under the family being
        // measured.
        RecordingChapter w(ChapterPlan::Order::NumberFirst, platform);
        w.show();
        for (int page = 1; page <= w.PageCount(); ++page) {
            w.ShowPage(page);
            for (QLabel *box : w.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
                if (box->frameShape() != QFrame::Panel || box->text().isEmpty())
                    continue;
                // With 200 pixels inside the frame and an indent of 4, the text has 200 - 6 - 4 =
                // 190.
                const int room = box->contentsRect().width() - 2 * 3 - box->indent();
                const int needed = box->fontMetrics().horizontalAdvance(box->text());
                QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4")
                                                        .arg(family, box->text())
                                                        .arg(needed)
                                                        .arg(room)));
            }
        }
    }
    QApplication::setFont(desktop);
}

QTEST_MAIN(TestFrameHooks)
#include "tst_framehooks.moc"
