// The window program with its banner file at argv[1], for what a screen
// reader is told: everything else is the program's own, the opener too,
// which the test chooses through PATH.
#include "desktop/termination_signals.h"
#include "gui/main_window.h"

#include <QApplication>

#include <cstdio>

using namespace orvendal;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvendal"));
    if (argc < 2) {
        std::fputs("usage: orvendal_screen_reader_driver FILE\n", stderr);
        return 2;
    }
    MainWindowServices services;
    services.bannerFilePath = QApplication::arguments().at(1);
    MainWindow window(services);
    onTerminationSignals(&window, [&window] { window.close(); });
    window.show();
    return QApplication::exec();
}
