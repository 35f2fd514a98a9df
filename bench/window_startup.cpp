// The window program's start-up: from process start to the window shown, then
// exit. Timed as a whole process by run.sh, so nothing inside needs a clock.
#include "font_substitutes.h"
#include "main_window.h"
#include "quit_when_shown.h"

#include <QApplication>
#include <QWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    orvendal::registerFontSubstitutes();
    orvendal::MainWindow window;
    window.show();
    QuitWhenShown quit;
    window.windowHandle()->installEventFilter(&quit);
    if (window.windowHandle()->isExposed())
        return 0;
    return QApplication::exec();
}
