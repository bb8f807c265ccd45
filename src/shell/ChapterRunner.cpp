#include "shell/ChapterRunner.h"

#include "platform/Platform.h"
#include "shell/TPleaseStandBy.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <utility>

namespace {

void setEnabled(const QList<QWidget *> &widgets, bool enabled)
{
    for (QWidget *w : widgets)
        w->setEnabled(enabled);
}

// A chapter closed by the window's close box ends with the dialog's cancel
// result; the book treats that as Quit.
ChapterResult toChapterResult(int modalResult)
{
    return modalResult == QDialog::Rejected ? crQuit : static_cast<ChapterResult>(modalResult);
}

} // namespace

ChapterRunner::ChapterRunner(Platform &platform, ChapterWindowFactory createChapter)
    : platform_(platform), createChapter_(std::move(createChapter))
{
}

ChapterResult ChapterRunner::RunChapters(QWidget *contents, const QList<QWidget *> &locked)
{
    ChapterResult lastResult;
    do {
        const std::int64_t noticeDeadline = platform_.tickCount() + LoadingMinimum;

        auto *notice = new TPleaseStandBy(contents);
        notice->ChapterNumber->setText(QString::number(currentChapter_));
        notice->ChapterNumber->repaint();
        setEnabled(locked, false);
        platform_.showAtOnce(notice);

        QDialog *chapter = createChapter_(currentChapter_, platform_, contents);

        // No messages are handled here: the notice is all the reader sees
        // until the chapter is ready and the minimum has passed.
        WaitUntilTick(platform_, noticeDeadline);

        notice->hide();
        delete notice; // nothing of the notice is running: release it now
        setEnabled(locked, true);

        chapter->setWindowTitle(contents->windowTitle() + QStringLiteral(" - ") + chapter->windowTitle());
        lastResult = toChapterResult(chapter->exec());
        // exec() has returned, so none of the chapter's handlers is running;
        // a deferred delete would wait for the main loop, which a reader who
        // pages on through the book never returns to.
        delete chapter;
        platform_.processPendingEvents();

        if (lastResult == crNextChapter)
            ++currentChapter_;
        else if (lastResult == crPrevChapter)
            --currentChapter_;
        if (currentChapter_ < FirstChapter || currentChapter_ > LastChapter)
            currentChapter_ = FirstChapter;
    } while (lastResult != crQuit && lastResult != crContents);
    return lastResult;
}
