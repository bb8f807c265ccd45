#include "shell/Startup.h"

#include "accessibility/AccessibleInterfaces.h"
#include "chapters/ChapterFactory.h"
#include "widgets/ChapterFrame.h"
#include "platform/Platform.h"
#include "content/MakerSettings.h"
#include "shell/ShellArt.h"
#include "widgets/FocusMarkStyle.h"
#include "widgets/Look.h"
#include "shell/TChapter_000.h"
#include "shell/TSplashScreen.h"
#include "shell/TStaleDate.h"
#include "shell/Tgoodbye.h"
#include "order/TOrderForm1.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

BookFactories StandardBookFactories(Platform &platform, ChapterWindowFactory createChapter)
{
    BookFactories factories;
    factories.createSplash = [] { return new TSplashScreen; };
    factories.createContents = [&platform, createChapter = std::move(createChapter)] {
        return new TChapter_000(platform, createChapter);
    };
    factories.createFarewell = [](QWidget *contents) { return new Tgoodbye(contents); };
    factories.createReminder = [](QWidget *contents) { return new TStaleDate(contents); };
    return factories;
}

// What a chapter window is handed of the windows that live for the whole
// run: the runner parents every chapter window on the contents window,
// which holds them.
static ChapterServices RunServices(QWidget *parent)
{
    ChapterServices services;
    auto *contents = qobject_cast<TChapter_000 *>(parent);
    if (!contents)
        return services;
    services.myCards = contents->myCards();
    services.showReminder = [contents = QPointer<TChapter_000>(contents)](QWidget *) {
        if (contents && contents->reminderWindow())
            contents->reminderWindow()->exec();
    };
    services.showOrderForm = [form = QPointer<TOrderForm1>(contents->orderForm())](QWidget *) {
        if (form)
            form->exec();
    };
    return services;
}

BookFactories StandardBookFactories(Platform &platform)
{
    return StandardBookFactories(platform, [](int number, Platform &p, QWidget *parent) -> QDialog * {
        return CreateChapterWindow(number, p, parent, RunServices(parent));
    });
}

std::unique_ptr<TChapter_000> StartBook(Platform &platform, const BookFactories &factories, bool reopened)
{
    const std::int64_t start = platform.tickCount();
    // Before any window: Qt keeps the first interface it made for an object.
    InstallAccessibleInterfaces();
    UseFocusMarks();

    std::unique_ptr<TSplashScreen> splash(reopened ? nullptr : factories.createSplash());
    if (splash) {
        platform.showAtOnce(splash.get());
        platform.processPendingEvents();
    }

    QCoreApplication::setApplicationName(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    // The installed desktop entry's name, so the desktop matches the window
    // to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillamy.quillamy"));
    QApplication::setWindowIcon(ProductIcon());

    std::unique_ptr<TChapter_000> contents(factories.createContents());
    contents->setFarewellFactory([create = factories.createFarewell, owner = contents.get()] { return create(owner); });
    contents->setReminderWindow(factories.createReminder(contents.get()));

    // A plain wait on the clock: the splash is not redrawn and no input is
    // taken until it ends.
    if (splash) {
        WaitUntilTick(platform, start + SplashMinimum);
        splash->hide();
        splash.reset();
        platform.processPendingEvents();
    }
    return contents;
}

int ApplyKeptZoom(Files &files)
{
    QCoreApplication::setApplicationName(QStringLiteral(QUILLAMY_PRODUCT_NAME));
    int percent = BookZoom::Normal;
    // Looked up, not made: a book never zoomed has written nothing.
    const QString path = QStandardPaths::locate(QStandardPaths::AppDataLocation, QLatin1String(BookZoom::FileName));
    if (!path.isEmpty())
        percent = BookZoom::FromText(files.readKeptFile(path, 16).Bytes.toStdString());
    if (percent != BookZoom::Normal) {
        bool set = false;
        const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
        qputenv("QT_SCALE_FACTOR", QByteArray::number((set && desktop > 0 ? desktop : 1.0) * percent / 100.0));
    }
    return percent;
}

int RunBook(Platform &platform, const BookFactories &factories, int zoom, std::optional<BookZoom::Place> reopenedAt)
{
    std::unique_ptr<TChapter_000> contents = StartBook(platform, factories, reopenedAt.has_value());
    contents->setZoom(zoom);
    if (reopenedAt) {
        contents->setReminderAnswered();
        contents->sayZoomAt(reopenedAt->chapter);
    }
    contents->show();
    if (reopenedAt && reopenedAt->chapter >= FirstChapter && reopenedAt->chapter <= LastChapter)
        QTimer::singleShot(0, contents.get(),
                           [&contents, place = *reopenedAt] { contents->OpenAt(place.chapter, place.page); });
    return QApplication::exec();
}
