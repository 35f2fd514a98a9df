// The window program with its banner file at argv[1] and an editor that only
// says "editor" on standard output, paused mid-run for a signal. After line
// argv[2] of the banner it prints "line N" and waits: until its standard
// input is closed, then until SIGTERM or SIGINT has been seen. A test sends
// the signal (or SIGKILL) while it waits, so the run is always mid-banner,
// on any machine. A pause line of 0 never pauses. Text and size may follow.
#include "app/process_start.h"
#include "gui/main_window.h"
#include "desktop/termination_signals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace orvendal;

namespace {

void waitForTermination()
{
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) { // 0 once the test closes it
    }
    // The signal was sent before stdin closed; another thread may still be
    // running its handler.
    while (!terminationRequested())
        std::this_thread::yield();
}

}  // namespace

int main(int argc, char *argv[])
{
    prepareProcess(); // as the window program starts
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: orvendal_termination_driver FILE PAUSE_LINE [TEXT [POINTS]]\n", stderr);
        return 2;
    }
    const QStringList arguments = QApplication::arguments();
    const int pauseLine = arguments[2].toInt();
    MainWindowServices services;
    services.bannerFilePath = arguments[1];
    services.showMessage = [](QWidget *, const Message &message) {
        std::printf("message %s\n", message.text.toUtf8().constData());
        std::fflush(stdout);
    };
    services.launchEditor = [](const QString &path, EditorEnded ended) {
        std::puts("editor");
        std::fflush(stdout);
        ended(OpenerOutcome::opened(path));
    };
    services.lineWritten = [pauseLine](int lines) {
        if (lines != pauseLine)
            return;
        std::printf("line %d\n", lines);
        std::fflush(stdout);
        waitForTermination();
    };

    MainWindow window(services);
    onTerminationSignals(&window, [&window] { window.close(); });
    window.findChild<QLineEdit *>(QStringLiteral("textBox"))
        ->setText(arguments.value(3, QStringLiteral("abcdefghijklmnopqrstuvwxy")));
    window.findChild<QComboBox *>(QStringLiteral("sizeList"))
        ->setCurrentText(arguments.value(4, QStringLiteral("200")));
    window.show();
    QTimer::singleShot(0, &window,
                       [&window] { window.findChild<QPushButton *>(QStringLiteral("startButton"))->click(); });
    const int status = QApplication::exec();
    std::puts("ended");
    return status;
}
