// The window program's start-up: from process start to the window shown, then
// exit. Timed as a whole process by run.sh, so nothing inside needs a clock.
#include "font_substitutes.h"
#include "main_window.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace {

// Quits at the window's first expose: the moment a user could see it.
class QuitWhenShown final : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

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
