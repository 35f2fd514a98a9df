// Prints the banner file path a program in this program's folder uses, as
// the window program chooses it at start.
#include "desktop/banner_location.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::puts(orvendal::defaultBannerFilePath().toUtf8().constData());
    return 0;
}
