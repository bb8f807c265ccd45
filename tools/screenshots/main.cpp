// Writes a picture of every window of the book and of every chapter page,
// for reviewing the layout without clicking through the book.

#include "Scenes.h"
#include "ScreenshotPlatform.h"

#include "chapters/ChapterFactory.h"
#include "widgets/ChapterFrame.h"
#include "shell/BookZoom.h"
#include "shell/TChapter_000.h"
#include "shell/TPleaseStandBy.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "support/ThemePalettes.h"
#include "widgets/FocusMarkStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>

#include <cstdio>
#include <memory>
#include <string_view>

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

int main(int argc, char *argv[])
{
    // The book's own zoom takes effect as the window system opens, as the
    // book applies it: before the application object.
    int zoom = BookZoom::Normal;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--zoom="))
            zoom = BookZoom::FromText(std::string_view(argv[i]).substr(7));
    if (zoom != BookZoom::Normal)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom / 100.0));
    QApplication app(argc, argv);
    UseFocusMarks(); // as the book does
    // The desktop a reader might have: a theme's palette and a desktop font
    // (the book's own windows keep their own).
    QCommandLineParser options;
    options.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the pictures go"));
    const QCommandLineOption palette(QStringLiteral("palette"), QStringLiteral("dark or high-contrast"),
                                     QStringLiteral("name"));
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("the desktop font, as \"Cantarell,11\""),
                                  QStringLiteral("family,points"));
    const QCommandLineOption zoomed(QStringLiteral("zoom"), QStringLiteral("the book's zoom, 100 to 200"),
                                    QStringLiteral("percent"));
    options.addOptions({palette, font, zoomed});
    options.process(app);
    if (options.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: %s [--palette dark|high-contrast] [--font family,points] [--zoom=percent] <output folder>\n",
                     argv[0]);
        return 2;
    }
    if (options.isSet(palette))
        QApplication::setPalette(ThemePalette(options.value(palette)));
    if (options.isSet(font)) {
        const QStringList parts = options.value(font).split(QLatin1Char(','));
        QFont desktop(parts.value(0));
        desktop.setPointSizeF(parts.value(1, QStringLiteral("10")).toDouble());
        QApplication::setFont(desktop);
    }
    QDir folder(options.positionalArguments().constFirst());
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    ScreenshotPlatform platform;
    bool ok = true;

    {
        TSplashScreen splash;
        ok &= savePicture(&splash, folder, QStringLiteral("splash"));
    }

    TChapter_000 contents(platform, [](int n, Platform &p, QWidget *parent) { return CreateChapterWindow(n, p, parent); });
    contents.setZoom(zoom);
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
        std::unique_ptr<ChapterFrame> chapter(CreateChapterWindow(number, platform, &contents));
        chapter->setWindowTitle(contents.windowTitle() + QStringLiteral(" - ") + chapter->windowTitle());
        chapter->show();
        QCoreApplication::processEvents();
        for (int page = 1; page <= chapter->PageCount(); ++page) {
            chapter->ShowPage(page);
            ok &= savePicture(chapter.get(), folder, QStringLiteral("chapter%1-page%2").arg(number).arg(page));
        }
    }
    ShotContext context{platform, &contents, folder,
                        [&folder](QWidget *window, const QString &name) { return savePicture(window, folder, name); }};
    ok &= RunScenes(context);
    return ok ? 0 : 1;
}
