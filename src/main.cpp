#include "platform/QtPlatform.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const int zoom = ApplyKeptZoom();
    QApplication app(argc, argv);
    QtPlatform platform;
    BookZoom::Place place;
    for (const QString &argument : QCoreApplication::arguments())
        place = BookZoom::PlaceFromArgument(argument.toStdString()).value_or(place);
    return RunBook(platform, StandardBookFactories(platform), zoom, place);
}
