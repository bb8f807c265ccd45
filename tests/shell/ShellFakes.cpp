#include "ShellFakes.h"

#include "chapters/ChapterFactory.h"
#include "widgets/ChapterFrame.h"
#include "widgets/PictureButton.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

TPleaseStandBy *visibleNotice()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *notice = qobject_cast<TPleaseStandBy *>(w); notice && notice->isVisible())
            return notice;
    return nullptr;
}

bool locked(const TChapter_000 *contents)
{
    return !contents->BtnQuit->isEnabled() && !contents->BtnStart->isEnabled();
}

bool unlocked(const TChapter_000 *contents)
{
    return contents->BtnQuit->isEnabled() && contents->BtnStart->isEnabled();
}

} // namespace

FakeChapterWindow::FakeChapterWindow(int number, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Chapter %1").arg(number));
    resize(640, 480);
}

void ChapterScript::setResults(const QList<int> &results)
{
    // Replaces the whole script. Each step holds its result by value and ignores the window it is
    // given.
    steps_.clear();
    for (int result : results)
        steps_.append([result](QDialog &) { return result; });
}

ChapterWindowFactory ChapterScript::factory()
{
    // The returned function holds this, so the script must outlive whoever keeps the factory.
    // BookFixture declares chapters before contents for that order.
    return [this](int number, Platform &platform, QWidget *parent) { return build(number, platform, parent); };
}

QList<int> ChapterScript::openedChapters() const
{
    QList<int> numbers;
    for (const ChapterVisit &visit : visits)
        numbers.append(visit.number);
    return numbers;
}

QDialog *ChapterScript::build(int number, Platform &platform, QWidget *parent)
{
    ChapterVisit visit;
    visit.number = number;
    visit.buildStartedAt = platform_.now;
    visit.pendingEventCallsAtBuild = platform_.pendingEventCalls;
    // QPointers turn null once their widget is destroyed. The first visit has no predecessor and
    // keeps the default true.
    if (!visits.isEmpty())
        visit.previousReleasedAtBuild = visits.last().window.isNull() && visits.last().notice.isNull();
    visit.notice = visibleNotice();
    if (visit.notice) {
        visit.noticeNumber = visit.notice->ChapterNumber->text();
        visit.notice->installEventFilter(this);
    }
    if (auto *contents = qobject_cast<TChapter_000 *>(parent))
        visit.contentsLockedDuringBuild = locked(contents);

    // The clock moves only after the start was recorded: from 1000 with buildMs 300,
    // buildStartedAt is 1000 and the window cannot be shown before 1300.
    platform_.now += buildMs;
    QDialog *window = realChapters ? static_cast<QDialog *>(CreateChapterWindow(number, platform, parent))
                                   : new FakeChapterWindow(number, parent);
    window->installEventFilter(this);
    visit.window = window;
    visits.append(visit);
    return window;
}

bool ChapterScript::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    for (int i = 0; i < visits.size(); ++i) {
        ChapterVisit &visit = visits[i];
        // A negative time means not yet recorded, so only the first hide or show of a visit counts
        // and play() is queued once.
        if (watched == visit.notice && event->type() == QEvent::Hide && visit.noticeHiddenAt < 0) {
            visit.noticeHiddenAt = platform_.now;
        } else if (watched == visit.window && event->type() == QEvent::Show && visit.shownAt < 0) {
            visit.shownAt = platform_.now;
            visit.caption = visit.window->windowTitle();
            visit.noticeVisibleWhenShown = visibleNotice() != nullptr;
            visit.pendingEventCallsAtShow = platform_.pendingEventCalls;
            if (auto *contents = qobject_cast<TChapter_000 *>(visit.window->parentWidget()))
                visit.contentsUnlockedWhenShown = unlocked(contents);
            // Act once the window's own show handling has finished.
            QTimer::singleShot(0, visit.window, [this, i] { play(i); });
        }
    }
    // The filter only observes; returning false lets the event go on to its window.
    return false;
}

void ChapterScript::play(int visit)
{
    // The visit's index also selects its step, so clearing visits starts the script from its first
    // step again.
    QDialog *window = visits[visit].window;
    // A script that runs out sends the reader back to the contents, so a
    // wrong move ends the test instead of looping.
    const int result = visit < steps_.size() ? steps_[visit](*window) : crContents;
    if (result == CloseBox)
        window->close();
    else
        window->done(result);
}

ModalWatcher::ModalWatcher(TChapter_000 *contents) : contents_(contents)
{
    // A zero interval fires whenever an event loop has nothing else to do, including the nested
    // loop of a modal window.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::check);
    timer_.start();
}

TChapter_000 *ModalWatcher::contents() const
{
    if (contents_)
        return contents_;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *contents = qobject_cast<TChapter_000 *>(w))
            return contents;
    return nullptr;
}

void ModalWatcher::check()
{
    QWidget *modal = QApplication::activeModalWidget();
    // onReminder or a click may run events and let the timer fire again; busy_ stops such a nested
    // call from answering the same window twice.
    if (busy_ || !modal || !modal->isVisible())
        return;
    busy_ = true;
    if (auto *reminder = qobject_cast<TStaleDate *>(modal)) {
        log.append(QStringLiteral("reminder, Quit and Start %1")
                       .arg(contents() && locked(contents()) ? QStringLiteral("disabled")
                                                             : QStringLiteral("enabled")));
        if (onReminder)
            onReminder();
        // Pressed last, so that the log entry and onReminder still see the reminder on screen.
        reminder->Button1->click();
    } else if (auto *farewell = qobject_cast<Tgoodbye *>(modal)) {
        log.append(QStringLiteral("farewell, contents %1")
                       .arg(contents() && contents()->isVisible() ? QStringLiteral("visible")
                                                                  : QStringLiteral("hidden")));
        farewell->Button1->click();
    }
    busy_ = false;
}

BookFixture::BookFixture()
{
    platform.deliverQtEvents = true;
    contents = std::make_unique<TChapter_000>(platform, chapters.factory());
    contents->setFarewellWindow(new Tgoodbye(contents.get()));
    contents->setReminderWindow(new TStaleDate(contents.get()));
    watcher = std::make_unique<ModalWatcher>(contents.get());
}

BookFixture::~BookFixture()
{
    // The watcher goes first so that its timer cannot look at a window being destroyed. The flush
    // comes last to catch deletions posted while the contents went away.
    watcher.reset();
    contents.reset();
    FlushReleasedWindows();
}

bool PaintCount::eventFilter(QObject *, QEvent *event)
{
    paints += event->type() == QEvent::Paint;
    return false;
}

void BookFixture::showContents()
{
    // The first activation waits for the window's first paint.
    PaintCount painted;
    contents->installEventFilter(&painted);
    contents->show();
    QTRY_VERIFY(painted.paints > 0);
    QCoreApplication::processEvents();
}

void BookFixture::click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }

int RunMessageLoop()
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limit.start(ModalDeadline);
    return QApplication::exec();
}

// Naming the event type delivers deferred deletions even when no event loop is running.
void FlushReleasedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
