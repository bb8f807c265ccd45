#include "platform/QtFiles.h"
#include "platform/QtPlatform.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QtFiles files;
    const int zoom = ApplyKeptZoom(files);
    QApplication app(argc, argv);
    QtPlatform platform;
    std::optional<BookZoom::Place> reopenedAt;
    for (const QString &argument : QCoreApplication::arguments())
        if (const auto place = BookZoom::PlaceFromArgument(argument.toStdString()))
            reopenedAt = place;
    return RunBook(platform, StandardBookFactories(platform), zoom, reopenedAt);
}
