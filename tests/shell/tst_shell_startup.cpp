// The start-up sequence: the splash, the order in which the book builds its
// windows, the splash's minimum time, and a whole run from the splash to the
// farewell window.

#include "ShellFakes.h"

#include "widgets/PictureButton.h"
#include "shell/Startup.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "support/ModalWindow.h"

#include <QTest>

namespace {

// Records what happens to the splash window.
class SplashSpy : public QObject {
public:
    explicit SplashSpy(FakePlatform &platform) : platform_(platform) {}
    int paints = 0;
    std::int64_t hiddenAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::Hide)
            hiddenAt = platform_.now;
        return false;
    }

private:
    FakePlatform &platform_;
};

bool splashExists()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TSplashScreen *>(w))
            return true;
    return false;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void splashCoversTheBuild_data();
    void splashCoversTheBuild();
    void readerGoesFromSplashToFarewell();
    void reopenedBookStartsWithoutTheSplash();
};

void StartupTest::splashCoversTheBuild_data()
{
    QTest::addColumn<int>("buildMs");     // time to build each window the start-up builds
    QTest::addColumn<int>("splashStays"); // from the first clock reading
    QTest::newRow("instant") << 0 << 3000;
    QTest::newRow("fast") << 200 << 3000;
    QTest::newRow("slow") << 1200 << 3600;
}

void StartupTest::splashCoversTheBuild()
{
    QFETCH(int, buildMs);
    QFETCH(int, splashStays);
    FakePlatform platform;
    platform.deliverQtEvents = true;
    const std::int64_t start = 250;
    platform.now = start;
    QList<std::int64_t> pendingEventsAt;
    platform.onPendingEvents = [&] { pendingEventsAt.append(platform.now); };

    ChapterScript chapters(platform);
    const BookFactories standard = StandardBookFactories(platform, chapters.factory());
    SplashSpy spy(platform);
    QPointer<TSplashScreen> splash;
    QPointer<TChapter_000> contentsBuilt;
    QStringList log;

    BookFactories factories;
    factories.createSplash = [&] {
        splash = standard.createSplash();
        splash->installEventFilter(&spy);
        platform.now += buildMs;
        log << "splash";
        return splash.data();
    };
    factories.createContents = [&] {
        // The splash is on the screen, drawn, before anything else is built.
        log << QStringLiteral("contents; splash %1, painted %2, events handled %3, application %4")
                   .arg(splash->isVisible() ? "shown" : "hidden")
                   .arg(spy.paints > 0 ? "yes" : "no")
                   .arg(pendingEventsAt.size())
                   .arg(QCoreApplication::applicationName());
        platform.now += buildMs;
        contentsBuilt = standard.createContents();
        return contentsBuilt.data();
    };
    factories.createFarewell = [&](QWidget *owner) {
        log << QStringLiteral("farewell, owned by the contents %1").arg(owner == contentsBuilt ? "yes" : "no");
        platform.now += buildMs;
        return standard.createFarewell(owner);
    };
    factories.createReminder = [&](QWidget *owner) {
        log << QStringLiteral("reminder, owned by the contents %1").arg(owner == contentsBuilt ? "yes" : "no");
        platform.now += buildMs;
        return standard.createReminder(owner);
    };

    std::unique_ptr<TChapter_000> contents = StartBook(platform, factories);

    // The farewell, needed only at the end, is left to the contents window.
    QCOMPARE(log, (QStringList{"splash", "contents; splash shown, painted yes, events handled 1, application Quillamy",
                               "reminder, owned by the contents yes"}));
    QCOMPARE(contents.get(), contentsBuilt.data());
    QCOMPARE(spy.hiddenAt, start + splashStays);
    QVERIFY(splash.isNull());
    // Messages are handled once the splash is shown and once it is gone,
    // never during the wait.
    QCOMPARE(pendingEventsAt, (QList<std::int64_t>{start + buildMs, start + splashStays}));
    QCOMPARE(platform.now, start + splashStays);

    QVERIFY(!contents->isVisible());
    QVERIFY(contents->farewellWindow() && !contents->farewellWindow()->isVisible());
    QCOMPARE(log.last(), QStringLiteral("farewell, owned by the contents yes"));
    QVERIFY(contents->reminderWindow() && !contents->reminderWindow()->isVisible());
    QVERIFY(chapters.visits.isEmpty());
}

// A reader on 1 July 1999 meets the reminder over the contents, presses
// Start, pages through chapters and quits; closing the farewell window ends
// the program.
void StartupTest::readerGoesFromSplashToFarewell()
{
    FakePlatform platform;
    platform.deliverQtEvents = true;
    platform.date = QDate(1999, 7, 1);
    ChapterScript chapters(platform);
    chapters.setResults({crNextChapter, crNextChapter, crPrevChapter, crQuit});

    ModalWatcher watcher;
    std::int64_t reminderAt = -1;
    bool splashGoneAtReminder = false;
    int chaptersBeforeReminder = -1;
    watcher.onReminder = [&] {
        reminderAt = platform.now;
        splashGoneAtReminder = !splashExists();
        chaptersBeforeReminder = int(chapters.visits.size());
    };

    // Start is pressed once the contents window is up and free of the
    // reminder, from a timer of its own so the watcher keeps answering.
    QTimer reader;
    reader.setInterval(0);
    connect(&reader, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget())
            return;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *contents = qobject_cast<TChapter_000 *>(w);
            if (contents && contents->isVisible() && contents->StaleNoticeShown()) {
                reader.stop();
                QTest::mouseClick(contents->BtnStart, Qt::LeftButton);
                return;
            }
        }
    });
    reader.start();

    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limit.start(ModalDeadline);

    QCOMPARE(RunBook(platform, StandardBookFactories(platform, chapters.factory())), 0);

    QCOMPARE(watcher.log, (QStringList{"reminder, Quit and Start disabled", "farewell, contents hidden"}));
    QVERIFY(reminderAt >= SplashMinimum);
    QVERIFY(splashGoneAtReminder);
    QCOMPARE(chaptersBeforeReminder, 0);
    QCOMPARE(chapters.openedChapters(), (QList<int>{1, 2, 3, 2}));
    QVERIFY(!splashExists());
}

// Reopened at a new zoom, the book goes straight to the reader's place: no
// splash and no wait for one.
void StartupTest::reopenedBookStartsWithoutTheSplash()
{
    FakePlatform platform;
    const std::int64_t start = platform.now;
    BookFactories factories = StandardBookFactories(platform, [](int, Platform &, QWidget *) { return nullptr; });
    bool splashMade = false;
    const auto standardSplash = factories.createSplash;
    factories.createSplash = [&] {
        splashMade = true;
        return standardSplash();
    };
    std::unique_ptr<TChapter_000> contents = StartBook(platform, factories, true);
    QVERIFY(contents);
    QVERIFY(!splashMade);
    QCOMPARE(platform.now, start);
    contents.reset();
    contents = StartBook(platform, factories);
    QVERIFY(splashMade); // the fixture sees a splash when there is one
}

QTEST_MAIN(StartupTest)
#include "tst_shell_startup.moc"
