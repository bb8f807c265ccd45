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
    BookZoom::Place place;
    for (const QString &argument : QCoreApplication::arguments())
        place = BookZoom::PlaceFromArgument(argument.toStdString()).value_or(place);
    return RunBook(platform, StandardBookFactories(platform), zoom, place);
}
