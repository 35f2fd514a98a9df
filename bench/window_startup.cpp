// The window program's start-up: from process start to the window shown, then
// exit. Timed as a whole process by run.sh, so nothing inside needs a clock.
#include "render/font_substitutes.h"
#include "gui/main_window.h"
#include "quit_when_shown.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    orvendal::registerFontSubstitutes();
    orvendal::MainWindow window;
    return showUntilExposed(window);
}
