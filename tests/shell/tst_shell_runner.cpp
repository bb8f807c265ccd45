// The chapter runner as the reader meets it from the contents window: which
// chapters open in which order, their captions, the loading notice in front
// of every visit, and how Quit ends the book.

#include "ShellFakes.h"

#include "shell/ChapterBandButton.h"
#include "widgets/ChapterFrame.h"
#include "widgets/PictureButton.h"
#include "shell/TPleaseStandBy.h"
#include "shell/Tgoodbye.h"

#include <QTest>

// Drives the contents window with real clicks while a script decides what each chapter window
// returns, then judges the run by the visits recorded along the way. The `_data` methods supply
// rows that `QFETCH` reads by column name. The script must be set before the click, because the
// run normally takes place inside it and the checks follow directly. The quit cases run inside a
// message loop instead, since that loop's end is what they test. Timing rests on the fixture's own
// clock, so waits are compared exactly.
class RunnerTest : public QObject {
    Q_OBJECT
private slots:
    void chapterButtonOpensItsChapter_data();
    void chapterButtonOpensItsChapter();
    void movesBetweenChapters_data();
    void movesBetweenChapters();
    void startOpensTheCurrentChapter();
    void contentsThenStartReopensChapterOnFirstPage();
    void quitEndsAtFarewell_data();
    void quitEndsAtFarewell();
    void noticeStaysForLoadingMinimum_data();
    void noticeStaysForLoadingMinimum();
    void inputQueuedDuringTheRunnerStartsNoSecondRunner();
};

void RunnerTest::chapterButtonOpensItsChapter_data()
{
    QTest::addColumn<int>("chapter");
    for (int chapter = 1; chapter <= 9; ++chapter)
        QTest::addRow("chapter %d", chapter) << chapter;
}

void RunnerTest::chapterButtonOpensItsChapter()
{
    QFETCH(int, chapter);
    BookFixture book;
    book.showContents();
    // A lone `crContents` ends the run after one visit, so exactly one chapter is expected below.
    book.chapters.setResults({crContents});

    book.click(book.contents->chapterButton(chapter));

    // A mismatch leaves the test here, before `first()` is called on the list of visits.
    QCOMPARE(book.chapters.openedChapters(), QList<int>{chapter});
    const ChapterVisit &visit = book.chapters.visits.first();
    QCOMPARE(visit.caption, QStringLiteral("Quillamy - Chapter %1").arg(chapter));
    QCOMPARE(visit.noticeNumber, QString::number(chapter));
    QCOMPARE(book.contents->CurrentChapter(), chapter);
    QVERIFY(book.contents->isVisible());
}

void RunnerTest::movesBetweenChapters_data()
{
    // A row holds the starting chapter, what the visits return in turn, the chapters expected to
    // open and the one left current. Each visit uses up one result, so `results` and `opened` have
    // the same length.
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QList<int>>("opened");
    QTest::addColumn<int>("currentAfter");

    QTest::newRow("next from 4") << 4 << QList<int>{crNextChapter, crContents} << QList<int>{4, 5} << 5;
    QTest::newRow("previous from 4") << 4 << QList<int>{crPrevChapter, crContents} << QList<int>{4, 3} << 3;
    // Eight steps forward lead from 1 to 9; the ninth result then leaves chapter 9 for the
    // contents.
    QTest::newRow("through the book")
        << 1 << QList<int>(8, crNextChapter) + QList<int>{crContents} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 9;
    QTest::newRow("back and forth")
        << 2 << QList<int>{crNextChapter, crPrevChapter, crPrevChapter, crContents} << QList<int>{2, 3, 2, 1} << 1;
    // Past either end the number goes back to chapter 1 and the run goes on.
    QTest::newRow("next past 9") << 9 << QList<int>{crNextChapter, crContents} << QList<int>{9, 1} << 1;
    // Stepping back from 1 does not wrap round to 9: chapter 1 opens a second time.
    QTest::newRow("previous before 1") << 1 << QList<int>{crPrevChapter, crContents} << QList<int>{1, 1} << 1;
    // Any other result reopens the same chapter.
    QTest::newRow("other result") << 3 << QList<int>{int(QDialog::Accepted), crContents} << QList<int>{3, 3} << 3;
}

