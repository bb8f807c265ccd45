#include "support/FakePlatform.h"
#include "support/FrameControls.h"
#include "widgets/ChapterFrame.h"
#include "widgets/Look.h"

#include <QFontInfo>
#include <QLabel>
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
    void headingIsSetInOneTypeWhateverTheDesktopFont();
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

void TestFrameHooks::headingIsSetInOneTypeWhateverTheDesktopFont()
{
    // "Chapter", its number, "Page", the page numbers and "of" share one
    // type and one line, and every heading box shows its whole text, under
    // a narrow and a wide desktop font alike.
    const QFont desktop = QApplication::font();
    FakePlatform platform;
    for (const QFont &font : {QFont(QStringLiteral("Liberation Sans Narrow"), 8), QFont(QStringLiteral("DejaVu Sans"), 14)}) {
        QApplication::setFont(font);
        RecordingChapter w(ChapterPlan::Order::NumberFirst, platform);
        w.show();
        QStringList seen;
        for (QLabel *box : w.findChildren<QLabel *>()) {
            if (box->frameShape() != QFrame::Panel || box->text().isEmpty())
                continue;
            const QString where = font.family() + QLatin1String(", \"") + box->text() + QLatin1Char('"');
            if (box->text() != QLatin1String("A Test Chapter")) {
                QCOMPARE(box->font(), PixelFont(13, true));
                QCOMPARE(box->y(), 0);
                QCOMPARE(box->height(), 26);
            }
            QCOMPARE(QFontInfo(box->font()).family(), BookFamily());
            const int room = box->contentsRect().width() - 2 * 3 - box->indent();
            const int needed = box->fontMetrics().horizontalAdvance(box->text());
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 of %3").arg(where).arg(needed).arg(room)));
            seen << box->text();
        }
        seen.sort();
        QCOMPARE(seen, QStringList({"1", "3", "5", "A Test Chapter", "Chapter", "Page", "of"}));
    }
    QApplication::setFont(desktop);
}

QTEST_MAIN(TestFrameHooks)
#include "tst_framehooks.moc"
