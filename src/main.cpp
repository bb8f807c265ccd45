/*
 * Creates the application before the platform and returns RunBook's result as the exit code.
 */
#include "platform/QtPlatform.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtPlatform platform;
    return RunBook(platform, StandardBookFactories(platform));
}