void RunnerTest::movesBetweenChapters()
{
    QFETCH(int, first);
    QFETCH(QList<int>, results);
    QFETCH(QList<int>, opened);
    QFETCH(int, currentAfter);

    BookFixture book;
    book.showContents();
    book.chapters.setResults(results);

    book.click(book.contents->chapterButton(first));

    QCOMPARE(book.chapters.openedChapters(), opened);
    QCOMPARE(book.contents->CurrentChapter(), currentAfter);
    QVERIFY(book.contents->isVisible());

    // Each visit has a fresh notice showing the chapter being opened and a
    // freshly built window, and both are released after the visit.
    for (const ChapterVisit &visit : book.chapters.visits) {
        QCOMPARE(visit.noticeNumber, QString::number(visit.number));
        // The contents must be locked while the chapter is built and unlocked again by the time it
        // is shown, with the notice already gone.
        QVERIFY(visit.contentsLockedDuringBuild);
        QVERIFY(!visit.noticeVisibleWhenShown);
        QVERIFY(visit.contentsUnlockedWhenShown);
        QCOMPARE(visit.caption, QStringLiteral("Quillamy - Chapter %1").arg(visit.number));
        // These pointers read null once their object is destroyed. Read after the run, they cannot
        // tell when that happened, so `previousReleasedAtBuild` below is recorded during it.
        QVERIFY(visit.notice.isNull());
        QVERIFY(visit.window.isNull());
        QVERIFY(visit.previousReleasedAtBuild); // released after its visit, not at the end
    }
}

void RunnerTest::startOpensTheCurrentChapter()
{
    BookFixture book;
    book.showContents();
    book.chapters.setResults({crContents});

    // No chapter has been opened yet, so Start must fall back on chapter 1.
    book.click(book.contents->BtnStart);

    QCOMPARE(book.chapters.openedChapters(), QList<int>{1});
}

void RunnerTest::contentsThenStartReopensChapterOnFirstPage()
{
    BookFixture book;
    book.showContents();
    // The steps below cast the window to `ChapterFrame` and turn its pages, so they need real
    // chapter windows.
    book.chapters.realChapters = true;
    QList<int> pagesOnArrival;
    // Builds one scripted visit. The page is noted before `ShowPage` changes it. The inner lambda
    // outlives this call, so it copies `result` and `pageToLeaveOn`, while `pagesOnArrival` is
    // shared by reference across the visits.
    auto arriveThen = [&pagesOnArrival](int result, int pageToLeaveOn) {
        return [&pagesOnArrival, result, pageToLeaveOn](QDialog &window) {
            auto &chapter = static_cast<ChapterFrame &>(window);
            pagesOnArrival.append(chapter.CurrentPage());
            chapter.ShowPage(pageToLeaveOn);
            return result;
        };
    };
    book.chapters.setSteps({arriveThen(crContents, 3)});

    book.click(book.contents->SBtn06);
    QCOMPARE(book.contents->CurrentChapter(), 6);

    book.chapters.setSteps({arriveThen(crContents, 3), arriveThen(crContents, 1)});
    book.click(book.contents->BtnStart);

    QCOMPARE(book.chapters.openedChapters(), (QList<int>{6, 6}));
    // The first visit left chapter 6 on page 3, so a window kept for reuse would arrive there and
    // give 1, 3.
    QCOMPARE(pagesOnArrival, (QList<int>{1, 1}));
    QVERIFY(book.chapters.visits[0].window.isNull());
    QVERIFY(book.chapters.visits[1].window.isNull());
}

void RunnerTest::quitEndsAtFarewell_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Quit in a chapter") << "chapter quit";
    QTest::newRow("close box of a chapter") << "chapter close box";
    QTest::newRow("Quit on the contents") << "contents quit";
    QTest::newRow("close box of the contents") << "contents close box";
}

