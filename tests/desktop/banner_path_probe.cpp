// Prints the banner file path a program in this program's folder uses, as
// the window program chooses it at start, and on a second line the program's
// folder when it goes elsewhere because that folder cannot be written.
#include "desktop/banner_location.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const orvendal::BannerPlace place = orvendal::defaultBannerPlace();
    std::puts(place.path.toUtf8().constData());
    std::puts(place.unwritableProgramFolder.toUtf8().constData());
    return 0;
}
