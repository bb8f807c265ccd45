// Writes a picture of every window of the book and of every chapter page,
// for reviewing the layout without clicking through the book.

#include "Scenes.h"
#include "ScreenshotPlatform.h"

#include "chapters/ChapterFactory.h"
#include "widgets/ChapterFrame.h"
#include "shell/TChapter_000.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

#include <cstdio>
#include <memory>

namespace {

// Leaves the window visible, so a caller that keeps the window has to hide it afterwards.
bool savePicture(QWidget *window, const QDir &folder, const QString &name)
{
    window->show();
    // Runs the layout and paint events queued by show() before the picture is taken.
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

// Returns 2 for wrong usage, 1 when the folder or a picture failed, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Comes before the argc test because Qt removes the options it knows: "-platform offscreen
    // out" leaves just the folder.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Making "." creates the folder itself with any missing parents, and succeeds if it already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    ScreenshotPlatform platform;
    bool ok = true;

    {
        TSplashScreen splash;
        // &= does not short-circuit, so a failed picture is remembered and the later ones are
        // still taken.
        ok &= savePicture(&splash, folder, QStringLiteral("splash"));
    }

    TChapter_000 contents(platform, [](int n, Platform &p, QWidget *parent) { return CreateChapterWindow(n, p, parent); });
    // Both windows must be set before they are fetched back for their pictures below.
    contents.setFarewellWindow(new Tgoodbye(&contents));
    contents.setReminderWindow(new TStaleDate(&contents));
    ok &= savePicture(&contents, folder, QStringLiteral("contents"));

    {
        TPleaseStandBy notice(&contents);
        notice.ChapterNumber->setText(QStringLiteral("1"));
        ok &= savePicture(&notice, folder, QStringLiteral("loading"));
    }
    ok &= savePicture(contents.reminderWindow(), folder, QStringLiteral("reminder"));
    contents.reminderWindow()->hide();
    ok &= savePicture(contents.farewellWindow(), folder, QStringLiteral("farewell"));
    contents.farewellWindow()->hide();

    for (int number = 1; number <= 9; ++number) {
        // Each chapter is destroyed at the end of its pass instead of piling up under contents
        // until exit.
        std::unique_ptr<ChapterFrame> chapter(CreateChapterWindow(number, platform, &contents));
        chapter->setWindowTitle(contents.windowTitle() + QStringLiteral(" - ") + chapter->windowTitle());
        chapter->show();
        QCoreApplication::processEvents();
        for (int page = 1; page <= chapter->PageCount(); ++page) {
            // Pages count from 1, so the second page of chapter 3 is saved as chapter3-page2.png.
            chapter->ShowPage(page);
            ok &= savePicture(chapter.get(), folder, QStringLiteral("chapter%1-page%2").arg(number).arg(page));
        }
    }
    // Scenes save through the same function as the pages above, so their files land in the same
    // folder.
    ShotContext context{platform, &contents, folder,
                        [&folder](QWidget *window, const QString &name) { return savePicture(window, folder, name); }};
    ok &= RunScenes(context);
    return ok ? 0 : 1;
}
