#pragma once

#include "shell/ChapterRunner.h"
#include "shell/TChapter_000.h"
#include "support/FakePlatform.h"
#include "support/ModalWindow.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class TPleaseStandBy;

// A result that closes the chapter window through its close box instead of
// ending it with a result of its own.
inline constexpr int CloseBox = -1;

// A chapter window that only has its caption; the script closes it.
class FakeChapterWindow : public QDialog {
    Q_OBJECT
public:
    FakeChapterWindow(int number, QWidget *parent);
};

// What a chapter visit looked like from the chapter's side.
struct ChapterVisit {
    int number = 0;
    QPointer<QDialog> window;
    // While the window was being built:
    std::int64_t buildStartedAt = -1;
    QPointer<TPleaseStandBy> notice;
    QString noticeNumber; // the notice's ChapterNumber, empty when none was up
    bool contentsLockedDuringBuild = false; // Quit and Start both disabled
    // When the window was shown:
    std::int64_t shownAt = -1;
    QString caption;
    bool noticeVisibleWhenShown = true;
    bool contentsUnlockedWhenShown = false;
    std::int64_t noticeHiddenAt = -1;
    int pendingEventCallsAtBuild = -1;
    int pendingEventCallsAtShow = -1;
    // Whether the windows of the visit before were gone when this one was built.
    bool previousReleasedAtBuild = true;
};

// Stands in for the chapter factory: records every visit and closes each
// shown window as the next step of its script says. Building a window
// advances the fake clock by buildMs.
class ChapterScript : public QObject {
    Q_OBJECT
public:
    // Acts on the shown window, as a reader would, and returns the result
    // to close it with (or CloseBox).
    using Step = std::function<int(QDialog &)>;

    explicit ChapterScript(FakePlatform &platform) : platform_(platform) {}

    void setResults(const QList<int> &results);
    void setSteps(const QList<Step> &steps) { steps_ = steps; }
    int buildMs = 0;
    // Builds the book's real chapter windows instead of fakes.
    bool realChapters = false;

    ChapterWindowFactory factory();
    QList<ChapterVisit> visits;
    QList<int> openedChapters() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *build(int number, Platform &platform, QWidget *parent);
    void play(int visit);

    FakePlatform &platform_;
    QList<Step> steps_;
};

// Answers the book's own modal windows while they are up: records what the
// reader would see and presses the reminder's OK and the farewell's Close.
// Chapter windows are left to their script. Without a contents window given,
// it watches the one the book has built.
class ModalWatcher : public QObject {
    Q_OBJECT
public:
    explicit ModalWatcher(TChapter_000 *contents = nullptr);

    QStringList log;
    // Runs for each showing of the reminder before OK is pressed.
    std::function<void()> onReminder;

private:
    void check();
    TChapter_000 *contents() const;

    QPointer<TChapter_000> contents_;
    QTimer timer_;
    bool busy_ = false;
};

// Counts the paint events of the objects it filters.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override;
};

// The contents window with its farewell and reminder windows, on a fake
// platform and scripted chapters.
struct BookFixture {
    BookFixture();
    ~BookFixture();

    ModalGuard guard; // a chapter or box the script leaves up fails the test
    FakePlatform platform;
    ChapterScript chapters{platform};
    std::unique_ptr<TChapter_000> contents;
    std::unique_ptr<ModalWatcher> watcher;

    // Shows the contents window as the message loop does, and lets its
    // first activation run.
    void showContents();
    void click(QWidget *button);
};

// Runs the application's message loop until the book ends it; a loop that
// is still running at the modal deadline (support/ModalWindow.h) ends with 99.
int RunMessageLoop();

// Deletes windows released with deleteLater by the test's own fixtures.
void FlushReleasedWindows();