void RunnerTest::quitEndsAtFarewell()
{
    QFETCH(QString, how);
    BookFixture book;
    book.showContents();
    // Filled in by the lambda when a chapter is involved; it stays empty for the two ways out of
    // the contents.
    QList<int> opened;

    // The program ends when the message loop does, so the reader's move is
    // made inside it.
    QTimer::singleShot(0, [&] {
        if (how == "chapter quit") {
            // Quits from the second chapter, so leaving is tested after a move from 3 to 4.
            book.chapters.setResults({crNextChapter, crQuit});
            book.click(book.contents->SBtn03);
            opened = {3, 4};
        } else if (how == "chapter close box") {
            book.chapters.setResults({CloseBox});
            book.click(book.contents->SBtn03);
            opened = {3};
        } else if (how == "contents quit") {
            book.click(book.contents->BtnQuit);
        } else {
            book.contents->close();
        }
    });
    // Returns once the reader's move has ended the loop; 0 is the exit code of a normal end.
    QCOMPARE(RunMessageLoop(), 0);

    QCOMPARE(book.chapters.openedChapters(), opened);
    // A single entry means the farewell came up once, and the contents were already hidden by
    // then.
    QCOMPARE(book.watcher->log, QStringList{"farewell, contents hidden"});
    QVERIFY(!book.contents->isVisible());
    QVERIFY(!book.contents->farewellWindow()->isVisible());
}

void RunnerTest::noticeStaysForLoadingMinimum_data()
{
    // The notice is expected to stay for the longer of the build time and 1000 ms: a build of 999
    // is padded to 1000, while one of 1500 gets no extra wait.
    QTest::addColumn<int>("buildMs");
    QTest::addColumn<int>("shownAfter");
    QTest::newRow("instant build") << 0 << 1000;
    QTest::newRow("fast build") << 5 << 1000;
    QTest::newRow("just under") << 999 << 1000;
    QTest::newRow("slow build") << 1500 << 1500;
}

void RunnerTest::noticeStaysForLoadingMinimum()
{
    QFETCH(int, buildMs);
    QFETCH(int, shownAfter);
    BookFixture book;
    book.showContents();
    book.chapters.buildMs = buildMs;
    book.chapters.setResults({crNextChapter, crContents});
    // A start other than zero exposes code that takes a clock reading for an elapsed time.
    const std::int64_t clicked = 12345;
    book.platform.now = clicked;

    book.click(book.contents->SBtn07);

    // Without this check, the loop below would pass on an empty list.
    QCOMPARE(book.chapters.visits.size(), 2);
    // The clock stands still while a chapter is open, so the second pass starts when the first
    // chapter was shown. With a build of 5, the passes start at 12345 and 13345, and the chapters
    // are shown at 13345 and 14345.
    std::int64_t passStart = clicked;
    for (const ChapterVisit &visit : book.chapters.visits) {
        QCOMPARE(visit.buildStartedAt, passStart);
        QCOMPARE(visit.noticeHiddenAt, passStart + shownAfter);
        QCOMPARE(visit.shownAt, passStart + shownAfter);
        // The wait lets no window messages through.
        QCOMPARE(visit.pendingEventCallsAtShow, visit.pendingEventCallsAtBuild);
        passStart = visit.shownAt;
    }
}

QTEST_MAIN(RunnerTest)
#include "tst_shell_runner.moc"

void RunnerTest::inputQueuedDuringTheRunnerStartsNoSecondRunner()
{
    // Between two chapters the runner lets pending events run; a chapter
    // click and a close request queued then must neither nest a runner nor
    // end the book behind the chapters' back.
    BookFixture book;
    book.showContents();
    book.chapters.setResults({crNextChapter, crContents});
    // The queued calls below take effect only if Qt events are processed between the chapters.
    book.platform.deliverQtEvents = true;
    bool queued = false;
    book.platform.onPendingEvents = [&] {
        // The hook may run again at a later pause; the flag keeps the click and the close request
        // to one of each.
        if (queued)
            return;
        queued = true;
        // A queued connection posts the call instead of making it here, so it arrives as input
        // waiting in the event queue.
        QMetaObject::invokeMethod(book.contents->SBtn08, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(book.contents.get(), "close", Qt::QueuedConnection);
    };
    book.click(book.contents->chapterButton(2));
    // A click that got through would add chapter 8 to this list; a close that got through would
    // hide the contents, which the next check catches.
    QCOMPARE(book.chapters.openedChapters(), (QList<int>{2, 3}));
    QVERIFY(book.contents->isVisible());
    QCOMPARE(book.contents->CurrentChapter(), 3);
}
