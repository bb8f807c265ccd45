#include "shell/ChapterRunner.h"

#include "numeric/NumberText.h"
#include "platform/Platform.h"
#include "platform/ToQt.h"
#include "shell/TPleaseStandBy.h"
#include "widgets/ChapterFrame.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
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
        notice->ChapterNumber->setText(ToQt(PlainIntText(currentChapter_)));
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
        // A showing starts at page 1; the page asked for is turned to once
        // the window is up.
        if (auto *frame = qobject_cast<ChapterFrame *>(chapter); frame && firstPage_ > 1)
            QTimer::singleShot(0, frame, [frame, page = firstPage_] { frame->ShowPage(std::min(page, frame->PageCount())); });
        firstPage_ = 0;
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
